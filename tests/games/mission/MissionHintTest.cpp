/*
 * Drives MissionGame through UseHintAtOnce and checks three things: when a hint is refused or
 * granted, which squares it selects and in what order, and what state it leaves behind. Boards
 * come from SevensWith, a field of sevens that holds no equation, with the listed squares put on
 * top. So the only equations a hint can find are the ones each case places.
 */
#include <gtest/gtest.h>

#include "MissionTestSupport.h"
#include "games/mission/MissionTexts.h"

namespace quizorb::testing {
namespace {

TEST(MissionHint, IsRefusedAtOneHundredPointsAndGrantedAboveThem)
{
    // Health 100 is refused and 101 is granted with 1 point left, so a hint needs strictly more
    // than its 100-point cost. Health 0 is refused as well.
    const struct {
        int health;
        HintOutcome outcome;
        int after;
    } cases[] = {
        {100, HintOutcome::Refused, 100}, {101, HintOutcome::Granted, 1}, {0, HintOutcome::Refused, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        MissionGame game = GameOn(SevensWith({{4, 14, 2}, {5, 14, 3}, {6, 14, 6}}));
        game.SetHealthPoints(c.health);
        game.SelectSquare(0, 10);
        EXPECT_EQ(game.UseHintAtOnce(), c.outcome);
        EXPECT_EQ(game.HealthPoints(), c.after);
        if (c.outcome == HintOutcome::Refused) {
            EXPECT_EQ(game.MessageText(), mission_text::kHintRefused);
            // At zero health the earlier click selected nothing, so the expected count follows the
            // health.
            EXPECT_EQ(game.SelectionCount(), c.health > 0 ? 1 : 0);  // nothing else changes
        } else {
            EXPECT_EQ(game.MessageText(), mission_text::kHintUsed);
            EXPECT_EQ(game.HpChangeText(), u"-100");
            // The square selected before the hint is back to normal, so the hint replaces any
            // selection rather than adding to it.
            EXPECT_EQ(game.Square(game.SquareAt(0, 10)).state, kSquareNormal);  // the old selection went
        }
    }
}

// The selected list gives column and row pairs in the order the hint selects them. This is also
// the order its digits are read in the equation.
struct HintCase {
    const char* name;
    std::vector<Put> puts;
    std::vector<Cell> selected;  // the hint's squares in order
    std::u16string equation;
};

TEST(MissionHint, SelectsTheBestEquationInPatternOrder)
{
    // Each put is column, row, digit and an optional green flag.
    const HintCase cases[] = {
        {"the only equation, clicked 6, 3, 2 order on the board",
         {{6, 14, 2}, {5, 14, 3}, {4, 14, 6}},
         {{6, 14}, {5, 14}, {4, 14}},
         u"2×3 = 6"},
        {"a green square beats an equally long plain equation found first",
         {{1, 12, 2}, {2, 12, 3}, {3, 12, 6}, {1, 17, 2}, {2, 17, 3, true}, {3, 17, 6}},
         {{1, 17}, {2, 17}, {3, 17}},
         u"2×3 = 6"},
        {"one-digit factors only in ascending order: 3 × 4, never 4 × 3",
         {{2, 15, 4}, {3, 15, 3}, {4, 15, 1}, {5, 15, 2}},
         {{3, 15}, {2, 15}, {4, 15}, {5, 15}},
         u"3×4 = 12"},
        {"two zeros in one column are no zero pair",
         {{2, 11, 0}, {2, 16, 0}, {6, 14, 2}, {7, 14, 3}, {8, 14, 6}},
         {{6, 14}, {7, 14}, {8, 14}},
         u"2×3 = 6"},
        {"two zeros in one row four apart are joined by six squares",
         {{2, 12, 0}, {6, 12, 0}, {6, 18, 2}, {7, 18, 3}, {8, 18, 6}},
         {{2, 12}, {3, 12}, {4, 12}, {5, 12}, {1, 11}, {0, 10}, {0, 11}, {6, 12}},
         u"0×777777 = 0"},
        {"nothing near the green square: the equation of the first phases stays",
         {{0, 10, 2}, {1, 10, 3}, {2, 10, 6}, {5, 15, 9, true}},
         {{0, 10}, {1, 10}, {2, 10}},
         u"2×3 = 6"},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        MissionGame game = GameOn(SevensWith(c.puts));
        ASSERT_EQ(game.UseHintAtOnce(), HintOutcome::Granted);
        // The order matters as well as the set: the zero-pair case expects both zeros as the ends
        // of the chain.
        EXPECT_EQ(CellsOf(game, game.Selection()), c.selected);
        EXPECT_EQ(game.EquationLine(0), c.equation);
        EXPECT_EQ(game.MessageText(), mission_text::kHintUsed);
        std::u16string digits;
        // SelectedDigits must match the selected squares' values read in selection order.
        for (int s : game.Selection()) digits += static_cast<char16_t>(u'0' + game.Square(s).value);
        EXPECT_EQ(game.SelectedDigits(), digits);
    }
}

TEST(MissionHint, LeavesASelectionReadyToSubmitOrToExtend)
{
    MissionGame game = GameOn(SevensWith({{4, 14, 2}, {5, 14, 3}, {6, 14, 6}}));
    ASSERT_EQ(game.UseHintAtOnce(), HintOutcome::Granted);
    // The hint's three squares stay selected, and a fourth click adds to them.
    EXPECT_EQ(game.SelectSquare(0, 10), SelectOutcome::Selected);  // the player may add squares
    EXPECT_EQ(game.SelectionCount(), 4);

    game = GameOn(SevensWith({{4, 14, 2}, {5, 14, 3}, {6, 14, 6}}));
    ASSERT_EQ(game.UseHintAtOnce(), HintOutcome::Granted);
    EXPECT_EQ(game.Submit(), SubmitOutcome::Elimination);
    game.EliminateAtOnce();
    // Expects 100 health points after the hint and the 2×3 = 6 elimination.
    EXPECT_EQ(game.HealthPoints(), 100);
    EXPECT_EQ(game.EquationLine(1), u"2×3 = 6");
}

// The hint is still granted and charged on a board with no equation, and FindHint itself reports
// zero best squares.
TEST(MissionHint, ABoardWithoutEquationsSelectsNothingButStillCosts)
{
    MissionGame game = GameOn(UniformBoard(7));
    ASSERT_EQ(game.UseHintAtOnce(), HintOutcome::Granted);
    EXPECT_EQ(game.SelectionCount(), 0);
    EXPECT_EQ(game.HealthPoints(), 100);
    EXPECT_EQ(game.FindHint().bestCount, 0);
}

}  // namespace
}  // namespace quizorb::testing
