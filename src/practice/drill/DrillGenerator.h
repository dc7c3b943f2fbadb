// Questions of the column drill: one enabled kind picked at random, operands
// with the configured numbers of digits, written as display text such as
// "482 + 3917 = ?". Draws from the process-wide generator (platform/Random.h).
#pragma once

#include <string>

#include "practice/drill/DrillSettings.h"

namespace quizorb {

// Multiplication and division signs of the question texts.
inline constexpr char16_t kTimesSign = u'\u00D7';   // ×
inline constexpr char16_t kDivideSign = u'\u00F7';  // ÷

// One question for `settings`. In random-digit mode the digit counts drawn
// for the question are written back into the fields of its kind. A record
// outside its ranges is repaired first (RepairDrillSettings).
std::u16string GenerateQuestion(DrillSettings& settings);

// A uniform draw from low..high (inclusive) out of the shared generator.
int DrawInRange(int low, int high);
// A number of `digits` digits: leading digit 1..9, the others 0..9, the
// units digit 1..9 too when `nonZeroUnits` is set.
long DrawNumber(int digits, bool nonZeroUnits = false);

}  // namespace quizorb
