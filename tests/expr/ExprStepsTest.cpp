// The steps the evaluations are built from.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "TestText.h"
#include "expr/ExprEvaluator.h"

namespace quizorb {
namespace {

using E = ExprEvaluator;
using testing::U16;
using testing::U8;

TEST(Normalize, RemovesSpacesOnlyAndMapsOperators)
{
    // Spaces are dropped and × ÷ become * /; every other character is kept.
    EXPECT_EQ(U8(E::Normalize(U16(" 1 × ( 2 ÷ 3 ) "))), "1*(2/3)");
    // Tabs and other blanks stay and make the text malformed later.
    EXPECT_EQ(U8(E::Normalize(U16("1\t+\u00a02"))), "1\t+\u00a02");
    EXPECT_EQ(E::Normalize(u""), u"");
}

struct Formed {
    const char* text;
    bool wellFormed;
};
// gtest uses this to print the tested text.
void PrintTo(const Formed& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class IsWellFormed : public ::testing::TestWithParam<Formed> {};
TEST_P(IsWellFormed, Judges)
{
    // The tested text is already in normalized form: * and /, no spaces. That is why "1 2" is
    // refused here.
    EXPECT_EQ(E::IsWellFormed(U16(GetParam().text)), GetParam().wellFormed);
}
// Empty text is well formed. A sign may open the text or follow "(", also before a bracket, and a
// point may lead or trail a number.
INSTANTIATE_TEST_SUITE_P(Accepted, IsWellFormed,
                         ::testing::Values(Formed{"", true}, Formed{"5", true}, Formed{"-5", true},
                                           Formed{"+5", true}, Formed{"(-5)", true}, Formed{"((1))", true},
                                           Formed{"1+(-2)*3", true}, Formed{"5.", true}, Formed{".5", true},
                                           Formed{"1.5+2.5", true}, Formed{"(.5)", true},
                                           Formed{"(5.)", true}, Formed{"-(1)", true},
                                           Formed{"1*(2)/(3)", true}, Formed{"1-.5", true}));
// Operands may not touch brackets without an operator between them. A lone point, a bare sign or
// empty brackets are not operands.
INSTANTIATE_TEST_SUITE_P(
    Rejected, IsWellFormed,
    ::testing::Values(Formed{"1+", false}, Formed{"*1", false}, Formed{"1*", false}, Formed{"1*+2", false},
                      Formed{"1+*2", false}, Formed{"1+)", false}, Formed{"(*1)", false}, Formed{"()", false},
                      Formed{"(", false}, Formed{")", false}, Formed{"(1))", false}, Formed{"((1)", false},
                      Formed{"2(1)", false}, Formed{"(1)2", false}, Formed{"(1)(2)", false},
                      Formed{"1.(2)", false}, Formed{"(1).5", false}, Formed{".", false}, Formed{"+.", false},
                      Formed{"(.)", false}, Formed{"1.2.3", false}, Formed{"1..2", false},
                      Formed{"1 2", false}, Formed{"1x", false}, Formed{"1e5", false}, Formed{"-", false}));

TEST(StripOuterBrackets, RemovesOnlyEnclosingPairs)
{
    // Pairs go only while the first "(" closes at the last character. In "(1)+(2)" it closes
    // early, so nothing is stripped; "()" becomes empty and a lone "(" stays.
    const std::pair<const char16_t*, const char16_t*> cases[] = {{u"((5))", u"5"},
                                                                 {u"(1)+(2)", u"(1)+(2)"},
                                                                 {u"((1)+(2))", u"(1)+(2)"},
                                                                 {u"(1+2)*3", u"(1+2)*3"},
                                                                 {u"-(1)", u"-(1)"},
                                                                 {u"", u""},
                                                                 {u"(", u"("},
                                                                 {u"()", u""},
                                                                 {u"((1)*(2))", u"(1)*(2)"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(E::StripOuterBrackets(in), out) << U8(in);
}

TEST(IsPlainNumber, SignedDecimalLiteralsOnly)
{
    for (const char16_t* plain : {u"5", u"-5", u"0", u"2.50", u"-.5", u"5.", u"007"}) {
        EXPECT_TRUE(E::IsPlainNumber(plain)) << U8(plain);
    }
    // A plain number is an optional minus, then digits with at most one point, with at least one
    // digit. A plus sign, exponent, bracket, operator or word is not plain.
    for (const char16_t* other : {u"", u"-", u".", u"+5", u"1/2", u"-1/2", u"1-2", u"2*3", u"-(12)", u"(12)",
                                  u"1e+20", u"1e-05", u"1.2.3", u"--5", u"inf", u"nan"}) {
        EXPECT_FALSE(E::IsPlainNumber(other)) << U8(other);
    }
}

TEST(RoundedRemainder, SignFollowsTheDivisor)
{
    // The result takes the divisor's sign: -7 by 3 gives 1, while 7 by -3 gives -1.
    EXPECT_EQ(E::RoundedRemainder(7, 3), 1);
    EXPECT_EQ(E::RoundedRemainder(-7, 3), 1);
    EXPECT_EQ(E::RoundedRemainder(7, -3), -1);
    EXPECT_EQ(E::RoundedRemainder(6, 3), 0);
    EXPECT_EQ(E::RoundedRemainder(0, 5), 0);
    EXPECT_EQ(E::RoundedRemainder(25, 10), 5);
    // Floating error on whole numbers is absorbed.
    EXPECT_EQ(E::RoundedRemainder(0.3 * 10, 1), 0);
    try {
        // A zero divisor throws kDivideByZero.
        E::RoundedRemainder(1, 0);
        ADD_FAILURE() << "no error";
    } catch (const char16_t* error) {
        EXPECT_EQ(error, kDivideByZero);
    }
}

struct Reduction {
    const char16_t* numerator;
    const char16_t* denominator;
    const char16_t* reducedNumerator;
    const char16_t* reducedDenominator;
};

TEST(ReduceFraction, LowestTermsWithPositiveDenominator)
{
    // Results have a positive denominator with the sign on the numerator. For example 1.5/0.25 =
    // 6/1, 0.1/0.3 = 1/3, and 0/-7 and -0/1 both become 0/1.
    const Reduction cases[] = {
        {u"2.5", u"1", u"5", u"2"},   {u"2.50", u"1", u"5", u"2"},   {u"6", u"4", u"3", u"2"},
        {u"6", u"-4", u"-3", u"2"},   {u"-6", u"-4", u"3", u"2"},    {u"-0.25", u"1", u"-1", u"4"},
        {u"0", u"-7", u"0", u"1"},    {u"1.5", u"0.25", u"6", u"1"}, {u"12", u"1", u"12", u"1"},
        {u"0.1", u"0.3", u"1", u"3"}, {u"-0", u"1", u"0", u"1"},     {u"14", u"21", u"2", u"3"},
    };
    for (const Reduction& c : cases) {
        std::u16string n = c.numerator, d = c.denominator;
        E::ReduceFraction(n, d);
        EXPECT_EQ(U8(n) + "/" + U8(d), U8(c.reducedNumerator) + "/" + U8(c.reducedDenominator))
            << U8(c.numerator) << "/" << U8(c.denominator);
    }
    // A zero denominator throws kDivideByZero even for 0/0. Values needing an exponent or past the
    // exact range throw kBadExpression, e.g. 99999999999999/0.5 = 199999999999998.
    const std::pair<Reduction, const char16_t*> failures[] = {
        {{u"3", u"0", nullptr, nullptr}, kDivideByZero},
        {{u"0", u"0", nullptr, nullptr}, kDivideByZero},
        {{u"1e+20", u"1", nullptr, nullptr}, kBadExpression},
        {{u"0.00001", u"1", nullptr, nullptr}, kBadExpression},
        {{u"99999999999999", u"0.5", nullptr, nullptr}, kBadExpression},
        {{u"inf", u"1", nullptr, nullptr}, kBadExpression},
    };
    for (const auto& [c, expected] : failures) {
        std::u16string n = c.numerator, d = c.denominator;
        try {
            E::ReduceFraction(n, d);
            ADD_FAILURE() << "no error for " << U8(c.numerator) << "/" << U8(c.denominator);
        } catch (const char16_t* error) {
            EXPECT_EQ(error, expected) << U8(c.numerator) << "/" << U8(c.denominator);
        }
    }
}

TEST(RewriteSum, CommonDenominator)
{
    // RewriteSum(a, b, op) stands for b op a, with each numerator scaled to the least common
    // denominator. For example 1/4 - 1/6 = (1*3-(1*2))/12 = 1/12.
    EXPECT_EQ(E::RewriteSum(u"1/3", u"1/2", u'+'), u"(1*3+(1*2))/6");
    EXPECT_EQ(E::RewriteSum(u"1/6", u"1/4", u'-'), u"(1*3-(1*2))/12");
    EXPECT_EQ(E::RewriteSum(u"-1/2", u"3", u'+'), u"(3*2+(-1*1))/2");
    EXPECT_EQ(E::RewriteSum(u"2.5", u"7/2", u'-'), u"(7*1-(2.5*2))/2");
}

TEST(RewriteProduct, CrossMultiplies)
{
    // RewriteProduct(a, b, op) also stands for b op a: (1/2) ÷ (3/4) gives 1*(4)/(3*2), and 5 ÷
    // (-1/3) gives 5*(3)/(-1*1).
    EXPECT_EQ(E::RewriteProduct(u"3", u"1/2", u'*'), u"1*(3)/(2*1)");
    EXPECT_EQ(E::RewriteProduct(u"3/4", u"1/2", u'/'), u"1*(4)/(3*2)");
    EXPECT_EQ(E::RewriteProduct(u"-1/3", u"5", u'/'), u"5*(3)/(-1*1)");
    // An operator other than * or / yields an empty string.
    EXPECT_EQ(E::RewriteProduct(u"3", u"1/2", u'+'), u"");
}

}  // namespace
}  // namespace quizorb
