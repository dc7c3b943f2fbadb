/*
 * Tests EqualBoard, the game model beneath the elimination screen, without any widget. Squares
 * come either from RestartWith strings, read in index order, or from the generator after
 * SeedRandom. testing::Click clicks a square by index, while Select takes a column and a row. Each
 * test replays clicks and checks the BoardReport that comes back, meaning done, sounds, redraw and
 * outcome, against the board's counters: clicks, score, cleared squares, statistics, remaining
 * digits and the clock. Seeding Rand the same way before building an expected string and before
 * the board's own draw lets the test predict random fills and picture numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "games/elimination/EqualBoard.h"
#include "platform/Random.h"

namespace quizorb {
namespace {

using testing::Click;
using testing::Narrow;

TEST(BoardCharacters, DrawsMapToTheCharacterTable)
{
    std::u16string got;
    // Draws 0 to 27 cover the whole table. The repeated digits 2 to 9 make those digits twice as
    // likely to be drawn as 0 and 1.
    for (int r = 0; r < 28; ++r) got += CharacterOfDraw(r);
    // 0..9 the digits, 10..17 the digits 2..9 again, then the symbols.
    EXPECT_EQ(Narrow(got),
              "0123456789"
              "23456789"
              "++--**//()");
    // A draw outside 0 to 27 gives an empty square.
    EXPECT_EQ(CharacterOfDraw(28), kEmptySquare);
    EXPECT_EQ(CharacterOfDraw(-1), kEmptySquare);
}

TEST(EqualBoard, RestartFillsTheBoardFromTheGeneratorInIndexOrder)
{
    SeedRandom(4242);
    std::u16string expected;
    // The board draws one value per square in index order, then the picture number modulo 21. The
    // same seed reproduces both.
    for (int i = 0; i < kSquareCount; ++i) expected += CharacterOfDraw(Rand() % 28);
    const int picture = Rand() % 21;

    EqualBoard board;
    Click(board, Side::Left, 0);  // a click before the restart is forgotten
    SeedRandom(4242);
    const BoardReport report = board.Restart();
    EXPECT_EQ(report.redraw, kRedrawGame);
    std::u16string got;
    SquareCounts counts{};
    for (int i = 0; i < kSquareCount; ++i) {
        got += board.At(i).character;
        // The statistics are rebuilt here by counting each square through StatisticIndex.
        ++counts[static_cast<std::size_t>(StatisticIndex(board.At(i).character))];
        EXPECT_EQ(board.At(i).side, Side::None);
    }
    EXPECT_EQ(Narrow(got), Narrow(expected));
    EXPECT_EQ(board.Statistics(), counts);
    EXPECT_EQ(board.PictureNumber(), picture);
    EXPECT_EQ(board.Clicks(), 0);
    EXPECT_EQ(board.Score(), 0);
    EXPECT_EQ(board.RemainingDigits(), 100);
    EXPECT_TRUE(board.ClockRunning());
    EXPECT_FALSE(board.RestartNeedsConfirmation());
    EXPECT_EQ(board.At(3, 4).character, got[34]);  // column 3, row 4 is index 34
}

// The elimination rule on pairs of expressions built by clicks. The board
// text is in index order: the squares of column 0 from the top, then column 1.
struct PairCase {
    const char* name;
    // The squares that follow the given text stay empty.
    std::u16string board;
    std::vector<int> left;   // indices clicked with the left button, in order
    std::vector<int> right;  // then these with the right button
    bool eliminated;
    int score;
    const char* equation;
};

TEST(EqualBoard, EliminatesEqualDifferentNonZeroExpressions)
{
    // The scores cost one point per click. The 40 and the 60 are ten per cleared square, for four
    // and six squares, and the 9 and the 25 belong to the elimination itself.
    const PairCase cases[] = {
        {"product equals number", u"2*36", {0, 1, 2}, {3}, true, -4 + 9 + 40, "2*3 = 6"},
        {"identical texts", u"66", {0}, {1}, false, -2, ""},
        {"results zero", u"3-30", {0, 1, 2}, {3}, false, -4, ""},
        {"equal fractions", u"1/22/4", {0, 1, 2}, {3, 4, 5}, true, -6 + 25 + 60, "1/2 = 2/4"},
        {"bad expression", u"3+3", {0, 1}, {2}, false, -3, ""},
        {"divide by zero", u"1/01/0", {0, 1, 2}, {3, 4, 5}, false, -6, ""},
        {"brackets", u"(1+2)3", {0, 1, 2, 3, 4}, {5}, true, -6 + 25 + 60, "(1+2) = 3"},
        {"right built first", u"6*23", {1, 2}, {}, false, -2, ""},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        EqualBoard board;
        board.RestartWith(c.board);
        BoardReport last;
        for (int index : c.left) last = Click(board, Side::Left, index);
        for (int index : c.right) last = Click(board, Side::Right, index);
        EXPECT_EQ(board.Score(), c.score);
        EXPECT_EQ(Narrow(board.EquationText()), c.equation);
        if (c.eliminated) {
            EXPECT_EQ(board.Cleared(), static_cast<int>(c.left.size() + c.right.size()));
            EXPECT_TRUE(board.Expression(Side::Left).text.empty());
            EXPECT_TRUE(board.Expression(Side::Right).text.empty());
            for (int index : c.left) EXPECT_EQ(board.At(index).character, kEmptySquare);
            // The right click sounds before the elimination.
            EXPECT_EQ(last.sounds, (std::vector{BoardSound::Select, BoardSound::Clear}));
        } else {
            EXPECT_EQ(board.Cleared(), 0);
        }
    }
}

