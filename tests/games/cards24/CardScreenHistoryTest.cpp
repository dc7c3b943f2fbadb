// What the card game screen reports to the progress history.
#include <gtest/gtest.h>

#include <QTest>

#include "CardScreenTestSupport.h"
#include "games/cards24/CardHistory.h"
#include "history/ProgressLog.h"

namespace quizorb {
namespace {

using history::ItemKind;
using history::ItemReport;
using history::ItemResult;
using history::RecordingReporter;
using Kind = RecordingReporter::Kind;
using testing::Hand;
using testing::Home;
using testing::Tile;

// 8 / ( 3 - 8 / 3 ) with the hand 3, 3, 8, 8 by right clicks.
constexpr std::initializer_list<int> kEightThirds = {Home(2), Tile('/'), Tile('('), Home(0),  Tile('-'),
                                                     Home(3), Tile('/'), Home(1),   Tile(')')};

class CardScreenHistory : public testing::CardScreenTest {
protected:
    // Ends the celebration of a right answer and deals the next question.
    void DealNext()
    {
        if (screen->IsCelebrating()) {
            BounceUntil(1);
            Click(QPoint(600, 470));
        }
        Click(DeckTop());
    }

    RecordingReporter history;
};

TEST_F(CardScreenHistory, EveryAnswerAndClaimIsOneItemAndTheGameOneSession)
{
    Open({Hand(3, 3, 8, 8), Hand(1, 1, 1, 1), Hand(3, 3, 8, 8), Hand(3, 3, 8, 8)});
    // The game of the screen's opening, replaced by the known deck, had no items.
    ASSERT_EQ(history.events.size(), 3u);
    EXPECT_EQ(history.events[0].kind, Kind::Started);
    EXPECT_EQ(history.events[0].mode, history::kModeCards24);
    EXPECT_EQ(history.events[0].settings, u"target=24");
    EXPECT_EQ(history.events[1].kind, Kind::Ended);
    EXPECT_EQ(history.events[2].kind, Kind::Started);
    history.events.clear();

    for (int second = 0; second < 7; ++second) screen->Timers().Fire(CardGameScreen::kClockTimer);
    Build(kEightThirds);  // built by the child: nine moves
    DealNext();
    screen->OnNoSolution();  // 1 1 1 1 has no solution: a right claim
    DealNext();
    screen->OnNoSolution();  // 3 3 8 8 has one: a wrong claim
    DealNext();
    screen->OnShowAnswer();  // the game builds it: shown, whatever the table counts
    const int finalScore = screen->Table().Score();
    QTest::keyClick(screen, Qt::Key_Escape);

    const std::u16string solution = u"8 ÷ ( 3 - 8 ÷ 3 ) = 24";
    const std::vector<ItemReport> expected = {
        {u"3 3 8 8", u"8÷(3-8÷3)", solution, ItemKind::Answer, ItemResult::Right, 7, 100 - 9},
        {u"1 1 1 1", u"no solution", u"no solution", ItemKind::Claim, ItemResult::Right, 0, 100},
        {u"3 3 8 8", u"no solution", solution, ItemKind::Claim, ItemResult::Wrong, 0, -100},
        {u"3 3 8 8", u"", solution, ItemKind::Answer, ItemResult::AnswerShown, 0, 100 - 9},
    };
    EXPECT_EQ(history.Items(), expected);
    ASSERT_FALSE(history.events.empty());
    EXPECT_EQ(history.events.back().kind, Kind::Ended);
    EXPECT_EQ(history.events.back().score, finalScore);
}

TEST_F(CardScreenHistory, RestartEndsTheGameWithItsScoreAndStartsAnother)
{
    Open({Hand(3, 3, 8, 8)});
    history.events.clear();
    screen->OnNoSolution();  // wrong: -100
    shell.messageBoxes.Answer(MessageResult::Yes);
    screen->Control(CardGameScreen::kRestartButton)->click();
    ASSERT_EQ(history.events.size(), 3u);
    EXPECT_EQ(history.events[0].kind, Kind::Item);
    EXPECT_EQ(history.events[1].kind, Kind::Ended);
    EXPECT_EQ(history.events[1].score, -100);
    EXPECT_EQ(history.events[2].kind, Kind::Started);
}

}  // namespace
}  // namespace quizorb
