/*
 * Checks how moving one digit-count trackbar adjusts its partner so the pair keeps its row's rule:
 * for addition the first count is at most the second, for subtraction and division at least the
 * second, and for multiplication at least the second with a sum of at most 10.
 */
#include <gtest/gtest.h>

#include "practice/drill/DigitRules.h"

namespace quizorb {
namespace {

TEST(DigitRules, MovingOneTrackbarSettlesItsPartner)
{
    const struct {
        DigitRow row;
        MovedSide moved;
        DigitPair before;
        int position;
        DigitPair after;
    } cases[] = {
        // addition: the first addend is never longer than the second
        {DigitRow::Addition, MovedSide::A, {4, 4}, 6, {6, 6}},
        {DigitRow::Addition, MovedSide::B, {4, 4}, 2, {2, 2}},
        {DigitRow::Addition, MovedSide::A, {4, 6}, 5, {5, 6}},
        // subtraction and division: the first is never shorter
        {DigitRow::Subtraction, MovedSide::B, {3, 3}, 7, {7, 7}},
        {DigitRow::Subtraction, MovedSide::A, {5, 3}, 2, {2, 2}},
        {DigitRow::Subtraction, MovedSide::B, {5, 3}, 4, {5, 4}},
        {DigitRow::Division, MovedSide::B, {3, 2}, 5, {5, 5}},
        {DigitRow::Division, MovedSide::A, {3, 2}, 1, {1, 1}},
        // multiplication: A >= B and A + B <= 10, settling back and forth
        {DigitRow::Multiplication, MovedSide::B, {9, 1}, 5, {7, 3}},
        {DigitRow::Multiplication, MovedSide::A, {3, 1}, 9, {9, 1}},
        {DigitRow::Multiplication, MovedSide::A, {5, 5}, 6, {6, 4}},
        {DigitRow::Multiplication, MovedSide::A, {4, 3}, 2, {2, 2}},
        {DigitRow::Multiplication, MovedSide::B, {3, 1}, 4, {4, 4}},
        {DigitRow::Multiplication, MovedSide::B, {6, 2}, 4, {6, 4}},
    };
    for (const auto& c : cases) {
        // The position is the moved side's new value; the partner moves only when the rule breaks,
        // so multiplication {5, 5} with A moved to 6 gives {6, 5}, whose sum 11 is over 10, and B
        // drops to 4.
        const DigitPair after = MoveDigitTrackbar(c.row, c.moved, c.position, c.before);
        // The row is printed as its enum value.
        EXPECT_EQ(after, c.after) << static_cast<int>(c.row) << " moved "
                                  << (c.moved == MovedSide::A ? "A" : "B") << " to " << c.position << ": got "
                                  << after.a << ", " << after.b;
    }
}

}  // namespace
}  // namespace quizorb