TEST(EqualBoard, LeftClickThatEliminatesPlaysOnlyTheClearSound)
{
    EqualBoard board;
    // Square indices are 0 "6", 1 "2", 2 "*", 3 "3". Index 3 is column 0, row 3.
    board.RestartWith(u"62*3");
    Click(board, Side::Right, 0);
    Click(board, Side::Left, 1);
    Click(board, Side::Left, 2);
    // When a left click completes an equal pair, it returns no sound and only the left redraw. The
    // elimination is left to a separate Eliminate call.
    const BoardReport report = board.Select(Side::Left, 0, 3);
    EXPECT_TRUE(report.sounds.empty());
    EXPECT_EQ(report.outcome, BoardOutcome::Equal);
    EXPECT_EQ(report.redraw, kRedrawLeftSide);
    const BoardReport eliminated = board.Eliminate();
    EXPECT_EQ(eliminated.sounds, std::vector{BoardSound::Clear});
    EXPECT_EQ(eliminated.redraw, kRedrawGame);
    EXPECT_EQ(Narrow(board.EquationText()), "2*3 = 6");
    // A second Eliminate finds no pending pair and reports not done.
    EXPECT_FALSE(board.Eliminate().done);  // nothing left to eliminate
}

TEST(EqualBoard, ANumberHasAtMostFiveDigits)
{
    EqualBoard board;
    board.RestartWith(u"123456+7");
    for (int index = 0; index < 5; ++index) Click(board, Side::Left, index);
    // A sixth digit in a row is refused outright: it is not done, makes no sound, redraws nothing
    // and costs no click.
    const BoardReport sixth = Click(board, Side::Left, 5);
    EXPECT_FALSE(sixth.done);
    EXPECT_TRUE(sixth.sounds.empty());
    EXPECT_EQ(sixth.redraw, kRedrawNoBoardRegion);
    EXPECT_EQ(board.Clicks(), 5);
    EXPECT_EQ(board.At(5).side, Side::None);

    const BoardReport plus = Click(board, Side::Left, 6);
    EXPECT_TRUE(plus.done);
    EXPECT_EQ(Narrow(board.Expression(Side::Left).text), "12345+");
    Click(board, Side::Left, 5);  // a new number may start after the operator
    EXPECT_EQ(Narrow(board.Expression(Side::Left).text), "12345+6");
}

TEST(EqualBoard, RefusedClicksChangeNothingButStillSound)
{
    EqualBoard board;
    // Square indices are 0 "1", 1 "+", 2 "2", 3 "+", 4 "4". The left expression becomes "1+2" and
    // the right becomes "4".
    board.RestartWith(u"1+2+4");
    for (int index = 0; index < 3; ++index) Click(board, Side::Left, index);
    Click(board, Side::Right, 4);

    struct Refused {
        const char* name;
        Side side;
        int index;
    };
    const Refused refused[] = {
        {"first of three", Side::Left, 0},
        {"middle of three", Side::Left, 1},
        {"square of the other expression", Side::Right, 2},
        {"other side's square, left button", Side::Left, 4},
    };
    // Unlike the sixth digit, these refusals report done and play the select sound, but they
    // change no expression and add no click.
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        const BoardReport report = Click(board, r.side, r.index);
        EXPECT_TRUE(report.done);
        EXPECT_EQ(report.sounds, std::vector{BoardSound::Select});
        EXPECT_EQ(Narrow(board.Expression(Side::Left).text), "1+2");
        EXPECT_EQ(Narrow(board.Expression(Side::Right).text), "4");
        EXPECT_EQ(board.Clicks(), 4);
    }

    // Squares leave in reverse order.
    Click(board, Side::Left, 2);
    EXPECT_EQ(Narrow(board.Expression(Side::Left).text), "1+");
    EXPECT_EQ(board.At(2).leftPosition, -1);
    EXPECT_EQ(board.LastSquare(Side::Left), 1);
    Click(board, Side::Left, 1);
    Click(board, Side::Left, 0);
    EXPECT_EQ(board.Expression(Side::Left).length, 0);
    EXPECT_EQ(board.Clicks(), 7);
    // The score is one point off for each of the seven clicks.
    EXPECT_EQ(board.Score(), -7);

    // Off the board and on an empty square nothing happens at all.
    for (auto [c, r] :
         {std::pair{-1, 0}, std::pair{0, -1}, std::pair{10, 0}, std::pair{0, 10}, std::pair{9, 9}}) {
        EXPECT_FALSE(board.Select(Side::Left, c, r).done);
    }
    EXPECT_EQ(board.Clicks(), 7);
}

