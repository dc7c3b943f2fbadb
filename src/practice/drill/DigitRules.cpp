/*
 * Enforces the length rules between the two digit counts of a settings row. PartnerPosition says
 * where the partner must go. MoveDigitTrackbar applies that repeatedly, swapping which side counts
 * as moved after each change.
 */
#include "practice/drill/DigitRules.h"

#include "practice/drill/DrillSettings.h"

namespace quizorb {

std::optional<int> PartnerPosition(DigitRow row, MovedSide moved, DigitPair pair)
{
    const bool movedA = moved == MovedSide::A;
    switch (row) {
        case DigitRow::Addition:
            if (pair.a > pair.b) return movedA ? pair.a : pair.b;
            return std::nullopt;
        case DigitRow::Subtraction:
        case DigitRow::Division:
            if (pair.a < pair.b) return movedA ? pair.a : pair.b;
            return std::nullopt;
        case DigitRow::Multiplication:
            if (movedA) {
                if (pair.a < pair.b) return pair.a;
                // When the sum of digits is too long, the partner steps down by one. Because the
                // sides then swap, the two counts shrink in turn until the sum fits.
                if (pair.a + pair.b > kMaxProductDigits) return pair.b - 1;
            } else {
                if (pair.b > pair.a) return pair.b;
                if (pair.a + pair.b > kMaxProductDigits) return pair.a - 1;
            }
            return std::nullopt;
    }
    return std::nullopt;
}

DigitPair MoveDigitTrackbar(DigitRow row, MovedSide moved, int position, DigitPair pair)
{
    (moved == MovedSide::A ? pair.a : pair.b) = position;
    // Each step moves the partner towards a settled pair; a generous bound
    // keeps a faulty rule from spinning.
    for (int step = 0; step < 64; ++step) {
        const std::optional<int> partner = PartnerPosition(row, moved, pair);
        if (!partner) break;
        int& partnerValue = moved == MovedSide::A ? pair.b : pair.a;
        // Stops when the partner already holds its required position, so a rule that returns the
        // current value ends the loop.
        if (*partner == partnerValue) break;
        partnerValue = *partner;
        moved = moved == MovedSide::A ? MovedSide::B : MovedSide::A;
    }
    return pair;
}

}  // namespace quizorb
