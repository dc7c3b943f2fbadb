#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quizorb {

class ModeScreen;
class ScreenHost;

// Builds a new mode screen as a child of the host's window.
using ModeScreenFactory = std::function<ModeScreen*(ScreenHost* host)>;

// One registered mode: its menu index, a short name for messages and tests,
// and how its screen is built.
struct ModeScreenRecord {
    int index = -1;
    std::string name;
    ModeScreenFactory factory;
};

// Registers the screen of the mode with that menu index; a second
// registration of the same index replaces the first. The program registers
// its built-in screens once at start-up.
void RegisterModeScreen(int index, std::string name, ModeScreenFactory factory);

// Registers `Screen`, whose constructor takes the host:
//   RegisterModeScreen<CardGameScreen>(kCards24Index, "24-point");
template <class Screen>
void RegisterModeScreen(int index, std::string name)
{
    RegisterModeScreen(index, std::move(name),
                       [](ScreenHost* host) -> ModeScreen* { return new Screen(host); });
}

// The registered modes, by menu index.
std::vector<ModeScreenRecord> RegisteredModeScreens();

// Whether the mode with that menu index has a screen.
bool HasModeScreen(int index);
// A new, not yet created screen for the mode; nullptr when it has none.
ModeScreen* CreateModeScreen(int index, ScreenHost* host);

// Puts a stand-in in place of a mode's screen (tests use small screens of
// their own); an empty factory removes the stand-in again.
void SetStandInScreen(int index, ModeScreenFactory factory);

}  // namespace quizorb
