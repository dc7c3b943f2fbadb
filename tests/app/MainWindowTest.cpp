/*
 * Checks the main window's display modes and the moves between them: full screen (windowMode 2),
 * windowed (1), and minimised from each (-2 and -1). It also checks the geometry, back buffer,
 * caption buttons and system-menu items that go with each mode. The tests drive the window through
 * Toggle, Minimise and OnSizeNotification, caption-button clicks, system-menu actions, mouse
 * events on the window handle and key clicks, and read the resulting mode from
 * shell.app.windowMode. Every harness starts in full screen, on a 1024x768 screen unless a size is
 * passed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "controls/SkinButton.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

using testing::ShellTestHarness;

// The enabled state of the system menu's Restore, Minimize and Maximize items. The defaulted ==
// lets EXPECT_EQ compare whole states at once.
struct MenuState {
    bool restore, minimise, maximise;
    friend bool operator==(const MenuState&, const MenuState&) = default;
};

// Reads the three items through SystemMenuAction, which must return an action for each command or
// this dereference fails.
MenuState SystemMenuState(const MainWindow& window)
{
    return {window.SystemMenuAction(MainWindow::kRestoreCommand)->isEnabled(),
            window.SystemMenuAction(MainWindow::kMinimiseCommand)->isEnabled(),
            window.SystemMenuAction(MainWindow::kMaximiseCommand)->isEnabled()};
}

// gtest finds PrintTo by argument-dependent lookup and uses it to print a mismatched MenuState in
// a failure message.
void PrintTo(const MenuState& s, std::ostream* os)
{
    *os << "restore " << s.restore << " minimise " << s.minimise << " maximise " << s.maximise;
}

TEST(MainWindow, StartsFullScreenWithMaximizeGreyed)
{
    ShellTestHarness shell;
    // In full screen (mode 2) Maximize is greyed while Restore and Minimize stay enabled.
    EXPECT_EQ(shell.app.windowMode, 2);
    EXPECT_EQ(shell.window->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(SystemMenuState(*shell.window), (MenuState{true, true, false}));
    EXPECT_EQ(shell.window->currentScreen, -1);
    // The harness's app keeps a pointer to the window it made.
    EXPECT_EQ(shell.app.mainWindow, shell.window.get());
    // The menu's own first placement keeps the odd pixel.
    EXPECT_EQ(shell.Menu()->geometry(), QRect(21, 49, 982, 700));
}

TEST(MainWindow, SystemMenuItems)
{
    ShellTestHarness shell;
    QStringList texts;
    for (QAction* action : shell.window->SystemMenu()->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    // The accelerators sit in the texts as (&R) and so on, and the Close item carries its shortcut
    // after spaces inside its own text.
    EXPECT_EQ(texts, (QStringList{u"Restore(&R)"_s, u"Minimize(&N)"_s, u"Maximize(&X)"_s, u"-"_s,
                                  u"Close(&C)     Alt+F4"_s}));
}

TEST(MainWindow, CaptionButtonsStandEdgeToEdgeInTheTopRightCorner)
{
    for (bool windowed : {false, true}) {
        // A fresh harness for each mode, so the windowed case is reached by a single Toggle from
        // the starting full screen.
        ShellTestHarness shell(QSize(1280, 1024));
        if (windowed) shell.window->Toggle();
        const int width = shell.window->width();
        const SkinButton* close = shell.window->CaptionButton(MainWindow::kCloseButton);
        const SkinButton* toggle = shell.window->CaptionButton(MainWindow::kToggleButton);
        const SkinButton* minimise = shell.window->CaptionButton(MainWindow::kMinimiseButton);
        // All three buttons share the close button's width w and height; the minimise button's
        // left edge is width minus 3w.
        const int w = close->width();
        EXPECT_EQ(close->geometry(), QRect(width - w, 0, w, close->height()));
        EXPECT_EQ(toggle->geometry(), QRect(width - 2 * w, 0, w, close->height()));
        EXPECT_EQ(minimise->geometry(), QRect(width - 3 * w, 0, w, close->height()));
    }
}

TEST(MainWindow, LayoutFigures)
{
    struct Case {
        QSize screen;
        QRect fullContent, windowedWindow;
    };
    // The windowed window is centred with rounding down: (1280 − 981) / 2 = 149.5 gives 149, and
    // (1024 − 727) / 2 = 148.5 gives 148. The full-screen content then sits 29 pixels lower, at
    // 177; at 1024x768 that is 20 + 29 = 49.
    const Case cases[] = {
        {QSize(1280, 1024), QRect(149, 177, 981, 699), QRect(149, 148, 981, 727)},
        {QSize(1024, 768), QRect(21, 49, 981, 699), QRect(21, 20, 981, 727)},
    };
    for (const Case& c : cases) {
        ShellTestHarness shell(c.screen);
        // Windowed (mode 1): the menu sits at y 28 inside the window, which is 28 pixels taller
        // than the menu, and the back buffer has the window's size.
        shell.window->Toggle();
        EXPECT_EQ(shell.app.windowMode, 1);
        EXPECT_EQ(shell.window->geometry(), c.windowedWindow);
        EXPECT_EQ(shell.Menu()->geometry(), QRect(0, 28, 981, 699));
        EXPECT_EQ(shell.window->BackBuffer().size(), QSize(981, 727));

        // Back in full screen, the menu takes the content rectangle (981x699, one pixel short of
        // the first placement's 982x700) and the back buffer covers the whole screen.
        shell.window->Toggle();
        EXPECT_EQ(shell.app.windowMode, 2);
        EXPECT_EQ(shell.window->geometry(), QRect(QPoint(0, 0), c.screen));
        EXPECT_EQ(shell.window->ContentRect(), c.fullContent);
        EXPECT_EQ(shell.Menu()->geometry(), c.fullContent);
        EXPECT_EQ(shell.window->BackBuffer().size(), c.screen);
    }
}

// Each row: the action, then the mode and the system menu's Restore,
// Minimize and Maximize items after it.
TEST(MainWindow, WindowModeStateTable)
{
    // Each Act calls one window method directly; SizeNotification calls OnSizeNotification.
    enum class Act { Toggle, Minimise, SizeNotification };
    struct Step {
        Act act;
        int mode;
        MenuState menu;
    };
    // Each path starts from a fresh full-screen harness on a 1280x1024 screen. A minimised mode is
    // the negative of the mode it came from, so -2 comes from full screen and -1 from windowed.
    const std::vector<std::vector<Step>> paths = {
        // Full screen, minimised and restored: back to full screen.
        {{Act::Minimise, -2, {true, false, false}}, {Act::SizeNotification, 2, {true, true, false}}},
        // Windowed, minimised and restored: back to windowed.
        {{Act::Toggle, 1, {false, true, true}},
         {Act::Minimise, -1, {false, false, true}},
         {Act::SizeNotification, 1, {false, true, true}}},
        // A toggle while minimised switches to the other mode.
        {{Act::Minimise, -2, {true, false, false}}, {Act::Toggle, 1, {false, true, true}}},
        {{Act::Toggle, 1, {false, true, true}},
         {Act::Minimise, -1, {false, false, true}},
         {Act::Toggle, 2, {true, true, false}}},
        // Size notifications in modes 1 and 2 keep them; a second minimise
        // while minimised changes nothing.
        {{Act::SizeNotification, 2, {true, true, false}},
         {Act::Minimise, -2, {true, false, false}},
         {Act::Minimise, -2, {true, false, false}},
         {Act::SizeNotification, 2, {true, true, false}}},
    };
    for (size_t p = 0; p < paths.size(); ++p) {
        ShellTestHarness shell(QSize(1280, 1024));
        for (size_t s = 0; s < paths[p].size(); ++s) {
            const Step& step = paths[p][s];
            switch (step.act) {
                case Act::Toggle:
                    shell.window->Toggle();
                    break;
                case Act::Minimise:
                    shell.window->Minimise();
                    break;
                case Act::SizeNotification:
                    shell.window->OnSizeNotification();
                    break;
            }
            EXPECT_EQ(shell.app.windowMode, step.mode) << "path " << p << " step " << s;
            EXPECT_EQ(SystemMenuState(*shell.window), step.menu) << "path " << p << " step " << s;
            // A positive mode must show the window unminimised at that mode's geometry: windowed
            // (149, 148, 981, 727) or the whole 1280x1024 screen.
            if (step.mode > 0) {
                EXPECT_TRUE(shell.window->isVisible());
                EXPECT_FALSE(shell.window->isMinimized());
                const QRect expected = step.mode == 1 ? QRect(149, 148, 981, 727) : QRect(0, 0, 1280, 1024);
                EXPECT_EQ(shell.window->geometry(), expected) << "path " << p << " step " << s;
            } else {
                EXPECT_TRUE(shell.window->isMinimized());
            }
        }
    }
}

TEST(MainWindow, ThePlatformRestoringAMinimisedWindowReturnsToItsMode)
{
    for (bool windowed : {false, true}) {
        ShellTestHarness shell(QSize(1280, 1024));
        if (windowed) shell.window->Toggle();
        // The caption's minimise button turns the current mode into its negative, the same as
        // Minimise does.
        shell.window->CaptionButton(MainWindow::kMinimiseButton)->click();
        EXPECT_EQ(shell.app.windowMode, windowed ? -1 : -2);
        // showNormal restores the window as the platform would. QTRY_COMPARE waits because the
        // mode follows only once the resulting events are processed.
        shell.window->showNormal();
        QTRY_COMPARE(shell.app.windowMode, windowed ? 1 : 2);
        EXPECT_EQ(shell.window->geometry(), windowed ? QRect(149, 148, 981, 727) : QRect(0, 0, 1280, 1024));
    }
}

TEST(MainWindow, CaptionButtonsAndSystemMenuCommands)
{
    ShellTestHarness shell;
    // The toggle caption button takes full screen to windowed. The Maximise and Restore actions
    // then move between modes 2 and 1, and Minimise from windowed gives -1, each awaited with
    // QTRY_COMPARE.
    shell.window->CaptionButton(MainWindow::kToggleButton)->click();
    EXPECT_EQ(shell.app.windowMode, 1);
    shell.window->SystemMenuAction(MainWindow::kMaximiseCommand)->trigger();
    QTRY_COMPARE(shell.app.windowMode, 2);
    shell.window->SystemMenuAction(MainWindow::kRestoreCommand)->trigger();
    QTRY_COMPARE(shell.app.windowMode, 1);
    shell.window->SystemMenuAction(MainWindow::kMinimiseCommand)->trigger();
    QTRY_COMPARE(shell.app.windowMode, -1);
}

TEST(MainWindow, DoubleClickOnTheTitleStripTogglesOnlyInWindowedMode)
{
    ShellTestHarness shell;
    QWindow* handle = shell.window->windowHandle();
    // The margin in full screen: nothing.
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(shell.app.windowMode, 2);

    shell.window->Toggle();
    handle = shell.window->windowHandle();
    // In windowed mode (100, 10) lies in the title strip above the menu at y 28, and a double
    // click there toggles to full screen.
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_EQ(shell.app.windowMode, 2);
}

TEST(MainWindow, DraggingTheTitleStripMovesTheWindowedWindow)
{
    ShellTestHarness shell;
    shell.window->Toggle();
    const QPoint start = shell.window->pos();
    QWindow* handle = shell.window->windowHandle();
    // A press in the strip arms the drag, and the first move disarms it while the window follows
    // the pointer, so releasing at (150, 30) leaves the window moved by (50, 20).
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_TRUE(shell.window->dragArmed);
    QTest::mouseMove(handle, QPoint(150, 30));
    EXPECT_FALSE(shell.window->dragArmed);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(150, 30));
    EXPECT_EQ(shell.window->pos(), start + QPoint(50, 20));

    // Full screen: the margins do not drag.
    shell.window->Toggle();
    handle = shell.window->windowHandle();
    // (5, 5) lies in the full-screen margin, above and left of the content, so the press arms
    // nothing and the window stays at the origin.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(shell.window->dragArmed);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(shell.window->pos(), QPoint(0, 0));
}

TEST(MainWindow, RightClickOnTheMarginOpensTheSystemMenu)
{
    ShellTestHarness shell;
    // (5, 5) is in the margin around the content, while (600, 100) falls inside the menu at (21,
    // 49, 982, 700), where a right click opens no system menu.
    QTest::mouseClick(shell.window->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(shell.window->SystemMenu()->isVisible());
    shell.window->SystemMenu()->close();
    // Not on the menu's own area.
    QTest::mouseClick(shell.window->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(600, 100));
    EXPECT_FALSE(shell.window->SystemMenu()->isVisible());
}

TEST(MainWindow, AltSpaceOpensTheSystemMenuAndAltF4Closes)
{
    ShellTestHarness shell;
    // Key clicks reach the focused button only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shell.window.get()));
    // Sent to the focused exercise button; it still opens the window's system menu and starts none
    // of the button timers.
    QTest::keyClick(shell.Menu()->Button(0), Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(shell.window->SystemMenu()->isVisible());
    shell.window->SystemMenu()->close();
    EXPECT_EQ(shell.Menu()->Timers().RunningIds(), std::vector<int>{}) << "Alt+Space is no button press";

    // Alt+F4 from the same button finishes the window.
    QTest::keyClick(shell.Menu()->Button(0), Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(shell.window->IsFinished());
}

TEST(MainWindow, KeysNeverEndTheWindow)
{
    ShellTestHarness shell;
    // Escape, Return, Enter and a letter go both to the window and to the menu, and none of them
    // may finish the window or leave full screen.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A}) {
        QTest::keyClick(shell.window.get(), static_cast<Qt::Key>(key));
        QTest::keyClick(shell.Menu(), static_cast<Qt::Key>(key));
    }
    EXPECT_FALSE(shell.window->IsFinished());
    EXPECT_TRUE(shell.window->isVisible());
    EXPECT_EQ(shell.app.windowMode, 2);
}

TEST(MainWindow, ClosingFromTheMenuEndsTheRun)
{
    ShellTestHarness shell;
    // The spy counts Finished, which the close click emits exactly once while also hiding the
    // window.
    QSignalSpy finished(shell.window.get(), &MainWindow::Finished);
    shell.window->CaptionButton(MainWindow::kCloseButton)->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(shell.window->IsFinished());
    EXPECT_FALSE(shell.window->isVisible());
}

TEST(MainWindow, ThePlatformCloseRequestRestoresAMinimisedWindowFirst)
{
    ShellTestHarness shell;
    shell.window->Minimise();
    QSignalSpy finished(shell.window.get(), &MainWindow::Finished);
    // close() returns false, so the request itself is refused. The minimised window comes back to
    // full screen (mode 2), and Finished is still emitted once.
    EXPECT_FALSE(shell.window->close());
    EXPECT_EQ(shell.app.windowMode, 2);
    EXPECT_EQ(finished.count(), 1);
}

TEST(MainWindow, BackgroundIsTheTitleStripOrTheTiles)
{
    ShellTestHarness shell;
    // The test is skipped when picture 1053 cannot be loaded.
    const QPixmap tile = LoadArtBitmap(1053);
    if (tile.isNull()) GTEST_SKIP() << "the picture library is not built";
    const QImage full = shell.window->BackBuffer().toImage();
    const QImage tileImage = tile.toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(150, 250), QPoint(1000, 700), QPoint(1023, 767)}) {
        // Full screen repeats picture 1053 every 100 pixels, so point (150, 250) must match the
        // tile's pixel (50, 50).
        EXPECT_EQ(full.pixel(p), tileImage.pixel(p.x() % 100, p.y() % 100));
    }
    shell.window->Toggle();
    // In windowed mode the back buffer's top rows show picture 1246 unscaled, and (500, 27) is on
    // the row just above the menu's top at y 28.
    const QImage strip = LoadArtBitmap(1246).toImage();
    const QImage windowed = shell.window->BackBuffer().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(500, 27), QPoint(980, 10)}) {
        EXPECT_EQ(windowed.pixel(p), strip.pixel(p));
    }
}

}  // namespace
}  // namespace quizorb
