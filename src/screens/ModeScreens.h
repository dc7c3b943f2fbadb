#pragma once

#include <vector>

#include "screens/ModeRecord.h"

namespace quizorb {

// The registry of the program's modes: one record per mode (ModeRecord.h),
// by menu index. The program registers its built-in modes once at start-up
// (app/BuiltInScreens.cpp); the menu, the slides and the progress screen
// read everything they know of a mode from here.

// Registers a mode; a second registration of the same index replaces the
// first.
void RegisterMode(ModeRecord record);
// Takes a mode out again (tests that register a mode of their own).
void UnregisterMode(int index);

// The registered modes, by menu index.
std::vector<ModeRecord> RegisteredModes();
// The record of the mode with that menu index; nullptr for none. Valid until
// the mode is registered again or taken out.
const ModeRecord* FindMode(int index);

// Whether the mode with that menu index has a screen.
bool HasModeScreen(int index);
// A new, not yet created screen for the mode; nullptr when it has none.
ModeScreen* CreateModeScreen(int index, ScreenHost* host);

// Puts a stand-in in place of a mode's screen (tests use small screens of
// their own); an empty factory removes the stand-in again.
void SetStandInScreen(int index, ModeScreenFactory factory);

}  // namespace quizorb
