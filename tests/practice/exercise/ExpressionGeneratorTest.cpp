/*
 * Checks that GenerateExpressionQuestion keeps its promises for every setting. QuestionHolds
 * checks a question's shape, operator count, operator set and bracket depth, then puts the answer
 * in place of the blank. It then uses the evaluator and exact rational values to confirm the
 * result is well formed and balances. NumbersFit checks each written number against the digit and
 * decimal limits and against FormatNumber's spelling. The generator draws from the shared random
 * source, so every test seeds it with SeedRandom first: known seeds pin exact texts, while sweeps
 * cover the whole range. Smaller tests cover PickNumber and ExpandExpression with zero steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "ExactValue.h"
#include "expr/ExprEvaluator.h"
#include "platform/Random.h"
#include "practice/exercise/ExpressionGenerator.h"
#include "practice/exercise/ExpressionNumbers.h"

namespace quizorb {
namespace {

using testing::DecimalValue;
using testing::ExactValue;

// Builds UTF-8 for messages and comparisons; only × and ÷ get multibyte forms, and every other
// character is taken as one byte.
std::string Utf8(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text) {
        if (c == u'×') {
            out += "×";
        } else if (c == u'÷') {
            out += "÷";
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

// One-line summary of the settings, added to failure messages.
std::string Describe(const ExerciseSettings& s)
{
    std::string ops;
    if (s.useAdd) ops += '+';
    if (s.useSub) ops += '-';
    if (s.useMul) ops += '*';
    if (s.useDiv) ops += '/';
    return "steps " + std::to_string(s.stepCount) + ", digits " + std::to_string(s.integerDigits) + "." +
           std::to_string(s.decimalDigits) + ", brackets " + std::to_string(s.bracketLevel) + ", ops " + ops +
           (s.EquationMode() ? ", equation" : "");
}

ExerciseSettings Settings(int steps, int integerDigits, int decimalDigits, int brackets, const char* ops,
                          bool equation = false)
{
    ExerciseSettings s;
    s.stepCount = steps;
    s.integerDigits = integerDigits;
    s.decimalDigits = decimalDigits;
    s.bracketLevel = brackets;
    const std::string set = ops;
    s.useAdd = set.find('+') != std::string::npos;
    s.useSub = set.find('-') != std::string::npos;
    s.useMul = set.find('*') != std::string::npos;
    s.useDiv = set.find('/') != std::string::npos;
    s.noEquation = equation ? 0 : 1;
    return s;
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The numbers of a text: their digits read as one integer stay below
// 10^integerDigits and they have at most decimalDigits decimals; each is
// written as FormatNumber writes it.
::testing::AssertionResult NumbersFit(const std::u16string& text, const ExerciseSettings& s)
{
    // Scans each maximal run of digits and points that begins with a digit.
    for (std::size_t i = 0; i < text.size();) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (IsDigit(text[end]) || text[end] == u'.')) ++end;
        const std::u16string number = text.substr(i, end - i);
        const std::size_t point = number.find(u'.');
        const std::size_t decimals = point == std::u16string::npos ? 0 : number.size() - point - 1;
        std::u16string digits = number;
        std::erase(digits, u'.');
        // Leading zeros are dropped but one digit always stays: "0.05" counts as the single digit
        // 5, and "0" as the single digit 0.
        digits.erase(0, std::min(digits.find_first_not_of(u'0'), digits.size() - 1));
        // The integer limit applies to all digits together: with 2 integer digits and 1 decimal,
        // 12.5 has three digits and fails, while 3.5 has two and passes.
        if (digits.size() > static_cast<std::size_t>(s.integerDigits) ||
            decimals > static_cast<std::size_t>(s.decimalDigits)) {
            return ::testing::AssertionFailure() << "number " << Utf8(number) << " too long";
        }
        const double value = std::stod(Utf8(number));
        // The text must equal FormatNumber of its own value, which rejects any other spelling of
        // the same number.
        if (FormatNumber(value) != number) {
            return ::testing::AssertionFailure()
                   << "number " << Utf8(number) << " is not written canonically";
        }
        i = end;
    }
    return ::testing::AssertionSuccess();
}

// Everything a generated question promises for its settings.
::testing::AssertionResult QuestionHolds(const ExpressionQuestion& q, const ExerciseSettings& s)
{
    const std::string shown = Utf8(q.question) + "\t" + Utf8(q.answer) + "  [" + Describe(s) + "]";
    // Every token is followed by a space, so a sound question contains "= " and ends with a space.
    const std::size_t equals = q.question.find(u"= ");
    if (equals == std::u16string::npos || q.question.back() != u' ') {
        return ::testing::AssertionFailure() << "bad shape: " << shown;
    }
    if (std::count(q.question.begin(), q.question.end(), u'?') != 1) {
        return ::testing::AssertionFailure() << "not one blank: " << shown;
    }
    // The answer must be digits and points only, so it carries no sign.
    if (q.answer.empty() || !NumbersFit(q.answer, s) ||
        q.answer.find_first_not_of(u"0123456789.") != std::u16string::npos) {
        return ::testing::AssertionFailure() << "bad answer text: " << shown;
    }

    // Operators: exactly stepCount of them, only enabled ones, in the shown form.
    int operators = 0;
    // depth counts the brackets open at the current character and may never exceed bracketLevel.
    int depth = 0;
    for (char16_t c : q.question) {
        const bool enabled = (c == u'+' && s.useAdd) || (c == u'-' && s.useSub) || (c == u'×' && s.useMul) ||
                             (c == u'÷' && s.useDiv);
        if (c == u'+' || c == u'-' || c == u'×' || c == u'÷') {
            ++operators;
            if (!enabled) return ::testing::AssertionFailure() << "operator not enabled: " << shown;
        }
        // ASCII * and / must already have been turned into × and ÷ for display.
        if (c == u'*' || c == u'/') return ::testing::AssertionFailure() << "unconverted operator: " << shown;
        if (c == u'(') ++depth;
        if (c == u')') --depth;
        if (depth > s.bracketLevel) return ::testing::AssertionFailure() << "brackets too deep: " << shown;
    }
    // The count runs over both sides of the equation together, not over each side.
    if (operators != s.stepCount) {
        return ::testing::AssertionFailure()
               << operators << " operators, not " << s.stepCount << ": " << shown;
    }

    std::u16string filled = q.question;
    // With the answer in place of the blank, both sides can be checked as complete expressions.
    filled.replace(filled.find(u'?'), 1, q.answer);
    if (!NumbersFit(filled, s))
        return ::testing::AssertionFailure() << NumbersFit(filled, s).message() << ": " << shown;
    const std::size_t filledEquals = filled.find(u"= ");
    const std::u16string left = filled.substr(0, filledEquals);
    const std::u16string right = filled.substr(filledEquals + 2);
    for (const std::u16string& side : {left, right}) {
        // Each side must pass the evaluator's Normalize and IsWellFormed on its own.
        if (!ExprEvaluator::IsWellFormed(ExprEvaluator::Normalize(side))) {
            return ::testing::AssertionFailure() << "not well formed for the evaluator: " << shown;
        }
    }

    // ExactValue works with rationals (mpq_class), so decimal answers are compared exactly,
    // without floating-point rounding.
    const std::optional<mpq_class> leftValue = ExactValue(left);
    if (!leftValue) return ::testing::AssertionFailure() << "left side does not evaluate: " << shown;
    if (!s.EquationMode()) {
        // Without equation mode the blank stands alone on the right, and the exact value of the
        // left side must equal the answer.
        if (q.question.substr(equals) != u"= ? ")
            return ::testing::AssertionFailure() << "no \"= ? \": " << shown;
        if (*leftValue != DecimalValue(q.answer)) {
            return ::testing::AssertionFailure()
                   << "value " << leftValue->get_str() << " is not the answer: " << shown;
        }
    } else {
        // In equation mode the blank may sit on either side; once it is filled, the two sides must
        // have equal values.
        const std::optional<mpq_class> rightValue = ExactValue(right);
        if (!rightValue) return ::testing::AssertionFailure() << "right side does not evaluate: " << shown;
        if (*leftValue != *rightValue) {
            return ::testing::AssertionFailure() << leftValue->get_str() << " = " << rightValue->get_str()
                                                 << " does not balance: " << shown;
        }
    }
    // With only × and ÷ enabled, the left side's value must not be zero.
    if (!s.useAdd && !s.useSub && *leftValue == 0) {
        return ::testing::AssertionFailure() << "zero target with only × and ÷: " << shown;
    }
    return ::testing::AssertionSuccess();
}

// Questions whose exact texts are known: the examples of the exercise's
// design (seeds found by search), the largest target that only × and ÷ give,
// and operands whose written form needs the rounding carry.
TEST(GenerateExpressionQuestion, KnownSeedsGiveKnownQuestions)
{
    // Each case pins a seed, the settings, and the exact question and answer texts, so any change
    // in how the generator draws or formats shows up here.
    const struct {
        std::uint32_t seed;
        ExerciseSettings settings;
        const char16_t* question;
        const char16_t* answer;
    } cases[] = {
        {6439, ExerciseSettings{}, u"7 - ( 1 + 6 - 5 ) = ? ", u"5"},
        {8410, ExerciseSettings{}, u"1 + ( 9 - 1 ) ÷ 8 = ? ", u"2"},
        {1106900357, Settings(1, 5, 0, 1, "*/"), u"16384 × 2 = ? ", u"32768"},
        {7, Settings(3, 2, 0, 1, "+-*/", true), u"3 + 19 = ? + 5 + 8 ", u"9"},
        {7, Settings(6, 3, 2, 3, "+-*/"), u"( 6.3 + 0.84 ) ÷ 1.7 + 0.1 × 5 + 0.9 + 0.5 = ? ", u"6.1"},
        // Operands computed as 99.99999999999997 and 9.999999999999998, which
        // round up past the eighth digit.
        {4232141921, Settings(1, 7, 3, 1, "+-*/"), u"220.15 + 100 = ? ", u"320.15"},
        {4141873114, Settings(2, 3, 1, 5, "+-*/"), u"7.7 + 5.7 + 10 = ? ", u"23.4"},
    };
    for (const auto& c : cases) {
        // Reseeding for each case makes it independent of the draws of the other cases.
        SeedRandom(c.seed);
        const ExpressionQuestion q = GenerateExpressionQuestion(c.settings);
        EXPECT_EQ(Utf8(q.question), Utf8(c.question)) << "seed " << c.seed;
        EXPECT_EQ(Utf8(q.answer), Utf8(c.answer)) << "seed " << c.seed;
    }
}

