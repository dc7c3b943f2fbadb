/*
 * Tests the number texts: WriteNumber must match printf's %.14g (checked against a fixed table and
 * 200000 seeded random values), ReadNumber must take the longest number at the start of UTF-16
 * text, neither may follow the C locale, and ExactDecimalSum must add or subtract two decimal
 * literals digit by digit, or give an empty text when it cannot.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "TestText.h"
#include "expr/NumberText.h"

namespace quizorb {
namespace {

using testing::U8;

TEST(WriteNumber, WritesLikePercent14g)
{
    // 0.1 + 0.2 is not exactly 0.3 as a double, but 14 significant digits round it to 0.3.
    // 123456789012345 needs 15 digits, so it switches to exponent form. -0.0 must give "0" even
    // though %.14g writes "-0".
    const std::pair<double, const char*> cases[] = {
        {36, "36"},
        {-3, "-3"},
        {2.5, "2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.33333333333333"},
        {12345678901234.0, "12345678901234"},
        {99999999999999.0, "99999999999999"},
        {123456789012345.0, "1.2345678901234e+14"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(U8(WriteNumber(value)), text) << value;
}

// The whole-number shortcut and the general path both agree with printf.
TEST(WriteNumber, AgreesWithPrintf)
{
    // The fixed seed makes every run draw the same values, so a failing value comes back each
    // time.
    std::mt19937_64 random(42);
    // Magnitudes from 1e-8 to 1e17 reach both the fixed and the exponent forms of %.14g.
    std::uniform_real_distribution<double> exponent(-8, 17);
    for (int i = 0; i < 200000; ++i) {
        double v = std::pow(10.0, exponent(random));
        // Odd draws are floored to whole numbers; any draw below 1 floors to 0, and negating it
        // next gives -0.0.
        if (i % 2) v = std::floor(v);
        if (i % 3 == 0) v = -v;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.14g", v);
        // printf writes "-0" for -0.0, so zero is expected as "0". ASSERT stops at the first
        // mismatch instead of reporting thousands.
        ASSERT_EQ(U8(WriteNumber(v)), v == 0 ? "0" : expected) << v;
    }
}

TEST(ReadNumber, LongestNumberAtTheStart)
{
    // Reading stops where the text can no longer continue a number: "12abc" and "7/2" give 12 and
    // 7, "1e" gives 1 without its exponent, and text with no leading number gives 0.
    const std::pair<const char16_t*, double> cases[] = {
        {u"12", 12},
        {u"-2.5", -2.5},
        {u"+3", 3},
        {u"5.", 5},
        {u".25", 0.25},
        {u"0.1", 0.1},
        {u"1.2345678901234567", 1.2345678901234567},
        {u"123456789012345678901234567890", 123456789012345678901234567890.0},
        {u"9.9999999999998e+27", 9.9999999999998e+27},
        {u"1e-05", 1e-05},
        {u"12abc", 12},
        {u"7/2", 7},
        {u"", 0},
        {u"-", 0},
        {u".", 0},
        {u"(5)", 0},
        {u"1e", 1},
        {u"inf", std::numeric_limits<double>::infinity()},
        {u"-inf", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ReadNumber(text), value) << U8(text);
    EXPECT_TRUE(std::isnan(ReadNumber(u"nan")));
    // A 1 followed by 400 zeros overflows to infinity, and a 1 at the 401st decimal place is below
    // the smallest double, so it reads as 0.
    EXPECT_EQ(ReadNumber(u"1" + std::u16string(400, u'0')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber(u"0." + std::u16string(400, u'0') + u"1"), 0.0);
}

// The Qt program runs in the user's locale; number texts must not follow it.
TEST(NumberText, IndependentOfTheCLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The text is copied because the pointer setlocale returns may be overwritten by the next
    // setlocale call.
    const std::string saved = previous ? previous : "C";
    // Both locales write a decimal comma; if neither exists the locale is left unchanged, so
    // skipping needs no restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_EQ(U8(WriteNumber(2.5)), "2.5");
    EXPECT_EQ(ReadNumber(u"2.5"), 2.5);
    EXPECT_EQ(ReadNumber(u"1.2345678901234567"), 1.2345678901234567);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ExactDecimalSum, AddsDecimalLiteralsWithoutRounding)
{
    // A true third argument subtracts: 3 - 2.99 gives 0.01. The result keeps the longer fraction
    // ("-2.50" + ".5" gives "-2.0"), and a zero result carries no sign.
    EXPECT_EQ(ExactDecimalSum(u"3", u"2.99", true), u"0.01");
    EXPECT_EQ(ExactDecimalSum(u"1024.1", u"1023", true), u"1.1");
    EXPECT_EQ(ExactDecimalSum(u"0.1", u"0.2", false), u"0.3");
    EXPECT_EQ(ExactDecimalSum(u"-2.50", u".5", false), u"-2.0");
    EXPECT_EQ(ExactDecimalSum(u"5.", u"1", false), u"6");
    EXPECT_EQ(ExactDecimalSum(u"1", u"1", true), u"0");
    EXPECT_EQ(ExactDecimalSum(u"-1", u"-1", true), u"0");
    EXPECT_EQ(ExactDecimalSum(u"0.001", u"-0.002", false), u"-0.001");
    // Twenty digits are added exactly, past what a double can hold.
    EXPECT_EQ(ExactDecimalSum(u"12345678901234567890", u"1", false), u"12345678901234567891");
    // Not literals, or too many digits to carry: the caller falls back.
    EXPECT_EQ(ExactDecimalSum(u"1/2", u"1", false), u"");
    EXPECT_EQ(ExactDecimalSum(u"1e+20", u"1", false), u"");
    EXPECT_EQ(ExactDecimalSum(u"1" + std::u16string(40, u'0'), u"1", false), u"");
    // Zeros that carry no digit do not count against the limit.
    EXPECT_EQ(ExactDecimalSum(u"0.5" + std::u16string(40, u'0'), u"0" + std::u16string(40, u'0'), false),
              u"0.5");
}

}  // namespace
}  // namespace quizorb
