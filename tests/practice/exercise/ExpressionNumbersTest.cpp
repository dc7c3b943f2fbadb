/*
 * Checks FormatNumber, which writes a double as decimal text of at most eight digits with trailing
 * zeros dropped, and DigitsAsInteger, which reads those written digits back as one integer with
 * the point removed. Each table row pairs a value with its expected text or digits, and the value
 * is streamed on failure so the failing row can be found.
 */
#include <gtest/gtest.h>

#include <string>

#include "practice/exercise/ExpressionNumbers.h"

namespace quizorb {
namespace {

std::string Narrow(const std::u16string& text)
{
    // Copies each UTF-16 unit into a char, which keeps intact the ASCII digits and point these
    // tests compare.
    return std::string(text.begin(), text.end());
}

TEST(FormatNumber, WritesAtMostEightDigitsWithoutTrailingZeros)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {2.5, "2.5"},
        {12, "12"},
        {100, "100"},
        {0.1 + 0.2, "0.3"},
        {12345678, "12345678"},
        {99999999, "99999999"},
        {0.25, "0.25"},
        {0.00000001, "0.00000001"},
        {0.000000004, "0"},  // below half of the eighth decimal
        {1234.5678, "1234.5678"},
        {1.23456789, "1.2345679"},  // eight significant digits from 1 up
        {0.123456789, "0.12345679"},
        {7.0 / 3.0, "2.3333333"},
        {1, "1"},
        {10, "10"},
        {0.5 * 0.2, "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Narrow(FormatNumber(c.value)), c.text) << c.value;
}

// A scaled value that rounds up to 1 gains one more division, so the number
// keeps its magnitude.
TEST(FormatNumber, RoundingThatCarriesToOneKeepsTheMagnitude)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {22.4 - 12.4, "10"},  // 9.999999999999998 in doubles
        {0.7 + 0.1 + 0.2 - 0.0, "1"},  {99.99999999, "100"},  {0.999999999, "1"},
        {9999999.9999999, "10000000"}, {0.0999999999, "0.1"}, {99999999.999, "100000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Narrow(FormatNumber(c.value)), c.text) << c.value;
    // DigitsAsInteger reads the same carried text "10", so it gives 10 for this nearly-ten
    // difference.
    EXPECT_EQ(DigitsAsInteger(22.4 - 12.4), 10);
}

TEST(DigitsAsInteger, ReadsTheWrittenDigitsWithoutThePoint)
{
    const struct {
        double value;
        long long digits;
    } cases[] = {
        {0.25, 25},
        {2.5, 25},
        {100, 100},
        {0, 0},
        {0.00000001, 1},
        {12345678, 12345678},
        {1234.5678, 12345678},
        {0.1 + 0.2, 3},
    };
    // Leading zeros vanish with the point: 0.00000001 reads as 1, and 0.1 + 0.2, written "0.3",
    // reads as 3.
    for (const auto& c : cases) EXPECT_EQ(DigitsAsInteger(c.value), c.digits) << c.value;
}

}  // namespace
}  // namespace quizorb
