// The card game played with the keyboard alone: the Tab order of the screen,
// the cursor that the arrow keys move over the table, Space picking up,
// putting down and dealing, and the cursor's glow that only the keyboard
// brings up.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "CardScreenTestSupport.h"
#include "controls/BoardFocus.h"
#include "controls/KeyboardFocus.h"
#include "games/cards24/HelpAreas.h"
#include "games/cards24/TableRenderer.h"

namespace quizorb {
namespace {

using testing::CardScreenTest;
using testing::Expr;
using testing::Hand;
using testing::Home;
using testing::Tile;

const QString kDown = QStringLiteral("./wav/down.wav");
const QString kDropWrong = QStringLiteral("./wav/dropwrong.wav");

class KeyboardCards : public CardScreenTest {
protected:
    void SetUp() override
    {
        // The keyboard focus is on show for the whole program: each test
        // starts as a mouse user would.
        KeyboardFocus::Instance().Hide();
    }

    void OpenWithKeys(const std::vector<std::array<int, 4>>& hands)
    {
        Open(hands);
        shell.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell.window.get()));
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NE(Focus(), nullptr);
        QTest::keyClick(Focus(), key, modifiers);
    }
    // Tab until the table holds the focus.
    void TabToTable()
    {
        for (int i = 0; i < 8 && Focus() != screen->Board(); ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(Focus(), screen->Board());
    }
    void TabTo(QWidget* widget)
    {
        for (int i = 0; i < 8 && Focus() != widget; ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(Focus(), widget);
    }

    // The cursor's row: 0 home positions and deck, 1 expression, 2 palette.
    static int RowOf(int place)
    {
        if (IsExpressionSlot(place)) return 1;
        if (IsPaletteSlot(place)) return 2;
        return 0;
    }
    // Walks the cursor to `place` with the arrow keys, as a player does:
    // up or down to its row, then along the row.
    void WalkTo(int place)
    {
        for (int i = 0; i < 30 && screen->KeyCursor() != place; ++i) {
            const int here = screen->KeyCursor();
            if (RowOf(here) != RowOf(place)) {
                Key(RowOf(here) < RowOf(place) ? Qt::Key_Down : Qt::Key_Up);
            } else {
                const int x = screen->Layout().PlaceRect(here, screen->Table().CardsLeft()).x();
                const int to = screen->Layout().PlaceRect(place, screen->Table().CardsLeft()).x();
                Key(x < to ? Qt::Key_Right : Qt::Key_Left);
            }
        }
        ASSERT_EQ(screen->KeyCursor(), place);
    }
    // Carries the item of each pair's first place to its second with Space.
    void Move(int from, int to)
    {
        WalkTo(from);
        Key(Qt::Key_Space);
        WalkTo(to);
        Key(Qt::Key_Space);
    }

    // Whether the pixel just outside the top edge of `place` has turned the
    // warm gold of the keyboard focus's ring while the one just inside shows
    // the face as it was before any key.
    bool GlowsAround(int place) const
    {
        const QRect r = screen->Layout().PlaceRect(place, screen->Table().CardsLeft());
        const QPoint outside(r.center().x(), r.top() - 1);
        const QPoint inside(r.center().x(), r.top() + 1);
        const QColor glow = screen->OffscreenImage().pixelColor(outside);
        const bool gold =
            glow.hsvHue() >= 30 && glow.hsvHue() <= 60 && glow.hsvSaturation() > 100 && glow.value() > 200;
        return gold && screen->OffscreenImage().pixel(outside) != clean_.pixel(outside) &&
               screen->OffscreenImage().pixel(inside) == clean_.pixel(inside);
    }

    QImage clean_;  // the image before any key, for the faces under the glow
};

TEST_F(KeyboardCards, TabVisitsTheTableAndEveryButtonInReadingOrderAndComesRound)
{
    OpenWithKeys({Hand(3, 3, 8, 8)});
    QWidget* const table = screen->Board();
    QWidget* const print = screen->findChild<QPushButton*>(QStringLiteral("printButton"));
    ASSERT_NE(print, nullptr);
    // Top to bottom, left to right within a row: the table, the answer
    // button beside the palette, then the bottom row.
    const std::vector<QWidget*> order = {table,
                                         screen->Control(CardGameScreen::kAnswerButton),
                                         screen->Control(CardGameScreen::kBackButton),
                                         screen->Control(CardGameScreen::kRestartButton),
                                         print,
                                         screen->Control(CardGameScreen::kNoSolutionButton)};
    EXPECT_EQ(Focus(), screen);  // the screen itself until a key moves the focus
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            Key(Qt::Key_Tab);
            EXPECT_EQ(Focus(), order[i]) << "round " << round << ", stop " << i;
        }
    }
    // Shift+Tab goes back the same way, and on from the table to the last
    // button.
    for (std::size_t i = order.size() - 1; i-- > 0;) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(), order[i]) << "back to stop " << i;
    }
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), order.back());

    // The ring follows the buttons, the print button too; the table draws
    // its own cursor instead.
    TabTo(print);
    ASSERT_NE(KeyboardFocus::Instance().Ring(), nullptr);
    EXPECT_EQ(KeyboardFocus::Instance().Ring()->Target(), print);
    TabTo(table);
    EXPECT_EQ(KeyboardFocus::Instance().Ring(), nullptr);
    EXPECT_TRUE(screen->ShowsKeyCursor());
}

