#include "practice/exercise/ExpressionNumbers.h"

#include <charconv>

namespace quizorb {
namespace {

// Rounding half a unit of the eighth decimal up, before the cut after it.
constexpr double kHalfLastDigit = 0.000000005;
// The scaled value is written as "0." and this many digits.
constexpr int kKeptDigits = 8;

// "%.10lf" of value, cut to "0." (or "1." after a carry) and eight digits.
// std::to_chars rounds exactly like printf and ignores the process locale.
std::u16string ScaledDigits(double value)
{
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value + kHalfLastDigit, std::chars_format::fixed, 10);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::string_view kept = text.substr(0, 2 + kKeptDigits);
    return std::u16string(kept.begin(), kept.end());
}

}  // namespace

std::u16string FormatNumber(double x)
{
    if (x == 0) return u"0";
    // Divide by 10 once per count (repeated division, as the digits are cut
    // from this scaled value) until the value falls below 1.
    int divisions = 0;
    while (x >= 1) {
        x /= 10;
        ++divisions;
    }
    std::u16string text = ScaledDigits(x);
    if (text[0] == u'1') {
        // A scaled value just below 1 rounds up to "1.00000000"; one more
        // division keeps all the digits after the point (9.999999999999998
        // is written "10", not "0").
        x /= 10;
        ++divisions;
        text = ScaledDigits(x);
    }
    if (divisions > 0) {
        text.erase(0, 2);
        if (divisions < static_cast<int>(text.size())) {
            text.insert(static_cast<std::size_t>(divisions), 1, u'.');
        } else {
            // Whole numbers of more than eight digits keep their magnitude.
            text.append(static_cast<std::size_t>(divisions) - text.size(), u'0');
        }
    }
    if (text.find(u'.') != std::u16string::npos) {
        while (text.back() == u'0') text.pop_back();
        if (text.back() == u'.') text.pop_back();
    }
    return text;
}

long long DigitsAsInteger(double x)
{
    long long value = 0;
    for (char16_t c : FormatNumber(x)) {
        if (c != u'.') value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace quizorb
