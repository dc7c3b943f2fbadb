#pragma once

#include <array>
#include <string>

#include "games/elimination/BoardCharacters.h"

namespace quizorb {

// Remaining squares per statistic character ("0".."9", "+", "-", "*", "/",
// "(", ")").
using SquareCounts = std::array<int, kStatisticCount>;

// How a hint ends when it finds no pair.
enum class HintMessage {
    None,
    NoHint,   // "No hint any more. ..." : too few squares to build from
    NoHints,  // "No hints any more. ..." : no second expression was found
};

// The message box text of a hint that found no pair ("\n\r" as written).
const char16_t* HintMessageText(HintMessage message);

// A pair of different expressions with the same value that the counted
// squares can form, or the message that ends the hint.
struct HintPair {
    HintMessage message = HintMessage::None;
    // First expression: digit, operator, digit ("7-3"), value 1 to 81.
    std::u16string first;
    // Second expression: the value as one number, a sum or a difference.
    std::u16string second;
};

// Largest number of second expressions tried for one first expression.
inline constexpr int kHintAttempts = 1000;

// Builds a hint pair from the counts with the process generator: the first
// expression draws a digit 1..9, one of "+", "-", "*" and a second digit
// (different from the first for "-", the larger first), each draw repeated
// until the counts allow it; the second expression writes the value v as
// "v" or "a+b" while a "+" is left, else as "(v+k)-k", up to kHintAttempts
// times, until the squares left after the first suffice and the texts
// differ. Where the digit draws could never succeed (no digit 1..9, a single
// one for both digits, or "-" with only digits equal to the first) it gives
// HintMessage::NoHint instead of drawing forever. The caller has checked that
// an operator "+", "-" or "*" is left.
HintPair SearchHintPair(SquareCounts counts);

}  // namespace quizorb