// Over the whole range of every setting: each combination of digits,
// decimals, brackets level, operator set and mode, with step counts from 1 to
// 100. Generation ends, and every question holds.
TEST(GenerateExpressionQuestion, EverySettingInRangeGivesSoundQuestions)
{
    // All 15 nonempty subsets of the four operators.
    const char* const operatorSets[] = {"+",  "-",  "*",   "/",   "+-",  "+*",  "+/",  "-*",
                                        "-/", "*/", "+-*", "+-/", "+*/", "-*/", "+-*/"};
    const int stepCounts[] = {1, 2, 3, 5, 9, 17, 40, 100};
    int combination = 0;
    for (int integerDigits = 1; integerDigits <= 8; ++integerDigits) {
        for (int decimalDigits = 0; decimalDigits <= 8; ++decimalDigits) {
            for (int brackets = 0; brackets <= 5; ++brackets) {
                for (const char* ops : operatorSets) {
                    for (bool equation : {false, true}) {
                        // Step counts rotate with the combination index instead of adding another
                        // loop, which keeps the sweep at 8·9·6·15·2 = 12960 questions.
                        const int steps = stepCounts[combination % std::size(stepCounts)];
                        const ExerciseSettings s =
                            Settings(steps, integerDigits, decimalDigits, brackets, ops, equation);
                        // Each combination gets its own seed derived from its index, so a failure
                        // can be replayed; the unsigned product wraps around.
                        SeedRandom(static_cast<std::uint32_t>(combination) * 2654435761u);
                        ++combination;
                        const ExpressionQuestion q = GenerateExpressionQuestion(s);
                        // ASSERT stops at the first failing combination, whose text is in the
                        // message.
                        ASSERT_TRUE(QuestionHolds(q, s));
                    }
                }
            }
        }
    }
}

