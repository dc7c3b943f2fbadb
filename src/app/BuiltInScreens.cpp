#include "app/BuiltInScreens.h"

#include "games/cards24/CGame1Dlg.h"
#include "screens/ModeScreens.h"

namespace quizorb {

// One line per mode: the screen class, its menu index and its name (the menu
// test checks that each named mode opens and returns).
void RegisterBuiltInScreens()
{
    RegisterModeScreen<CGame1Dlg>(kCards24Index, "24-point");
}

}  // namespace quizorb
