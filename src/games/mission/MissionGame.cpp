/*
 * Runs the mission game: clicked squares build a digit string, which counts as an equation when
 * EquationOfDigits can split it into first factor, second factor and their product. Submitting a
 * connected selection that has an equation eliminates it, while any other non-empty selection
 * costs health points equal to the square of its size. An elimination goes through FadeStep,
 * Refill with ApplyGravity, FallFrame until nothing moves, ScrollEquationLines and
 * FinishElimination, whose result decides whether CompleteMission moves on to the next mission's
 * green squares. squares_ holds each square by index, and grid_ maps a column and row to that
 * index or kNoSquare.
 */
#include "games/mission/MissionGame.h"

#include <algorithm>
#include <string>

#include "games/mission/MissionTexts.h"
#include "platform/Random.h"

namespace quizorb {
namespace {

constexpr int kSwapDraws = 500;          // green flags swapped when a mission seeds its greens
constexpr int kNewGameZeroChance = 100;  // a square of a new board shows 0 with probability 1/100
constexpr int kRefillZeroChance = 30;    // a new square after an elimination: 1/30
// The state a square takes after its last fade step.
constexpr int kFadeFramesEnd = kSquareEliminated;
constexpr int kAccelerationFrames = 5;  // frames in which a falling square speeds up
constexpr int kBrakingDistance = 15;    // px from its place at which a falling square slows down
constexpr int kBoardHeight = kMissionRows * kSquarePixels;
constexpr int kShakeReach = 5;  // px a shaking square moves at most per frame

std::u16string Decimal(int value)
{
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

// Digits of first factor, second factor and result tried for a selection of
// a given length, in order; unused rows are {0, 0, 0}.
struct Split {
    int first, second, result;
};
constexpr int kMaxSplits = 5;
// Indexed by selection length, with lengths below 3 left empty. The digits split in row order and
// the first split that fits wins: "3412" fails 34×1 and 3×41, then 3×4 = 12 fits.
constexpr std::array<std::array<Split, kMaxSplits>, kMaxSelection + 1> kSplits{{
    {},
    {},
    {},
    {{{1, 1, 1}}},
    {{{2, 1, 1}, {1, 2, 1}, {1, 1, 2}}},
    {{{3, 1, 1}, {1, 3, 1}, {2, 1, 2}, {1, 2, 2}}},
    {{{4, 1, 1}, {1, 4, 1}, {2, 1, 3}, {1, 2, 3}}},
    {{{5, 1, 1}, {1, 5, 1}, {3, 1, 3}, {2, 2, 3}, {1, 3, 3}}},
    {{{6, 1, 1}, {1, 6, 1}, {3, 1, 4}, {2, 2, 4}, {1, 3, 4}}},
}};

bool HasLeadingZero(const std::u16string& number)
{
    // A lone "0" is allowed; "05" is not.
    return number.size() > 1 && number[0] == u'0';
}

int RestingOffset(int row)
{
    return (row - kTopRow) * kSquarePixels;
}

int StepTowards(int from, int to)
{
    // Moves one pixel towards the target, or stays put when already there.
    return from + (to > from) - (to < from);
}

}  // namespace

std::u16string EquationOfDigits(const ExprEvaluator& evaluator, std::u16string_view digits)
{
    const std::size_t n = digits.size();
    // Returns an empty string for a wrong length or a non-digit; callers treat empty as "no
    // equation".
    if (n < 3 || n > kMaxSelection) return {};
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9') return {};
    }
    for (const Split& split : kSplits[n]) {
        // Unused rows are zero-filled, so the first row with first == 0 ends the list.
        if (split.first == 0) break;
        const auto f = static_cast<std::size_t>(split.first), s = static_cast<std::size_t>(split.second);
        const std::u16string first(digits.substr(0, f));
        const std::u16string second(digits.substr(f, s));
        const std::u16string result(digits.substr(f + s));
        if (HasLeadingZero(first) || HasLeadingZero(second) || HasLeadingZero(result)) continue;
        // Factors of at most six digits: the product is exact and cannot fail.
        if (evaluator.EvaluateToText(first + u"*" + second) == result) {
            return first + u"×" + second + u" = " + result;
        }
    }
    return {};
}

MissionGame::MissionGame()
{
    grid_.fill(kNoSquare);
    parkedLowest_.fill(kNoSquare);
    LoadBoard(HintBoard{});
}

void MissionGame::NewGame()
{
    selectedDigits_.clear();
    animation_ = MissionAnimation{};
    selection_.clear();
    eliminated_.clear();
    hintSquares_.clear();
    fallingList_.clear();
    scoreToCredit_ = 0;
    missionIndex_ = 0;
    healthPoints_ = kStartHealthPoints;
    messageText_ = mission_text::kStart;
    hpChangeText_.clear();
    greensCreated_ = greensEliminated_ = 0;
    removedInColumn_.fill(0);
    parkedLowest_.fill(kNoSquare);
    for (std::u16string& line : equationLines_) line.clear();

    for (int c = 0; c < kMissionColumns; ++c) {
        for (int a = 0; a < kMissionRows; ++a) {
            // Clearing row a as well as filling row a + kTopRow also empties the cells above the
            // board where Refill parks squares.
            Grid(c, a) = kNoSquare;
            const int index = c + kMissionColumns * a;
            Grid(c, a + kTopRow) = index;
            MissionSquare& s = Sq(index);
            s.col = c;
            s.row = a + kTopRow;
            s.xOffset = 0;
            s.yOffset = kSquarePixels * a;
            s.state = kSquareNormal;
            // Values are 1..9, and one square in kNewGameZeroChance becomes 0.
            s.value = Rand() % 9 + 1;
            if (Rand() % kNewGameZeroChance == 0) s.value = 0;
        }
    }
    SetUpMission();
}

const MissionSpec& MissionGame::Mission() const
{
    // After the last mission missionIndex_ holds kWonMissionIndex; the min keeps the lookup on the
    // last spec.
    return kMissions[static_cast<std::size_t>(std::min(missionIndex_, kMissionCount - 1))];
}

void MissionGame::SetUpMission()
{
    const MissionSpec& spec = Mission();
    greensCreated_ = greensEliminated_ = 0;
    if (spec.greenDigit < 0) {
        // A mission without a green digit marks the first seedGreens squares by index, then random
        // swaps scatter them. Swapping only moves the flags around, so exactly seedGreens stay
        // green.
        for (int i = 0; i < kBoardSquares; ++i) Sq(i).green = i < spec.seedGreens;
        for (int k = 0; k < kSwapDraws; ++k) {
            const int a = Rand() % kBoardSquares;
            const int b = Rand() % kBoardSquares;
            std::swap(Sq(a).green, Sq(b).green);
        }
        greensCreated_ = spec.seedGreens;
    } else {
        for (MissionSquare& s : squares_) {
            // A digit mission marks squares showing its digit in index order, stopping once goal
            // greens exist.
            s.green = greensCreated_ < spec.goal && s.value == spec.greenDigit;
            if (s.green) ++greensCreated_;
        }
    }
}

void MissionGame::JumpToMission(int missionIndex)
{
    // The green squares are set up on the board as it stands, without dealing a new one.
    missionIndex_ = std::clamp(missionIndex, 0, kMissionCount - 1);
    animation_.completeFrames = 0;
    SetUpMission();
}

void MissionGame::LoadBoard(const HintBoard& board)
{
    // Every square's state is reset below, so the selection has to go as well.
    selection_.clear();
    selectedDigits_.clear();
    equationLines_[0].clear();
    grid_.fill(kNoSquare);
    for (int p = 0; p < kBoardSquares; ++p) {
        const int c = ColumnOfPosition(p), r = RowOfPosition(p);
        // Each square's index is derived from its position; the board's own squareIndex entries
        // are not read.
        const int index = c + kMissionColumns * (r - kTopRow);
        MissionSquare& s = Sq(index);
        s = MissionSquare{};
        s.col = c;
        s.row = r;
        s.yOffset = RestingOffset(r);
        s.value = board.value[static_cast<std::size_t>(p)];
        s.green = board.green[static_cast<std::size_t>(p)];
        Grid(c, r) = index;
    }
}

HintBoard MissionGame::Board() const
{
    HintBoard board;
    for (int p = 0; p < kBoardSquares; ++p) {
        const int index = SquareAt(ColumnOfPosition(p), RowOfPosition(p));
        const auto at = static_cast<std::size_t>(p);
        // Records which square stands at each position, so positions taken from the snapshot map
        // back to squares.
        board.squareIndex[at] = static_cast<std::int8_t>(index);
        board.value[at] = static_cast<std::int8_t>(Square(index).value);
        board.green[at] = Square(index).green;
    }
    return board;
}

// --- Selecting and submitting ------------------------------------------------

void MissionGame::AppendSelection(int square)
{
    MissionSquare& s = Sq(square);
    // Digits are appended in click order, so selectedDigits_ stays parallel to selection_.
    selectedDigits_ += static_cast<char16_t>(u'0' + s.value);
    s.state = kSquareSelected;
    selection_.push_back(square);
}

void MissionGame::ClearSelection()
{
    for (int square : selection_) Sq(square).state = kSquareNormal;
    selection_.clear();
    selectedDigits_.clear();
    equationLines_[0].clear();
}

SelectOutcome MissionGame::SelectSquare(int col, int row)
{
    if (IsOver()) return SelectOutcome::Ignored;
    if (col < 0 || col >= kMissionColumns || row < kTopRow || row > kBottomRow) return SelectOutcome::Ignored;
    const int square = SquareAt(col, row);
    // Refused covers an empty cell, an already selected square and a full selection; only a full
    // selection with a normal square sets the "too many" message.
    const bool normal = square != kNoSquare && Square(square).state == kSquareNormal;
    const bool full = SelectionCount() >= kMaxSelection;
    if (normal && full) messageText_ = mission_text::kTooMany;
    if (!normal || full) return SelectOutcome::Refused;

    AppendSelection(square);
    const std::u16string equation = RecognizeEquation();
    const bool connected = IsConnected();
    // A selection whose digits form an equation but whose squares are not connected gets the "not
    // adjacent" message instead.
    if (!equation.empty() && connected) {
        equationLines_[0] = equation;
        messageText_ = mission_text::kBingo;
        return SelectOutcome::EquationReady;
    }
    equationLines_[0].clear();
    if (!equation.empty()) {
        messageText_ = mission_text::kNotAdjacent;
    } else {
        messageText_ = SelectionCount() < 3 ? mission_text::kKeepSelecting : mission_text::kNoEquation;
    }
    return SelectOutcome::Selected;
}

std::u16string MissionGame::RecognizeEquation() const
{
    return EquationOfDigits(evaluator_, selectedDigits_);
}

bool MissionGame::IsConnected() const
{
    // Searches depth-first over all eight neighbours, diagonals included, through selected squares
    // only. The selection is connected when the search reaches as many squares as are selected.
    if (selection_.empty()) return true;
    std::array<bool, kBoardSquares> reached{};
    std::vector<int> stack{selection_.front()};
    reached[static_cast<std::size_t>(selection_.front())] = true;
    int count = 1;
    while (!stack.empty()) {
        const MissionSquare& s = Square(stack.back());
        stack.pop_back();
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                const int c = s.col + dc, r = s.row + dr;
                if ((dc == 0 && dr == 0) || c < 0 || c >= kMissionColumns || r < kTopRow || r > kBottomRow)
                    continue;
                const int next = SquareAt(c, r);
                if (next == kNoSquare || Square(next).state != kSquareSelected) continue;
                if (reached[static_cast<std::size_t>(next)]) continue;
                reached[static_cast<std::size_t>(next)] = true;
                ++count;
                stack.push_back(next);
            }
        }
    }
    return count == SelectionCount();
}