// Many seeds over settings drawn across their ranges, including the heaviest.
TEST(GenerateExpressionQuestion, RandomSettingsAndSeedsGiveSoundQuestions)
{
    std::mt19937 pick(20261213);
    const auto in = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(pick); };
    for (int i = 0; i < 3000; ++i) {
        ExerciseSettings s;
        // Every tenth case uses the maximum of 100 steps, the heaviest generation.
        s.stepCount = i % 10 == 0 ? 100 : in(1, 30);
        s.integerDigits = in(1, 8);
        s.decimalDigits = in(0, 8);
        s.bracketLevel = in(0, 5);
        // A mask from 1 to 15 has one bit per operator and is never zero, so at least one operator
        // is on.
        const int ops = in(1, 15);
        s.useAdd = ops & 1;
        s.useSub = (ops >> 1) & 1;
        s.useMul = (ops >> 2) & 1;
        s.useDiv = (ops >> 3) & 1;
        s.noEquation = static_cast<std::uint8_t>(in(0, 1));
        // The generator's seed comes from pick, so the whole run follows from pick's fixed seed.
        SeedRandom(static_cast<std::uint32_t>(pick()));
        const ExpressionQuestion q = GenerateExpressionQuestion(s);
        ASSERT_TRUE(QuestionHolds(q, s));
    }
}

TEST(GenerateExpressionQuestion, BracketLevelZeroGivesNoBrackets)
{
    for (const char* ops : {"+-*/", "-", "/", "-/"}) {
        const ExerciseSettings s = Settings(12, 2, 1, 0, ops);
        // Seeded once per operator set; its 200 questions come one after another from the same
        // random stream.
        SeedRandom(99);
        for (int i = 0; i < 200; ++i) {
            const ExpressionQuestion q = GenerateExpressionQuestion(s);
            EXPECT_EQ(q.question.find_first_of(u"()"), std::u16string::npos) << Utf8(q.question);
        }
    }
}

