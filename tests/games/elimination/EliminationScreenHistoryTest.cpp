// What the elimination screen reports to the progress history.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <initializer_list>

#include "controls/SkinButton.h"
#include "games/elimination/BoardLayout.h"
#include "games/elimination/EliminationScreen.h"
#include "games/elimination/EqualBoard.h"
#include "history/ProgressLog.h"
#include "platform/Random.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using history::ItemKind;
using history::ItemReport;
using history::ItemResult;
using history::RecordingReporter;
using Kind = RecordingReporter::Kind;

// Each test drives the screen through the shell harness and reads the events that `history` has
// collected. Open clears those events, so the checks in a test only see what the player's actions
// produce.
class EliminationScreenHistory : public ::testing::Test {
protected:
    // The screen on known squares; the reports of its opening are dropped.
    void Open(std::u16string_view squares)
    {
        screen = shell.Launch<EliminationScreen>(kEliminationIndex);
        ASSERT_NE(screen, nullptr);
        screen->RestartWith(squares);
        // Dropping the events here removes the Started, Ended and Started reports of the launch
        // and the restart. Only the first test checks those reports itself.
        history.events.clear();
    }
    void Click(int square, Qt::MouseButton button)
    {
        // Only a release is sent, because the screen selects a square on release. A press on its
        // own changes no expression.
        const QPointF at(board_layout::SquareCentre(square));
        QMouseEvent release(QEvent::MouseButtonRelease, at, screen->mapToGlobal(at), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(screen, &release);
    }
    // Left clicks on `left`, then right clicks on `right`.
    void Equation(std::initializer_list<int> left, std::initializer_list<int> right)
    {
        for (int square : left) Click(square, Qt::LeftButton);
        for (int square : right) Click(square, Qt::RightButton);
    }
    void Tick(int seconds)
    {
        // Each firing of the clock timer is one second of game time. The sixth field of each
        // expected item below matches the ticks before its equation: 4, then 3.
        for (int i = 0; i < seconds; ++i) screen->Timers().Fire(EliminationScreen::kClockTimer);
    }

    RecordingReporter history;
    testing::ShellTestHarness shell;
    EliminationScreen* screen = nullptr;
};

TEST_F(EliminationScreenHistory, EachEliminationIsAnItemAndTheWinEndsTheGameWithItsScore)
{
    screen = shell.Launch<EliminationScreen>(kEliminationIndex);
    ASSERT_NE(screen, nullptr);
    // The opening game is replaced by known squares: it ends without an item.
    screen->RestartWith(u"2*364+15+");
    // The launch's own game starts, RestartWith ends it, and the known game starts. The replaced
    // game had no elimination, so it reports no Item.
    ASSERT_EQ(history.events.size(), 3u);
    EXPECT_EQ(history.events[0].kind, Kind::Started);
    EXPECT_EQ(history.events[0].mode, history::kModeElimination);
    EXPECT_EQ(history.events[1].kind, Kind::Ended);
    EXPECT_EQ(history.events[2].kind, Kind::Started);
    history.events.clear();

    Tick(4);
    Equation({0, 1, 2}, {3});  // 2*3 = 6
    Tick(3);
    Click(8, Qt::LeftButton);  // a click taken back costs its two points
    Click(8, Qt::LeftButton);
    Equation({4, 5, 6}, {7});  // 4+1 = 5: no digit is left
    // The board "2*364+15+" has only the "+" at square 8 left after this, so no digit remains. The
    // win waits on kWinTimer, and firing it ends the game.
    screen->Timers().Fire(EliminationScreen::kWinTimer);

    // An item's score counts every click since the previous elimination. The second item pays 2
    // for the select and deselect on square 8 and 4 for its own four squares, at one point per
    // click.
    const std::vector<ItemReport> expected = {
        {u"2×3", u"6", u"6", ItemKind::Answer, ItemResult::Right, 4, -4 + 9 + 40},
        {u"4+1", u"5", u"5", ItemKind::Answer, ItemResult::Right, 3, -2 - 4 + 9 + 40},
    };
    EXPECT_EQ(history.Items(), expected);
    ASSERT_FALSE(history.events.empty());
    EXPECT_EQ(history.events.back().kind, Kind::Ended);
    EXPECT_EQ(history.events.back().score, screen->Board().Score());

    // Leaving a won game reports nothing more.
    const std::size_t reported = history.events.size();
    // Leaving after the win must not add a second Ended event.
    shell.Back();
    EXPECT_EQ(history.events.size(), reported);
}

TEST_F(EliminationScreenHistory, AnEliminationAHintPlayedIsAnAnswerShown)
{
    Open(u"123456789+-*123456789+-*0000");
    // Seeding makes the hint's random choice repeatable.
    SeedRandom(3);
    screen->Control(EliminationScreen::kHintButton)->click();
    ASSERT_EQ(screen->Board().HintsPaid(), 1);
    const std::vector<ItemReport> items = history.Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].result, ItemResult::AnswerShown);
    // The hint's price counts towards the equation it played.
    const EqualBoard& board = screen->Board();
    // Open started the board from zero, so this single item carries every change of the game: the
    // elimination bonus and ten per cleared square, minus one per click and 100 for the hint.
    EXPECT_EQ(items[0].scoreChange, board.EliminationBonus() + 10 * board.Cleared() - board.Clicks() - 100);
    const std::u16string equation = items[0].question + u" = " + items[0].answer;
    // Items hold the shown form of the equation, and the first test's items read "2×3" where the
    // squares were "2*3". So the board's text passes through ShownText before it is compared.
    EXPECT_EQ(equation, ShownText(screen->Board().EquationText()));
}

TEST_F(EliminationScreenHistory, LeavingOrRestartingEndsTheGameWithItsScore)
{
    struct Case {
        const char* name;
        bool restart;
    };
    for (const Case& c : {Case{"leaving", false}, Case{"restarting", true}}) {
        SCOPED_TRACE(c.name);
        // Square indices are 0 "2", 1 "*", 2 "3", 3 "6", 4 "1", 5 "2". Eliminating 2*3 = 6 scores
        // 45, and square 4 leaves a selection behind.
        Open(u"2*3612");
        Equation({0, 1, 2}, {3});
        Click(4, Qt::LeftButton);  // a game going on: 45 - 1
        if (c.restart) {
            // The answer is queued before the click because a restart after a click asks for
            // confirmation.
            shell.messageBoxes.Answer(MessageResult::Yes);
            screen->Control(EliminationScreen::kRestartButton)->click();
        } else {
            shell.Back();
        }
        // A restart adds the new game's Started after the Item and the Ended. Leaving stops at the
        // Ended.
        ASSERT_EQ(history.events.size(), c.restart ? 3u : 2u);
        EXPECT_EQ(history.events[0].kind, Kind::Item);
        EXPECT_EQ(history.events[1].kind, Kind::Ended);
        EXPECT_EQ(history.events[1].score, 44);
        if (c.restart) {
            EXPECT_EQ(history.events[2].kind, Kind::Started);
            // The restarted screen is closed too, so that both cases leave the shell in the same
            // state for the next Open.
            shell.Back();
        }
    }
}

}  // namespace
}  // namespace quizorb
