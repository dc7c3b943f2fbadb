#pragma once

namespace quizorb {

// Redraw requests of the card table screen: six characters, one per region.
// Characters 1 to 5 name the score panel, the home area, the question list,
// the expression area and the help area ('1' repaints it, '0' leaves it);
// character 6 is '0' or names a slot (SlotRequestChar). The frame is always
// redrawn off screen first; a request says what reaches the window at once.
inline constexpr const char16_t* kRedrawNothing = u"000000";
inline constexpr const char16_t* kRedrawPanel = u"100000";
inline constexpr const char16_t* kRedrawHome = u"010000";
inline constexpr const char16_t* kRedrawHelp = u"000010";
inline constexpr const char16_t* kRedrawCards = u"011100";          // home, list and expression
inline constexpr const char16_t* kRedrawPanelHomeList = u"111000";  // panel, home and list
inline constexpr const char16_t* kRedrawTable = u"111100";          // panel, home, list and expression
inline constexpr const char16_t* kRedrawEverything = u"111110";     // all five areas
// The five area characters of a request that names only a slot.
inline constexpr const char16_t* kRedrawNoArea = u"00000";

}  // namespace quizorb