SubmitOutcome MissionGame::Submit()
{
    if (IsOver()) return SubmitOutcome::Ignored;
    const int n = SelectionCount();
    // equationLines_[0] is filled when a selection is recognized, so it stands for an accepted
    // equation here.
    if (n >= 3 && !equationLines_[0].empty()) {
        int greens = 0;
        for (int square : selection_) greens += Square(square).green ? 1 : 0;
        // The score is only recorded here; CreditOnePoint and FinishElimination add it to health
        // later.
        scoreToCredit_ = EquationScore(n, greens);
        hpChangeText_ = u"+" + Decimal(scoreToCredit_);
        messageText_ = mission_text::kElimination;
        // The selection stays in place so the eliminated squares can fade.
        eliminated_ = selection_;
        return SubmitOutcome::Elimination;
    }
    if (n == 0) return SubmitOutcome::Nothing;
    // A failed submission of 4 squares costs 16 health points.
    healthPoints_ -= n * n;
    hpChangeText_ = Decimal(-n * n);
    messageText_ = mission_text::kFailure;
    ClearSelection();
    if (healthPoints_ > 0) return SubmitOutcome::Failure;
    messageText_ = mission_text::kGameOver;
    return SubmitOutcome::GameOver;
}

// --- Elimination ----------------------------------------------------------------

