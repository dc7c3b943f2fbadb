#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "expr/ExprEvaluator.h"
#include "games/cards24/CardSolver.h"
#include "platform/Utf8.h"

namespace quizorb {
namespace {

std::vector<std::string> Solve(const std::array<int, 4>& hand)
{
    std::vector<std::string> answers;
    for (const std::u16string& answer : SolveCards(hand)) answers.push_back(Utf16ToUtf8(answer));
    return answers;
}

std::string HandName(const std::array<int, 4>& hand)
{
    return std::to_string(hand[0]) + "," + std::to_string(hand[1]) + "," + std::to_string(hand[2]) + "," +
           std::to_string(hand[3]);
}

// ---------------------------------------------------------------------------
// Known hands: the answers and their order.

struct KnownHand {
    std::array<int, 4> hand;
    std::vector<std::string> answers;
};

void PrintTo(const KnownHand& known, std::ostream* out)
{
    *out << HandName(known.hand);
}

class SolverKnownHands : public testing::TestWithParam<KnownHand> {};

TEST_P(SolverKnownHands, ListsTheseAnswersInThisOrder)
{
    EXPECT_EQ(Solve(GetParam().hand), GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolverKnownHands,
    testing::Values(
        KnownHand{{3, 3, 8, 8}, {"8 / ( 3 - 8 / 3 )"}},
        KnownHand{{1, 2, 3, 4}, {"1 * 2 * 3 * 4", "( 1 + 2 + 3 ) * 4", "( 1 + 3 ) * ( 2 + 4 )"}},
        // The product of the four ends in "* 1" here and is dropped.
        KnownHand{{4, 3, 2, 1}, {"( 3 + 2 + 1 ) * 4", "( 4 + 2 ) * ( 3 + 1 )"}},
        KnownHand{{5, 5, 5, 1}, {"( 5 - 1 / 5 ) * 5"}},
        // Four equal values: every template collapses to one candidate.
        KnownHand{{6, 6, 6, 6}, {"6 + 6 + 6 + 6", "6 * 6 - 6 - 6"}},
        KnownHand{{1, 1, 2, 12},
                  {"2 * 12 + 1 - 1", "( 1 + 2 - 1 ) * 12", "( 1 + 12 - 1 ) * 2", "12 / ( 1 - 1 / 2 )"}},
        // The longest list of all hands of 1 to 13.
        KnownHand{{2, 4, 8, 10},
                  {"2 + 4 + 8 + 10", "2 * 10 + 8 - 4", "4 * 8 + 2 - 10", "4 * 10 - 2 * 8",
                   "( 2 + 10 ) * 8 / 4", "( 10 - 2 ) * 4 - 8", "( 10 - 4 ) * 8 / 2", "( 10 - 8 / 2 ) * 4",
                   "( 4 * 10 + 8 ) / 2", "( 2 * 8 - 10 ) * 4", "( 8 / 4 + 10 ) * 2"}},
        KnownHand{{1, 1, 1, 1}, {}}, KnownHand{{13, 13, 13, 13}, {}},
        // Every answer of these hands divides or multiplies by a lone 1; the
        // first one found is kept so that the hand still has an answer.
        KnownHand{{1, 1, 1, 12}, {"( 1 + 1 ) * 1 * 12"}}, KnownHand{{2, 1, 1, 8}, {"( 2 + 1 ) * 1 * 8"}}),
    [](const testing::TestParamInfo<KnownHand>& test) {
        std::string name = "Hand";
        for (int value : test.param.hand) name += "_" + std::to_string(value);
        return name;
    });

TEST(SolverTarget, OtherTargetsAreSearchedToo)
{
    const std::vector<std::u16string> tens = SolveCards({1, 2, 3, 4}, 10.0);
    ASSERT_FALSE(tens.empty());
    EXPECT_EQ(Utf16ToUtf8(tens.front()), "1 + 2 + 3 + 4");
}

// ---------------------------------------------------------------------------
// All hands of 1 to 13, in every hand order.

// The trivial-one filter as the solver applies it to one answer: true when
// the answer would be withdrawn for dividing or multiplying by a lone 1.
bool UsesLoneOne(const std::string& text)
{
    auto lone = [&](const std::string& pattern) {
        const std::size_t at = text.find(pattern);
        return at != std::string::npos && (at + 3 >= text.size() || text[at + 3] < '0' || text[at + 3] > '9');
    };
    return lone("/ 1") || lone("* 1");
}

// An independent search over every expression tree with exact fractions:
// true when the four values can make 24.
struct Fraction {
    std::int64_t num;
    std::int64_t den;  // positive
};

Fraction Reduced(std::int64_t num, std::int64_t den)
{
    if (den < 0) num = -num, den = -den;
    const std::int64_t g = std::gcd(num, den);
    return {num / g, den / g};
}

bool CanMake24(std::vector<Fraction> numbers)
{
    if (numbers.size() == 1) return numbers[0].num == 24 * numbers[0].den;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            if (i == j) continue;
            std::vector<Fraction> rest;
            for (std::size_t k = 0; k < numbers.size(); ++k) {
                if (k != i && k != j) rest.push_back(numbers[k]);
            }
            const Fraction a = numbers[i];
            const Fraction b = numbers[j];
            std::vector<Fraction> results = {Reduced(a.num * b.den + b.num * a.den, a.den * b.den),
                                             Reduced(a.num * b.den - b.num * a.den, a.den * b.den),
                                             Reduced(a.num * b.num, a.den * b.den)};
            if (b.num != 0) results.push_back(Reduced(a.num * b.den, a.den * b.num));
            for (const Fraction& result : results) {
                rest.push_back(result);
                if (CanMake24(rest)) return true;
                rest.pop_back();
            }
        }
    }
    return false;
}

// The numbers written in an answer, in text order.
std::multiset<int> NumbersIn(const std::string& text)
{
    std::multiset<int> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] >= '0' && text[i] <= '9') {
            int value = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                value = value * 10 + (text[i++] - '0');
            numbers.insert(value);
        } else {
            ++i;
        }
    }
    return numbers;
}

