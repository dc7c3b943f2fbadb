// Generated questions of the mixed-expression exercise. A question starts
// from a drawn target number and grows step by step: each step replaces one
// number of the text by a small sum, difference, product or quotient of the
// same value, so the finished expression is worth exactly the target. In
// equation mode two independently grown expressions of the same target are
// joined by "=" and one number of either side is hidden behind "?".
//
// Every random choice draws from the process-wide generator (platform/Random.h)
// in a fixed order, so seeding it reproduces a question set.
#pragma once

#include <string>

#include "practice/exercise/ExerciseSettings.h"

namespace quizorb {

struct ExpressionQuestion {
    std::u16string question;  // e.g. u"7 - ( 1 + 6 - 5 ) = ? " or u"86 ÷ ? + 32 = 13 + 2 × 31 "
    std::u16string answer;    // the text that replaces "?", e.g. u"5"
};

// A number of an expression text: the indices of its first and last character.
struct NumberSpan {
    std::size_t first = 0;
    std::size_t last = 0;
};

// One question for settings within their ranges (ExerciseSettings::Repair) with
// at least one operator enabled; uses everything but questionCount.
ExpressionQuestion GenerateExpressionQuestion(const ExerciseSettings& settings);

// Performs `steps` accepted expansion steps on an expression text (numbers and
// the operators + - * / and brackets, each followed by one space).
std::u16string ExpandExpression(std::u16string text, int steps, const ExerciseSettings& settings);

// A number of text (a run of digits and points) chosen at a drawn position:
// the number there, else the nearest one to its left, else to its right. Long
// numbers are picked more often. The text must hold a number.
NumberSpan PickNumber(const std::u16string& text);

}  // namespace quizorb
