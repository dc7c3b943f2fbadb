// Results of both evaluations on whole expressions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "TestText.h"
#include "expr/ExprEvaluator.h"

namespace quizorb {
namespace {

using testing::kBad;
using testing::kDivZero;
using testing::Text;
using testing::Value;

// An expression with its exact text and its value; `valueError` is set when
// the value evaluation fails (then `text` holds the same error).
struct Case {
    const char* expr;
    const char* text;
    double value;
    // Left null for cases whose value evaluation succeeds.
    const char* valueError = nullptr;
};

// gtest looks this up when printing parameters, so a failing case shows its expression.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.expr << '"';
}

void CheckCase(const Case& c)
{
    // The text is always compared; for a failing case c.text holds the same error string.
    EXPECT_EQ(Text(c.expr), c.text) << c.expr;
    const auto outcome = Value(c.expr);
    if (c.valueError != nullptr) {
        EXPECT_EQ(outcome.error, c.valueError) << c.expr;
    } else {
        EXPECT_EQ(outcome.error, "") << c.expr;
        // Exact double equality. Expected values are written as the same double arithmetic, e.g.
        // 0.1 + 0.2, so no tolerance is needed.
        EXPECT_EQ(outcome.value, c.value) << c.expr;
    }
}

class WorkedResults : public ::testing::TestWithParam<Case> {};
TEST_P(WorkedResults, TextAndValue)
{
    CheckCase(GetParam());
}
// Text results are exact fractions in lowest terms with the sign on the numerator, e.g. 1 ÷ 2 + 1
// ÷ 3 gives 5/6. Values follow double arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedResults,
    ::testing::Values(Case{"12 × 3", "36", 36}, Case{"7 ÷ 2", "7/2", 3.5}, Case{"1.5 + 1", "5/2", 2.5},
                      Case{"1 ÷ 2 + 1 ÷ 3", "5/6", 1.0 / 2 + 1.0 / 3}, Case{"1 ÷ (0 - 2)", "-1/2", -0.5},
                      Case{"(1 + 2) ÷ (3 × 2)", "1/2", 0.5}, Case{"3 × 4 ÷ 6", "2", 2},
                      Case{"1 ÷ 3 × 3", "1", 1}, Case{"(1 + 1 ÷ 2) × 2", "3", 3},
                      Case{"7 - 7 ÷ 2", "7/2", 3.5}, Case{"0.1 + 0.2", "3/10", 0.1 + 0.2},
                      // The ASCII operators behave the same.
                      Case{"12 * 3", "36", 36}, Case{"7/2", "7/2", 3.5},
                      Case{"8 / ( 3 - 8 / 3 )", "24", 8 / (3 - 8.0 / 3)}));

class EdgeCases : public ::testing::TestWithParam<Case> {};
TEST_P(EdgeCases, TextAndValue)
{
    CheckCase(GetParam());
}
// Blank text evaluates to 0, but empty brackets are malformed even when nested.
INSTANTIATE_TEST_SUITE_P(Empty, EdgeCases,
                         ::testing::Values(Case{"", "0", 0}, Case{"   ", "0", 0}, Case{"()", kBad, 0, kBad},
                                           Case{"( )", kBad, 0, kBad}, Case{"(())", kBad, 0, kBad}));
// A sign is allowed only at the start of the text or right after "(", so "2 × -3" and "--3" are
// refused.
INSTANTIATE_TEST_SUITE_P(Signs, EdgeCases,
                         ::testing::Values(Case{"-3 × 4", "-12", -12}, Case{"+5", "5", 5},
                                           Case{"5 +", kBad, 0, kBad}, Case{"2 × -3", kBad, 0, kBad},
                                           Case{"2 × (-3)", "-6", -6}, Case{"(-3) × (-2)", "6", 6},
                                           Case{"--3", kBad, 0, kBad}, Case{"(+2) - -1", kBad, 0, kBad},
                                           Case{"-(-(3))", "3", 3}));
