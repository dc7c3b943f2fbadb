#include "app/BuiltInScreens.h"

#include "games/cards24/CGame1Dlg.h"
#include "games/elimination/CGame2Dlg.h"
#include "games/mission/CGame3Dlg.h"
#include "practice/drill/CPrac2Dlg.h"
#include "practice/exercise/CPrac4Dlg.h"
#include "progress/ProgressScreen.h"
#include "screens/ModeScreens.h"

namespace quizorb {

// One line per screen: the screen class, its menu index and its name (the
// menu test checks that each named screen opens and returns).
void RegisterBuiltInScreens()
{
    RegisterModeScreen<CPrac4Dlg>(kExerciseIndex, "exercise");
    RegisterModeScreen<CGame1Dlg>(kCards24Index, "24-point");
    RegisterModeScreen<CGame2Dlg>(kEliminationIndex, "elimination");
    RegisterModeScreen<CGame3Dlg>(kMissionIndex, "mission");
    RegisterModeScreen<CPrac2Dlg>(kDrillIndex, "drill");
    RegisterModeScreen<ProgressScreen>(kProgressIndex, "progress");
}

}  // namespace quizorb