TEST_F(KeyboardCards, TheGlowAppearsOnlyWithTheKeysAndGoesAtAClick)
{
    OpenWithKeys({Hand(3, 3, 8, 8)});
    clean_ = screen->OffscreenImage().copy();
    EXPECT_FALSE(screen->ShowsKeyCursor());

    TabToTable();
    EXPECT_TRUE(screen->ShowsKeyCursor());
    EXPECT_EQ(screen->KeyCursor(), Home(0));
    EXPECT_TRUE(GlowsAround(Home(0)));
    EXPECT_TRUE(screen->LastRepaint().contains(TableRenderer::KeyCursorArea(screen->Layout().Slot(Home(0)))));

    Key(Qt::Key_Right);
    EXPECT_EQ(screen->KeyCursor(), Home(1));
    EXPECT_TRUE(GlowsAround(Home(1)));
    EXPECT_FALSE(GlowsAround(Home(0)));

    // A click anywhere hides the cursor; the table keeps the focus, so the
    // next key shows it again where it was.
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, QPoint(600, 470));
    EXPECT_FALSE(screen->ShowsKeyCursor());
    EXPECT_EQ(Focus(), screen->Board());
    // The frame is the mouse player's: only the help text has changed,
    // brought up by the cursor as the pointer would.
    QImage expected = clean_;
    {
        QPainter p(&expected);
        const QRect help = CardTableLayout::HelpArea();
        p.drawImage(help.topLeft(), screen->OffscreenImage().copy(help));
    }
    EXPECT_EQ(screen->OffscreenImage(), expected);
    Key(Qt::Key_Left);
    EXPECT_TRUE(screen->ShowsKeyCursor());
    EXPECT_EQ(screen->KeyCursor(), Home(0));
}