void MissionGame::FadeStep(int k)
{
    MissionSquare& s = Sq(eliminated_[static_cast<std::size_t>(k)]);
    // The first step for a square counts it if green and drops the leading selected digit, so the
    // equation text shrinks as squares fade.
    if (s.state < kFirstFadeStep) {
        if (s.green) ++greensEliminated_;
        if (!selectedDigits_.empty()) selectedDigits_.erase(0, 1);
        s.state = kFirstFadeStep;
    } else if (s.state < kLastFadeStep) {
        ++s.state;
    } else {
        s.state = kFadeFramesEnd;
    }
}

void MissionGame::CreditOnePoint()
{
    // One point per call lets the health display count up during the animation; FinishElimination
    // adds whatever is left.
    if (scoreToCredit_ <= 0) return;
    ++healthPoints_;
    --scoreToCredit_;
}

std::vector<int> MissionGame::LandingWatchList() const
{
    std::vector<int> watched;
    for (int square : eliminated_) {
        const MissionSquare& s = Square(square);
        // Squares directly above eliminated ones are the ones that will fall; a top-row square has
        // nothing above it on the board.
        if (s.row <= kTopRow) continue;
        const int above = SquareAt(s.col, s.row - 1);
        if (above != kNoSquare && Square(above).state == kSquareNormal) watched.push_back(above);
    }
    return watched;
}

