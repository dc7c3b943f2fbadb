/*
 * Checks FindTimesFacts against a table of questions: it should report only the products of two
 * whole table numbers that the question actually works out, in the order they appear. Sums,
 * bracketed or earlier-computed operands, fractions, decimals, factors such as 0, 11 or 23, an
 * empty question and a lone sign all yield nothing.
 */
#include <gtest/gtest.h>

#include "history/TimesFacts.h"

namespace quizorb::history {
namespace {

TEST(TimesFacts, OnlyProductsOfTwoTableNumbersThatAreWorkedOutCount)
{
    struct Case {
        std::u16string_view question;
        std::vector<TimesFact> expected;
    } cases[] = {
        {u"7 × 8", {{7, 8}}},
        {u"7×8=56", {{7, 8}}},
        {u"56=7×8", {{7, 8}}},
        {u"10 * 10", {{10, 10}}},
        {u"3 × 4 + 5 × 6", {{3, 4}, {5, 6}}},
        {u"2 × 3 × 4", {{2, 3}}},  // then 6 × 4, which is not shown
        {u"12 ÷ 3 × 4", {}},       // 4 × 4 is worked out, not 3 × 4
        {u"(2 + 3) × 4", {}},
        {u"4 × (2 + 3)", {}},
        {u"10 - 3 × 4", {{3, 4}}},
        {u"11 × 2", {}},
        {u"0 × 5", {}},
        {u"2.5 × 4", {}},
        {u"4 × 2.5", {}},
        {u"1/2 × 4", {}},
        {u"23 × 4", {}},
        {u"7 + 8", {}},
        {u"", {}},
        {u"×", {}},
    };
    for (const Case& c : cases) {
        // Each UTF-16 unit is narrowed to a char, so signs such as × print garbled; the string
        // only labels a failing case.
        EXPECT_EQ(FindTimesFacts(c.question), c.expected)
            << std::string(c.question.begin(), c.question.end());
    }
}

}  // namespace
}  // namespace quizorb::history
