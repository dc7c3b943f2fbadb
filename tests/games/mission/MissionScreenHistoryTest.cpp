// What the mission screen reports to the progress history.
#include <gtest/gtest.h>

#include <QTest>

#include "controls/SkinButton.h"
#include "games/mission/KnownBoards.h"
#include "games/mission/MissionScreen.h"
#include "history/ProgressLog.h"
#include "support/ShellTestHarness.h"
#include "support/TimesGridOfReports.h"

namespace quizorb {
namespace {

using history::ItemKind;
using history::ItemReport;
using history::ItemResult;
using history::RecordingReporter;
using Kind = RecordingReporter::Kind;

QPoint SquareCentre(int col, int row)
{
    return QPoint(8 + col * 60 + 30, 8 + (row - 10) * 60 + 30);
}

// Sevens everywhere and 2, 3, 6 in the bottom row's first three columns.
HintBoard SevensWithEquation(bool greenThree)
{
    HintBoard board = UniformBoard(7);
    PutSquare(board, 0, 19, 2);
    PutSquare(board, 1, 19, 3, greenThree);
    PutSquare(board, 2, 19, 6);
    return board;
}

class MissionScreenHistory : public ::testing::Test {
protected:
    // A new game on the history's test clock, then on `board`; the reports
    // before the new game's start are dropped.
    void Open(const HintBoard& board)
    {
        screen = shell.Launch<MissionScreen>(kMissionIndex);
        ASSERT_NE(screen, nullptr);
        screen->SetHistoryClock([this] { return now; });
        shell.messageBoxes.Answer(MessageResult::Yes);
        screen->Control(MissionScreen::kRestartButton)->click();
        screen->Game().LoadBoard(board);
        ASSERT_FALSE(history.events.empty());
        history.events.erase(history.events.begin(), history.events.end() - 1);
        ASSERT_EQ(history.events[0].kind, Kind::Started);
    }
    void Select(std::initializer_list<QPoint> squares)
    {
        for (QPoint at : squares)
            QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, SquareCentre(at.x(), at.y()));
    }
    void Submit() { screen->Control(MissionScreen::kSubmitButton)->click(); }

    RecordingReporter history;
    testing::ShellTestHarness shell;
    MissionScreen* screen = nullptr;
    double now = 100;
};

TEST_F(MissionScreenHistory, SubmissionsAndMissionsAreItemsAndTheMissionsCompletedTheScore)
{
    Open(SevensWithEquation(true));
    now = 103;
    Select({{5, 12}, {6, 12}});
    Submit();  // "77": no equation, 4 points lost
    now = 110;
    Select({{0, 19}, {1, 19}, {2, 19}});
    Submit();  // 2×3 = 6 with the green 3: 14 points, and mission 1 done
    ASSERT_EQ(screen->Game().MissionIndex(), 1);
    shell.Back();

    const std::vector<ItemReport> expected = {
        {u"77", u"77", u"no equation", ItemKind::Answer, ItemResult::Wrong, 3, -4},
        {u"2×3", u"6", u"6", ItemKind::Answer, ItemResult::Right, 7, 14},
        {u"MISSION 1", u"1/1", u"1/1", ItemKind::Answer, ItemResult::Right, 10, 0},
    };
    EXPECT_EQ(history.Items(), expected);
    ASSERT_FALSE(history.events.empty());
    EXPECT_EQ(history.events.back().kind, Kind::Ended);
    EXPECT_EQ(history.events.back().score, 1);
    const history::MasteryGrid grid = testing::TimesGridOf(history);
    EXPECT_EQ(testing::TimesCell(grid, 2, 3), (history::MasteryCell{1, 1}));
}

TEST_F(MissionScreenHistory, AnEquationTheHintSelectedIsAnAnswerShown)
{
    Open(SevensWithEquation(false));
    screen->Control(MissionScreen::kHintButton)->click();
    ASSERT_EQ(screen->Game().SelectedDigits(), u"236");
    Submit();
    // Then the child's own failure after it.
    Select({{5, 12}, {6, 12}});
    Submit();
    const std::vector<ItemReport> items = history.Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].question, u"2×3");
    EXPECT_EQ(items[0].result, ItemResult::AnswerShown);
    // The hint's price counts towards the equation it selected.
    EXPECT_EQ(items[0].scoreChange, screen->Game().HealthPoints() + 4 - 200);
    EXPECT_LT(items[0].scoreChange, 0);
    EXPECT_EQ(items[1].result, ItemResult::Wrong);
}

TEST_F(MissionScreenHistory, GameOverAndRestartEndTheGame)
{
    Open(UniformBoard(7));
    // Eight sevens cost 64 points each time: the fourth time the game is over.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Select({{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}});
        Submit();
    }
    ASSERT_TRUE(screen->Game().IsOver());
    ASSERT_EQ(history.events.size(), 6u);
    EXPECT_EQ(history.Items().back().scoreChange, -64);
    EXPECT_EQ(history.events[5].kind, Kind::Ended);
    EXPECT_EQ(history.events[5].score, 0);

    // A game over asks nothing: the restart only begins the next game.
    history.events.clear();
    screen->Control(MissionScreen::kRestartButton)->click();
    ASSERT_EQ(history.events.size(), 1u);
    EXPECT_EQ(history.events[0].kind, Kind::Started);
    EXPECT_EQ(history.events[0].mode, history::kModeMission);

    // A game going on ends with its missions when restarted.
    screen->Game().LoadBoard(UniformBoard(7));
    Select({{0, 10}});
    Submit();
    shell.messageBoxes.Answer(MessageResult::Yes);
    screen->Control(MissionScreen::kRestartButton)->click();
    ASSERT_EQ(history.events.size(), 4u);
    EXPECT_EQ(history.events[2].kind, Kind::Ended);
    EXPECT_EQ(history.events[2].score, 0);
    EXPECT_EQ(history.events[3].kind, Kind::Started);
}

}  // namespace
}  // namespace quizorb
