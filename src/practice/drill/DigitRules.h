// The rules that keep the two digit counts of one row of the drill's
// settings dialog in step: when one trackbar moves, its partner may move,
// which runs the partner's rule in turn until neither moves.
#pragma once

#include <optional>

namespace quizorb {

enum class DigitRow { Addition, Subtraction, Multiplication, Division };

enum class MovedSide { A, B };

struct DigitPair {
    int a = 1;
    int b = 1;
    bool operator==(const DigitPair&) const = default;
};

// The position the partner of the moved trackbar takes, or nothing when it
// stays:
// - addition: the first addend is never longer than the second;
// - subtraction and division: the first operand is never shorter than the
//   second;
// - multiplication: the multiplicand is never shorter than the multiplier,
//   and when the two together exceed ten digits the partner gives up one.
std::optional<int> PartnerPosition(DigitRow row, MovedSide moved, DigitPair pair);

// Sets the moved side to `position` and runs the rules back and forth until
// they settle, as the dialog's trackbars do (B moved from 1 to 5 while A is 9
// ends at A 7, B 3).
DigitPair MoveDigitTrackbar(DigitRow row, MovedSide moved, int position, DigitPair pair);

}  // namespace quizorb
