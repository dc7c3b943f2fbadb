#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "expr/ExprEvaluator.h"
#include "games/mission/MissionHint.h"
#include "games/mission/MissionSpec.h"

namespace quizorb {

// Square states.
inline constexpr int kSquareEliminated = 0;  // not drawn
inline constexpr int kSquareNormal = 1;
inline constexpr int kSquareSelected = 2;
inline constexpr int kSquareFalling = 3;
inline constexpr int kFirstFadeStep = 4;  // 4..8: the five steps of the elimination fade
inline constexpr int kLastFadeStep = 8;

inline constexpr int kSquarePixels = 60;  // a square's size on the screen
inline constexpr int kGridRows = 20;      // rows 0..9 hold new squares waiting above the board
inline constexpr int kNoSquare = -1;
inline constexpr int kEquationLineCount = 9;
inline constexpr int kStartHealthPoints = 200;
inline constexpr int kHintCost = 100;
inline constexpr int kWonMissionIndex = kMissionCount;  // missionIndex after the last mission

struct MissionSquare {
    int col = 0;
    int row = kTopRow;
    int xOffset = 0;  // used only while a completed mission shakes the board
    int yOffset = 0;  // pixels below the board's top edge; (row - 10) * 60 at rest
    int value = 0;
    int state = kSquareNormal;
    bool green = false;
};

// Counters of the screen's animations, kept with the game they show.
struct MissionAnimation {
    int completeFrames = 0;  // frames of the mission-complete shake; > 0 shows its caption
    int lineScroll = 0;      // scroll step of the equation lines, 0..15
    int hpTextRise = 0;      // rise of the health-point change text
    int gameOverDrop = 0;    // drop of "GAME OVER", 0..30
};

enum class SelectOutcome {
    Ignored,        // the game is over or won
    Refused,        // not a normal square, or eight squares are selected
    Selected,       // added to the selection
    EquationReady,  // added, and the selection is a connected equation
};

enum class SubmitOutcome {
    Ignored,      // the game is over or won
    Nothing,      // nothing selected
    Failure,      // health points lost, the selection cleared
    GameOver,     // a failure that used up the health points
    Elimination,  // the equation goes: run the elimination steps
};

enum class HintOutcome {
    Ignored,  // the game is won
    Refused,  // 100 health points or fewer
    Granted,  // the search ran and 100 points are spent: select HintSquares()
};

// The multiplication equation that selected digits spell in click order,
// such as u"12×3 = 36" for u"12336", or empty. Selections of 3 to 8 digits
// are read; anything else gives empty.
std::u16string EquationOfDigits(const ExprEvaluator& evaluator, std::u16string_view digits);

// The model of the mission game: a 10 x 10 board of digit squares, the
// player's selection read as a multiplication equation, elimination with
// refill and gravity, twenty missions of green squares, health points and
// the hint.
//
// The model never draws, plays or waits. Each operation returns an outcome
// for the screen to react to; an elimination and a hint are split into the
// steps that the screen animates between. Random draws come from the
// process generator (quizorb::Rand).
class MissionGame {
public:
    MissionGame();

    // A fresh board and mission 1.
    void NewGame();
    // Green flags and counters for the mission of MissionIndex().
    void SetUpMission();
    // Goes straight to mission index 0..19 and sets it up; the board keeps
    // its digits. For replays and tests.
    void JumpToMission(int missionIndex);
    // The board of `board` (values, green flags; square index = position),
    // every square normal and at rest, nothing selected. Mission, health
    // points and counters stay. For replays and tests.
    void LoadBoard(const HintBoard& board);
    // True while the game is neither lost nor won: restarting asks first.
    bool RestartNeedsConfirmation() const { return healthPoints_ > 0 && missionIndex_ < kWonMissionIndex; }
    bool IsOver() const { return healthPoints_ <= 0 || missionIndex_ >= kWonMissionIndex; }

    // --- Selecting and submitting -------------------------------------------

    // A left click on the square at col 0..9, row 10..19.
    SelectOutcome SelectSquare(int col, int row);
    // The equation the selected digits spell, such as u"12×3 = 36", or empty.
    std::u16string RecognizeEquation() const;
    // True when the selected squares form one 8-connected group.
    bool IsConnected() const;
    // Submit button or right click. On Elimination the score is worked out
    // and the selection stays; the screen then runs the elimination steps.
    SubmitOutcome Submit();

    // --- Elimination steps, after Submit() returned Elimination -------------