// Equal operators group from the left: 8 ÷ 2 ÷ 2 = 4 ÷ 2 = 2. × binds tighter than -, so 2 × 3 - 4
// × 5 = 6 - 20 = -14.
INSTANTIATE_TEST_SUITE_P(GroupingFromTheLeft, EdgeCases,
                         ::testing::Values(Case{"8 ÷ 2 ÷ 2", "2", 2}, Case{"1 - 2 - 3", "-4", -4},
                                           Case{"2 × 3 - 4 × 5", "-14", -14}, Case{"3 - (1 - 2)", "4", 4},
                                           Case{"((2))", "2", 2}, Case{"(1) + (2)", "3", 3}));
// Brackets next to numbers never imply multiplication. A number has at most one point, which may
// come first or last.
INSTANTIATE_TEST_SUITE_P(NumbersAndBrackets, EdgeCases,
                         ::testing::Values(Case{"5(3)", kBad, 0, kBad}, Case{"(5)2", kBad, 0, kBad},
                                           Case{"(1)(2)", kBad, 0, kBad}, Case{"1..2", kBad, 0, kBad},
                                           Case{"1.2.3", kBad, 0, kBad}, Case{"5. + 1", "6", 6},
                                           Case{".5 + 1", "3/2", 1.5}, Case{"1.2 + 3.4", "23/5", 1.2 + 3.4},
                                           Case{".", kBad, 0, kBad}, Case{"(1", kBad, 0, kBad},
                                           Case{"1)", kBad, 0, kBad}, Case{")1(", kBad, 0, kBad},
                                           Case{"2.50", "5/2", 2.5}, Case{"007", "7", 7}));
// A zero divisor is detected after the divisor is evaluated, e.g. 1 ÷ 2 - 1 ÷ 2, not only from a
// literal 0.
INSTANTIATE_TEST_SUITE_P(DivideByZero, EdgeCases,
                         ::testing::Values(Case{"5 ÷ 0", kDivZero, 0, kDivZero},
                                           Case{"6 ÷ (1 - 1)", kDivZero, 0, kDivZero},
                                           Case{"1 ÷ (1 ÷ 2 - 1 ÷ 2)", kDivZero, 0, kDivZero},
                                           Case{"1 ÷ 0.0", kDivZero, 0, kDivZero},
                                           // Zero divided by something is fine.
                                           Case{"0 ÷ 5", "0", 0}));
// For example 10 ÷ 4 × 2 = 5/2 × 2 = 5, and 4 × 0.25 = 4 × 1/4 = 1.
INSTANTIATE_TEST_SUITE_P(Fractions, EdgeCases,
                         ::testing::Values(Case{"1 ÷ 2 - 1 ÷ 2", "0", 0}, Case{"10 ÷ 4 × 2", "5", 5},
                                           Case{"4 × 0.25", "1", 1}, Case{"1 ÷ (1 ÷ 2)", "2", 2},
                                           Case{"0.25", "1/4", 0.25}, Case{"-0.25", "-1/4", -0.25},
                                           Case{"6 ÷ -2", kBad, 0, kBad}, Case{"6 ÷ (0 - 4)", "-3/2", -1.5},
                                           Case{"2 ÷ 3 ÷ (4 ÷ 5)", "5/6", 2.0 / 3 / (4.0 / 5)},
                                           Case{"1 ÷ 3 + 1 ÷ 6 - 1 ÷ 2", "0", 1.0 / 3 + 1.0 / 6 - 1.0 / 2}));
// Only the plain space is skipped; a tab, a no-break space, a comma, an exponent or a middle dot
// make the text malformed.
INSTANTIATE_TEST_SUITE_P(OtherCharacters, EdgeCases,
                         ::testing::Values(Case{"1\t+ 2", kBad, 0, kBad}, Case{"x", kBad, 0, kBad},
                                           Case{"2 + a", kBad, 0, kBad}, Case{"1e5", kBad, 0, kBad},
                                           Case{"1,5", kBad, 0, kBad}, Case{"2\u00a0+ 1", kBad, 0, kBad},
                                           Case{"2 · 3", kBad, 0, kBad}));

