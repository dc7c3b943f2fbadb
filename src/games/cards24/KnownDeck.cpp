/*
 * Builds a deck order in which the given hands are dealt first. Dealing takes cards from the end,
 * so hand 0 fills the last four places. Every code the hands do not use then fills the remaining
 * places in ascending order.
 */
#include "games/cards24/KnownDeck.h"

namespace quizorb {

std::array<int, kDeckSize> DeckWithHands(const std::vector<std::array<int, 4>>& hands)
{
    std::array<int, kDeckSize> order{};
    std::array<bool, kDeckSize> used{};
    order.fill(-1);
    // Cards are dealt from the end of the order.
    for (std::size_t q = 0; q < hands.size(); ++q) {
        for (int i = 0; i < 4; ++i) {
            // Hand 0's card 0 lands at kDeckSize - 1; hand 1's card 0 lands at kDeckSize - 5.
            order[kDeckSize - 1 - 4 * q - i] = hands[q][i];
            used[hands[q][i]] = true;
        }
    }
    int next = 0;
    for (int& place : order) {
        if (place >= 0) continue;
        while (used[next]) ++next;
        place = next;
        used[next] = true;
    }
    return order;
}

}  // namespace quizorb