TEST(GenerateExpressionQuestion, OnlyTimesAndDivideNeverGiveAZeroTarget)
{
    for (int decimalDigits = 0; decimalDigits <= 8; ++decimalDigits) {
        // One step and one integer digit, over every decimal count from 0 to 8; every answer's
        // exact value must be nonzero.
        const ExerciseSettings s = Settings(1, 1, decimalDigits, 1, "*/");
        SeedRandom(static_cast<std::uint32_t>(decimalDigits));
        for (int i = 0; i < 500; ++i) {
            const ExpressionQuestion q = GenerateExpressionQuestion(s);
            EXPECT_NE(DecimalValue(q.answer), 0) << Utf8(q.question);
        }
    }
}

TEST(GenerateExpressionQuestion, OneIntegerDigitWithoutDecimalsGivesSingleDigits)
{
    const ExerciseSettings s = Settings(20, 1, 0, 5, "+-*/", true);
    SeedRandom(4242);
    for (int i = 0; i < 200; ++i) {
        const ExpressionQuestion q = GenerateExpressionQuestion(s);
        const std::u16string all = q.question + u' ' + q.answer;
        // No digit may be followed by another digit or by a point, so every number in the question
        // and answer is a single digit.
        for (std::size_t j = 0; j + 1 < all.size(); ++j) {
            ASSERT_FALSE(IsDigit(all[j]) && (IsDigit(all[j + 1]) || all[j + 1] == u'.')) << Utf8(all);
        }
    }
}

// With one step in equation mode one side has no operation: it is the
// target itself, or the blank.
TEST(GenerateExpressionQuestion, EquationSideWithoutOperationIsTheTargetOrTheBlank)
{
    const ExerciseSettings s = Settings(1, 2, 0, 1, "+-*/", true);
    SeedRandom(31337);
    bool sawBlankSide = false;
    bool sawTargetSide = false;
    for (int i = 0; i < 300; ++i) {
        const ExpressionQuestion q = GenerateExpressionQuestion(s);
        ASSERT_TRUE(QuestionHolds(q, s));
        const std::size_t equals = q.question.find(u"= ");
        // Split at "= "; both parts keep a trailing space.
        const std::u16string sides[] = {q.question.substr(0, equals), q.question.substr(equals + 2)};
        for (const std::u16string& side : sides) {
            // Sides containing an operator are skipped; the side left over is either the blank or
            // a bare number.
            if (side.find_first_of(u"+-×÷") != std::u16string::npos) continue;
            if (side == u"? ") {
                sawBlankSide = true;
            } else {
                // A bare target side is digits followed only by the trailing space, so its first
                // non-digit is its last character.
                EXPECT_EQ(side.find_first_not_of(u"0123456789"), side.size() - 1) << Utf8(q.question);
                sawTargetSide = true;
            }
        }
    }
    // Both forms must occur among the 300 questions drawn from this seed.
    EXPECT_TRUE(sawBlankSide);
    EXPECT_TRUE(sawTargetSide);
}

// The number at the drawn position, else the nearest one to its left, else
// the nearest one to its right.
TEST(PickNumber, PicksTheNumberAtOrNearTheDrawnPosition)
{
    // Positions 0 and 1 have no number on or to their left, so they take 12 on the right; 2 to 6
    // take 12; 7 to 12 take 3.5, either at the position or to its left.
    const std::u16string text = u"( 12 + 3.5 ) ";
    //                             0123456789012
    const char* const picked[] = {"12",  "12",  "12",  "12",  "12",  "12", "12",
                                  "3.5", "3.5", "3.5", "3.5", "3.5", "3.5"};
    ASSERT_EQ(std::size(picked), text.size());
    std::uint32_t seed = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        // A seed whose first draw lands on this position.
        while (true) {
            SeedRandom(seed);
            if (static_cast<std::size_t>(Rand()) % text.size() == position) break;
            ++seed;
        }
        // Reseeding lets PickNumber see that same first draw.
        SeedRandom(seed);
        const NumberSpan span = PickNumber(text);
        // span.first and span.last are both inclusive, hence the +1 in the length.
        EXPECT_EQ(Utf8(text.substr(span.first, span.last - span.first + 1)), picked[position])
            << "position " << position;
    }
}

TEST(ExpandExpression, NoStepsLeavesTheTextAndTheGeneratorAlone)
{
    // Records the first draw after seeding, then reseeds. With zero steps the text must come back
    // unchanged, and the next draw must still be that value, showing no random number was used.
    SeedRandom(5);
    const int next = Rand();
    SeedRandom(5);
    EXPECT_EQ(ExpandExpression(u"12.5 ", 0, ExerciseSettings{}), u"12.5 ");
    EXPECT_EQ(Rand(), next);
}

}  // namespace
}  // namespace quizorb