// Faults the evaluation by rewriting had, now mended.
class Mends : public ::testing::TestWithParam<Case> {};
TEST_P(Mends, TextAndValue)
{
    CheckCase(GetParam());
}
// A zero product or quotient with a negative factor is written "0", never "-0".
INSTANTIATE_TEST_SUITE_P(NoNegativeZero, Mends,
                         ::testing::Values(Case{"0 × (0 - 5)", "0", 0}, Case{"0 ÷ (1 - 2)", "0", 0},
                                           Case{"(0 - 5) × 0", "0", 0}, Case{"-0", "0", 0},
                                           Case{"-0.0 × 3", "0", 0}, Case{"0 × (0 - 1 ÷ 2)", "0", 0}));
// A bracketed operand behind a sign is not a plain number (it was read as 0).
INSTANTIATE_TEST_SUITE_P(SignBeforeBracket, Mends,
                         ::testing::Values(Case{"-(12)", "-12", -12}, Case{"-(1) + 2", "1", 1},
                                           Case{"-((2.5)) + 3", "1/2", 0.5}, Case{"-(1) - (2)", "-3", -3},
                                           Case{"2 × (-(3))", "-6", -6}, Case{"-(1 ÷ 2) + 1", "1/2", 0.5}));
// Sums and differences of two decimal literals are exact.
INSTANTIATE_TEST_SUITE_P(ExactDecimalSums, Mends,
                         ::testing::Values(Case{"3 - 2.99", "1/100", 3 - 2.99},
                                           Case{"1024.1 - 1023", "11/10", 1024.1 - 1023},
                                           Case{"100.01 - 100", "1/100", 100.01 - 100},
                                           Case{"2.675 - 2", "27/40", 2.675 - 2},
                                           Case{"0.3 - 0.1 - 0.2", "0", 0.3 - 0.1 - 0.2},
                                           Case{"12345678901234567890 - 12345678901234567889", "1", 0}));

// signbit confirms the zero is +0.0, since EXPECT_EQ alone passes for -0.0.
TEST(Mends, ZeroValueIsPositive)
{
    for (const char* expr : {"0 × (0 - 5)", "0 ÷ (1 - 2)", "-0"}) {
        const auto outcome = Value(expr);
        EXPECT_EQ(outcome.error, "") << expr;
        EXPECT_EQ(outcome.value, 0.0) << expr;
        EXPECT_FALSE(std::signbit(outcome.value)) << expr;
    }
}

// Errors are thrown as const char16_t* and compared by address against kBadExpression and
// kDivideByZero, so a catch can tell them apart without comparing text.
TEST(Errors, AreThrownAsTheTwoTextPointers)
{
    const ExprEvaluator evaluator;
    try {
        evaluator.EvaluateToText(u"2 ×");
        ADD_FAILURE() << "no error";
    } catch (const char16_t* error) {
        EXPECT_EQ(error, kBadExpression);
        EXPECT_EQ(std::u16string(error), u"Bad expression.");
    }
    try {
        evaluator.EvaluateToValue(u"1 / (2 - 2)");
        ADD_FAILURE() << "no error";
    } catch (const char16_t* error) {
        EXPECT_EQ(error, kDivideByZero);
        EXPECT_EQ(std::u16string(error), u"Error: Divide by 0.");
    }
}

// Well-formedness is judged on the whole text before any arithmetic, so a bad
// tail wins over a division by zero before it.
TEST(Errors, BadExpressionBeforeArithmetic)
{
    EXPECT_EQ(Text("1 ÷ 0 + x"), kBad);
    EXPECT_EQ(Value("1 ÷ 0 + x").error, kBad);
}

TEST(Evaluator, CallerStringIsNotChanged)
{
    const ExprEvaluator evaluator;
    const std::u16string expr = u"1 ÷ 2 + 1 ÷ 3";
    EXPECT_EQ(evaluator.EvaluateToText(expr), u"5/6");
    // The evaluation works on its own copy; the caller's text keeps its spaces and × ÷ signs.
    EXPECT_EQ(expr, u"1 ÷ 2 + 1 ÷ 3");
}

