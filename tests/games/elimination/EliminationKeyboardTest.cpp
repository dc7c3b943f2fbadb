#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "BoardTestSupport.h"
#include "controls/BoardFocus.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "games/SquareHighlight.h"
#include "games/elimination/BoardHelp.h"
#include "games/elimination/BoardLayout.h"
#include "games/elimination/BoardRenderer.h"
#include "games/elimination/EliminationScreen.h"
#include "support/KeyboardDriving.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using testing::ShellTestHarness;

const QString kSelect = QStringLiteral("./wav/select.wav");
const QString kClear = QStringLiteral("./wav/clear.wav");

// The screen opened from the menu on known squares, in an active window, the
// keyboard focus not yet on show; keys go to the focused widget.
class EliminationKeyboardTest : public ::testing::Test {
protected:
    void Open(std::u16string_view squares)
    {
        KeyboardFocus::Instance().Hide();
        screen = shell.Launch<EliminationScreen>(kEliminationIndex);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell.window.get()));
        screen->RestartWith(squares);
        shell.sounds.played.clear();
        shell.pacer.waits.clear();
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NE(Focused(), nullptr);
        QTest::keyClick(Focused(), key, modifiers);
    }
    QWidget* Button(int id) const { return screen->Control(id); }
    // The frame as the renderer draws it without any highlight.
    QImage PlainFrame() const
    {
        QImage plain;
        BoardRenderer().Render(plain, screen->Board(), screen->HelpTextShown());
        return plain;
    }
    QString Text(Side side) const { return QString::fromStdU16String(screen->Board().Expression(side).text); }

    ShellTestHarness shell;
    EliminationScreen* screen = nullptr;
};

TEST_F(EliminationKeyboardTest, TabVisitsTheBoardThenTheButtonsInReadingOrder)
{
    Open(u"12");
    const std::vector<QWidget*> order = {
        screen->BoardTabStop(),
        Button(EliminationScreen::kBackButton),
        Button(EliminationScreen::kRestartButton),
        Button(EliminationScreen::kAddButton),
        Button(EliminationScreen::kHintButton),
    };
    testing::ExpectTabOrder(order);
}

TEST_F(EliminationKeyboardTest, TheHighlightShowsOnlyWhileKeysAreUsedAndStopsAtTheEdges)
{
    Open(std::u16string(kSquareCount, u'1'));
    // Before any key the screen is exactly as a mouse user sees it.
    EXPECT_EQ(screen->ShownHighlight(), kNoHighlightedSquare);
    EXPECT_EQ(screen->OffscreenImage(), PlainFrame());

    Key(Qt::Key_Tab);
    EXPECT_EQ(screen->ShownHighlight(), SquareIndex(0, 0));
    EXPECT_NE(screen->OffscreenImage(), PlainFrame());

    struct Move {
        Qt::Key key;
        int column, row;
    };
    const Move moves[] = {
        {Qt::Key_Left, 0, 0},  {Qt::Key_Up, 0, 0},  // the top-left corner: it stays
        {Qt::Key_Right, 1, 0}, {Qt::Key_Down, 1, 1}, {Qt::Key_Left, 0, 1}, {Qt::Key_Up, 0, 0},
    };
    int before = SquareIndex(0, 0);
    for (const Move& move : moves) {
        Key(move.key);
        const int now = SquareIndex(move.column, move.row);
        EXPECT_EQ(screen->ShownHighlight(), now) << move.column << "," << move.row;
        if (now != before) {
            // Only the two squares' surroundings are repainted.
            EXPECT_EQ(screen->LastRepaint(), QRegion(SquareHighlightArea(board_layout::SquareRect(before))) +
                                                 SquareHighlightArea(board_layout::SquareRect(now)));
        }
        before = now;
    }
    for (int step = 0; step < kBoardColumns + 2; ++step) Key(Qt::Key_Right);
    for (int step = 0; step < kBoardRows + 2; ++step) Key(Qt::Key_Down);
    EXPECT_EQ(screen->ShownHighlight(), SquareIndex(kBoardColumns - 1, kBoardRows - 1));

    // A mouse click takes the highlight away; the next arrow brings it back
    // where it was.
    const QPoint elsewhere(700, 650);
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, elsewhere);
    EXPECT_EQ(screen->ShownHighlight(), kNoHighlightedSquare);
    EXPECT_EQ(screen->OffscreenImage(), PlainFrame());
    EXPECT_EQ(Focused(), screen->BoardTabStop());
    Key(Qt::Key_Up);
    EXPECT_EQ(screen->ShownHighlight(), SquareIndex(kBoardColumns - 1, kBoardRows - 2));

    // Leaving the board by Tab takes it away too.
    Key(Qt::Key_Tab);
    EXPECT_EQ(screen->ShownHighlight(), kNoHighlightedSquare);
    EXPECT_EQ(screen->OffscreenImage(), PlainFrame());
    EXPECT_EQ(screen->KeyboardSquare(), SquareIndex(kBoardColumns - 1, kBoardRows - 2));
}

