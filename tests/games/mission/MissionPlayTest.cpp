#include <gtest/gtest.h>

#include "MissionRules.h"
#include "MissionTestSupport.h"
#include "platform/Random.h"

namespace quizorb::testing {
namespace {

// Everything that must hold whenever the game is at rest.
void ExpectConsistent(const MissionGame& game)
{
    ASSERT_EQ(BrokenMissionRule(game), "");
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
