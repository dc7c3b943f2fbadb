#include "app/BuiltInScreens.h"

#include "games/cards24/CardGameScreen.h"
#include "games/elimination/EliminationScreen.h"
#include "games/mission/MissionScreen.h"
#include "practice/drill/DrillScreen.h"
#include "practice/exercise/ExerciseScreen.h"
#include "progress/ProgressScreen.h"
#include "screens/ModeScreens.h"

namespace quizorb {

// One line per screen: the screen class, its menu index and its name (the
// menu test checks that each named screen opens and returns).
void RegisterBuiltInScreens()
{
    RegisterModeScreen<ExerciseScreen>(kExerciseIndex, "exercise");
    RegisterModeScreen<CardGameScreen>(kCards24Index, "24-point");
    RegisterModeScreen<EliminationScreen>(kEliminationIndex, "elimination");
    RegisterModeScreen<MissionScreen>(kMissionIndex, "mission");
    RegisterModeScreen<DrillScreen>(kDrillIndex, "drill");
    RegisterModeScreen<ProgressScreen>(kProgressIndex, "progress");
}

}  // namespace quizorb