TEST_F(EliminationKeyboardTest, SpaceAndShiftSpaceEliminateAsTheMouseButtonsDo)
{
    // Column 0 holds 2 * 3 6 + 7 from the top down.
    Open(u"2*36+7");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    EXPECT_EQ(Text(Side::Left), QStringLiteral("2*3"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Space, Qt::ShiftModifier);

    // The same as the mouse's three left clicks and a right click.
    EqualBoard byMouse;
    byMouse.RestartWith(u"2*36+7");
    for (int index : {0, 1, 2}) testing::Click(byMouse, Side::Left, index);
    testing::Click(byMouse, Side::Right, 3);
    EXPECT_EQ(screen->Board().EquationText(), byMouse.EquationText());
    EXPECT_EQ(screen->Board().Score(), byMouse.Score());
    EXPECT_EQ(screen->Board().Clicks(), byMouse.Clicks());
    EXPECT_EQ(shell.sounds.played, (std::vector<QString>{kSelect, kSelect, kSelect, kSelect, kClear}));
    EXPECT_EQ(shell.pacer.waits, std::vector<int>{kEliminationPauseMs});
    for (int index = 0; index < 4; ++index) EXPECT_EQ(screen->Board().At(index).character, kEmptySquare);
    EXPECT_EQ(screen->Board().At(5).character, u'7');
    // The highlight stays on its square, now empty.
    EXPECT_EQ(screen->ShownHighlight(), SquareIndex(0, 3));
}

TEST_F(EliminationKeyboardTest, ShiftSpaceIsARightClickAndOtherSpacesClickNothing)
{
    Open(u"1+2");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(Text(Side::Right), QStringLiteral("1"));
    EXPECT_EQ(Text(Side::Left), QString());
    // A right click on the right expression's last square takes it back.
    Key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(Text(Side::Right), QString());
    EXPECT_EQ(screen->Board().Clicks(), 2);

    // Held down, Space clicks once; with Ctrl it is no click.
    Key(Qt::Key_Down);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(Focused(), &held);
    Key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(screen->Board().Clicks(), 2);
    EXPECT_EQ(Text(Side::Left), QString());
}

TEST_F(EliminationKeyboardTest, EnterDoesNothingAndEscapeLeavesFromTheBoard)
{
    Open(u"12");
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), screen->BoardTabStop());
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter);
    EXPECT_EQ(shell.window->ScreenSlot(kEliminationIndex), screen);
    EXPECT_EQ(screen->Board().Clicks(), 0);
    EXPECT_TRUE(shell.messageBoxes.asked.empty());

    Key(Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.window->ScreenSlot(kEliminationIndex), nullptr);
}

TEST_F(EliminationKeyboardTest, TheHelpFollowsTheHighlightAndNamesTheKeys)
{
    Open(u"1.");
    Key(Qt::Key_Tab);
    EXPECT_EQ(screen->HelpChoice(), kBoardHelpSquare);
    EXPECT_EQ(screen->HelpTextShown(), BoardHelpText(kBoardHelpSquare));
    EXPECT_TRUE(screen->HelpTextShown().contains(QStringLiteral("Shift+Space")));

    Key(Qt::Key_Down);  // square 1 is empty
    EXPECT_EQ(screen->HelpChoice(), kBoardHelpEmptySquare);
    EXPECT_EQ(screen->LastRepaint(), QRegion(SquareHighlightArea(board_layout::SquareRect(0))) +
                                         SquareHighlightArea(board_layout::SquareRect(1)) +
                                         board_layout::RedrawRegion(kRedrawBoardHelp));
    Key(Qt::Key_Down);  // and so is square 2: the help stays as it is
    EXPECT_EQ(screen->LastRepaint(), QRegion(SquareHighlightArea(board_layout::SquareRect(1))) +
                                         SquareHighlightArea(board_layout::SquareRect(2)));
}

}  // namespace
}  // namespace quizorb
