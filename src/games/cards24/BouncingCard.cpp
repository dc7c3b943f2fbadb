#include "games/cards24/BouncingCard.h"

#include "platform/Random.h"

namespace quizorb {

BouncingCard& SharedBouncingCard()
{
    static BouncingCard card;
    return card;
}

namespace {

// One axis of a tick: a card beyond 0 or beyond `limit` turns back with a
// fresh random speed of 5 to 19 pixels and moves once by it.
bool BounceAxis(int& position, int& speed, int size, int limit)
{
    if (position < 0) {
        speed = 5 + Rand() % 15;
    } else if (position + size > limit) {
        speed = -5 - Rand() % 15;
    } else {
        return false;
    }
    position += speed;
    return true;
}

}  // namespace

BounceTick AdvanceBounce(BouncingCard& card, int cardWidth, int cardHeight)
{
    card.x += card.vx;
    card.y += card.vy;
    BounceTick tick;
    tick.bouncedX = BounceAxis(card.x, card.vx, cardWidth, kBounceRight);
    tick.bouncedY = BounceAxis(card.y, card.vy, cardHeight, kBounceBottom);
    return tick;
}

}  // namespace quizorb
