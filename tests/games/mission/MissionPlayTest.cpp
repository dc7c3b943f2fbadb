#include <gtest/gtest.h>

#include <set>

#include "MissionTestSupport.h"
#include "platform/Random.h"

namespace quizorb::testing {
namespace {

// Everything that must hold whenever the game is at rest.
void ExpectConsistent(const MissionGame& game)
{
    std::set<int> onBoard;
    for (int c = 0; c < kMissionColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) {
            const int s = game.SquareAt(c, r);
            if (r < kTopRow) {
                ASSERT_EQ(s, kNoSquare) << c << "," << r;
                continue;
            }
            ASSERT_GE(s, 0);
            ASSERT_LT(s, kBoardSquares);
            ASSERT_TRUE(onBoard.insert(s).second) << "square " << s << " twice";
            const MissionSquare& square = game.Square(s);
            ASSERT_EQ(square.col, c);
            ASSERT_EQ(square.row, r);
            ASSERT_EQ(square.yOffset, (r - kTopRow) * kSquarePixels);
            ASSERT_GE(square.value, 0);
            ASSERT_LE(square.value, 9);
        }
    }
    std::set<int> selected(game.Selection().begin(), game.Selection().end());
    ASSERT_EQ(selected.size(), game.Selection().size());
    ASSERT_LE(game.SelectionCount(), kMaxSelection);
    std::u16string digits;
    for (int s : game.Selection()) digits += static_cast<char16_t>(u'0' + game.Square(s).value);
    ASSERT_EQ(game.SelectedDigits(), digits);
    for (int s = 0; s < kBoardSquares; ++s) {
        ASSERT_EQ(game.Square(s).state, selected.count(s) != 0 ? kSquareSelected : kSquareNormal);
    }
    int greens = 0;
    for (const MissionSquare& s : game.Squares()) greens += s.green ? 1 : 0;
    if (game.MissionIndex() < kWonMissionIndex) {
        ASSERT_LE(game.GreensEliminated(), game.Mission().goal);
        ASSERT_LE(game.GreensCreated(), game.Mission().goal);
        ASSERT_LE(greens, game.GreensCreated() - game.GreensEliminated());
    }
    const bool ready = !game.EquationLine(0).empty();
    if (ready) {
        ASSERT_EQ(game.EquationLine(0), game.RecognizeEquation());
    }
}

TEST(MissionPlay, ASeededGamePlayedWithHintsCompletesItsFirstMissions)
{
    SeedRandom(7);
    MissionGame game;
    game.NewGame();
    // On this board the hint's equation takes in the green squares of
    // missions 1 and 2 (one, then three) while the health points last.
    int rounds = 0;
    while (game.MissionIndex() < 2 && rounds++ < 5) {
        ASSERT_EQ(game.UseHintAtOnce(), HintOutcome::Granted) << "round " << rounds;
        ASSERT_EQ(game.Submit(), SubmitOutcome::Elimination) << "round " << rounds;
        game.EliminateAtOnce();
        ExpectConsistent(game);
    }
    EXPECT_EQ(game.MissionIndex(), 2);
    EXPECT_EQ(game.GreensEliminated(), 0);
    EXPECT_GT(game.HealthPoints(), 0);
}

// Random clicks, submissions and hints on seeded games, with the state
// checked after every step; lost and won games start again.
TEST(MissionPlay, RandomPlayKeepsTheBoardFullAndConsistent)
{
    constexpr int kGames = 2000;
    constexpr int kSteps = 40;
    for (int g = 0; g < kGames; ++g) {
        SCOPED_TRACE(g);
        SeedRandom(static_cast<std::uint32_t>(g));
        MissionGame game;
        game.NewGame();
        game.JumpToMission(g % kMissionCount);
        for (int step = 0; step < kSteps; ++step) {
            const int action = Rand() % 16;
            int expectedHealth = game.HealthPoints();
            if (action < 12) {
                game.SelectSquare(Rand() % 12 - 1, Rand() % 12 + 9);  // a few clicks miss the board
            } else if (action < 15) {
                const SubmitOutcome outcome = game.Submit();
                if (outcome == SubmitOutcome::Elimination) {
                    expectedHealth += game.ScoreToCredit();
                    game.EliminateAtOnce();
                }
                if (outcome == SubmitOutcome::Failure || outcome == SubmitOutcome::GameOver) {
                    expectedHealth = game.HealthPoints();
                }
                ASSERT_EQ(game.HealthPoints(), expectedHealth);
            } else {
                if (game.UseHintAtOnce() == HintOutcome::Granted) expectedHealth -= kHintCost;
                ASSERT_EQ(game.HealthPoints(), expectedHealth);
            }
            ASSERT_NO_FATAL_FAILURE(ExpectConsistent(game));
            if (game.IsOver()) game.NewGame();
        }
    }
}

}  // namespace
}  // namespace quizorb::testing
