/*
 * Carries out each step of the board and returns what the screen must do as a BoardReport.
 * Restart() and RestartWith() fill the squares through Place(), which keeps `statistics_` in step
 * with the squares. Select() builds or shrinks an expression and reports Equal. The screen then
 * calls Eliminate(), which may set `winPending_` and report WinPending, and Win() follows.
 * AddSquares() and RequestHint() check `remainingDigits_` first, and both are refused once it
 * reaches 0. `score_` is a running sum: clicks, added squares and hints take points off,
 * eliminations add them.
 */
#include "games/elimination/EqualBoard.h"

#include <algorithm>

#include "platform/Random.h"

namespace quizorb {

namespace {

// Remaining digit squares right after a restart; only ever compared with 0.
constexpr int kDigitsAfterRestart = 100;

bool OnBoard(int column, int row)
{
    return column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows;
}

// The length of the number the expression ends with, e.g. 3 for "12+345" and 0 for "12+".
int TrailingDigits(const std::u16string& text)
{
    int digits = 0;
    for (auto it = text.rbegin(); it != text.rend() && IsDigitSquare(*it); ++it) ++digits;
    return digits;
}

RedrawRequest SideRedraw(Side side)
{
    return side == Side::Right ? kRedrawRightSide : kRedrawLeftSide;
}

}  // namespace

// Maps each character on its own, so the shown text has the same length as `text`.
std::u16string ShownText(std::u16string_view text)
{
    std::u16string shown(text);
    for (char16_t& c : shown) c = ShownCharacter(c);
    return shown;
}

EqualBoard::EqualBoard()
{
    ClearAll();
}

// `picture_` is left as it is; both restarts set it themselves.
void EqualBoard::ClearAll()
{
    squares_.fill(Square{});
    left_ = BoardExpression{};
    right_ = BoardExpression{};
    statistics_.fill(0);
    equation_.clear();
    remainingDigits_ = kDigitsAfterRestart;
    seconds_ = clicks_ = score_ = cleared_ = bonus_ = added_ = hintsPaid_ = 0;
    clockRunning_ = winPending_ = hintShowing_ = false;
}

// Overwrites the square and clears its selection, but never lowers the old character's count, so
// it may only be called after ClearAll() or on an empty square.
void EqualBoard::Place(int index, char16_t c)
{
    Square& square = SquareAt(index);
    square = Square{};
    square.character = c;
    if (c != kEmptySquare) ++Statistic(c);
}

BoardReport EqualBoard::Restart()
{
    ClearAll();
    // Every square gets a character, so a restarted board has no empty squares.
    for (int index = 0; index < kSquareCount; ++index) Place(index, RandomSquareCharacter());
    picture_ = Rand() % kPictureCount;
    clockRunning_ = true;
    return BoardReport{true, kRedrawGame, {}, BoardOutcome::Nothing};
}

BoardReport EqualBoard::RestartWith(std::u16string_view squares, int picture)
{
    ClearAll();
    for (int index = 0; index < kSquareCount; ++index) {
        const char16_t c = static_cast<std::size_t>(index) < squares.size()
                               ? squares[static_cast<std::size_t>(index)]
                               : kEmptySquare;
        // Characters without a statistic index, such as ".", become empty squares, as do the
        // places past the end of `squares`.
        Place(index, StatisticIndex(c) >= 0 ? c : kEmptySquare);
    }
    // Out-of-range pictures are pinned to the ends, e.g. 25 becomes 20 and -1 becomes 0.
    picture_ = std::clamp(picture, 0, kPictureCount - 1);
    clockRunning_ = true;
    return BoardReport{true, kRedrawGame, {}, BoardOutcome::Nothing};
}

void EqualBoard::Click()
{
    ++clicks_;
    // Each counted click costs a point, so the score can go below zero.
    score_ -= kPointsPerClick;
}

BoardReport EqualBoard::Select(Side side, int column, int row)
{
    BoardReport report;
    // These clicks return done false: no redraw, no sound, no click counted.
    if (side == Side::None || !OnBoard(column, row)) return report;
    const int index = SquareIndex(column, row);
    Square& square = SquareAt(index);
    if (square.character == kEmptySquare) return report;

    BoardExpression& expression = ExpressionOf(side);
    int& position = side == Side::Right ? square.rightPosition : square.leftPosition;
    if (square.side == Side::None && expression.length < kMaxExpressionSquares) {
        // A number has at most five digits: a sixth one is refused silently.
        if (IsDigitSquare(square.character) && TrailingDigits(expression.text) >= kMaxNumberDigits)
            return report;
        square.side = side;
        expression.text += square.character;
        // The square takes the old length as its place, e.g. length 3 gives position 3, and the
        // length becomes 4.
        position = expression.length++;
        Click();
    } else if (square.side == side && position == expression.length - 1) {
        // Only the last square leaves its expression.
        square.side = Side::None;
        // Only the last square can reach here, so its character is the last one in the text.
        expression.text.pop_back();
        position = -1;
        --expression.length;
        Click();
    }

    // This is also reached when neither branch applied: the square is in the other expression, is
    // not the last one, or the expression is full. No click is counted, but the side is still
    // redrawn, the sound plays and equality is checked again.
    report.done = true;
    report.redraw = SideRedraw(side);
    // The check runs after a take-back too, so removing a square can also produce Equal.
    const bool equal = ExpressionsEqual();
    // The right button sounds before the elimination test, the left one
    // only when nothing is eliminated.
    if (side == Side::Right || !equal) report.sounds.push_back(BoardSound::Select);
    if (equal) report.outcome = BoardOutcome::Equal;
    return report;
}

bool EqualBoard::ExpressionsEqual() const
{
    // Empty or identical texts never count, so "2+2" against "2+2" eliminates nothing.
    if (left_.text.empty() || right_.text.empty() || left_.text == right_.text) return false;
    try {
        const std::u16string leftResult = evaluator_.EvaluateToText(left_.text);
        const std::u16string rightResult = evaluator_.EvaluateToText(right_.text);
        // Results are compared as evaluator text; a shared result of "0", e.g. "1-1" against
        // "2-2", never eliminates.
        return leftResult == rightResult && leftResult != u"0";
    } catch (...) {
        // A text the evaluator rejects equals nothing.
        return false;
    }
}

BoardReport EqualBoard::Eliminate()
{
    BoardReport report;
    // Checked again so that a stale Equal, for example one followed by a take-back during the
    // pause, does nothing.
    if (!ExpressionsEqual()) return report;
    equation_ = left_.text + u" = " + right_.text;
    const int n = left_.length + right_.length;
    // With n squares in both expressions together, "12" and "3*4" give n = 5, a bonus of 16, and
    // 50 more from the loop below: +66.
    bonus_ += (n - 1) * (n - 1);
    score_ += (n - 1) * (n - 1);
    left_ = BoardExpression{};
    right_ = BoardExpression{};
    // The count is rebuilt from the digit squares that stay; the selected squares are exactly
    // those of the two expressions and are removed.
    remainingDigits_ = 0;
    for (int index = 0; index < kSquareCount; ++index) {
        Square& square = SquareAt(index);
        if (square.side != Side::None) {
            --Statistic(square.character);
            square = Square{};
            ++cleared_;
            score_ += kPointsPerEliminated;
        } else if (IsDigitSquare(square.character)) {
            ++remainingDigits_;
        }
    }
    report.done = true;
    report.redraw = kRedrawGame;
    report.sounds.push_back(BoardSound::Clear);
    // A win is only pending when no digit square is left; operators and brackets may remain.
    if (remainingDigits_ == 0) {
        winPending_ = true;
        report.outcome = BoardOutcome::WinPending;
    }
    return report;
}

BoardReport EqualBoard::Win()
{
    BoardReport report;
    // Win() needs a preceding WinPending, so a second call does nothing.
    if (!winPending_) return report;
    winPending_ = false;
    clockRunning_ = false;
    // Only operators and brackets are left; squares the player selected
    // since the last elimination go with them.
    for (Square& square : squares_) square = Square{};
    left_ = BoardExpression{};
    right_ = BoardExpression{};
    statistics_.fill(0);
    report.done = true;
    report.redraw = kRedrawGame;
    report.sounds.push_back(BoardSound::Win);
    report.outcome = BoardOutcome::Won;
    return report;
}

BoardReport EqualBoard::Deselect(Side side)
{
    BoardReport report;
    // Each square taken out costs one click, and done stays false when no square was on that side.
    ExpressionOf(side) = BoardExpression{};
    for (Square& square : squares_) {
        if (square.side != side) continue;
        square.side = Side::None;
        square.leftPosition = -1;
        square.rightPosition = -1;
        Click();
        report.done = true;
    }
    if (report.done) report.sounds.push_back(BoardSound::Return);
    return report;
}

BoardReport EqualBoard::ClearSide(Side side)
{
    // Side::None changes nothing and returns done false.
    if (side == Side::None) return BoardReport{};
    BoardReport report = Deselect(side);
    // The expression area is redrawn even when it was already empty.
    report.done = true;
    report.redraw = SideRedraw(side);
    return report;
}

BoardReport EqualBoard::AddSquares()
{
    BoardReport report;
    if (remainingDigits_ == 0) return report;
    std::vector<int> empty;
    for (int index = 0; index < kSquareCount; ++index) {
        if (SquareAt(index).character == kEmptySquare) empty.push_back(index);
    }
    const int m = static_cast<int>(empty.size());
    std::vector<char16_t> drawn;
    // At most ten characters are drawn; with no empty square none are drawn and no sound plays.
    for (int k = 0; k < std::min(m, kAddedSquares); ++k) drawn.push_back(RandomSquareCharacter());
    if (m > 0) report.sounds.push_back(BoardSound::Add);
    // With ten or fewer empty squares all of them are filled in index order. Otherwise each
    // character tries random empty squares until it finds one not already filled by this call.
    if (m <= kAddedSquares) {
        for (int k = 0; k < m; ++k)
            Place(empty[static_cast<std::size_t>(k)], drawn[static_cast<std::size_t>(k)]);
    } else {
        for (char16_t c : drawn) {
            int index = empty[static_cast<std::size_t>(Rand() % m)];
            while (SquareAt(index).character != kEmptySquare)
                index = empty[static_cast<std::size_t>(Rand() % m)];
            Place(index, c);
        }
    }
    // Only drawn squares are charged: m = 3 costs 30 points, and m = 0 costs nothing but still
    // asks for kRedrawAdded.
    const int placed = static_cast<int>(drawn.size());
    added_ += placed;
    score_ -= placed * kPointsPerAddedSquare;
    report.done = true;
    report.redraw = kRedrawAdded;
    return report;
}

HintStart EqualBoard::RequestHint()
{
    HintStart start;
    // Every early return below clears the flag again; only a found pair leaves it set for
    // EndHint().
    hintShowing_ = true;
    if (remainingDigits_ == 0) {
        hintShowing_ = false;
        return start;
    }
    const int digits = DigitTotal();
    // A hint needs at least ten digit squares and at least one "+", "-" or "*" square.
    if (digits < 10 || (Statistic(u'+') == 0 && Statistic(u'-') == 0 && Statistic(u'*') == 0)) {
        hintShowing_ = false;
        start.message = HintMessage::NoHint;
        return start;
    }

    // Both expressions are deselected; the sound plays once.
    start.deselect = Deselect(Side::Left);
    BoardReport right = Deselect(Side::Right);
    // When the right side changed, its report replaces the left one, so the Return sound plays
    // only once. Clicks are still counted for both sides.
    if (right.done) start.deselect = right;
    if (start.deselect.done) start.deselect.redraw = kRedrawRightSide;

    start.pair = SearchHintPair(statistics_);
    // Without a pair no points are charged, but the deselection and its clicks have already
    // happened.
    if (start.pair.message != HintMessage::None) {
        hintShowing_ = false;
        start.message = start.pair.message;
        return start;
    }
    start.found = true;
    ++hintsPaid_;
    // The price is charged before the pair is played.
    score_ -= kPointsPerHint;
    return start;
}

int EqualBoard::HintSquare(char16_t character) const
{
    for (int index = 0; index < kSquareCount; ++index) {
        const Square& square = At(index);
        // Selected squares are skipped, so repeated clicks on the same character land on different
        // squares.
        if (square.character == character && character != kEmptySquare && square.side == Side::None)
            return index;
    }
    return -1;
}

void EqualBoard::Tick()
{
    if (!clockRunning_) return;
    // The clock stops for good at 5999 seconds, until the next restart.
    if (++seconds_ >= kBoardClockLimit) clockRunning_ = false;
}

int EqualBoard::LastSquare(Side side) const
{
    const BoardExpression& expression = Expression(side);
    if (expression.length == 0) return -1;
    for (int index = 0; index < kSquareCount; ++index) {
        const Square& square = At(index);
        if (square.side != side) continue;
        const int position = side == Side::Right ? square.rightPosition : square.leftPosition;
        if (position == expression.length - 1) return index;
    }
    return -1;
}

int EqualBoard::DigitTotal() const
{
    int total = 0;
    // Sums the first kDigitStatisticCount entries, which are the digit counts.
    for (int i = 0; i < kDigitStatisticCount; ++i) total += statistics_[static_cast<std::size_t>(i)];
    return total;
}

}  // namespace quizorb
