// What must hold of the mission game whenever it is at rest: a full board
// whose squares know where they stand, a selection that matches its digits,
// green counts within the mission's goal and a ready equation line that is
// the selection's equation.
#pragma once

#include <set>
#include <string>

#include "games/mission/MissionGame.h"

namespace quizorb::testing {

// Returns the first broken rule, or an empty text when all hold.
inline std::string BrokenMissionRule(const MissionGame& game)
{
    std::set<int> onBoard;
    for (int c = 0; c < kMissionColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) {
            const std::string cell = " at " + std::to_string(c) + "," + std::to_string(r);
            const int s = game.SquareAt(c, r);
            if (r < kTopRow) {
                if (s != kNoSquare) return "a square above the board" + cell;
                continue;
            }
            if (s < 0 || s >= kBoardSquares) return "no square" + cell;
            if (!onBoard.insert(s).second) return "square " + std::to_string(s) + " twice";
            const MissionSquare& square = game.Square(s);
            if (square.col != c || square.row != r) return "a square does not know its place" + cell;
            if (square.yOffset != (r - kTopRow) * kSquarePixels) return "a square out of line" + cell;
            if (square.value < 0 || square.value > 9) return "a square that is not a digit" + cell;
        }
    }
    const std::set<int> selected(game.Selection().begin(), game.Selection().end());
    if (selected.size() != game.Selection().size()) return "a square selected twice";
    if (game.SelectionCount() > kMaxSelection) return "too many squares selected";
    std::u16string digits;
    for (int s : game.Selection()) digits += static_cast<char16_t>(u'0' + game.Square(s).value);
    if (game.SelectedDigits() != digits) return "the selected digits differ from the selection";
    for (int s = 0; s < kBoardSquares; ++s) {
        if (game.Square(s).state != (selected.count(s) != 0 ? kSquareSelected : kSquareNormal))
            return "square " + std::to_string(s) + " shows the wrong selection state";
    }
    int greens = 0;
    for (const MissionSquare& s : game.Squares()) greens += s.green ? 1 : 0;
    if (game.MissionIndex() < kWonMissionIndex) {
        if (game.GreensEliminated() > game.Mission().goal) return "more greens eliminated than the goal";
        if (game.GreensCreated() > game.Mission().goal) return "more greens created than the goal";
        if (greens > game.GreensCreated() - game.GreensEliminated())
            return "more greens on the board than left";
    }
    if (!game.EquationLine(0).empty() && game.EquationLine(0) != game.RecognizeEquation())
        return "the equation line is not the selection's equation";
    return {};
}

}  // namespace quizorb::testing
