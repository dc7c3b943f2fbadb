/*
 * Exercises MissionGame through its public calls: reading a product equation from clicked digits,
 * the rules for selecting and submitting, the health cost and score of a submission, and the
 * elimination that refills columns and animates falling squares. Most tests build a fixed board
 * with GameOn and the support helpers, click squares with SelectSquare and then call Submit.
 * Elimination tests seed the generator first so that refills repeat from run to run. Missions are
 * reached with JumpToMission and CompleteMission rather than by playing up to them.
 */
#include <gtest/gtest.h>

#include <set>

#include "MissionTestSupport.h"
#include "games/mission/MissionTexts.h"
#include "platform/Random.h"

namespace quizorb::testing {
namespace {

// Puts `digits` along row 10 from column 0 and clicks them in that order.
MissionGame GameWithClickedRow(const std::u16string& digits)
{
    std::vector<Put> puts;
    for (std::size_t i = 0; i < digits.size(); ++i)
        puts.push_back({static_cast<int>(i), 10, digits[i] - u'0'});
    // Digit i goes to column i of row 10, so the clicks read the digits left to right and always
    // form one connected row.
    MissionGame game = GameOn(SevensWith(puts));
    for (std::size_t i = 0; i < digits.size(); ++i) game.SelectSquare(static_cast<int>(i), 10);
    return game;
}

// The cases show splits tried with the shortest product first and, within it, the longest first
// factor: "1000" gives 10×0 before 1×00, and "2510" passes 25×1 and 2×51 before reaching 2×5 = 10.
// A number with a leading zero is refused, though a lone 0 counts as a number.
TEST(MissionRecognition, ReadsTheFirstMatchingSplitAndRefusesLeadingZeros)
{
    const struct {
        std::u16string digits;
        std::u16string equation;
    } cases[] = {
        {u"339", u"3×3 = 9"},
        {u"933", u""},
        {u"12336", u"12×3 = 36"},  // third split of five digits, after 123×3 and 1×233
        {u"0236", u""},            // 02 × 3
        {u"3026", u""},            // 3 × 02
        {u"050", u"0×5 = 0"},
        {u"1000", u"10×0 = 0"},
        {u"236", u"2×3 = 6"},
        {u"2510", u"2×5 = 10"},  // after 25 × 1 = 0 and 2 × 51 = 0
        {u"25100", u"251×0 = 0"},
        {u"25125", u"25×1 = 25"},
        {u"1666666", u"1×666 = 666"},
        {u"1212144", u"12×12 = 144"},
        {u"12391107", u"123×9 = 1107"},
        {u"12581000", u"125810×0 = 0"},
        {u"11111111", u""},
        {u"12345678", u""},
    };
    for (const auto& c : cases) {
        // The digits are all ASCII, so copying the char16_t values into a std::string keeps them
        // readable in the trace.
        SCOPED_TRACE(std::string(c.digits.begin(), c.digits.end()));
        const MissionGame game = GameWithClickedRow(c.digits);
        EXPECT_EQ(game.SelectedDigits(), c.digits);
        EXPECT_EQ(game.RecognizeEquation(), c.equation);
        EXPECT_EQ(game.EquationLine(0), c.equation);  // the row is connected
        EXPECT_EQ(game.MessageText(), c.equation.empty() ? mission_text::kNoEquation : mission_text::kBingo);
    }
}

TEST(MissionRecognition, FewerThanThreeDigitsAskForMore)
{
    // Two digits are too few for any split, so each click only asks for more.
    MissionGame game = GameOn(SevensWith({{0, 10, 3}, {1, 10, 3}}));
    EXPECT_EQ(game.SelectSquare(0, 10), SelectOutcome::Selected);
    EXPECT_EQ(game.MessageText(), mission_text::kKeepSelecting);
    EXPECT_EQ(game.SelectSquare(1, 10), SelectOutcome::Selected);
    EXPECT_EQ(game.MessageText(), mission_text::kKeepSelecting);
    EXPECT_EQ(game.RecognizeEquation(), u"");
}

TEST(MissionSelection, OnlyOneEightConnectedGroupMakesAnEquationReady)
{
    // The digits 3, 3 and 9 go to the cells in click order, so every case spells 3×3 = 9 and only
    // connectivity decides readiness.
    const struct {
        const char* name;
        std::vector<Cell> cells;  // clicked in this order, digits 3, 3, 9
        bool ready;
    } cases[] = {
        {"row", {{0, 10}, {1, 10}, {2, 10}}, true},
        {"diagonal line", {{0, 10}, {1, 11}, {2, 12}}, true},
        {"bent, clicked out of order", {{5, 15}, {3, 15}, {4, 16}}, true},
        {"third square apart", {{0, 10}, {1, 11}, {3, 13}}, false},
        {"first square apart", {{0, 19}, {2, 19}, {3, 19}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int digits[] = {3, 3, 9};
        std::vector<Put> puts;
        for (std::size_t i = 0; i < 3; ++i) puts.push_back({c.cells[i].first, c.cells[i].second, digits[i]});
        MissionGame game = GameOn(SevensWith(puts));
        SelectOutcome last = SelectOutcome::Ignored;
        // Only the last click reports EquationReady. In the bent case, (4,16) joins the two
        // squares on row 15 diagonally, so the click order does not affect connectivity.
        for (const auto& [col, row] : c.cells) last = game.SelectSquare(col, row);
        EXPECT_EQ(game.IsConnected(), c.ready);
        EXPECT_EQ(last, c.ready ? SelectOutcome::EquationReady : SelectOutcome::Selected);
        EXPECT_EQ(game.EquationLine(0), c.ready ? u"3×3 = 9" : u"");
        EXPECT_EQ(game.MessageText(), c.ready ? mission_text::kBingo : mission_text::kNotAdjacent);
        // A recognised but scattered selection is a failed submission.
        const int before = game.HealthPoints();
        // On failure, three selected squares cost 3² = 9 health points.
        EXPECT_EQ(game.Submit(), c.ready ? SubmitOutcome::Elimination : SubmitOutcome::Failure);
        if (!c.ready) {
            EXPECT_EQ(game.HealthPoints(), before - 9);
        }
    }
}

TEST(MissionSelection, RefusesSelectedSquaresAndANinthSquare)
{
    MissionGame game = GameOn(UniformBoard(7));
    EXPECT_EQ(game.SelectSquare(0, 10), SelectOutcome::Selected);
    const std::u16string message = game.MessageText();
    EXPECT_EQ(game.SelectSquare(0, 10), SelectOutcome::Refused);  // no unselecting by clicking again
    EXPECT_EQ(game.MessageText(), message);
    for (int col = 1; col < 8; ++col) game.SelectSquare(col, 10);
    ASSERT_EQ(game.SelectionCount(), 8);
    // The ninth square is refused without changing the selection or that square's state.
    EXPECT_EQ(game.SelectSquare(8, 10), SelectOutcome::Refused);
    EXPECT_EQ(game.MessageText(), mission_text::kTooMany);
    EXPECT_EQ(game.SelectionCount(), 8);
    EXPECT_EQ(game.SelectedDigits(), u"77777777");
    EXPECT_EQ(game.Square(game.SquareAt(8, 10)).state, kSquareNormal);
    // Row 9 lies above kTopRow, so the click does nothing at all.
    EXPECT_EQ(game.SelectSquare(3, 9), SelectOutcome::Ignored);  // above the board
}

// Each case costs selected² points: 3 squares cost 9 and 8 cost 64. So 64 health ends at 0 and
// ends the game, while 65 leaves 1. Health may go below zero, as in 3 - 4 = -1.
TEST(MissionSubmit, AFailureCostsTheSquareOfTheSelectionAndZeroEndsTheGame)
{
    const struct {
        int selected;
        int healthBefore;
        int healthAfter;
        SubmitOutcome outcome;
        const char16_t* change;
    } cases[] = {
        {1, 200, 199, SubmitOutcome::Failure, u"-1"},  {3, 200, 191, SubmitOutcome::Failure, u"-9"},
        {8, 200, 136, SubmitOutcome::Failure, u"-64"}, {8, 65, 1, SubmitOutcome::Failure, u"-64"},
        {8, 64, 0, SubmitOutcome::GameOver, u"-64"},   {2, 3, -1, SubmitOutcome::GameOver, u"-4"},
    };
    for (const auto& c : cases) {
        // The trace key is selected * 1000 + health, e.g. 8064 for eight squares at 64 points.
        SCOPED_TRACE(c.selected * 1000 + c.healthBefore);
        MissionGame game = GameOn(UniformBoard(7));
        game.SetHealthPoints(c.healthBefore);
        for (int col = 0; col < c.selected; ++col) game.SelectSquare(col, 12);
        EXPECT_EQ(game.Submit(), c.outcome);
        EXPECT_EQ(game.HealthPoints(), c.healthAfter);
        EXPECT_EQ(game.HpChangeText(), c.change);
        // Every submission, failed or not, clears the selection and returns all squares to normal.
        EXPECT_EQ(game.SelectionCount(), 0);
        EXPECT_EQ(game.SelectedDigits(), u"");
        for (const MissionSquare& s : game.Squares()) EXPECT_EQ(s.state, kSquareNormal);
        // After game over, selecting, submitting and hints are all refused or ignored, and a
        // restart needs no confirmation.
        if (c.outcome == SubmitOutcome::GameOver) {
            EXPECT_EQ(game.MessageText(), mission_text::kGameOver);
            EXPECT_FALSE(game.RestartNeedsConfirmation());
            EXPECT_EQ(game.SelectSquare(0, 10), SelectOutcome::Ignored);
            EXPECT_EQ(game.Submit(), SubmitOutcome::Ignored);
            EXPECT_EQ(game.UseHint(), HintOutcome::Refused);
        } else {
            EXPECT_EQ(game.MessageText(), mission_text::kFailure);
        }
    }
    // Submitting an empty selection returns Nothing and costs no health.
    MissionGame game = GameOn(UniformBoard(7));
    EXPECT_EQ(game.Submit(), SubmitOutcome::Nothing);
    EXPECT_EQ(game.HealthPoints(), kStartHealthPoints);
}

// The values fit n² - 9 without greens and (n - k)² + 10k² with k greens, the same score the hint
// search computes. For example, (5, 1) gives 16 + 10 = 26 and (8, 8) gives 640.
TEST(MissionScore, WorkedExamples)
{
    const struct {
        int n, k, score;
    } cases[] = {{3, 0, 0}, {4, 0, 7}, {8, 0, 55}, {3, 1, 14}, {3, 3, 90}, {5, 1, 26}, {8, 8, 640}};
    for (const auto& c : cases) EXPECT_EQ(EquationScore(c.n, c.k), c.score) << c.n << " " << c.k;
}

// Clicks 2, 3, 6 placed at the given cells and eliminates them.
struct EliminationCase {
    const char* name;
    int mission;  // index 0..19
    std::vector<Put> puts;
    const char16_t* change;
    // This is the mission index expected after the elimination; it differs from mission only when
    // the elimination completes it.
    int missionAfter;
};

// The gains follow the score formula: three plain squares give 3² - 9 = 0, one green of three
// gives (3 - 1)² + 10 = 14, and three greens give 10 × 9 = 90.
TEST(MissionElimination, GainsTheScoreOfTheGreenAndPlainSquares)
{
    const EliminationCase cases[] = {
        {"three plain squares", 0, {{4, 14, 2}, {5, 14, 3}, {6, 14, 6}}, u"+0", 0},
        // Mission 1 asks for one green square: this completes it.
        {"one green of three", 0, {{4, 14, 2}, {5, 14, 3, true}, {6, 14, 6}}, u"+14", 1},
        {"mission 18: every square green", 17, {{4, 14, 2}, {5, 14, 3}, {6, 14, 6}}, u"+90", 17},
    };
    for (const EliminationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding makes the refill after EliminateAtOnce the same on every run.
        SeedRandom(7);
        MissionGame game = GameOn(SevensWith(c.puts));
        if (c.mission > 0) game.JumpToMission(c.mission);
        const int greens = game.GreensEliminated();
        for (const Put& p : c.puts) game.SelectSquare(p.col, p.row);
        ASSERT_EQ(game.EquationLine(0), u"2×3 = 6");
        ASSERT_EQ(game.Submit(), SubmitOutcome::Elimination);
        EXPECT_EQ(game.HpChangeText(), c.change);
        // The gain is read before EliminateAtOnce, which credits it to health.
        const int gain = game.ScoreToCredit();
        game.EliminateAtOnce();
        EXPECT_EQ(game.HealthPoints(), kStartHealthPoints + gain);
        EXPECT_EQ(game.MissionIndex(), c.missionAfter);
        EXPECT_EQ(game.EquationLine(1), u"2×3 = 6");
        EXPECT_EQ(game.EquationLine(0), u"");
        EXPECT_EQ(game.SelectionCount(), 0);
        EXPECT_EQ(game.MessageText(), mission_text::kElimination);
        // This is checked only when the mission stays the same: the plain case must add no greens,
        // and the all-green case must add three.
        if (c.missionAfter == c.mission) {
            EXPECT_EQ(game.GreensEliminated(), greens + (gain > 0 ? 3 : 0));
        }
    }
}

TEST(MissionElimination, GravityKeepsEachColumnInOrderAndStacksNewSquaresInClickOrder)
{
    // Column 3 rows 10..19 hold squares with known indices; 2 and 3 are
    // clicked in column 3 (rows 14, 15) and 6 in column 4 (row 15).
    SeedRandom(11);
    MissionGame game = GameOn(SevensWith({{3, 14, 2}, {3, 15, 3}, {4, 15, 6}}));
    std::vector<int> column3, column4;
    // Records the square indices of both columns before the elimination, top row first.
    for (int r = kTopRow; r <= kBottomRow; ++r) {
        column3.push_back(game.SquareAt(3, r));
        column4.push_back(game.SquareAt(4, r));
    }
    game.SelectSquare(3, 14);
    game.SelectSquare(3, 15);
    game.SelectSquare(4, 15);
    ASSERT_EQ(game.Submit(), SubmitOutcome::Elimination);
    // These are taken before EliminateAtOnce; the same indices come back as the new squares on
    // top, in click order.
    const std::vector<int> eliminated = game.EliminatedSquares();
    game.EliminateAtOnce();

    // Column 3: the two new squares on top, the last clicked lower; the old
    // squares of rows 10..13 moved down two rows, rows 16..19 unchanged.
    const std::vector<int> expected3 = {eliminated[0], eliminated[1], column3[0], column3[1], column3[2],
                                        column3[3],    column3[6],    column3[7], column3[8], column3[9]};
    // Column 4 loses only row 15, so rows 10..14 drop one row under the third eliminated square,
    // and rows 16..19 stay.
    const std::vector<int> expected4 = {eliminated[2], column4[0], column4[1], column4[2], column4[3],
                                        column4[4],    column4[6], column4[7], column4[8], column4[9]};
    for (int r = kTopRow; r <= kBottomRow; ++r) {
        EXPECT_EQ(game.SquareAt(3, r), expected3[static_cast<std::size_t>(r - kTopRow)]) << r;
        EXPECT_EQ(game.SquareAt(4, r), expected4[static_cast<std::size_t>(r - kTopRow)]) << r;
    }
    // Rows above kTopRow hold no square. Each board square must know its own column and row, rest
    // at its home offset and no longer be selected.
    for (int c = 0; c < kMissionColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) {
            const int s = game.SquareAt(c, r);
            if (r < kTopRow) {
                EXPECT_EQ(s, kNoSquare);
                continue;
            }
            EXPECT_EQ(game.Square(s).col, c);
            EXPECT_EQ(game.Square(s).row, r);
            EXPECT_EQ(game.Square(s).yOffset, (r - kTopRow) * kSquarePixels);
            EXPECT_EQ(game.Square(s).state, kSquareNormal);
        }
    }
}

TEST(MissionElimination, FallingSquaresSpeedUpThenLandExactlyOnTheirPlaces)
{
    // One square eliminated at the bottom of column 0: the nine above fall
    // one row and the new square falls from row 9 into row 10.
    SeedRandom(3);
    // Eliminating the bottom row of columns 0 to 2 makes all ten squares of each of these columns
    // fall.
    MissionGame game = GameOn(SevensWith({{0, 19, 2}, {1, 19, 3}, {2, 19, 6}}));
    game.SelectSquare(0, 19);
    game.SelectSquare(1, 19);
    game.SelectSquare(2, 19);
    ASSERT_EQ(game.Submit(), SubmitOutcome::Elimination);
    for (int k = 0; k < 3; ++k) {
        // Six FadeStep frames per eliminated square bring it to kSquareEliminated.
        for (int frame = 0; frame < 6; ++frame) game.FadeStep(k);
        EXPECT_EQ(game.Square(game.EliminatedSquares()[static_cast<std::size_t>(k)]).state,
                  kSquareEliminated);
    }
    game.Refill();
    // Three columns of ten falling squares each make 30.
    EXPECT_EQ(game.FallingList().size(), 30u);
    // The square now at (0,19) came from row 18. Starting at 480 for row 18 means each row is 60
    // pixels, so it lands at (19 - 10) × 60 = 540.
    const int bottom = game.SquareAt(0, 19);
    std::vector<int> path;
    int frames = 0;
    while (game.FallFrame()) {
        ++frames;
        path.push_back(game.Square(bottom).yOffset);
        // Guards against a fall that never ends.
        ASSERT_LT(frames, 200);
    }
    // From 480 to 540: speeds 1, 2, 3, 4, 5, then 6 until 15 px are left,
    // then 5, 4, 3, 2, 1; the top squares follow a frame behind each other.
    const std::vector<int> expected = {481, 483, 486, 490, 495, 501, 507, 513,
                                       519, 525, 530, 534, 537, 539, 540};
    ASSERT_GE(path.size(), expected.size());
    // The slowdown of 5 + 4 + 3 + 2 + 1 covers exactly the last 15 pixels, so the square goes from
    // 525 to exactly 540.
    EXPECT_EQ(std::vector<int>(path.begin(), path.begin() + 15), expected);
    // Every falling square ends exactly on its home offset.
    for (int s : game.FallingList()) {
        EXPECT_EQ(game.Square(s).yOffset, (game.Square(s).row - kTopRow) * kSquarePixels);
    }
    EXPECT_GE(frames, 15);
    EXPECT_FALSE(game.FinishElimination());
}

TEST(MissionMissions, DigitMissionsMakeOnlyThatDigitGreenAndNeverMoreThanTheGoal)
{
    SeedRandom(5);
    MissionGame game;
    game.NewGame();
    game.JumpToMission(4);  // mission 5: green zeros, goal 5
    for (int round = 0; round < 300; ++round) {
        // Eliminate 2, 3, 6 planted at the bottom left, again and again.
        HintBoard board = game.Board();
        PutSquare(board, 0, 19, 2);
        PutSquare(board, 1, 19, 3);
        PutSquare(board, 2, 19, 6);
        game.LoadBoard(board);
        int greens = 0;
        for (const MissionSquare& s : game.Squares()) {
            if (s.green) {
                EXPECT_EQ(s.value, 0);
            }
            greens += s.green ? 1 : 0;
        }
        // Any green square must hold 0, and neither the greens on the board nor those created so
        // far may exceed the goal of 5.
        EXPECT_LE(greens, 5);
        EXPECT_LE(game.GreensCreated(), 5);
        for (int col = 0; col < 3; ++col) game.SelectSquare(col, 19);
        ASSERT_EQ(game.Submit(), SubmitOutcome::Elimination);
        game.EliminateAtOnce();
    }
    // After 300 rounds, the refills must have created exactly the five greens of the goal.
    EXPECT_EQ(game.GreensCreated(), 5);
}

TEST(MissionMissions, TheTwentiethMissionFreezesTheGameUntilANewOne)
{
    MissionGame game = GameOn(SevensWith({{4, 14, 2}, {5, 14, 3}, {6, 14, 6}}));
    // Index 19 is the twentieth mission; completing it sets kWonMissionIndex.
    game.JumpToMission(19);
    game.CompleteMission();
    EXPECT_EQ(game.MissionIndex(), kWonMissionIndex);
    EXPECT_GT(game.Animation().completeFrames, 0);
    EXPECT_FALSE(game.RestartNeedsConfirmation());
    // While the game is won, input is ignored and nothing changes health or the selection.
    EXPECT_EQ(game.SelectSquare(4, 14), SelectOutcome::Ignored);
    EXPECT_EQ(game.Submit(), SubmitOutcome::Ignored);
    EXPECT_EQ(game.UseHint(), HintOutcome::Ignored);
    EXPECT_EQ(game.SelectionCount(), 0);
    EXPECT_EQ(game.HealthPoints(), kStartHealthPoints);
    // Only NewGame resets the mission and the animation and accepts clicks again.
    game.NewGame();
    EXPECT_EQ(game.MissionIndex(), 0);
    EXPECT_EQ(game.Animation().completeFrames, 0);
    EXPECT_EQ(game.SelectSquare(4, 14), SelectOutcome::Selected);
}

TEST(MissionMissions, TheMissionCompleteShakeReturnsEverySquareHome)
{
    SeedRandom(9);
    MissionGame game;
    game.NewGame();
    game.StartShake();
    // Runs 200 frames of shake, then calls ReturnHomeStep until it reports every square home,
    // capped at 2000 passes.
    for (int frame = 0; frame < 200; ++frame) game.ShakeFrame();
    EXPECT_EQ(game.Animation().completeFrames, 200);
    int passes = 0;
    while (!game.ReturnHomeStep()) ASSERT_LT(++passes, 2000);
    for (const MissionSquare& s : game.Squares()) {
        // A square's home is its column, and its row counted from kTopRow, times kSquarePixels.
        EXPECT_EQ(s.xOffset, s.col * kSquarePixels);
        EXPECT_EQ(s.yOffset, (s.row - kTopRow) * kSquarePixels);
    }
}

TEST(MissionNewGame, DealsADigitBoardWithMissionOneGreens)
{
    SeedRandom(1234);
    MissionGame game;
    game.NewGame();
    std::set<int> seen;
    int greens = 0;
    for (int c = 0; c < kMissionColumns; ++c) {
        for (int r = kTopRow; r <= kBottomRow; ++r) {
            const int s = game.SquareAt(c, r);
            // A new board numbers squares row by row from the top: (3, 12) holds square 3 + 10 × 2
            // = 23.
            EXPECT_EQ(s, c + 10 * (r - kTopRow));
            seen.insert(s);
            EXPECT_LE(game.Square(s).value, 9);
            greens += game.Square(s).green ? 1 : 0;
        }
    }
    EXPECT_EQ(seen.size(), 100u);
    // Mission one asks for one green square, and the deal makes exactly one.
    EXPECT_EQ(greens, 1);
    EXPECT_EQ(game.HealthPoints(), 200);
    EXPECT_EQ(game.MessageText(), mission_text::kStart);
    // Unlike after game over or a win, restarting a fresh game asks for confirmation.
    EXPECT_TRUE(game.RestartNeedsConfirmation());
}

}  // namespace
}  // namespace quizorb::testing
