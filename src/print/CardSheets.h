// The 24-point deals of a printed sheet: the four cards of each deal and
// every solution for the answer key.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/SheetLayout.h"

namespace quizorb {

class CardTable;

struct PrintedDeal {
    std::array<int, 4> cards{};             // card codes in hand order
    std::array<int, 4> values{};            // 1 ace .. 13 king
    std::vector<std::u16string> solutions;  // display texts such as "8 ÷ ( 3 - 8 ÷ 3 ) = 24"; empty: none
};

// Every solution of a hand of card codes.
PrintedDeal MakePrintedDeal(const std::array<int, 4>& cards);

// The thirteen deals of the table's current deck, dealt or not.
std::vector<PrintedDeal> DealsOfDeck(const CardTable& table);

// `count` deals of decks shuffled as the card game shuffles them after
// seeding the generator with `seed`: thirteen from each deck, then a fresh
// deck.
std::vector<PrintedDeal> SeededDeals(std::uint32_t seed, int count);

// Box sizes in points. A question box holds the number, the four small cards
// and ruled lines to write on; a key box the number, the card values and one
// line per solution.
inline constexpr double kPrintCardWidth = 35.5;  // the 71 x 96 pixel cards at half size
inline constexpr double kPrintCardHeight = 48;
inline constexpr double kCardGap = 6;
inline constexpr double kNumberWidth = 24;  // room for "13." left of a box's content
inline constexpr double kWritingLine = 24;  // pitch of the ruled lines
inline constexpr int kWritingLines = 3;
inline constexpr double kKeyLine = 14;  // pitch of the key's text lines

SheetBox CardQuestionBox();
SheetBox CardKeyBox(const PrintedDeal& deal);

// Two columns of deals, two columns of key entries.
SheetFlow CardQuestionFlow();
SheetFlow CardKeyFlow();

}  // namespace quizorb
