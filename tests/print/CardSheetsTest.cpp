/*
 * Tests the card sheets: SeededDeals builds printable 24-game deals from a seed, MakePrintedDeal
 * solves a given hand, and CardKeyBox sizes a deal's key box. The deals are compared with what
 * CardTable deals after the same seed, and each key solution is run back through ExprEvaluator and
 * CardTable's no-solution check so the printed key and the game agree.
 */
#include <gtest/gtest.h>

#include "expr/ExprEvaluator.h"
#include "games/cards24/CardTable.h"
#include "games/cards24/KnownDeck.h"
#include "platform/Random.h"
#include "print/CardSheets.h"

namespace quizorb {
namespace {

// The expression of a key line "8 ÷ ( 3 - 8 ÷ 3 ) = 24".
std::u16string ExpressionOf(const std::u16string& line)
{
    // Searching from the end cuts only the trailing " = 24", so "8 ÷ ( 3 - 8 ÷ 3 ) = 24" gives "8
    // ÷ ( 3 - 8 ÷ 3 )"; a line without it is returned whole.
    const std::size_t equals = line.rfind(u" = ");
    return equals == std::u16string::npos ? line : line.substr(0, equals);
}

TEST(CardSheets, SeededDealsAreStableAndFollowTheGame)
{
    const std::vector<PrintedDeal> deals = SeededDeals(77, 20);
    ASSERT_EQ(deals.size(), 20u);
    const std::vector<PrintedDeal> again = SeededDeals(77, 20);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        EXPECT_EQ(deals[i].cards, again[i].cards);
        EXPECT_EQ(deals[i].solutions, again[i].solutions);
    }
    // A neighbouring seed must give a different first hand, which shows the seed reaches the
    // shuffle.
    EXPECT_NE(SeededDeals(78, 1)[0].cards, deals[0].cards);

    // The first thirteen are the deals of the deck the game shuffles after the same seed.
    SeedRandom(77);
    CardTable table;
    table.Restart();
    for (int q = 0; q < kQuestionCount; ++q) {
        for (int h = 0; h < kHomeCount; ++h) {
            EXPECT_EQ(deals[static_cast<std::size_t>(q)].cards[static_cast<std::size_t>(h)],
                      table.DealtCard(q, h));
        }
    }
}

TEST(CardSheets, KeyAgreesWithTheTablesChecker)
{
    // Seeded decks, plus hands with none, one and many solutions.
    std::vector<PrintedDeal> deals = SeededDeals(2024, 39);
    // The three fixed hands are appended after the seeded ones, so they sit at size() - 3, - 2 and
    // - 1, which the last two checks rely on.
    for (const std::array<int, 4>& hand :
         std::vector<std::array<int, 4>>{{CardCode(1), CardCode(1, 1), CardCode(1, 2), CardCode(1, 3)},
                                         {CardCode(3), CardCode(3, 1), CardCode(8), CardCode(8, 1)},
                                         {CardCode(6), CardCode(6, 1), CardCode(6, 2), CardCode(6, 3)}}) {
        deals.push_back(MakePrintedDeal(hand));
    }
    const ExprEvaluator evaluator;
    for (const PrintedDeal& deal : deals) {
        SCOPED_TRACE(testing::PrintToString(deal.values));
        for (const std::u16string& solution : deal.solutions) {
            EXPECT_EQ(evaluator.EvaluateToText(ExpressionOf(solution)), u"24");
        }
        // The table judges a "no solution" claim right exactly where the key prints NO SOLUTION.
        CardTable table;
        // A fresh table dealt exactly this hand as its first question, so the claim and
        // Question(0) both refer to it.
        table.RestartWithDeck(DeckWithHands({deal.cards}));
        const TableReport report = table.ClaimNoSolution();
        EXPECT_EQ(report.outcome == TableOutcome::RightAnswer, deal.solutions.empty());
        if (!deal.solutions.empty()) {
            // When solutions exist the table must list the same ones, in the same order, as the
            // key.
            EXPECT_EQ(table.Question(0).solutions, deal.solutions);
        }
    }
    EXPECT_TRUE(deals[deals.size() - 3].solutions.empty());   // four aces
    EXPECT_EQ(deals[deals.size() - 2].solutions.size(), 1u);  // 8 / (3 - 8 / 3)
}

TEST(CardSheets, KeyBoxGrowsWithTheSolutions)
{
    const PrintedDeal none = MakePrintedDeal({CardCode(1), CardCode(1, 1), CardCode(1, 2), CardCode(1, 3)});
    const PrintedDeal many = MakePrintedDeal({CardCode(6), CardCode(6, 1), CardCode(6, 2), CardCode(6, 3)});
    // Each line is kKeyLine high plus 4 in all; with no solution NO SOLUTION takes one line after
    // the values, so two lines, while n solutions give n + 1 lines.
    EXPECT_EQ(CardKeyBox(none).height, 2 * kKeyLine + 4);  // the values and "NO SOLUTION"
    EXPECT_EQ(CardKeyBox(many).height, kKeyLine * static_cast<double>(many.solutions.size() + 1) + 4);
}

}  // namespace
}  // namespace quizorb