std::array<bool, kMissionColumns> MissionGame::TopRowColumns() const
{
    std::array<bool, kMissionColumns> columns{};
    for (int square : eliminated_) {
        if (Square(square).row == kTopRow) columns[static_cast<std::size_t>(Square(square).col)] = true;
    }
    return columns;
}

int MissionGame::NewSquareValueAndGreen(MissionSquare& s)
{
    const MissionSpec& spec = Mission();
    const bool digitMission = spec.greenDigit >= 0;
    s.value = Rand() % 9 + 1;
    if (Rand() % kRefillZeroChance == 0) s.value = 0;
    if (digitMission && spec.chance > 0 && Rand() % spec.chance == 0) s.value = spec.greenDigit;
    s.green = false;
    if (greensCreated_ < spec.goal && spec.seedGreens < spec.goal) {
        if (digitMission) {
            s.green = s.value == spec.greenDigit;
        } else if (spec.chance > 0) {
            s.green = Rand() % spec.chance == 0;
        }
        if (s.green) ++greensCreated_;
    }
    return s.value;
}

void MissionGame::Refill()
{
    parkedLowest_.fill(kNoSquare);
    // Each eliminated square is parked above its column with a new value: the first one in a
    // column goes to row kTopRow-1, the second to kTopRow-2, and so on. Its negative yOffset
    // starts it above the board, and parkedLowest_ keeps the first square parked in each column.
    for (auto it = eliminated_.rbegin(); it != eliminated_.rend(); ++it) {
        MissionSquare& s = Sq(*it);
        s.state = kSquareFalling;
        NewSquareValueAndGreen(s);
        Grid(s.col, s.row) = kNoSquare;
        const int removed = ++removedInColumn_[static_cast<std::size_t>(s.col)];
        s.row = kTopRow - removed;
        s.yOffset = RestingOffset(s.row);
        Grid(s.col, s.row) = *it;
        if (removed == 1) parkedLowest_[static_cast<std::size_t>(s.col)] = *it;
    }
    ApplyGravity();
}

