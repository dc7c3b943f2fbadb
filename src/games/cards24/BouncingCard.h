#pragma once

namespace quizorb {

// The card that bounces around the table after a right answer. Its position
// and speed carry over from one celebration to the next for the whole run
// of the program; the first celebration starts at (0, 0) moving (8, 12)
// pixels per tick.
struct BouncingCard {
    int x = 0;
    int y = 0;
    int vx = 8;
    int vy = 12;
};

// What one tick of the bounce did.
struct BounceTick {
    bool bouncedX = false;  // hit the left or right side
    bool bouncedY = false;  // hit the top or bottom
};

// The field the card bounces in: x from 0 to 980, y from 0 to 698.
inline constexpr int kBounceRight = 980;
inline constexpr int kBounceBottom = 698;

// The process-wide bouncing card.
BouncingCard& SharedBouncingCard();

// One tick: the card moves by its speed; a card that left the field on one
// side turns back with a fresh random speed of 5 to 19 pixels (drawn from
// quizorb::Rand) and moves once by it.
BounceTick AdvanceBounce(BouncingCard& card, int cardWidth, int cardHeight);

}  // namespace quizorb