TEST_F(KeyboardCards, AnExpressionBuiltWithArrowsAndSpaceIsJudgedRight)
{
    OpenWithKeys({Hand(3, 3, 8, 8), Hand(1, 2, 3, 4)});
    clean_ = screen->OffscreenImage().copy();
    TabToTable();

    // Picking up: the item rises off its place, whose slot shows where it
    // would go back; the cursor still glows around the place.
    WalkTo(Home(2));
    Key(Qt::Key_Space);
    ASSERT_TRUE(screen->Table().IsCarrying());
    EXPECT_EQ(screen->Table().CarriedItem(), CardCode(8, 0));
    EXPECT_TRUE(screen->DragWindow()->isVisible());
    const QRect home2 = screen->Layout().Slot(Home(2));
    const QPoint lift = screen->DragWindow()->pos() - home2.topLeft();
    EXPECT_NE(lift, QPoint(0, 0));
    EXPECT_TRUE(screen->DragWindow()->geometry().intersects(home2));
    EXPECT_EQ(screen->DropTarget(), Home(2));
    EXPECT_EQ(Played(), std::vector<QString>{kDown});

    // Carried along the expression row, the item and the highlight follow.
    WalkTo(Expr(0));
    const QRect expr0 = screen->Layout().Slot(Expr(0));
    EXPECT_EQ(screen->DragWindow()->pos() - expr0.topLeft(), lift);
    EXPECT_EQ(screen->DropTarget(), Expr(0));
    Key(Qt::Key_Space);
    EXPECT_FALSE(screen->Table().IsCarrying());
    EXPECT_FALSE(screen->DragWindow()->isVisible());
    EXPECT_EQ(screen->Table().ItemAt(Expr(0)), CardCode(8, 0));
    EXPECT_EQ(screen->Table().Moves(), 1);

    // 8 / ( 3 - 8 / 3 ): the rest of it, operators copied off the palette.
    const std::pair<int, int> rest[] = {{Tile('/'), Expr(1)}, {Tile('('), Expr(2)}, {Home(0), Expr(3)},
                                        {Tile('-'), Expr(4)}, {Home(3), Expr(5)},   {Tile('/'), Expr(6)},
                                        {Home(1), Expr(7)},   {Tile(')'), Expr(8)}};
    for (const auto& [from, to] : rest) Move(from, to);

    const CardQuestion& question = screen->Table().Question(0);
    EXPECT_EQ(QString::fromStdU16String(screen->Table().ExpressionText()), QStringLiteral("8/(3-8/3)"));
    EXPECT_EQ(question.status, QuestionStatus::Right);
    EXPECT_EQ(screen->Table().RightCount(), 1);
    EXPECT_EQ(screen->Table().Moves(), 9);
    EXPECT_EQ(screen->Table().Score(), 100 - 9);
    EXPECT_TRUE(screen->IsCelebrating());
    EXPECT_EQ(Focus(), screen->Board());

    // Keys wait until a card has bounced, then end the celebration.
    Key(Qt::Key_Up);
    EXPECT_TRUE(screen->IsCelebrating());
    BounceUntil(1);
    Key(Qt::Key_Up);
    EXPECT_FALSE(screen->IsCelebrating());
    EXPECT_TRUE(ButtonsVisible());

    // Up to the deck, whose help text comes up; Space deals the next cards.
    WalkTo(kDeckPlace);
    EXPECT_EQ(screen->HelpChoice(), kHelpDeck);
    EXPECT_TRUE(GlowsAround(kDeckPlace));
    Key(Qt::Key_Space);
    EXPECT_EQ(screen->Table().CurrentQuestion(), 1);
    EXPECT_EQ(screen->Table().ItemAt(Home(0)), CardCode(1, 0));
}

TEST_F(KeyboardCards, PuttingDownWhereNothingFitsSendsTheItemBack)
{
    struct Case {
        const char* name;
        int from;
        int to;  // where Space puts it down
        int movesAfter;
        int homeAfter;  // home position 0
    };
    const Case cases[] = {
        // A card on another card or a tile goes back to its place, unmoved.
        {"card onto a card", Home(0), Home(1), 0, CardCode(3, 0)},
        {"card onto the palette", Home(0), Tile('+'), 0, CardCode(3, 0)},
        {"card onto the deck, which deals nothing", Home(0), kDeckPlace, 0, CardCode(3, 0)},
        {"card put back where it was", Home(0), Home(0), 0, CardCode(3, 0)},
        // A copy of a tile with no place simply disappears.
        {"tile onto a home position", Tile('*'), Home(0), 0, CardCode(3, 0)},
    };
    for (const Case& c : cases) {
        OpenWithKeys({Hand(3, 3, 8, 8)});
        TabToTable();
        Move(c.from, c.to);
        EXPECT_FALSE(screen->Table().IsCarrying()) << c.name;
        EXPECT_FALSE(screen->DragWindow()->isVisible()) << c.name;
        EXPECT_EQ(screen->Table().Moves(), c.movesAfter) << c.name;
        EXPECT_EQ(screen->Table().ItemAt(Home(0)), c.homeAfter) << c.name;
        EXPECT_EQ(screen->Table().ItemAt(Expr(0)), kEmptyItem) << c.name;
        EXPECT_EQ(screen->Table().CurrentQuestion(), 0) << c.name;
        shell.Back();
    }
}