// In each column that lost squares, this repeatedly moves the lowest square that has a gap below
// it into the lowest empty cell that stands on a square or on the bottom. Only row is updated, so
// FallFrame animates from the old yOffset. Moving a square into the top row ends the work on that
// column.
void MissionGame::ApplyGravity()
{
    fallingList_.clear();
    for (int c = 0; c < kMissionColumns; ++c) {
        if (removedInColumn_[static_cast<std::size_t>(c)] == 0) continue;
        while (true) {
            int from = -1;
            for (int r = kBottomRow - 1; r >= 2 && from < 0; --r) {
                if (SquareAt(c, r) != kNoSquare && SquareAt(c, r + 1) == kNoSquare) from = r;
            }
            int to = -1;
            for (int r = kBottomRow; r >= kTopRow && to < 0; --r) {
                if (SquareAt(c, r) == kNoSquare && (r == kBottomRow || SquareAt(c, r + 1) != kNoSquare))
                    to = r;
            }
            if (from < 0 || to < 0) break;
            const int square = SquareAt(c, from);
            Grid(c, to) = square;
            Grid(c, from) = kNoSquare;
            MissionSquare& s = Sq(square);
            s.row += to - from;
            s.state = kSquareFalling;
            fallingList_.push_back(square);
            if (to == kTopRow) break;
        }
    }
    // Speeds and accelerations are indexed in parallel with fallingList_ and start at 1 and 0.
    fallSpeed_.assign(fallingList_.size(), 1);
    fallAcceleration_.assign(fallingList_.size(), 0);
}

bool MissionGame::FallFrame()
{
    bool moved = false;
    for (std::size_t i = fallingList_.size(); i-- > 0;) {
        MissionSquare& s = Sq(fallingList_[i]);
        if (s.state != kSquareFalling) continue;
        // A square never moves into the square below it, whose current offset limits it; the
        // bottom row is limited by the board height.
        int limit = kBoardHeight;
        if (s.row < kBottomRow) {
            const int below = SquareAt(s.col, s.row + 1);
            if (below != kNoSquare) limit = Square(below).yOffset;
        }
        const int rest = RestingOffset(s.row);
        if (s.yOffset + kSquarePixels >= limit || s.yOffset >= rest) continue;
        moved = true;
        s.yOffset += fallSpeed_[i];
        // Speed grows by one on each of the first kAccelerationFrames moves, then drops by one on
        // each move within kBrakingDistance px of the resting place.
        if (fallAcceleration_[i] < kAccelerationFrames) {
            ++fallAcceleration_[i];
            ++fallSpeed_[i];
        } else if (rest - s.yOffset <= kBrakingDistance) {
            --fallSpeed_[i];
        }
        // The speed profile lands a square exactly on its place; these keep
        // any other fall from overshooting or stalling short of it.
        if (s.yOffset >= rest) {
            s.yOffset = rest;
        } else if (fallSpeed_[i] < 1) {
            fallSpeed_[i] = 1;
        }
    }
    // False once no falling square moved, which ends the caller's loop.
    return moved;
}

void MissionGame::ScrollEquationLines()
{
    for (int k = kEquationLineCount - 1; k >= 1; --k) {
        equationLines_[static_cast<std::size_t>(k)] = equationLines_[static_cast<std::size_t>(k - 1)];
    }
    equationLines_[0].clear();
}

bool MissionGame::FinishElimination()
{
    for (int square : fallingList_) Sq(square).state = kSquareNormal;
    for (int square : eliminated_) Sq(square).state = kSquareNormal;
    // Snaps every square to its resting place, whatever the animation left behind.
    for (MissionSquare& s : squares_) s.yOffset = RestingOffset(s.row);
    selection_.clear();
    selectedDigits_.clear();
    removedInColumn_.fill(0);
    healthPoints_ += scoreToCredit_;
    scoreToCredit_ = 0;
    eliminated_.clear();
    // True once enough green squares have been eliminated for the current mission's goal.
    return greensEliminated_ >= Mission().goal;
}

