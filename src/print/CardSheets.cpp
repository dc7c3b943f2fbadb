/*
 * Builds the deals for the printed 24-point sheet and the box and flow sizes that lay them out.
 * Deals come either from a table's current deck or from fresh decks dealt after seeding the
 * process-wide generator. Each deal's solutions are worked out once, when the deal is made.
 */
#include "print/CardSheets.h"

#include "games/cards24/CardSolver.h"
#include "games/cards24/CardTable.h"
#include "platform/Random.h"

namespace quizorb {

PrintedDeal MakePrintedDeal(const std::array<int, 4>& cards)
{
    PrintedDeal deal;
    deal.cards = cards;
    // Card codes come four to a value, so code / 4 + 1 maps codes 0..3 to 1 (ace) and 48..51 to 13
    // (king).
    for (std::size_t i = 0; i < cards.size(); ++i) deal.values[i] = cards[i] / 4 + 1;
    for (const std::u16string& answer : SolveCards(deal.values)) {
        deal.solutions.push_back(SolutionDisplayText(answer, 24));
    }
    return deal;
}

std::vector<PrintedDeal> DealsOfDeck(const CardTable& table)
{
    std::vector<PrintedDeal> deals;
    for (int q = 0; q < kQuestionCount; ++q) {
        std::array<int, 4> cards{};
        // Each deal holds kHomeCount cards in an array of four, so kHomeCount must not exceed
        // four.
        for (int h = 0; h < kHomeCount; ++h) cards[static_cast<std::size_t>(h)] = table.DealtCard(q, h);
        deals.push_back(MakePrintedDeal(cards));
    }
    return deals;
}

std::vector<PrintedDeal> SeededDeals(std::uint32_t seed, int count)
{
    SeedRandom(seed);
    std::vector<PrintedDeal> deals;
    while (static_cast<int>(deals.size()) < count) {
        CardTable table;
        table.Restart();
        for (const PrintedDeal& deal : DealsOfDeck(table)) {
            // The last deck is cut short once count is reached; a count of zero or less returns no
            // deals.
            if (static_cast<int>(deals.size()) == count) break;
            deals.push_back(deal);
        }
    }
    return deals;
}

SheetBox CardQuestionBox()
{
    // The width is 24 + 4 × 35.5 + 3 × 6 + 40 = 224 points, and the height is 48 + 3 × 24 + 8 =
    // 128 points.
    return SheetBox{kNumberWidth + 4 * kPrintCardWidth + 3 * kCardGap + 40,
                    kPrintCardHeight + kWritingLines * kWritingLine + 8};
}

SheetBox CardKeyBox(const PrintedDeal& deal)
{
    const std::size_t lines = deal.solutions.empty() ? 1 : deal.solutions.size();
    // The height holds one heading line plus one line per solution, so three solutions give 14 × 4
    // + 4 = 60 points.
    return SheetBox{240, kKeyLine * static_cast<double>(lines + 1) + 4};
}

SheetFlow CardQuestionFlow()
{
    SheetFlow flow;
    flow.columns = 2;
    flow.gap = 18;
    return flow;
}

SheetFlow CardKeyFlow()
{
    SheetFlow flow;
    flow.columns = 2;
    flow.gap = 10;
    flow.titleHeight = 40;
    return flow;
}

}  // namespace quizorb
