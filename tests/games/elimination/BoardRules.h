// What must hold of the elimination board after every step: the squares,
// the statistics, both expressions and the score agree with each other.
#pragma once

#include <string>

#include "BoardTestSupport.h"
#include "games/elimination/EqualBoard.h"

namespace quizorb::testing {

// Returns the first broken rule, or an empty text when all hold.
inline std::string BrokenBoardRule(const EqualBoard& board)
{
    // counts tallies each non-empty square by its statistics slot, and byPosition rebuilds each
    // side's expression from the squares' positions, indexed by the Side's integer value.
    SquareCounts counts{};
    std::u16string byPosition[3];
    // Each rebuilt text starts as '?' marks of the expression's stated length, so a slot that no
    // square claims stays '?' and fails the text comparison below.
    for (const Side side : {Side::Left, Side::Right}) {
        byPosition[static_cast<int>(side)].assign(static_cast<std::size_t>(board.Expression(side).length),
                                                  u'?');
    }
    for (int index = 0; index < kSquareCount; ++index) {
        const Square& square = board.At(index);
        // Empty squares count toward no statistic and need no position check, but they must not be
        // selected.
        if (square.character == kEmptySquare) {
            if (square.side != Side::None) return "an empty square is selected";
            continue;
        }
        const int slot = StatisticIndex(square.character);
        if (slot < 0) return "a square holds an unknown character";
        ++counts[static_cast<std::size_t>(slot)];
        const int left = square.leftPosition;
        const int right = square.rightPosition;
        // A square carries a position only for the side it is selected on; every other position
        // must be -1.
        if (square.side == Side::None && (left != -1 || right != -1))
            return "an unselected square has a position";
        if (square.side == Side::Left && right != -1) return "a left square has a right position";
        if (square.side == Side::Right && left != -1) return "a right square has a left position";
        // A selected square writes its character into its own slot. With length 3 and squares at
        // positions 0 and 2, the text becomes "2?3", which fails the comparison. A position
        // outside 0..length-1 fails at once, and so does a slot that is already filled.
        if (square.side != Side::None) {
            const int position = square.side == Side::Left ? left : right;
            std::u16string& text = byPosition[static_cast<int>(square.side)];
            if (position < 0 || position >= static_cast<int>(text.size()))
                return "a position beyond the length";
            if (text[static_cast<std::size_t>(position)] != u'?') return "two squares share a position";
            text[static_cast<std::size_t>(position)] = square.character;
        }
    }
    if (counts != board.Statistics()) return "the statistics differ from the board";
    for (const Side side : {Side::Left, Side::Right}) {
        const BoardExpression& expression = board.Expression(side);
        if (expression.text != byPosition[static_cast<int>(side)]) {
            return "expression text " + Narrow(expression.text) + " is not its squares " +
                   Narrow(byPosition[static_cast<int>(side)]);
        }
        if (expression.length > kMaxExpressionSquares) return "an expression is too long";
        // run counts consecutive digit squares and resets on any other character, so any number
        // longer than kMaxNumberDigits fails.
        int run = 0;
        for (char16_t c : expression.text) {
            run = IsDigitSquare(c) ? run + 1 : 0;
            if (run > kMaxNumberDigits) return "a number of six digits";
        }
    }
    // The score must equal the elimination bonus plus the points for cleared squares, less the
    // costs of clicks, added squares and paid hints.
    const int parts = board.EliminationBonus() + kPointsPerEliminated * board.Cleared() -
                      kPointsPerClick * board.Clicks() - kPointsPerAddedSquare * board.AddedSquares() -
                      kPointsPerHint * board.HintsPaid();
    if (board.Score() != parts) return "the score is not the sum of its parts";
    if (board.HintShowing()) return "the hint display flag outlived its hint";
    if (board.RemainingDigits() == 0 && board.DigitTotal() > 0) return "digits remain on a won board";
    return {};
}

}  // namespace quizorb::testing