TEST(EqualBoard, AnExpressionHoldsTwentySquares)
{
    EqualBoard board;
    board.RestartWith(u"1+1+1+1+1+1+1+1+1+1+1");
    for (int index = 0; index < 21; ++index) Click(board, Side::Left, index);
    // The twenty-first square is refused and not counted, so the expression stays at twenty.
    EXPECT_EQ(board.Expression(Side::Left).length, 20);
    EXPECT_EQ(board.At(20).side, Side::None);
    EXPECT_EQ(board.Clicks(), 20);
    Click(board, Side::Left, 19);  // the last square still goes back
    EXPECT_EQ(board.Expression(Side::Left).length, 19);
}

TEST(EqualBoard, ClearSideDeselectsOneExpression)
{
    EqualBoard board;
    board.RestartWith(u"1+23");
    Click(board, Side::Left, 0);
    Click(board, Side::Left, 1);
    Click(board, Side::Right, 3);
    const BoardReport cleared = board.ClearSide(Side::Left);
    EXPECT_EQ(cleared.sounds, std::vector{BoardSound::Return});
    EXPECT_EQ(cleared.redraw, kRedrawLeftSide);
    // The count is three clicks plus one for each of the two squares of "1+" that are deselected.
    EXPECT_EQ(board.Clicks(), 5);
    EXPECT_EQ(board.Score(), -5);
    EXPECT_TRUE(board.Expression(Side::Left).text.empty());
    EXPECT_EQ(board.At(0).side, Side::None);
    EXPECT_EQ(board.At(1).leftPosition, -1);
    EXPECT_EQ(Narrow(board.Expression(Side::Right).text), "3");

    const BoardReport again = board.ClearSide(Side::Left);  // nothing selected: no sound, no click
    EXPECT_TRUE(again.sounds.empty());
    EXPECT_EQ(board.Clicks(), 5);
}

// Fills every square with "+" and empties indices 0, 3, 6 and so on, up to `empty` of them.
std::u16string BoardWithEmpty(int empty)
{
    std::u16string squares(kSquareCount, u'+');
    for (int k = 0; k < empty; ++k) squares[static_cast<std::size_t>(k * 3)] = u'.';
    return squares;
}

TEST(EqualBoard, AddingFillsEmptySquares)
{
    struct AddCase {
        int empty;
        int filled;
    };
    // One add fills at most ten squares, so 30 empty squares get 10. With none empty there is no
    // sound, but the report still carries kRedrawAdded.
    for (const AddCase c : {AddCase{7, 7}, AddCase{10, 10}, AddCase{30, 10}, AddCase{0, 0}}) {
        SCOPED_TRACE(c.empty);
        EqualBoard board;
        board.RestartWith(BoardWithEmpty(c.empty));
        SeedRandom(99);
        const BoardReport report = board.AddSquares();
        EXPECT_EQ(report.redraw, kRedrawAdded);
        EXPECT_EQ(report.sounds, c.empty > 0 ? std::vector{BoardSound::Add} : std::vector<BoardSound>{});
        EXPECT_EQ(board.Score(), -10 * c.filled);
        int stillEmpty = 0;
        int plus = 0;
        for (int i = 0; i < kSquareCount; ++i) {
            if (board.At(i).character == kEmptySquare) ++stillEmpty;
            // Squares that were never empty must keep their "+".
            if (i % 3 != 0 || i / 3 >= c.empty) {
                EXPECT_EQ(board.At(i).character, u'+') << i;  // untouched
            }
        }
        for (int i = 0; i < kSquareCount; ++i) plus += board.At(i).character == u'+' ? 1 : 0;
        EXPECT_EQ(stillEmpty, c.empty - c.filled);
        // Statistics entry 10 must follow the count of "+" squares, including any "+" drawn into a
        // gap.
        EXPECT_EQ(board.Statistics()[10], plus);
    }
}

