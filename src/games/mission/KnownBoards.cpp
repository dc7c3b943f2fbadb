#include "games/mission/KnownBoards.h"

#include "games/mission/MissionGame.h"
#include "platform/Random.h"

namespace quizorb {

void PutSquare(HintBoard& board, int col, int row, int digit, bool green)
{
    const auto p = static_cast<std::size_t>(PositionOf(col, row));
    board.value[p] = static_cast<std::int8_t>(digit);
    board.green[p] = green;
    board.squareIndex[p] = static_cast<std::int8_t>(col + kMissionColumns * (row - kTopRow));
}

HintBoard UniformBoard(int digit)
{
    HintBoard board;
    for (int c = 0; c < kMissionColumns; ++c) {
        for (int r = kTopRow; r <= kBottomRow; ++r) PutSquare(board, c, r, digit);
    }
    return board;
}

HintBoard SeededBoard(std::uint32_t seed)
{
    SeedRandom(seed);
    MissionGame game;
    game.NewGame();
    game.JumpToMission(static_cast<int>(seed % kMissionCount));
    return game.Board();
}

std::vector<NamedBoard> AdversarialBoards()
{
    std::vector<NamedBoard> boards;

    // Ones everywhere and a green 1 walled in by zeros: no equation can use
    // the green square, so every placement around it must be ruled out.
    HintBoard walled = UniformBoard(1);
    for (int c = 3; c <= 5; ++c) {
        for (int r = 13; r <= 15; ++r) PutSquare(walled, c, r, 0);
    }
    PutSquare(walled, 4, 14, 1, true);
    boards.push_back({"ones, green 1 walled in by zeros", walled});

    // Sixes and eights in a checkerboard with a few green sixes.
    HintBoard sixesEights;
    for (int c = 0; c < kMissionColumns; ++c) {
        for (int r = kTopRow; r <= kBottomRow; ++r) PutSquare(sixesEights, c, r, (c + r) % 2 == 0 ? 6 : 8);
    }
    for (const auto& [c, r] : {std::pair{2, 12}, std::pair{6, 14}, std::pair{4, 18}}) {
        PutSquare(sixesEights, c, r, 6, true);
    }
    boards.push_back({"sixes and eights, three green sixes", sixesEights});

    // The same with green eights, from which 8 × 86 = 688 can be placed in
    // tens of millions of orders.
    HintBoard sixesGreenEights = sixesEights;
    for (const auto& [c, r] : {std::pair{2, 12}, std::pair{6, 14}, std::pair{4, 18}}) {
        PutSquare(sixesGreenEights, c, r, 6);
        PutSquare(sixesGreenEights, c + 1, r, 8, true);
    }
    boards.push_back({"sixes and eights, three green eights", sixesGreenEights});
    return boards;
}

}  // namespace quizorb
