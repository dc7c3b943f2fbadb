// Small helpers shared by the mission game tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/mission/KnownBoards.h"
#include "games/mission/MissionGame.h"

namespace quizorb::testing {

using Cell = std::pair<int, int>;  // column, row

// A board of sevens (on which no equation can be formed) with the given
// digits put on it.
struct Put {
    int col, row, digit;
    bool green = false;
};
inline HintBoard SevensWith(const std::vector<Put>& puts)
{
    HintBoard board = UniformBoard(7);
    for (const Put& p : puts) PutSquare(board, p.col, p.row, p.digit, p.green);
    return board;
}

// A game at mission 1 whose board is `board`, greens as on the board.
inline MissionGame GameOn(const HintBoard& board)
{
    MissionGame game;
    game.NewGame();
    game.LoadBoard(board);
    return game;
}

inline std::vector<Cell> CellsOf(const MissionGame& game, const std::vector<int>& squares)
{
    std::vector<Cell> cells;
    for (int s : squares) cells.emplace_back(game.Square(s).col, game.Square(s).row);
    return cells;
}

}  // namespace quizorb::testing
