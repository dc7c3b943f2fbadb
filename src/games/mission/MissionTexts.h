// The texts the mission game shows in its message area, in English; the
// screen shows them translated.
#pragma once

#include <array>

#include "platform/Translatable.h"

namespace quizorb::mission_text {

inline constexpr char16_t kStart[] =
    QZ_TRANSLATABLE("Mission", "\r\nLeft-click on squares to form\r\n a multiplication equation.");
inline constexpr char16_t kTooMany[] =
    QZ_TRANSLATABLE("Mission", "\r\n\r\nYou can select 8 squares at most!");
inline constexpr char16_t kBingo[] =
    QZ_TRANSLATABLE("Mission", "\r\nBingo!\r\nClick \"SUBMIT\" button,\r\nor right-click on squares.");
inline constexpr char16_t kNotAdjacent[] =
    QZ_TRANSLATABLE("Mission", "\r\n\r\nThe Selected squares are not adjacent\r\neach other.");
inline constexpr char16_t kKeepSelecting[] =
    QZ_TRANSLATABLE("Mission", "\r\nLeft-click on the squares to form a\r\nmultiplication equation.");
inline constexpr char16_t kNoEquation[] = QZ_TRANSLATABLE(
    "Mission", "\r\nCan not form an equation!\r\nContinue to select or right-click to \r\n deselect.");
inline constexpr char16_t kFailure[] = QZ_TRANSLATABLE(
    "Mission",
    "\r\nEliminating failure! \r\nHealth Point will be decreased. \r\nWhen HP below 0, game over.");
inline constexpr char16_t kElimination[] =
    QZ_TRANSLATABLE("Mission", "\r\nThe more green numbers you\r\neliminate, the better your Health Point.");
inline constexpr char16_t kGameOver[] = QZ_TRANSLATABLE("Mission", "\r\nCome on!\r\nTry again!");
inline constexpr char16_t kHintRefused[] = QZ_TRANSLATABLE(
    "Mission", "\r\nYou can't use \"HINT\" button, \r\nbecause Health Point doesn't \r\nexceed 100.");
inline constexpr char16_t kHintUsed[] =
    QZ_TRANSLATABLE("Mission", "\r\nUsing hint function once, \r\nHealth Point will reduce 100.");

// Every message above.
inline constexpr std::array<const char16_t*, 11> kAll = {
    kStart,   kTooMany,     kBingo,    kNotAdjacent, kKeepSelecting, kNoEquation,
    kFailure, kElimination, kGameOver, kHintRefused, kHintUsed,
};

}  // namespace quizorb::mission_text
