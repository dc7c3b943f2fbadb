/*
 * A test pacer that records each wait and moves its own clock instead of sleeping.
 */
#include "support/RecordingPacer.h"

namespace quizorb::testing {

RecordingPacer::RecordingPacer() : previous_(Pace::InstalledPacer())
{
    Pace::SetPacer(this);
}

RecordingPacer::~RecordingPacer()
{
    Pace::SetPacer(previous_);
}

void RecordingPacer::Wait(int ms)
{
    waits.push_back(ms);
    // Waits of zero or less are recorded but leave the clock; onWait sees the clock already moved.
    if (ms > 0) clockMs += ms;
    if (onWait) onWait(ms);
}

}  // namespace quizorb::testing
