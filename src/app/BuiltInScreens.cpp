#include "app/BuiltInScreens.h"

#include "games/cards24/CardGameMode.h"
#include "games/elimination/EliminationMode.h"
#include "games/mission/MissionMode.h"
#include "practice/drill/DrillMode.h"
#include "practice/exercise/ExerciseMode.h"
#include "progress/ProgressMode.h"
#include "screens/ModeScreens.h"

namespace quizorb {

// One line per mode; each mode's folder describes it in its record.
void RegisterBuiltInScreens()
{
    RegisterMode(ExerciseMode());
    RegisterMode(CardGameMode());
    RegisterMode(EliminationMode());
    RegisterMode(MissionMode());
    RegisterMode(DrillMode());
    RegisterMode(ProgressMode());
}

}  // namespace quizorb