void MissionGame::EliminateAtOnce()
{
    for (int k = 0; k < static_cast<int>(eliminated_.size()); ++k) {
        // A square needs kLastFadeStep - kFirstFadeStep + 2 calls: one to enter the fade, one per
        // further step, and one to reach kFadeFramesEnd. This loop makes exactly that many.
        for (int frame = kFirstFadeStep; frame <= kLastFadeStep + 1; ++frame) {
            FadeStep(k);
            CreditOnePoint();
        }
    }
    Refill();
    while (FallFrame()) CreditOnePoint();
    ScrollEquationLines();
    if (FinishElimination()) CompleteMission();
}

// --- Mission complete -------------------------------------------------------

void MissionGame::StartShake()
{
    for (MissionSquare& s : squares_) {
        // Here xOffset is the full pixel x of the column, and the shake and return steps work from
        // it.
        s.xOffset = s.col * kSquarePixels;
        s.yOffset = RestingOffset(s.row);
    }
}

void MissionGame::ShakeFrame()
{
    for (MissionSquare& s : squares_) {
        // d lies in -kShakeReach..kShakeReach, and each square moves along one axis per frame.
        const int d = kShakeReach - Rand() % (2 * kShakeReach + 1);
        if (Rand() % 2 == 0) {
            s.yOffset += d;
        } else {
            s.xOffset += d;
        }
    }
    ++animation_.completeFrames;
}

bool MissionGame::ReturnHomeStep()
{
    bool home = true;
    for (MissionSquare& s : squares_) {
        s.xOffset = StepTowards(s.xOffset, s.col * kSquarePixels);
        s.yOffset = StepTowards(s.yOffset, RestingOffset(s.row));
        // True only when every square is back at its column x and resting y.
        home = home && s.xOffset == s.col * kSquarePixels && s.yOffset == RestingOffset(s.row);
    }
    return home;
}

void MissionGame::CompleteMission()
{
    // The next mission's greens are set up on the current board; after the last mission the index
    // becomes kWonMissionIndex.
    if (missionIndex_ < kMissionCount - 1) {
        ++missionIndex_;
        animation_.completeFrames = 0;
        SetUpMission();
    } else {
        missionIndex_ = kWonMissionIndex;
        // The won board stays under its caption, which shows while this is above 0.
        animation_.completeFrames = std::max(animation_.completeFrames, 1);
    }
}

// --- Hint ---------------------------------------------------------------------

HintResult MissionGame::FindHint() const
{
    return quizorb::FindHint(Board());
}

HintOutcome MissionGame::UseHint()
{
    if (missionIndex_ >= kWonMissionIndex) return HintOutcome::Ignored;
    // Refused when health is at or below the cost, so paying for a hint cannot bring health to
    // zero or lower.
    if (healthPoints_ <= kHintCost) {
        messageText_ = mission_text::kHintRefused;
        return HintOutcome::Refused;
    }
    ClearSelection();
    const HintResult hint = FindHint();
    hintSquares_.clear();
    // The hint lists board positions; they are turned into square indices for selection later.
    for (int k = 0; k < hint.bestCount; ++k) {
        const int p = hint.best[static_cast<std::size_t>(k)];
        hintSquares_.push_back(SquareAt(ColumnOfPosition(p), RowOfPosition(p)));
    }
    healthPoints_ -= kHintCost;
    hpChangeText_ = u"-" + Decimal(kHintCost);
    messageText_ = mission_text::kHintUsed;
    return HintOutcome::Granted;
}

std::vector<int> MissionGame::HintSquares() const
{
    return hintSquares_;
}

void MissionGame::SelectHintSquare(int square)
{
    // Skips squares that are not in the normal state and stops once the selection is full.
    if (Square(square).state == kSquareNormal && SelectionCount() < kMaxSelection) AppendSelection(square);
}

void MissionGame::FinishHint()
{
    // Recognizes the equation from the digits selected so far.
    equationLines_[0] = RecognizeEquation();
}

HintOutcome MissionGame::UseHintAtOnce()
{
    const HintOutcome outcome = UseHint();
    if (outcome != HintOutcome::Granted) return outcome;
    // Selects the hinted squares in the hint's order, so the digit string follows that order.
    for (int square : hintSquares_) SelectHintSquare(square);
    FinishHint();
    return outcome;
}

}  // namespace quizorb
