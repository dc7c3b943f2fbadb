// The evaluator folds operand chains and skips well-formedness tests that
// cannot fail; these tests hold it against the literal recursive algorithm on
// many generated expressions, which must give identical texts, values (to the
// bit) and errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "ReferenceEvaluator.h"
#include "TestText.h"
#include "expr/ExprEvaluator.h"

namespace quizorb {
namespace {

using testing::GetValueOutcome;
using testing::TextOutcome;
using testing::U8;

// Draws all choices from a seeded std::mt19937, so a given seed repeats the same inputs on the
// same standard library and a failing expression can be reproduced.
class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    // A mostly well-formed expression: numbers of every shape the evaluator
    // meets, signs where they are allowed, brackets, both operator spellings
    // and spaces.
    std::u16string Expression(int depth)
    {
        std::u16string out;
        const int operands = 1 + Pick(4);
        for (int i = 0; i < operands; ++i) {
            // One to four operands joined by operators; only the first operand may carry a leading
            // sign.
            if (i > 0) out += Operator();
            out += Operand(depth, i == 0);
        }
        return out;
    }

    // Random token soup, mostly malformed, to compare the errors.
    std::u16string Soup()
    {
        static const char16_t* const tokens[] = {u"1", u"2", u"0", u".", u"+", u"-", u"*",   u"/",
                                                 u"×", u"÷", u"(", u")", u" ", u"5", u"2.5", u"1/2"};
        std::u16string out;
        const int length = 1 + Pick(12);
        // One to twelve tokens drawn with equal chance. Multi-character tokens such as "2.5" and
        // "1/2" put well-formed pieces inside the soup.
        for (int i = 0; i < length; ++i) out += tokens[Pick(std::size(tokens))];
        return out;
    }

private:
    // Uniform over 0..n-1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::u16string Operator()
    {
        static const char16_t* const ops[] = {u"+", u"-", u"*", u"/", u" × ", u" ÷ ", u" + ", u" - "};
        return ops[Pick(std::size(ops))];
    }

    std::u16string Number()
    {
        static const char16_t* const special[] = {u"0",
                                                  u"0.0",
                                                  u"2.50",
                                                  u".5",
                                                  u"5.",
                                                  u"0.1",
                                                  u"0.2",
                                                  u"0.3",
                                                  u"1.125",
                                                  u"2.99",
                                                  u"1024.1",
                                                  u"0.0001",
                                                  u"123456.789",
                                                  u"99999999999999",
                                                  u"1234567890123456789",
                                                  u"0.333333333333333333",
                                                  u"007"};
        // One time in three this picks a listed literal: a leading or trailing point, trailing or
        // leading zeros, decimals with no exact double, or lengths at and past the exact range.
        if (Pick(3) == 0) return special[Pick(std::size(special))];
        std::u16string n;
        // Otherwise a whole number from 0 to 13, widened character by character because
        // std::to_string yields ASCII.
        for (char c : std::to_string(Pick(14))) n += static_cast<char16_t>(c);
        return n;
    }

    std::u16string Operand(int depth, bool first)
    {
        std::u16string out;
        // The first operand gets a sign with chance 1/6; of those, one in four is plus and the
        // rest minus.
        if (first && Pick(6) == 0) out += Pick(4) == 0 ? u"+" : u"-";
        // Brackets appear only while depth remains, so nesting is bounded by the depth passed to
        // Expression.
        if (depth > 0 && Pick(3) == 0) {
            std::u16string inner = Expression(depth - 1);
            // Puts a minus right after the opening bracket, where a sign is allowed.
            if (Pick(5) == 0) inner.insert(0, 1, u'-');
            out += u'(';
            out += inner;
            out += u')';
            if (Pick(6) == 0) {
                // Sometimes adds a redundant outer pair, giving "((...))".
                out.insert(0, 1, u'(');
                out += u')';
            }
        } else {
            out += Number();
        }
        return out;
    }

    std::mt19937 random_;
};

void Compare(const std::u16string& expr)
{
    const ExprEvaluator evaluator;
    // Both evaluators go through the same outcome helper, so a difference in error text counts as
    // a mismatch just like a difference in result.
    EXPECT_EQ(TextOutcome([&] { return evaluator.EvaluateToText(expr); }),
              TextOutcome([&] { return reference::EvaluateToText(expr); }))
        << U8(expr);
    const auto value = GetValueOutcome([&] { return evaluator.EvaluateToValue(expr); });
    const auto expected = GetValueOutcome([&] { return reference::EvaluateToValue(expr); });
    EXPECT_EQ(value.error, expected.error) << U8(expr);
    if (value.error.empty() && expected.error.empty()) {
        // Values must match to the bit, so 0.0 and -0.0 differ; two NaNs count as equal whatever
        // their bits.
        const bool same = std::memcmp(&value.value, &expected.value, sizeof(double)) == 0 ||
                          (std::isnan(value.value) && std::isnan(expected.value));
        EXPECT_TRUE(same) << U8(expr) << ": " << value.value << " vs " << expected.value;
    }
}

TEST(Differential, GeneratedExpressionsMatchTheLiteralAlgorithm)
{
    // With a fixed seed the 20000 inputs are the same on each run; stopping at the first failure
    // reports one expression and not thousands.
    Generator generator(20240611u);
    for (int i = 0; i < 20000; ++i) {
        Compare(generator.Expression(3));
        if (HasFailure()) return;
    }
}

TEST(Differential, TokenSoupMatchesTheLiteralAlgorithm)
{
    Generator generator(777u);
    for (int i = 0; i < 20000; ++i) {
        // Soup is mostly malformed, so this loop mainly checks that both evaluators report the
        // same errors.
        Compare(generator.Soup());
        if (HasFailure()) return;
    }
}

// Leading signs and plain left parts: the one place where folding from the
// left has to keep a "-5" left part as written.
TEST(Differential, LeadingSignCases)
{
    for (const char16_t* expr :
         {u"-2.50+1", u"-2.50-1/2", u"-2.50*2+1", u"-0.1-0.2-0.3", u"+2.5-1-1/3", u"-(2.5)-1-1/3", u"-5",
          u"-1234567890123456789+1-1", u"-0.333333333333333333+1/3-1", u"-.5-.5-.5", u"-5.+1/2+1/2"}) {
        // Each case opens with a sign or a signed bracket and then continues with more operands,
        // so the left part is folded several times.
        Compare(expr);
    }
}

}  // namespace
}  // namespace quizorb