TEST(EqualBoard, FewEmptySquaresAreFilledInIndexOrderWithTheDrawnCharacters)
{
    // The seven empty squares are fewer than ten, so all are filled, in index order, with the same
    // seven draws.
    SeedRandom(7);
    std::u16string drawn;
    for (int k = 0; k < 7; ++k) drawn += CharacterOfDraw(Rand() % 28);
    EqualBoard board;
    board.RestartWith(BoardWithEmpty(7));
    SeedRandom(7);
    board.AddSquares();
    std::u16string placed;
    for (int k = 0; k < 7; ++k) placed += board.At(k * 3).character;
    EXPECT_EQ(Narrow(placed), Narrow(drawn));
}

TEST(EqualBoard, TheLastDigitEliminatedWinsTheBoard)
{
    EqualBoard board;
    // Square indices are 0 "2", 1 "*", 2 "3", 3 "6", 4 "+", 5 "(". The picture number is 20.
    board.RestartWith(u"2*36+(", 20);
    Click(board, Side::Left, 0);
    Click(board, Side::Left, 1);
    Click(board, Side::Left, 2);
    Click(board, Side::Right, 4);  // "+" selected by the player before the win
    // The "+" is selected and deselected, so these two clicks leave no selection.
    Click(board, Side::Right, 4);
    const BoardReport last = Click(board, Side::Right, 3);
    // The pair uses the last digit, so the outcome is only pending and the clock keeps running
    // until Win.
    EXPECT_EQ(last.outcome, BoardOutcome::WinPending);
    EXPECT_EQ(board.RemainingDigits(), 0);
    EXPECT_TRUE(board.ClockRunning());
    Click(board, Side::Left, 4);  // still possible in the half second before the win

    const BoardReport win = board.Win();
    EXPECT_EQ(win.outcome, BoardOutcome::Won);
    EXPECT_EQ(win.sounds, std::vector{BoardSound::Win});
    EXPECT_EQ(win.redraw, kRedrawGame);
    EXPECT_FALSE(board.ClockRunning());
    // Win empties every square, including the remaining "+" and "(", and zeroes the statistics.
    for (int i = 0; i < kSquareCount; ++i) EXPECT_EQ(board.At(i).character, kEmptySquare);
    EXPECT_EQ(board.Statistics(), SquareCounts{});
    EXPECT_TRUE(board.Expression(Side::Left).text.empty());
    EXPECT_FALSE(board.Win().done);  // won once

    const int score = board.Score();
    EXPECT_FALSE(board.AddSquares().done);
    const HintStart hint = board.RequestHint();
    EXPECT_FALSE(hint.found);
    EXPECT_EQ(hint.message, HintMessage::None);
    EXPECT_FALSE(board.HintShowing());
    // After the win, adding and hints do nothing and change no score, and the hint shows no
    // message.
    EXPECT_EQ(board.Score(), score);
}

TEST(EqualBoard, ARestartCancelsAPendingWin)
{
    EqualBoard board;
    board.RestartWith(u"2*36");
    for (int index : {0, 1, 2}) Click(board, Side::Left, index);
    // A restart asks for confirmation once any square has been clicked.
    EXPECT_TRUE(board.RestartNeedsConfirmation());
    EXPECT_EQ(Click(board, Side::Right, 3).outcome, BoardOutcome::WinPending);
    board.RestartWith(u"5");
    // The restart drops the pending win, so Win has nothing to complete.
    EXPECT_FALSE(board.Win().done);
    EXPECT_EQ(board.At(0).character, u'5');
    EXPECT_TRUE(board.ClockRunning());
}

TEST(EqualBoard, ClockStopsAt5999Seconds)
{
    EqualBoard board;
    board.Tick();
    // Before any restart the clock has not started, so a tick adds nothing.
    EXPECT_EQ(board.Seconds(), 0);  // not started
    board.RestartWith(u"1");
    for (int s = 0; s < 5998; ++s) board.Tick();
    EXPECT_TRUE(board.ClockRunning());
    board.Tick();
    // The 5999th tick reaches 5999 seconds and stops the clock. This is the same limit the panel
    // shows as 99:59.
    EXPECT_EQ(board.Seconds(), 5999);
    EXPECT_FALSE(board.ClockRunning());
    board.Tick();
    EXPECT_EQ(board.Seconds(), 5999);
}

}  // namespace
}  // namespace quizorb
