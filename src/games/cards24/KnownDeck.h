#pragma once

#include <array>
#include <vector>

#include "games/cards24/CardItems.h"

namespace quizorb {

// The card code of a value (1 ace .. 13 king) and a suit (0..3).
constexpr int CardCode(int value, int suit = 0)
{
    return (value - 1) * 4 + suit;
}

// A deck order for CardTable::RestartWithDeck whose first questions hold the
// given hands (card codes, in hand order); the other cards follow in
// ascending order. Lets replays, tests and screenshots start from known deals.
std::array<int, kDeckSize> DeckWithHands(const std::vector<std::array<int, 4>>& hands);

}  // namespace quizorb
