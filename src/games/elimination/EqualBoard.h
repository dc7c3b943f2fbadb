#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "expr/ExprEvaluator.h"
#include "games/elimination/BoardCharacters.h"
#include "games/elimination/BoardSound.h"
#include "games/elimination/HintSearch.h"
#include "games/elimination/RedrawRequest.h"
#include "platform/Translatable.h"

namespace quizorb {

inline constexpr int kBoardColumns = 10;
inline constexpr int kBoardRows = 10;
inline constexpr int kSquareCount = kBoardColumns * kBoardRows;
inline constexpr int kMaxExpressionSquares = 20;  // squares in one expression
inline constexpr int kMaxNumberDigits = 5;        // digits in a row in one expression
inline constexpr int kAddedSquares = 10;          // squares one AddSquares() fills at most
inline constexpr int kPictureCount = 21;          // pictures behind the board
inline constexpr int kBoardClockLimit = 5999;     // seconds; the clock shows at most 99:59

// Points of the score.
inline constexpr int kPointsPerClick = 1;         // taken off per click
inline constexpr int kPointsPerEliminated = 10;   // per eliminated square
inline constexpr int kPointsPerAddedSquare = 10;  // taken off per added square
inline constexpr int kPointsPerHint = 100;        // taken off per hint

// Pauses the screen makes.
inline constexpr int kEliminationPauseMs = 300;  // before an elimination, and after a hint's deselection
inline constexpr int kWinDelayMs = 500;          // from the last elimination to the win
inline constexpr int kHintClickPauseMs = 800;    // after each click a hint plays

// The square index of column c and row r: columns left to right, rows top to
// bottom, every scan of the board runs in ascending index order.
constexpr int SquareIndex(int column, int row)
{
    return column * kBoardRows + row;
}
constexpr int SquareColumn(int index)
{
    return index / kBoardRows;
}
constexpr int SquareRow(int index)
{
    return index % kBoardRows;
}

// Which expression a square belongs to; also the mouse button that builds it.
enum class Side { None = 0, Left = 1, Right = 2 };

struct Square {
    char16_t character = kEmptySquare;
    Side side = Side::None;
    int leftPosition = -1;   // 0-based place in the left expression, -1 when not in it
    int rightPosition = -1;  // the same for the right expression
};

struct BoardExpression {
    std::u16string text;  // the characters of its squares in selection order
    int length = 0;       // squares in it
};

// What a step asks of its screen.
enum class BoardOutcome {
    Nothing,
    // The two expressions are equal: pause kEliminationPauseMs, then call
    // Eliminate().
    Equal,
    // The last digit square is gone: after kWinDelayMs call Win().
    WinPending,
    // The board was won: show kWinMessage.
    Won,
};

struct BoardReport {
    bool done = false;                             // the step changed or redraws something
    RedrawRequest redraw = kRedrawNoBoardRegion;   // render with this request first
    std::vector<BoardSound> sounds;                // then play these, in order
    BoardOutcome outcome = BoardOutcome::Nothing;  // then do what this asks
};

// How a hint starts: its deselection, then either a message or the pair to
// play. The pair is played as clicks: each character of `pair.first` with
// the left button, then each of `pair.second` with the right, each on the
// square HintSquare() finds at that moment, with kHintClickPauseMs after
// every click; EndHint() follows.
struct HintStart {
    // The deselection: when done, play its sound, render, then pause
    // kEliminationPauseMs.
    BoardReport deselect;
    // A pair was found and the hint was paid for.
    bool found = false;
    // The message to show when nothing was found (HintMessage::None while a
    // pair was found, or when the board is won and the hint does nothing).
    HintMessage message = HintMessage::None;
    HintPair pair;
};

inline constexpr std::u16string_view kWinMessage =
    QZ_TRANSLATABLE("Elimination", "Congratulations! You won!");

// The equal-expressions elimination game's board: 10 × 10 squares of digits,
// operators and brackets, the two expressions the player builds with the
// left and right mouse buttons, the statistics of the remaining squares, the
// counters, the picture number and the game clock.
//
// The board never draws, plays or waits: each step returns a BoardReport
// with the redraw request, the sounds and the outcome (a pending elimination
// or win) the screen acts on.
class EqualBoard {
public:
    // An empty board: no squares, counters 0, clock stopped.
    EqualBoard();

    // --- Game steps ---------------------------------------------------------

