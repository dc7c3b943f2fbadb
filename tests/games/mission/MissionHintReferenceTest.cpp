/*
 * Checks the fast hint search against the literal reference search, LiteralFindHint, on thousands
 * of generated boards and on the named adversarial ones. Each result is turned into a text of
 * score, count and cells, so any difference prints both answers side by side with the board that
 * caused it. Each generated board is reproducible from its loop seed, which SCOPED_TRACE reports
 * on failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "LiteralHintSearch.h"
#include "games/mission/KnownBoards.h"
#include "games/mission/MissionBoardText.h"

namespace quizorb::testing {
namespace {

std::string Describe(const HintResult& result)
{
    // Gives a text such as "14 / 3: 0,19 1,19 2,19": score, then count, then each best position as
    // column,row. Only the first bestCount entries of best are read.
    std::string text = std::to_string(result.bestScore) + " / " + std::to_string(result.bestCount) + ":";
    for (int k = 0; k < result.bestCount; ++k) {
        const int p = result.best[static_cast<std::size_t>(k)];
        text += " " + std::to_string(ColumnOfPosition(p)) + "," + std::to_string(RowOfPosition(p));
    }
    return text;
}

std::string BoardText(const HintBoard& board)
{
    std::string text;
    // Each row becomes one text line, so a failing comparison prints the board as a grid.
    for (const std::u16string& row : BoardRows(board)) text += std::string(row.begin(), row.end()) + "\n";
    return text;
}

void ExpectSameAsLiteral(const HintBoard& board)
{
    EXPECT_EQ(Describe(FindHint(board)), Describe(LiteralFindHint(board))) << BoardText(board);
}

TEST(MissionHintReference, AgreesOnSeededBoards)
{
    for (std::uint32_t seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE(seed);
        ExpectSameAsLiteral(SeededBoard(seed));
    }
}

// Boards with many zeros, few digits or many greens reach the phases and
// stops that ordinary boards rarely do.
TEST(MissionHintReference, AgreesOnBoardsOfFewDigits)
{
    for (std::uint32_t seed = 0; seed < 1500; ++seed) {
        SCOPED_TRACE(seed);
        // The seed is scrambled by a multiplier, and next(n) steps a linear congruential generator
        // and returns bits 16 and up modulo n, a value in [0, n).
        std::uint32_t state = seed * 2654435761u + 1u;
        auto next = [&state](int n) {
            state = state * 1103515245u + 12345u;
            return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
        };
        const int digitsA[] = {0, 1, 2, 3, 4, 6, 8};
        // Digit a fills about half the board and comes from a short list. Digits b and c are any
        // digit.
        const int a = digitsA[next(7)], b = next(10), c = next(10);
        // Each square is green with chance 1 in greenChance, which ranges over 2..31.
        const int greenChance = 2 + next(30);
        HintBoard board = UniformBoard(a);
        for (int col = 0; col < kMissionColumns; ++col) {
            for (int row = kTopRow; row <= kBottomRow; ++row) {
                const int pick = next(10);
                // A pick of 0–4 gives a, 5–7 gives b, 8 gives c, and 9 gives a fresh random digit.
                const int digit = pick < 5 ? a : pick < 8 ? b : pick < 9 ? c : next(10);
                PutSquare(board, col, row, digit, next(greenChance) == 0);
            }
        }
        ExpectSameAsLiteral(board);
    }
}

// Two zeros that make a zero pair, green squares dense enough for the zero
// patterns' cut-off above 64 points, and more zeros later in scan order.
TEST(MissionHintReference, AgreesOnBoardsWithAZeroPair)
{
    for (std::uint32_t seed = 0; seed < 1500; ++seed) {
        SCOPED_TRACE(seed);
        std::uint32_t state = seed * 2246822519u + 7u;
        auto next = [&state](int n) {
            state = state * 1103515245u + 12345u;
            return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
        };
        const int dc = 3 + next(5);
        // The row offset dr lies in [-(dc-1), dc-1]. For dc = 3 that is -2..2, so the pair is
        // never steeper than it is wide.
        const int dr = next(2 * dc - 1) - (dc - 1);
        const int c1 = next(kMissionColumns - dc);
        // This keeps both r1 and r1 + dr on the board. For dr = -2, r1 starts two rows below
        // kTopRow and has kMissionRows - 2 choices.
        const int r1 = std::max(kTopRow, kTopRow - dr) + next(kMissionRows - std::abs(dr));
        const int greenChance = 1 + next(6);
        const int digits = 2 + next(8);  // digits 1..digits besides the zeros
        HintBoard board;
        for (int col = 0; col < kMissionColumns; ++col) {
            for (int row = kTopRow; row <= kBottomRow; ++row) {
                // Extra zeros go only in columns past the second zero, so they come after the pair
                // in scan order.
                const bool laterZero = col > c1 + dc && next(12) == 0;
                PutSquare(board, col, row, laterZero ? 0 : 1 + next(digits), next(greenChance) == 0);
            }
        }
        // The two zeros are put last so the fill loop cannot overwrite them.
        PutSquare(board, c1, r1, 0, next(greenChance) == 0);
        PutSquare(board, c1 + dc, r1 + dr, 0, next(greenChance) == 0);
        ExpectSameAsLiteral(board);
    }
}

TEST(MissionHintReference, AgreesOnTheAdversarialBoards)
{
    for (const NamedBoard& named : AdversarialBoards()) {
        SCOPED_TRACE(named.name);
        ExpectSameAsLiteral(named.board);
    }
}

}  // namespace
}  // namespace quizorb::testing
