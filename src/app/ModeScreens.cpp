/*
 * Maps a mode's menu index to a way of building its screen. An index counts only when
 * FindScreenTransition knows it. Among those, a factory registered at run time wins over the
 * screen compiled into the build. HasModeScreen and CreateModeScreen apply the same checks in the
 * same order.
 */
#include "app/ModeScreens.h"

#include <map>

#include "app/CModeScreen.h"
#include "app/ScreenTransition.h"

// Each mode's screen joins the build by existing: the build defines
// QUIZORB_HAS_<SCREEN> when the screen's header is present at the path below
// (see CMakeLists.txt); the header declares the class with a constructor
// taking the main window.
#ifdef QUIZORB_HAS_PRAC4
#include "practice/exercise/CPrac4Dlg.h"
#endif
#ifdef QUIZORB_HAS_GAME1
#include "games/cards24/CGame1Dlg.h"
#endif
#ifdef QUIZORB_HAS_GAME2
#include "games/elimination/CGame2Dlg.h"
#endif
#ifdef QUIZORB_HAS_PRAC2
#include "practice/drill/CPrac2Dlg.h"
#endif
#ifdef QUIZORB_HAS_GAME3
#include "games/mission/CGame3Dlg.h"
#endif

namespace quizorb {

namespace {

std::map<int, ModeScreenFactory>& Registered()
{
    // A function-local static is built on first use, so a registration made from any other
    // static's initialiser still finds the map ready.
    static std::map<int, ModeScreenFactory> factories;
    return factories;
}

// Only indexes whose screen header the build defines give a new screen. Every other index,
// including a known mode whose screen is absent, gives nullptr.
CModeScreen* BuiltInScreen(int index, CnumiraDlg* mainWindow)
{
    switch (index) {
#ifdef QUIZORB_HAS_PRAC4
        case kExerciseIndex:
            return new CPrac4Dlg(mainWindow);
#endif
#ifdef QUIZORB_HAS_GAME1
        case kCards24Index:
            return new CGame1Dlg(mainWindow);
#endif
#ifdef QUIZORB_HAS_GAME2
        case kEliminationIndex:
            return new CGame2Dlg(mainWindow);
#endif
#ifdef QUIZORB_HAS_PRAC2
        case kDrillIndex:
            return new CPrac2Dlg(mainWindow);
#endif
#ifdef QUIZORB_HAS_GAME3
        case kMissionIndex:
            return new CGame3Dlg(mainWindow);
#endif
        default:
            (void)mainWindow;
            return nullptr;
    }
}

bool HasBuiltInScreen(int index)
{
    // Must list the same cases as BuiltInScreen, or HasModeScreen would promise a screen that
    // CreateModeScreen cannot build.
    switch (index) {
#ifdef QUIZORB_HAS_PRAC4
        case kExerciseIndex:
            return true;
#endif
#ifdef QUIZORB_HAS_GAME1
        case kCards24Index:
            return true;
#endif
#ifdef QUIZORB_HAS_GAME2
        case kEliminationIndex:
            return true;
#endif
#ifdef QUIZORB_HAS_PRAC2
        case kDrillIndex:
            return true;
#endif
#ifdef QUIZORB_HAS_GAME3
        case kMissionIndex:
            return true;
#endif
        default:
            return false;
    }
}

}  // namespace

bool HasModeScreen(int index)
{
    return FindScreenTransition(index) != nullptr &&
           (Registered().count(index) != 0 || HasBuiltInScreen(index));
}

CModeScreen* CreateModeScreen(int index, CnumiraDlg* mainWindow)
{
    if (FindScreenTransition(index) == nullptr) return nullptr;
    auto it = Registered().find(index);
    // A registered factory is used even when it returns nullptr; the built-in screen is then not
    // tried.
    if (it != Registered().end()) return it->second(mainWindow);
    return BuiltInScreen(index, mainWindow);
}

void RegisterModeScreen(int index, ModeScreenFactory factory)
{
    // An empty std::function erases the entry, so lookups fall back to the built-in screen.
    // Erasing an index never registered does nothing.
    if (factory) {
        Registered()[index] = std::move(factory);
    } else {
        Registered().erase(index);
    }
}

}  // namespace quizorb