    // A new full board of random squares, counters, texts and expressions
    // cleared, a new picture, the clock started. Asking first is the
    // screen's part, see RestartNeedsConfirmation().
    BoardReport Restart();
    // Restart() with known squares: `squares` holds the characters in index
    // order, "." for an empty square; missing ones are empty. Draws nothing.
    // For tests, replays and screenshots.
    BoardReport RestartWith(std::u16string_view squares, int picture = 0);
    // True after the first click: the screen asks "Do you want to restart?".
    bool RestartNeedsConfirmation() const { return clicks_ > 0; }

    // One click of the left (Side::Left) or right button on square (c, r):
    // selects an unselected square into that expression or takes its last
    // square back. Clicks off the board, on an empty square or on a digit
    // that would make a number of more than five digits change nothing
    // (done false). Other refused clicks redraw and sound like any click.
    // Reports Equal when the two expressions now eliminate each other.
    BoardReport Select(Side side, int column, int row);
    // Removes both expressions' squares: equation text, points, statistics,
    // remaining digit count. Reports WinPending when no digit square is left.
    // Done false unless the expressions are equal.
    BoardReport Eliminate();
    // Empties the remaining squares and stops the clock. Done false unless a
    // win is pending.
    BoardReport Win();
    // Deselects every square of one expression, one click each.
    BoardReport ClearSide(Side side);
    // Fills up to ten empty squares with random characters, ten points each.
    // Refused once no digit square is left.
    BoardReport AddSquares();

    // Starts a hint: checks, deselection, the search for a pair and its
    // price. The hint display flag stays set while a found pair is played
    // and is cleared by EndHint(); every other way out clears it at once.
    HintStart RequestHint();
    // The square a hint click on `character` lands on: the first unselected
    // square in index order holding it; -1 when there is none.
    int HintSquare(char16_t character) const;
    // Ends a hint's playback: clears the hint display flag.
    void EndHint() { hintShowing_ = false; }
    bool HintShowing() const { return hintShowing_; }

    // --- Clock --------------------------------------------------------------

    // One second while the clock runs; it stops at 5999 seconds.
    void Tick();
    void StopClock() { clockRunning_ = false; }
    bool ClockRunning() const { return clockRunning_; }
    int Seconds() const { return seconds_; }

    // --- State --------------------------------------------------------------

    const Square& At(int index) const { return squares_[static_cast<std::size_t>(index)]; }
    const Square& At(int column, int row) const { return At(SquareIndex(column, row)); }
    const BoardExpression& Expression(Side side) const { return side == Side::Right ? right_ : left_; }
    // The index of an expression's last square, -1 when it is empty.
    int LastSquare(Side side) const;
    // The remaining squares per character "0".."9", "+", "-", "*", "/", "(", ")".
    const SquareCounts& Statistics() const { return statistics_; }
    int DigitTotal() const;
    // Left text, " = ", right text of the last elimination; empty before.
    const std::u16string& EquationText() const { return equation_; }
    int PictureNumber() const { return picture_; }
    // Digit squares left: 100 after a restart, recounted by each elimination;
    // 0 means the game is won or about to be.
    int RemainingDigits() const { return remainingDigits_; }
    bool WinPending() const { return winPending_; }

    // --- Counters -----------------------------------------------------------

    int Clicks() const { return clicks_; }
    int Cleared() const { return cleared_; }
    int Score() const { return score_; }
    // The parts the score is made of, for checking it.
    int EliminationBonus() const { return bonus_; }  // sum of (n - 1)² over eliminations
    int AddedSquares() const { return added_; }
    int HintsPaid() const { return hintsPaid_; }

private:
    void ClearAll();
    void Click();
    BoardReport Deselect(Side side);
    bool ExpressionsEqual() const;
    BoardExpression& ExpressionOf(Side side) { return side == Side::Right ? right_ : left_; }
    Square& SquareAt(int index) { return squares_[static_cast<std::size_t>(index)]; }
    int& Statistic(char16_t c) { return statistics_[static_cast<std::size_t>(StatisticIndex(c))]; }
    void Place(int index, char16_t c);

    ExprEvaluator evaluator_;
    std::array<Square, kSquareCount> squares_{};
    BoardExpression left_;
    BoardExpression right_;
    SquareCounts statistics_{};
    std::u16string equation_;
    int picture_ = 0;
    int remainingDigits_ = 0;
    int seconds_ = 0;
    int clicks_ = 0;
    int score_ = 0;
    int cleared_ = 0;
    int bonus_ = 0;
    int added_ = 0;
    int hintsPaid_ = 0;
    bool clockRunning_ = false;
    bool winPending_ = false;
    bool hintShowing_ = false;
};

// Text as the player sees it: "*" shown as "×" and "/" as "÷".
std::u16string ShownText(std::u16string_view text);

}  // namespace quizorb