// One pass over all 13^4 ordered hands (solving them all takes seconds, so
// the three properties share it):
// - every answer is exactly 24 by the exact evaluator and uses each card once;
// - a hand has an answer in every order exactly when an independent search
//   finds one (1362 of the 1820 distinct hands);
// - an answer by a lone 1 is listed only as a hand's one answer, kept because
//   every other form was withdrawn (157 ordered hands).
TEST(SolverAllHands, EveryOrderedHandOf1To13)
{
    const ExprEvaluator evaluator;
    std::map<std::multiset<int>, bool> reachable;  // the independent search, per multiset
    std::set<std::multiset<int>> solvable;
    int loneOneHands = 0;
    for (int a = 1; a <= 13; ++a) {
        for (int b = 1; b <= 13; ++b) {
            for (int c = 1; c <= 13; ++c) {
                for (int d = 1; d <= 13; ++d) {
                    const std::array<int, 4> hand = {a, b, c, d};
                    const std::vector<std::string> answers = Solve(hand);
                    const std::multiset<int> cards(hand.begin(), hand.end());
                    for (const std::string& answer : answers) {
                        const std::u16string text(answer.begin(), answer.end());
                        EXPECT_EQ(Utf16ToUtf8(evaluator.EvaluateToText(text)), "24")
                            << HandName(hand) << ": " << answer;
                        EXPECT_EQ(NumbersIn(answer), cards) << HandName(hand) << ": " << answer;
                        if (UsesLoneOne(answer)) {
                            EXPECT_EQ(answers.size(), 1u) << "lone 1 beside others: " << HandName(hand);
                            ++loneOneHands;
                        }
                    }
                    EXPECT_LE(answers.size(), 11u) << HandName(hand);

                    auto known = reachable.find(cards);
                    if (known == reachable.end()) {
                        known = reachable.emplace(cards, CanMake24({{a, 1}, {b, 1}, {c, 1}, {d, 1}})).first;
                    }
                    EXPECT_EQ(!answers.empty(), known->second) << "solvable: " << HandName(hand);
                    if (known->second) solvable.insert(cards);
                }
            }
        }
    }
    EXPECT_EQ(reachable.size(), 1820u);
    EXPECT_EQ(solvable.size(), 1362u);
    EXPECT_EQ(loneOneHands, 157);
}

}  // namespace
}  // namespace quizorb
