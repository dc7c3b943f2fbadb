// A seeded random-input run over one mode screen: it opens the screen from
// the menu of a headless shell and sends it random mouse and keyboard input
// through the platform's event path, clicks its buttons, keypads and lists,
// answers its message boxes and dialogs at random, lets its timers expire in
// the middle of animations, minimises, restores and toggles the window,
// leaves the screen and comes back. After every event it checks the
// screen's own rules and that the shell still holds together; at the end it
// checks that the menu is reachable again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quizorb {
class ModeScreen;
}

namespace quizorb::testing {

// One screen the soak can drive.
struct SoakScreen {
    const char* name;  // as the menu test names the mode
    int index;         // menu index
    // The first broken rule of the screen's state, or an empty text.
    std::function<std::string(ModeScreen& screen)> brokenRule;
};

struct SoakOutcome {
    int events = 0;       // events sent
    int visits = 0;       // times the screen was opened
    std::string failure;  // empty when every check held
};

// Runs `events` random events against `screen`, all drawn from `seed`, with
// the main window's design shown at `scale` times its size (1: the main
// window as its own window).
SoakOutcome RunSoak(const SoakScreen& screen, std::uint32_t seed, int events, double scale = 1);

}  // namespace quizorb::testing
