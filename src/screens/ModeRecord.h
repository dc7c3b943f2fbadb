// Everything the program's frame knows about one mode: the menu builds its
// button from it, the slides take their directions from it, the progress
// screen and the report their charts and labels. Each mode's folder defines
// its record (CardGameMode() in games/cards24/CardGameMode.h and so on);
// app/BuiltInScreens.cpp registers them (screens/ModeScreens.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screens/ScreenTransition.h"

class QWidget;

namespace quizorb {

class ModeScreen;
class ScreenHost;

// Builds a new mode screen as a child of the host's window.
using ModeScreenFactory = std::function<ModeScreen*(ScreenHost* host)>;

// The factory of `Screen`, whose constructor takes the host.
template <class Screen>
ModeScreenFactory ScreenFactory()
{
    return [](ScreenHost* host) -> ModeScreen* { return new Screen(host); };
}

// A button on the menu: its pictures, its place and the preview that the
// menu shows while it is hovered. Every button stands at x = 7 with a size
// of 126 x 35 dialog units; the mask is the menu's.
struct MenuButton {
    int controlId = 0;
    int normal = 0;  // pictures
    int pressed = 0;
    int hover = 0;
    int yUnits = 0;   // template position of the top edge, in dialog units
    int preview = 0;  // picture shown in the menu's preview area
};

// What a mode's progress chart shows for each session.
enum class ModeChart {
    None,       // no chart (and no line in the totals)
    RightRate,  // the right-answer rate in per cent (the practice modes)
    Score,      // the final score (the games)
};

struct ModeRecord {
    // The menu index: the id of the menu's launch timer and the value of
    // the main window's `currentScreen` while the mode is open.
    int index = -1;
    // A short name for messages and tests ("24-point").
    std::string id;
    // The name the progress charts and totals show, in English; translated
    // in the context "Progress" (ModeName in progress/ProgressPainting.h).
    // Null for a screen that they do not list.
    const char* name = nullptr;
    // Its button on the menu; none for a screen reached another way.
    std::optional<MenuButton> menuButton;
    // How its screen slides in and out.
    ScreenTransition transition;
    // The mode's name in the progress history, exactly as history files and
    // the school's server store it (history/HistoryRecords.h); empty for a
    // screen that records nothing.
    std::u16string_view historyMode;
    ModeChart chart = ModeChart::None;
    ModeScreenFactory factory;
    // For a screen without a menu button: puts its own way in on the menu
    // (the progress screen's is the profile chip), which calls `open` to
    // open the screen as a menu button would.
    std::function<void(QWidget* menu, std::function<void()> open)> placeOnMenu;
};

}  // namespace quizorb
