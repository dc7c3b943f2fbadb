// The hint search of the mission game: the best-scoring multiplication
// equation that the search's phases find on a board at rest.
#pragma once

#include <array>
#include <cstdint>

namespace quizorb {

inline constexpr int kMissionColumns = 10;
inline constexpr int kMissionRows = 10;
inline constexpr int kBoardSquares = kMissionColumns * kMissionRows;
inline constexpr int kTopRow = 10;  // rows 10..19 are on the board
inline constexpr int kBottomRow = 19;
inline constexpr int kMaxSelection = 8;

// Board positions are numbered in scan order, column by column from the
// left and, within a column, from the top row down: col * 10 + (row - 10).
constexpr int PositionOf(int col, int row)
{
    return col * kMissionRows + (row - kTopRow);
}
constexpr int ColumnOfPosition(int position)
{
    return position / kMissionRows;
}
constexpr int RowOfPosition(int position)
{
    return position % kMissionRows + kTopRow;
}

// Health points for eliminating n squares of which k are green.
constexpr int EquationScore(int n, int k)
{
    return k == 0 ? n * n - 9 : (n - k) * (n - k) + 10 * k * k;
}

// What the hint search reads: the board at rest, by position.
struct HintBoard {
    std::array<std::int8_t, kBoardSquares> value{};  // digit 0..9
    std::array<bool, kBoardSquares> green{};
    // Index of the square object at each position; the search starts its
    // phase near the green square with the lowest index.
    std::array<std::int8_t, kBoardSquares> squareIndex{};
};

inline constexpr int kNoHintScore = -10000;

struct HintResult {
    int bestScore = kNoHintScore;  // hintBestScore when the search ended
    int bestCount = 0;             // squares of the best candidate, 0 = none
    // Positions of the best candidate in pattern order; unused entries -1.
    std::array<int, kMaxSelection> best{-1, -1, -1, -1, -1, -1, -1, -1};
};

// The hint search. Its result is defined by an exhaustive enumeration:
// phase A (a pair of zeros joined by any digits), phase B (one-digit
// factors from every square), phase C (near the first green square) and
// phase D (one-digit times two-digit factors from green squares), each
// candidate placed digit by digit inside a rectangle around its start and
// kept when connected and strictly better than the best so far. This
// implementation returns that same result but skips every branch that
// cannot produce a strictly better connected candidate.
HintResult FindHint(const HintBoard& board);

}  // namespace quizorb
