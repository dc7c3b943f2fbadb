// How the exercise writes the numbers of its expressions: at most 8
// significant digits from 1 up, at most 8 decimals below 1, no trailing zeros
// and no trailing point.
#pragma once

#include <string>

namespace quizorb {

// Number text of x >= 0: "0" for zero, e.g. 2.5 -> "2.5", 100 -> "100",
// 0.1 + 0.2 -> "0.3", 9.999999999999998 -> "10".
std::u16string FormatNumber(double x);

// The digits of FormatNumber(x) without the point, read as an integer:
// 0.25 -> 25, 2.5 -> 25, 100 -> 100.
long long DigitsAsInteger(double x);

}  // namespace quizorb