TEST_F(KeyboardCards, TabbingAwayWithAnItemInTheAirPutsItBack)
{
    OpenWithKeys({Hand(3, 3, 8, 8)});
    TabToTable();
    WalkTo(Home(1));
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);
    ASSERT_TRUE(screen->Table().IsCarrying());
    shell.sounds.played.clear();

    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), screen->Control(CardGameScreen::kAnswerButton));
    EXPECT_FALSE(screen->Table().IsCarrying());
    EXPECT_FALSE(screen->DragWindow()->isVisible());
    EXPECT_EQ(screen->Table().ItemAt(Home(1)), CardCode(3, 1));
    EXPECT_EQ(Played(), std::vector<QString>{kDropWrong});
    EXPECT_EQ(screen->DropTarget(), kNoSlot);
}

TEST_F(KeyboardCards, NoSolutionIsClaimedWithTabAndSpace)
{
    OpenWithKeys({Hand(1, 1, 1, 1), Hand(3, 3, 8, 8)});
    TabTo(screen->Control(CardGameScreen::kNoSolutionButton));
    Key(Qt::Key_Space);

    EXPECT_EQ(screen->Table().Question(0).status, QuestionStatus::Right);
    EXPECT_EQ(screen->Table().RightCount(), 1);
    EXPECT_EQ(screen->Table().Score(), 100);
    EXPECT_TRUE(screen->IsCelebrating());
    // The buttons hide for the celebration; the table takes the focus, and
    // its keys end the celebration once a card has bounced.
    EXPECT_EQ(Focus(), screen->Board());
    BounceUntil(1);
    Key(Qt::Key_Space);
    EXPECT_FALSE(screen->IsCelebrating());
    EXPECT_TRUE(ButtonsVisible());

    // A wrong claim the same way after dealing with the keys.
    WalkTo(kDeckPlace);
    Key(Qt::Key_Space);
    ASSERT_EQ(screen->Table().CurrentQuestion(), 1);
    TabTo(screen->Control(CardGameScreen::kNoSolutionButton));
    Key(Qt::Key_Space);
    EXPECT_EQ(screen->Table().Question(1).status, QuestionStatus::Wrong);
    EXPECT_EQ(screen->Table().WrongCount(), 1);
}

TEST_F(KeyboardCards, TheAnswerPlayedBackKeepsTheKeyboardFocusOnShow)
{
    OpenWithKeys({Hand(3, 3, 8, 8)});
    TabTo(screen->Control(CardGameScreen::kAnswerButton));
    Key(Qt::Key_Space);
    EXPECT_EQ(screen->Table().Question(0).status, QuestionStatus::Right);
    EXPECT_EQ(shell.pacer.waits, std::vector<int>(9, 400));
    // The button hides for the celebration and the table takes the focus,
    // its cursor still on show although the drags were played as mouse events.
    EXPECT_EQ(Focus(), screen->Board());
    EXPECT_TRUE(KeyboardFocus::Instance().IsShown());
    EXPECT_TRUE(screen->ShowsKeyCursor());
}

TEST_F(KeyboardCards, EnterAndEscapeOnTheTableDoWhatTheyDidBefore)
{
    OpenWithKeys({Hand(3, 3, 8, 8)});
    TabToTable();
    Key(Qt::Key_Space);
    ASSERT_TRUE(screen->Table().IsCarrying());
    Key(Qt::Key_Return);  // confirm does nothing on this screen
    EXPECT_TRUE(screen->Table().IsCarrying());
    EXPECT_EQ(shell.window->ScreenSlot(kCards24Index), screen);

    Key(Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.window->ScreenSlot(kCards24Index), nullptr);
    EXPECT_EQ(shell.window->currentScreen, -1);
}

}  // namespace
}  // namespace quizorb
