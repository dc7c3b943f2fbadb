#pragma once

#include <functional>

namespace quizorb {

class CModeScreen;
class CnumiraDlg;

// Builds a new mode screen with the main window as its parent.
using ModeScreenFactory = std::function<CModeScreen*(CnumiraDlg* mainWindow)>;

// Whether the mode with that menu index has a screen in this build.
bool HasModeScreen(int index);
// A new, not yet created screen for the mode; nullptr when it has none.
CModeScreen* CreateModeScreen(int index, CnumiraDlg* mainWindow);

// Replaces the screen of a mode (tests use it for small stand-in screens);
// an empty factory restores the built-in one.
void RegisterModeScreen(int index, ModeScreenFactory factory);

}  // namespace quizorb
