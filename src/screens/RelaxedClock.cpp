/*
 * One flag for the whole process, false until SetClockRelaxed changes it.
 */
#include "screens/RelaxedClock.h"

namespace quizorb {

namespace {
bool relaxedClock = false;
}

bool IsClockRelaxed()
{
    return relaxedClock;
}

void SetClockRelaxed(bool relaxed)
{
    relaxedClock = relaxed;
}

}  // namespace quizorb
