// Number texts of the arithmetic core: how numbers are written ("%.14g") and
// read back, independent of the process locale (the Qt program switches the C
// locale to the user's, which would turn the decimal point into a comma).
#pragma once

#include <string>
#include <string_view>

namespace quizorb {

// Writes value as printf's "%.14g" does in the "C" locale: at most 14
// significant digits, no trailing zeros, no point for whole numbers, an
// exponent only outside 1e-4 <= |value| < 1e14. Zero is always "0", never "-0".
std::u16string WriteNumber(double value);

// Reads the longest number at the start of text as a double: an optional sign,
// digits, an optional point and digits, and an optional exponent ("e+20").
// "inf" and "nan" (with an optional sign) read as infinity and NaN; other
// text without a number at its start reads as 0. Conversion is correctly
// rounded; magnitudes beyond the double range read as infinity, tiny ones as 0.
double ReadNumber(std::u16string_view text);

// Exact sum (or difference, when subtract is set) of two decimal literals
// such as "-2.50" or ".5" (optional "-", digits, at most one point), written
// as a decimal literal without rounding, e.g. "3" minus "2.99" gives "0.01".
// Returns an empty string when either operand is not such a literal or the
// exact result needs more digits than are carried (about 36).
std::u16string ExactDecimalSum(std::u16string_view left, std::u16string_view right, bool subtract);

}  // namespace quizorb