// Concatenates n copies of s; n of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Long operand chains fold without deep recursion; bracket nesting beyond the
// limit is refused instead of recursing thousands of levels.
TEST(Limits, LongChainsAndDeepNesting)
{
    const std::string sum = "1" + Repeat("+1", 1999);
    // A sum of 2000 ones is evaluated correctly in both forms.
    EXPECT_EQ(Text(sum), "2000");
    EXPECT_EQ(Value(sum).value, 2000);
    // 1 - 1000 × 1/2 = 1 - 500 = -499.
    EXPECT_EQ(Text("1" + Repeat(" - 1 ÷ 2", 1000)), "-499");
    // 2^40 = 1099511627776 is below 1e14, so it is still exact.
    EXPECT_EQ(Text("2" + Repeat("×2", 39)), "1099511627776");
    // The denominator is 2^20 = 1048576.
    EXPECT_EQ(Text("1" + Repeat("÷2", 20)), "1/1048576");

    const int limit = ExprEvaluator::kMaxNesting;
    const std::string atLimit = Repeat("(", limit) + "7" + Repeat(")", limit);
    // kMaxNesting opening brackets are accepted; one more is refused.
    EXPECT_EQ(Text(atLimit), "7");
    EXPECT_EQ(Value(atLimit).value, 7);
    const std::string chainAtLimit = Repeat("1-(", limit) + "1" + Repeat(")", limit);
    // Brackets reached through an operand chain also count towards the nesting limit.
    EXPECT_EQ(Text(chainAtLimit), "1");
    EXPECT_EQ(Value(chainAtLimit).value, 1);
    const std::string beyond = Repeat("(", limit + 1) + "7" + Repeat(")", limit + 1);
    EXPECT_EQ(Text(beyond), kBad);
    EXPECT_EQ(Value(beyond).error, kBad);
    // 2000 levels are refused as malformed.
    EXPECT_EQ(Text(Repeat("1+(", 2000) + "1" + Repeat(")", 2000)), kBad);
}

// Numbers that need an exponent when written (1e14 and more, below 1e-4, or
// beyond the double range) cannot be carried exactly: the exact evaluation
// reports a bad expression, the value evaluation still gives its double.
TEST(Limits, BeyondTheExactRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 99999999 × 999999 = 99999899000001 is just under 1e14 and stays exact. 99999999999999 + 1
    // reaches 1e14, so only its value is given.
    const Case cases[] = {
        {"99999999999999", "99999999999999", 99999999999999.0},
        {"0.0001", "1/10000", 0.0001},
        {"0.01 × 0.01", "1/10000", 0.01 * 0.01},
        {"99999999 × 999999", "99999899000001", 99999899000001.0},
        {"100000000000000", kBad, 1e14},
        {"99999999999999 + 1", kBad, 1e14},
        {"99999999999999 × 99999999999999", kBad, 99999999999999.0 * 99999999999999.0},
        {"0.00001", kBad, 0.00001},
        {"0.001 × 0.01", kBad, 0.001 * 0.01},
        {"1 ÷ 99999999 + 1 ÷ 99999998", kBad, 1 / 99999999.0 + 1 / 99999998.0},
    };
    for (const Case& c : cases) CheckCase(c);
    // Long literals still add exactly when the result is in range.
    EXPECT_EQ(Text("12345678901234567890 - 12345678901234567889"), "1");

    // A 401-digit literal is infinite as a double, and the exact evaluation refuses it.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(Text(huge), kBad);
    EXPECT_EQ(Text(huge + " - 1 ÷ 2"), kBad);
    EXPECT_EQ(Value(huge).value, inf);
    // Twenty-three factors near 1e14 multiply to about 1e322, past the double maximum near
    // 1.8e308, so the value is infinite.
    const std::string overflow = "99999999999999" + Repeat(" × 99999999999999", 22);
    EXPECT_EQ(Text(overflow), kBad);
    EXPECT_EQ(Value(overflow).value, inf);
}

}  // namespace
}  // namespace quizorb
