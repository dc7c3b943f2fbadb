#pragma once

namespace quizorb {

// Redraw requests of the mission game screen: four characters, one per
// area, in the order board, status panel, equation panel, message area
// ('1' repaints the area, '0' leaves it). The frame is always drawn whole
// off screen first; a request says what reaches the window at once.
inline constexpr const char16_t* kMissionRedrawAll = u"1111";
inline constexpr const char16_t* kMissionRedrawPlay = u"1011";    // board, equations, message
inline constexpr const char16_t* kMissionRedrawFall = u"1110";    // board, status, equations
inline constexpr const char16_t* kMissionRedrawRise = u"0110";    // status and equations
inline constexpr const char16_t* kMissionRedrawScroll = u"1010";  // board and equations
inline constexpr const char16_t* kMissionRedrawStatus = u"0100";
inline constexpr const char16_t* kMissionRedrawBoard = u"1000";
inline constexpr const char16_t* kMissionRedrawNextMission = u"1100";  // board and status
inline constexpr const char16_t* kMissionRedrawMessage = u"0001";

}  // namespace quizorb
