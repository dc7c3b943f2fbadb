#include "games/cards24/BouncingCard.h"

#include "platform/Random.h"

namespace quizorb {

BouncingCard& SharedBouncingCard()
{
    static BouncingCard card;
    return card;
}

BounceTick AdvanceBounce(BouncingCard& card, int cardWidth, int cardHeight)
{
    BounceTick tick;
    card.x += card.vx;
    card.y += card.vy;
    if (card.x < 0) {
        card.vx = 5 + Rand() % 15;
        card.x += card.vx;
        tick.bouncedX = true;
    } else if (card.x + cardWidth > kBounceRight) {
        card.vx = -5 - Rand() % 15;
        card.x += card.vx;
        tick.bouncedX = true;
    }
    if (card.y < 0) {
        card.vy = 5 + Rand() % 15;
        card.y += card.vy;
        tick.bouncedY = true;
    } else if (card.y + cardHeight > kBounceBottom) {
        card.vy = -5 - Rand() % 15;
        card.y += card.vy;
        tick.bouncedY = true;
    }
    return tick;
}

}  // namespace quizorb
