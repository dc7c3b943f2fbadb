// Boards with known contents for replays, tests, benchmarks and screenshots.
#pragma once

#include <cstdint>
#include <vector>

#include "games/mission/MissionHint.h"

namespace quizorb {

// Sets the square at col, row (square index column + 10 * (row - 10)).
void PutSquare(HintBoard& board, int col, int row, int digit, bool green = false);
// One digit everywhere, nothing green.
HintBoard UniformBoard(int digit);
// The board of a new game on a generator seeded with `seed`, with the
// green squares of mission seed % 20 set up on it.
HintBoard SeededBoard(std::uint32_t seed);

// Boards on which an exhaustive hint search has the most to do.
struct NamedBoard {
    const char* name;
    HintBoard board;
};
std::vector<NamedBoard> AdversarialBoards();

}  // namespace quizorb
