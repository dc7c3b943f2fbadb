#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BoardRules.h"
#include "BoardTestSupport.h"
#include "games/elimination/EqualBoard.h"
#include "platform/Random.h"

namespace quizorb {
namespace {

using testing::Click;
using testing::PlayHint;

// A full random board; or a board of random squares, many of them empty;
// or one whose only digits are b, c and a = b + c among random symbols, so
// that one sum clears it and wins.
void StartBoard(EqualBoard& board, std::mt19937& pick)
{
    const auto kind = pick() % 3;
    if (kind == 0) {
        board.Restart();
        return;
    }
    const auto emptyPercent = 50 + pick() % 50;
    std::u16string squares;
    for (int index = 0; index < kSquareCount; ++index) {
        char16_t c = CharacterOfDraw(static_cast<int>(pick() % 28));
        if (kind == 2 && IsDigitSquare(c)) c = u'(';
        squares += pick() % 100 < emptyPercent ? u'.' : c;
    }
    if (kind == 2) {
        const int b = 1 + static_cast<int>(pick() % 4);
        const int c = 1 + static_cast<int>(pick() % 4);
        for (const char16_t placed : {static_cast<char16_t>(u'0' + b), u'+', static_cast<char16_t>(u'0' + c),
                                      static_cast<char16_t>(u'0' + b + c)}) {
            squares[pick() % kSquareCount] = placed;
        }
    }
    board.RestartWith(squares, static_cast<int>(pick() % kPictureCount));
}

// Clicks a sum b+c on the left and its value a on the right, when the board
// has one among its unselected squares: how a player clears a board.
void ClickASum(EqualBoard& board)
{
    std::vector<int> digits;
    int plus = -1;
    for (int index = 0; index < kSquareCount; ++index) {
        const Square& square = board.At(index);
        if (square.side != Side::None) continue;
        if (IsDigitSquare(square.character)) digits.push_back(index);
        if (square.character == u'+' && plus < 0) plus = index;
    }
    if (plus < 0) return;
    auto value = [&board](int index) { return board.At(index).character - u'0'; };
    for (int b : digits) {
        for (int c : digits) {
            for (int a : digits) {
                if (a == b || a == c || b == c || value(a) == 0 || value(b) + value(c) != value(a)) continue;
                for (int index : {b, plus, c}) Click(board, Side::Left, index);
                Click(board, Side::Right, a);
                return;
            }
        }
    }
}

// Random sequences of every operation (clicks on both sides, on and off the
// board, double-click clears, added squares, hints played to the end,
// ticks, wins and restarts), checked after each step.
TEST(BoardProperty, RandomOperationSequencesKeepTheBoardConsistent)
{
    constexpr int kSequences = 3000;
    constexpr int kSteps = 80;
    int eliminations = 0;
    int wins = 0;
    int hints = 0;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        std::mt19937 pick(static_cast<std::mt19937::result_type>(sequence));
        SeedRandom(static_cast<std::uint32_t>(sequence) * 7919u);
        EqualBoard board;
        StartBoard(board, pick);
        for (int step = 0; step < kSteps; ++step) {
            const auto op = pick() % 100;
            const Side side = pick() % 2 == 0 ? Side::Left : Side::Right;
            const int clearedBefore = board.Cleared();
            std::string what;
            if (op < 70) {
                const int c = static_cast<int>(pick() % 12) - 1;
                const int r = static_cast<int>(pick() % 12) - 1;
                what = "select";
                const BoardReport report = board.Select(side, c, r);
                if (report.outcome == BoardOutcome::Equal) {
                    const BoardReport eliminated = board.Eliminate();
                    ASSERT_TRUE(eliminated.done);
                    ASSERT_GT(board.Cleared(), clearedBefore);
                    ASSERT_TRUE(board.Expression(Side::Left).text.empty());
                    if (eliminated.outcome == BoardOutcome::WinPending) {
                        ASSERT_TRUE(board.Win().done);
                        ++wins;
                    }
                }
            } else if (op < 73) {
                what = "sum";
                ClickASum(board);
                if (board.WinPending()) {
                    ASSERT_TRUE(board.Win().done);
                    ++wins;
                }
            } else if (op < 76) {
                what = "clear side";
                board.ClearSide(side);
                ASSERT_TRUE(board.Expression(side).text.empty());
            } else if (op < 84) {
                what = "add squares";
                board.AddSquares();
            } else if (op < 92) {
                what = "hint";
                const HintStart start = board.RequestHint();
                if (start.found) ++hints;
                PlayHint(board, start);
                if (board.WinPending()) {
                    ASSERT_TRUE(board.Win().done);
                    ++wins;
                }
            } else if (op < 98) {
                what = "tick";
                board.Tick();
            } else {
                what = "restart";
                StartBoard(board, pick);
            }
            if (board.Cleared() > clearedBefore) ++eliminations;
            const std::string broken = testing::BrokenBoardRule(board);
            ASSERT_TRUE(broken.empty())
                << "sequence " << sequence << " step " << step << " (" << what << "): " << broken;
        }
    }
    // The sequences reach every part of the rules.
    EXPECT_GT(eliminations, 1000);
    EXPECT_GT(hints, 1000);
    EXPECT_GT(wins, 10);
}

}  // namespace
}  // namespace quizorb
