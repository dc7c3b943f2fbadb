#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "controls/BoardFocus.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "games/SquareHighlight.h"
#include "games/mission/KnownBoards.h"
#include "games/mission/MissionRenderer.h"
#include "games/mission/MissionScreen.h"
#include "games/mission/MissionTexts.h"
#include "support/KeyboardDriving.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

const QString kSelect = QStringLiteral("./wav/select.wav");
const QString kReady = QStringLiteral("./wav/exp_ready.wav");
const QString kHover = QStringLiteral("./wav/hover.wav");

// Sevens everywhere (no equation) and 2, green 3, 6 in the bottom row's
// first three columns: mission 1 asks for one green square.
HintBoard SevensWithGreenEquation()
{
    HintBoard board = UniformBoard(7);
    PutSquare(board, 0, 19, 2);
    PutSquare(board, 1, 19, 3, true);
    PutSquare(board, 2, 19, 6);
    return board;
}

// The screen opened from the menu on a known board, in an active window, the
// keyboard focus not yet on show; keys go to the focused widget.
class MissionKeyboardTest : public ::testing::Test {
protected:
    void Open(const HintBoard& board)
    {
        KeyboardFocus::Instance().Hide();
        screen = shell.Launch<MissionScreen>(kMissionIndex);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell.window.get()));
        screen->Game().LoadBoard(board);
        screen->Redraw(u"1111");
        shell.sounds.played.clear();
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            ASSERT_NE(Focused(), nullptr);
            QTest::keyClick(Focused(), key, modifiers);
        }
    }
    QWidget* Button(int id) const { return screen->Control(id); }
    // The frame as the renderer draws it without any highlight.
    QImage PlainFrame() const
    {
        const MissionRenderer renderer;
        QImage plain = renderer.NewImage();
        renderer.Render(plain, screen->Game());
        return plain;
    }
    static QRegion Around(QPoint cell) { return QRegion(SquareHighlightArea(MissionCellRect(cell))); }

    testing::ShellTestHarness shell;
    MissionScreen* screen = nullptr;
};

TEST_F(MissionKeyboardTest, TabVisitsTheBoardThenTheButtonsInReadingOrder)
{
    Open(SevensWithGreenEquation());
    const std::vector<QWidget*> order = {
        screen->BoardTabStop(),
        Button(MissionScreen::kBackButton),
        Button(MissionScreen::kSubmitButton),
        Button(MissionScreen::kRestartButton),
        Button(MissionScreen::kHintButton),
    };
    testing::ExpectTabOrder(order);
}

TEST_F(MissionKeyboardTest, AnEquationIsBuiltAndSubmittedWithTheKeysAlone)
{
    Open(SevensWithGreenEquation());
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down, Qt::NoModifier, 9);
    EXPECT_EQ(screen->ShownHighlight(), QPoint(0, 19));
    Key(Qt::Key_Space);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    EXPECT_EQ(shell.sounds.played, (std::vector<QString>{kSelect, kSelect, kSelect, kReady}));
    EXPECT_EQ(screen->Game().EquationLine(0), u"2×3 = 6");
    EXPECT_EQ(screen->Game().MessageText(), mission_text::kBingo);

    // On to the SUBMIT button, past Back, and press it.
    Key(Qt::Key_Tab, Qt::NoModifier, 2);
    ASSERT_EQ(Focused(), Button(MissionScreen::kSubmitButton));
    Key(Qt::Key_Space);
    const MissionGame& game = screen->Game();
    EXPECT_EQ(game.HealthPoints(), 214);  // 2, green 3, 6: 14 points
    EXPECT_EQ(game.EquationLine(1), u"2×3 = 6");
    EXPECT_EQ(game.MissionIndex(), 1);  // mission 1 asked for one green square
    EXPECT_EQ(game.SelectionCount(), 0);

    // Back on the board the highlight is where it was.
    Key(Qt::Key_Backtab, Qt::NoModifier, 2);
    EXPECT_EQ(screen->ShownHighlight(), QPoint(2, 19));
}

TEST_F(MissionKeyboardTest, ShiftSpaceSubmitsAsARightClick)
{
    Open(SevensWithGreenEquation());
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    shell.sounds.played.clear();
    Key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(shell.sounds.played, std::vector<QString>{kHover});
    EXPECT_EQ(screen->Game().HealthPoints(), 196);
    EXPECT_EQ(screen->Game().HpChangeText(), u"-4");
    EXPECT_EQ(screen->Game().SelectionCount(), 0);
}

TEST_F(MissionKeyboardTest, TheHighlightShowsOnlyWhileKeysAreUsedAndStopsAtTheEdges)
{
    Open(SevensWithGreenEquation());
    // Before any key the screen is exactly as a mouse user sees it.
    EXPECT_EQ(screen->ShownHighlight(), kNoHighlightedCell);
    EXPECT_EQ(screen->OffscreenImage(), PlainFrame());

    Key(Qt::Key_Tab);
    EXPECT_EQ(screen->ShownHighlight(), QPoint(0, 10));
    EXPECT_NE(screen->OffscreenImage(), PlainFrame());
    EXPECT_EQ(screen->LastRepaint(), Around(QPoint(0, 10)));

    struct Move {
        Qt::Key key;
        QPoint cell;
    };
    const Move moves[] = {
        {Qt::Key_Up, QPoint(0, 10)},   {Qt::Key_Left, QPoint(0, 10)},  // the top-left corner: it stays
        {Qt::Key_Down, QPoint(0, 11)}, {Qt::Key_Right, QPoint(1, 11)}, {Qt::Key_Up, QPoint(1, 10)},
    };
    QPoint before(0, 10);
    for (const Move& move : moves) {
        Key(move.key);
        EXPECT_EQ(screen->ShownHighlight(), move.cell) << move.cell.x() << "," << move.cell.y();
        // Only the two cells' surroundings are repainted.
        if (move.cell != before) {
            EXPECT_EQ(screen->LastRepaint(), Around(before) + Around(move.cell));
        }
        before = move.cell;
    }
    Key(Qt::Key_Right, Qt::NoModifier, kMissionColumns + 2);
    Key(Qt::Key_Down, Qt::NoModifier, 12);
    EXPECT_EQ(screen->ShownHighlight(), QPoint(kMissionColumns - 1, kBottomRow));

    // A mouse click takes the highlight away and selects as ever; the next
    // arrow brings the highlight back where it was.
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, QPoint(8 + 30, 8 + 30));
    EXPECT_EQ(screen->Game().SelectionCount(), 1);
    EXPECT_EQ(screen->ShownHighlight(), kNoHighlightedCell);
    EXPECT_EQ(screen->OffscreenImage(), PlainFrame());
    EXPECT_EQ(Focused(), screen->BoardTabStop());
    Key(Qt::Key_Left);
    EXPECT_EQ(screen->ShownHighlight(), QPoint(kMissionColumns - 2, kBottomRow));
}

TEST_F(MissionKeyboardTest, EnterDoesNothingAndEscapeLeavesFromTheBoard)
{
    Open(SevensWithGreenEquation());
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), screen->BoardTabStop());
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter);
    EXPECT_EQ(shell.window->ScreenSlot(kMissionIndex), screen);
    EXPECT_EQ(screen->Game().SelectionCount(), 0);
    EXPECT_EQ(screen->Game().HealthPoints(), 200);

    Key(Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.window->ScreenSlot(kMissionIndex), nullptr);
}

}  // namespace
}  // namespace quizorb
