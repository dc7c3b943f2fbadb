/*
 * Builds one history for two children in the fixture and checks what LoadProgress reports for one
 * of them: the times-table grid, the per-session summaries, the per-mode totals and the recent
 * mistakes. Anna gets a drill, an exercise, a mission and two 24-cards runs, the last left open.
 * Ben gets one drill run, and his 7 × 8 miss must not show up in Anna's figures.
 */
#include <gtest/gtest.h>

#include "HistoryTestSupport.h"
#include "history/ProgressData.h"

namespace quizorb::history {
namespace {

using testing::Item;
using testing::Start;

// Two children's history: the grid and the mistakes of one must not pick up
// the other's, nor count the games without times-table questions.
class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store lives only inside SetUp, so it is closed before each test opens the file
        // read-only.
        HistoryStore store(folder_.File());
        anna_ = store.AddProfile(u"Anna", 1).id;
        const ProfileId ben = store.AddProfile(u"Ben", 2).id;

        SessionHandle drill = store.BeginSession(Start(kModeDrill, anna_, 1000));
        store.AddItem(drill, Item(u"7 × 8", ItemResult::Right));
        store.AddItem(drill, Item(u"7 × 8", ItemResult::Wrong, u"54"));
        store.AddItem(drill, Item(u"8 × 7", ItemResult::Right));
        // 23 × 4 has a factor outside the grid, so it counts for the session but leaves the grid
        // alone.
        store.AddItem(drill, Item(u"23 × 4", ItemResult::Wrong, u"82"));
        store.EndSession(drill, SessionEnd{1100, std::nullopt});

        SessionHandle exercise = store.BeginSession(Start(kModeExercise, anna_, 2000));
        // Here only the first product of a longer question reaches the grid: 2 × 3 × 4 counts as 2
        // × 3 not right, and 10 × 10 - 1 counts as 10 × 10 right.
        store.AddItem(exercise, Item(u"2 × 3 × 4", ItemResult::AnswerShown, u""));
        store.AddItem(exercise, Item(u"10 × 10 - 1", ItemResult::Right));
        store.EndSession(exercise, SessionEnd{2100, std::nullopt});

        SessionHandle mission = store.BeginSession(Start(kModeMission, anna_, 3000));
        store.AddItem(mission, Item(u"6×7=42", ItemResult::Right));
        store.EndSession(mission, SessionEnd{3100, 250});

        SessionHandle cards = store.BeginSession(Start(kModeCards24, anna_, 4000));
        // This is a times-table fact, but a 24-cards item does not reach the grid.
        store.AddItem(cards, Item(u"3 × 8", ItemResult::Wrong));  // not a times-table mode
        store.EndSession(cards, SessionEnd{4100, 10});

        SessionHandle unfinished = store.BeginSession(Start(kModeCards24, anna_, 5000));
        // Never ended. The store is destroyed when SetUp returns, and sessions[4].ended staying
        // empty shows that this does not end the session.
        store.AddItem(unfinished, Item(u"1 1 1 1", ItemResult::Right));

        SessionHandle other = store.BeginSession(Start(kModeDrill, ben, 1500));
        store.AddItem(other, Item(u"7 × 8", ItemResult::Wrong));
        store.EndSession(other, SessionEnd{1600, std::nullopt});
    }

    testing::ScratchFolder folder_;
    ProfileId anna_ = 0;
};

TEST_F(ProgressFixture, MasteryGridCountsEveryTimesTableFactOfTheChild)
{
    SqliteDb db = testing::OpenForReading(folder_.File());
    const auto progress = LoadProgress(db, anna_);
    ASSERT_TRUE(progress);
    MasteryGrid expected{};
    // Cells hold {right, asked} at factor minus one. 7 × 8 and 8 × 7 are separate cells.
    expected[6][7] = {1, 2};  // 7 × 8: once right, once wrong
    expected[7][6] = {1, 1};  // 8 × 7
    expected[1][2] = {0, 1};  // 2 × 3, answer shown
    expected[9][9] = {1, 1};  // 10 × 10
    expected[5][6] = {1, 1};  // 6 × 7 in the mission game
    // Every cell is compared, so a stray count from Ben or from the 24-cards 3 × 8 would fail the
    // test.
    for (int a = 0; a < kTimesTableSize; ++a) {
        for (int b = 0; b < kTimesTableSize; ++b) {
            EXPECT_EQ(progress->mastery[a][b], expected[a][b]) << a + 1 << " × " << b + 1;
        }
    }
}

TEST_F(ProgressFixture, SessionsTotalsAndMistakes)
{
    SqliteDb db = testing::OpenForReading(folder_.File());
    const auto progress = LoadProgress(db, anna_);
    ASSERT_TRUE(progress);
    // Sessions come in order of start time: drill 1000, exercise 2000, mission 3000, cards 4000,
    // and the open cards run at 5000.
    ASSERT_EQ(progress->sessions.size(), 5u);
    const SessionSummary& drill = progress->sessions[0];
    EXPECT_EQ(drill.mode, kModeDrill);
    EXPECT_EQ(drill.items, 4);
    EXPECT_EQ(drill.right, 2);
    EXPECT_EQ(drill.RightRate(), 0.5);
    // Two right items at 10 points make 20. The seconds are four items at 2.5 s each, 10.0.
    EXPECT_EQ(drill.scoreTotal, 20);
    EXPECT_DOUBLE_EQ(drill.seconds, 10.0);
    EXPECT_EQ(drill.ended, 1100);
    EXPECT_EQ(progress->sessions[2].finalScore, 250);
    EXPECT_FALSE(progress->sessions[4].ended);

    ASSERT_EQ(progress->totals.size(), 4u);  // in the menu's order of modes
    EXPECT_EQ(progress->totals[0].mode, kModeCards24);
    // Both 24-cards runs count, the open one included, with one item each.
    EXPECT_EQ(progress->totals[0].sessions, 2);
    EXPECT_EQ(progress->totals[0].items, 2);
    EXPECT_EQ(progress->totals[1].mode, kModeMission);
    EXPECT_EQ(progress->totals[2].mode, kModeDrill);
    EXPECT_EQ(progress->totals[3].mode, kModeExercise);

    std::vector<std::u16string> mistakes;
    for (const Mistake& m : progress->recentMistakes) mistakes.push_back(m.question + u" " + m.answer);
    // Newest first, as question plus given answer. The 24-cards item keeps the helper's default
    // answer "1", and the shown one has an empty answer.
    EXPECT_EQ(mistakes, (std::vector<std::u16string>{u"3 × 8 1", u"2 × 3 × 4 ", u"23 × 4 82", u"7 × 8 54"}));
    EXPECT_EQ(progress->recentMistakes[1].result, ItemResult::AnswerShown);
}

TEST_F(ProgressFixture, UnknownChildHasNothing)
{
    SqliteDb db = testing::OpenForReading(folder_.File());
    // 77 is no profile. A value with empty lists still comes back rather than no value.
    const auto progress = LoadProgress(db, 77);
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->sessions.empty());
    EXPECT_TRUE(progress->recentMistakes.empty());
}

}  // namespace
}  // namespace quizorb::history
