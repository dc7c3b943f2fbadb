/*
 * Tests the drill question generator by parsing its text back with the test parser: each kind
 * keeps its sign, operand count, digit counts and arithmetic rules, only enabled kinds come up and
 * in near-equal shares, and random-digit mode draws fresh counts per question and stores them in
 * the settings. Reseeding before the draws makes every failure repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "QuestionText.h"
#include "platform/Random.h"
#include "practice/drill/DrillGenerator.h"

namespace quizorb {
namespace {

using testing::NumberOf;
using testing::ParsedQuestion;
using testing::ParseQuestion;

// Counts the operand's characters, taking each as one digit.
int Digits(const std::u16string& number)
{
    return static_cast<int>(number.size());
}

// Exactly one kind enabled; the indices 0 to 4 mean addition, subtraction, multiplication,
// division and multiple addition throughout this file.
DrillSettings OnlyKind(int kind)
{
    DrillSettings s;
    s.useAddition = kind == 0;
    s.useSubtraction = kind == 1;
    s.useMultiplication = kind == 2;
    s.useDivision = kind == 3;
    s.useMultiAddition = kind == 4;
    return s;
}

// Every question of a kind keeps that kind's shape and digit counts, over
// many seeds and several digit settings.
TEST(DrillGenerator, EachKindKeepsItsShapeAndDigitCounts)
{
    const struct {
        int kind;
        char16_t sign;
        int a, b;  // digit settings of the kind (multiple addition: steps, digits)
    } cases[] = {
        {0, u'+', 4, 4},      {0, u'+', 1, 9},      {0, u'+', 9, 9},      {1, u'-', 3, 3},
        {1, u'-', 9, 1},      {1, u'-', 1, 1},      {2, u'\u00D7', 3, 1}, {2, u'\u00D7', 5, 5},
        {2, u'\u00D7', 9, 1}, {3, u'\u00F7', 3, 2}, {3, u'\u00F7', 5, 5}, {3, u'\u00F7', 5, 1},
        {4, u'+', 3, 4},      {4, u'+', 9, 9},      {4, u'+', 5, 1},
    };
    for (const auto& c : cases) {
        DrillSettings s = OnlyKind(c.kind);
        // The two digit fields of each kind, in the same index order, so one case table can set
        // any kind's counts.
        int* fields[][2] = {{&s.addDigitsA, &s.addDigitsB},
                            {&s.subDigitsA, &s.subDigitsB},
                            {&s.mulDigitsA, &s.mulDigitsB},
                            {&s.divDigitsA, &s.divDigitsB},
                            {&s.multiAddSteps, &s.multiAddDigits}};
        *fields[c.kind][0] = c.a;
        *fields[c.kind][1] = c.b;
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            // Spreads the seeds apart: seed 2 becomes 2 × 7919 + 13 = 15851.
            SeedRandom(seed * 7919u + 13u);
            const std::u16string text = GenerateQuestion(s);
            const ParsedQuestion q = ParseQuestion(text);
            ASSERT_TRUE(q.wellFormed) << c.kind << " seed " << seed;
            ASSERT_EQ(q.sign, c.sign);
            const auto& ops = q.operands;
            // Multiple addition gives as many operands as steps, all of one length, in ascending
            // order.
            if (c.kind == 4) {
                ASSERT_EQ(static_cast<int>(ops.size()), c.a);
                for (const auto& op : ops) ASSERT_EQ(Digits(op), c.b);
                ASSERT_TRUE(std::is_sorted(ops.begin(), ops.end(), [](const auto& x, const auto& y) {
                    return NumberOf(x) < NumberOf(y);
                }));
                continue;
            }
            ASSERT_EQ(ops.size(), 2u);
            ASSERT_EQ(Digits(ops[0]), c.a);
            ASSERT_EQ(Digits(ops[1]), c.b);
            const long long a = NumberOf(ops[0]);
            const long long b = NumberOf(ops[1]);
            // Subtraction never goes negative, no factor of a multiplication ends in 0, and a
            // division with equal digit counts has a quotient of at most 9.
            if (c.kind == 1) {
                ASSERT_GE(a, b);
            } else if (c.kind == 2) {
                ASSERT_TRUE(a % 10 != 0 && b % 10 != 0) << "no factor ends in 0";
            } else if (c.kind == 3) {
                ASSERT_GE(a, b);
                if (c.a == c.b) {
                    ASSERT_LE(a / b, 9);
                }
            }
        }
    }
}

TEST(DrillGenerator, OnlyEnabledKindsComeAndAllOfThemDo)
{
    // The test expects three signs, so the defaults must leave addition, multiplication and
    // division enabled; multiple addition shares the plus sign, so it is switched off as well.
    DrillSettings s;
    s.useSubtraction = 0;
    s.useMultiAddition = 0;
    std::map<char16_t, int> seen;
    SeedRandom(99);
    for (int i = 0; i < 600; ++i) ++seen[ParseQuestion(GenerateQuestion(s)).sign];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.count(u'-'), 0u);
    // Each of the three kinds must come more than 150 times in 600 draws, where an even split
    // would give 200.
    for (const auto& [sign, count] : seen) EXPECT_GT(count, 150) << static_cast<int>(sign);
}

TEST(DrillGenerator, SmallMultipliersAndEqualSubtractionsOccur)
{
    DrillSettings s = OnlyKind(2);  // 3 x 1 digits
    std::set<long long> multipliers;
    SeedRandom(5);
    for (int i = 0; i < 500; ++i)
        multipliers.insert(NumberOf(ParseQuestion(GenerateQuestion(s)).operands[1]));
    // A one-digit multiplier takes every value from 1 to 9 and never 0.
    EXPECT_EQ(multipliers, (std::set<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    s = OnlyKind(1);
    s.subDigitsA = s.subDigitsB = 1;
    bool equal = false;
    SeedRandom(6);
    for (int i = 0; i < 500 && !equal; ++i) {
        const auto ops = ParseQuestion(GenerateQuestion(s)).operands;
        // Equal operand texts make the difference 0.
        equal = ops[0] == ops[1];
    }
    EXPECT_TRUE(equal) << "a subtraction may come out 0";
}

// In random-digit mode each question draws its own counts and writes them
// back; the record keeps the dialog's rules.
TEST(DrillGenerator, RandomDigitsWriteTheDrawnCountsBack)
{
    for (int kind = 0; kind < 5; ++kind) {
        DrillSettings s = OnlyKind(kind);
        // GenerateQuestion then writes the counts it drew into s's digit fields, which the
        // assertions below read back.
        s.randomDigits = 1;
        std::set<int> lengths;
        SeedRandom(static_cast<std::uint32_t>(100 + kind));
        for (int i = 0; i < 400; ++i) {
            const ParsedQuestion q = ParseQuestion(GenerateQuestion(s));
            ASSERT_TRUE(q.wellFormed);
            const auto& ops = q.operands;
            DrillSettings copy = s;
            // RepairDrillSettings returns true only when it had to change something, so false on a
            // copy means the drawn counts already keep the dialog's rules.
            ASSERT_FALSE(RepairDrillSettings(copy)) << "kind " << kind << ": drawn counts keep the rules";
            switch (kind) {
                case 0:
                    ASSERT_EQ(Digits(ops[0]), s.addDigitsA);
                    ASSERT_EQ(Digits(ops[1]), s.addDigitsB);
                    // The drawn counts never differ by more than two digits.
                    ASSERT_LE(s.addDigitsB - s.addDigitsA, 2);
                    break;
                case 1:
                    ASSERT_EQ(Digits(ops[0]), s.subDigitsA);
                    ASSERT_EQ(Digits(ops[1]), s.subDigitsB);
                    ASSERT_LE(s.subDigitsA - s.subDigitsB, 2);
                    break;
                case 2:
                    ASSERT_EQ(Digits(ops[0]), s.mulDigitsA);
                    ASSERT_EQ(Digits(ops[1]), s.mulDigitsB);
                    break;
                case 3:
                    ASSERT_EQ(Digits(ops[0]), s.divDigitsA);
                    ASSERT_EQ(Digits(ops[1]), s.divDigitsB);
                    break;
                case 4:
                    ASSERT_EQ(static_cast<int>(ops.size()), s.multiAddSteps);
                    // Sorted ascending, the last operand is the longest and has at least
                    // multiAddDigits digits.
                    ASSERT_EQ(Digits(ops.back()) >= s.multiAddDigits, true);
                    break;
            }
            lengths.insert(Digits(ops.back()));
        }
        // More than three distinct lengths of the last operand over 400 questions show the counts
        // are drawn anew.
        EXPECT_GT(lengths.size(), 3u) << "kind " << kind << ": counts vary from question to question";
    }
}

}  // namespace
}  // namespace quizorb