    // The squares being eliminated, in click order.
    const std::vector<int>& EliminatedSquares() const { return eliminated_; }
    // One frame of the fade of eliminated square k (0-based in click order):
    // the first frame counts its green flag and drops its digit from the
    // selected digits; the state goes 4, 5, 6, 7, 8 and then 0.
    void FadeStep(int k);
    // Credits one health point of the elimination's score while any remains.
    void CreditOnePoint();
    // Squares whose landing makes a sound: for each eliminated square below
    // the top row, the normal square directly above it. Call before Refill().
    std::vector<int> LandingWatchList() const;
    // Columns in which a top-row square is eliminated: their lowest new
    // square, ParkedLowest(col) after Refill(), is watched as well.
    std::array<bool, kMissionColumns> TopRowColumns() const;
    // New values and green flags for the eliminated squares, parked above
    // their columns (the last clicked lowest), then gravity.
    void Refill();
    // The new square parked directly above column col (row 9) by the last
    // Refill(), or kNoSquare.
    int ParkedLowest(int col) const { return parkedLowest_[static_cast<std::size_t>(col)]; }
    // One frame of the fall: moves the falling squares by their speeds.
    // Returns false once nothing moves (the fall is over).
    bool FallFrame();
    // Lines 8..1 of the equation list receive lines 7..0; line 0 empties.
    void ScrollEquationLines();
    // Falling and eliminated squares become normal, the selection empties,
    // the rest of the score is credited. Returns true when the mission is
    // complete.
    bool FinishElimination();
    // Every step of an elimination at once, the mission completed when it
    // is. For replays and tests.
    void EliminateAtOnce();

    // --- Mission complete ---------------------------------------------------

    // Puts every square's offsets at its place, ready to shake.
    void StartShake();
    // One frame of the shake: every square moves up to 5 px along one axis.
    void ShakeFrame();
    // Moves every square's offsets 1 px towards its place. Returns true when
    // every square is home.
    bool ReturnHomeStep();
    // The next mission, or the won state after the twentieth.
    void CompleteMission();

    // --- Hint ---------------------------------------------------------------

    // The hint button. When granted, the selection is cleared, the search
    // has run and 100 health points are spent; the screen then selects
    // HintSquares() one by one with SelectHintSquare() and ends with
    // FinishHint().
    HintOutcome UseHint();
    // The squares of the hint, in order (empty when the search found none).
    std::vector<int> HintSquares() const;
    void SelectHintSquare(int square);
    void FinishHint();
    // UseHint() and, when granted, the whole selection at once.
    HintOutcome UseHintAtOnce();
    // The search on the board as it is now (selection ignored).
    HintResult FindHint() const;
    // The board by position, as the hint search reads it.
    HintBoard Board() const;

    // --- State --------------------------------------------------------------

    const std::array<MissionSquare, kBoardSquares>& Squares() const { return squares_; }
    const MissionSquare& Square(int index) const { return squares_[static_cast<std::size_t>(index)]; }
    // Index of the square at col 0..9, row 0..19, or kNoSquare.
    int SquareAt(int col, int row) const { return grid_[static_cast<std::size_t>(col * kGridRows + row)]; }
    const std::vector<int>& Selection() const { return selection_; }
    int SelectionCount() const { return static_cast<int>(selection_.size()); }
    const std::u16string& SelectedDigits() const { return selectedDigits_; }
    const std::u16string& EquationLine(int k) const { return equationLines_[static_cast<std::size_t>(k)]; }
    const std::u16string& HpChangeText() const { return hpChangeText_; }
    void ClearHpChangeText() { hpChangeText_.clear(); }
    const std::u16string& MessageText() const { return messageText_; }
    int MissionIndex() const { return missionIndex_; }
    // The mission being played; the last one in the won state.
    const MissionSpec& Mission() const;
    int GreensCreated() const { return greensCreated_; }
    int GreensEliminated() const { return greensEliminated_; }
    int HealthPoints() const { return healthPoints_; }
    void SetHealthPoints(int points) { healthPoints_ = points; }
    const std::vector<int>& FallingList() const { return fallingList_; }
    // Score still to credit during the running elimination.
    int ScoreToCredit() const { return scoreToCredit_; }
    MissionAnimation& Animation() { return animation_; }
    const MissionAnimation& Animation() const { return animation_; }

private:
    MissionSquare& Sq(int index) { return squares_[static_cast<std::size_t>(index)]; }
    int& Grid(int col, int row) { return grid_[static_cast<std::size_t>(col * kGridRows + row)]; }
    void AppendSelection(int square);
    void ClearSelection();
    int NewSquareValueAndGreen(MissionSquare& square);
    void ApplyGravity();

    ExprEvaluator evaluator_;
    std::array<MissionSquare, kBoardSquares> squares_{};
    std::array<int, kMissionColumns * kGridRows> grid_{};
    std::vector<int> selection_;
    std::u16string selectedDigits_;
    std::array<std::u16string, kEquationLineCount> equationLines_;
    std::u16string hpChangeText_;
    std::u16string messageText_;
    std::array<int, kMissionColumns> removedInColumn_{};
    std::vector<int> fallingList_;
    std::vector<int> fallSpeed_;         // per entry of fallingList_
    std::vector<int> fallAcceleration_;  // per entry of fallingList_
    std::array<int, kMissionColumns> parkedLowest_{};
    std::vector<int> eliminated_;
    std::vector<int> hintSquares_;
    int scoreToCredit_ = 0;
    int missionIndex_ = 0;
    int greensCreated_ = 0;
    int greensEliminated_ = 0;
    int healthPoints_ = kStartHealthPoints;
    MissionAnimation animation_;
};

}  // namespace quizorb
