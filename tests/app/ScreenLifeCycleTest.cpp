#include <gtest/gtest.h>

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include "app/MainMenu.h"
#include "controls/SkinButton.h"
#include "games/cards24/CardGameScreen.h"
#include "screens/ModeScreen.h"
#include "screens/ModeScreens.h"
#include "screens/SlideProfile.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

using testing::ShellTestHarness;

// A small mode screen: a back button, a value set by its initialisation,
// timers 1, 2 and 3 running, and a record of what reaches it.
class TinyScreen : public ModeScreen {
public:
    TinyScreen(int index, ScreenHost* host) : ModeScreen(index, host) { ++created; }
    ~TinyScreen() override { ++destroyed; }

    static inline int created = 0;
    static inline int destroyed = 0;

    int state = 0;
    int redraws = 0;
    std::vector<QPoint> presses;
    std::vector<int> timerCalls;

protected:
    void InitScreen() override
    {
        AddSkinButton(Transition().backButton, 10, 399, 56, 20);
        EXPECT_EQ(state, 0) << "a fresh screen starts from scratch";
        state = 42;
        StartTimer(1, 1000);
        StartTimer(2, 1000);
        StartTimer(3, 1000);
    }
    void RedrawScreenPicture() override { ++redraws; }
    void OnTimer(int id) override { timerCalls.push_back(id); }
    void mousePressEvent(QMouseEvent* event) override { presses.push_back(event->position().toPoint()); }
};

class ScreenLifeCycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        TinyScreen::created = TinyScreen::destroyed = 0;
        for (int index : {0, 1, 2, 5, 6}) {
            SetStandInScreen(index, [index](ScreenHost* host) { return new TinyScreen(index, host); });
        }
    }
    void TearDown() override
    {
        for (int index : {0, 1, 2, 5, 6}) SetStandInScreen(index, nullptr);
    }
};

TEST_F(ScreenLifeCycle, LaunchAndBackReEnableExactlyTheLaunchingButton)
{
    ShellTestHarness shell;
    auto* screen = shell.Launch<TinyScreen>(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shell.sounds.played, (std::vector<QString>{u"./wav/slipcome.wav"_s}));
    EXPECT_EQ(screen->state, 42);
    EXPECT_EQ(shell.window->ScreenSlot(2), screen);
    EXPECT_EQ(shell.window->OpenScreen(), screen);
    EXPECT_EQ(shell.window->currentScreen, 2);
    EXPECT_FALSE(shell.Menu()->isVisible());
    EXPECT_FALSE(shell.Menu()->isEnabled());
    EXPECT_FALSE(shell.Menu()->Button(2)->isEnabledTo(shell.Menu()));
    EXPECT_TRUE(screen->isVisible());
    // The screen took the menu's place and size.
    EXPECT_EQ(screen->geometry(), QRect(21, 49, 982, 700));
    // A left-to-right slide across a 1024-pixel screen: 68 steps of 10 ms.
    EXPECT_EQ(shell.pacer.waits, std::vector<int>(68, 10));

    shell.pacer.waits.clear();
    shell.Back();
    EXPECT_EQ(TinyScreen::destroyed, 1);
    EXPECT_EQ(shell.sounds.played.back(), u"./wav/slipgo.wav"_s);
    EXPECT_EQ(shell.window->ScreenSlot(2), nullptr);
    EXPECT_EQ(shell.window->OpenScreen(), nullptr);
    EXPECT_EQ(shell.window->currentScreen, -1);
    EXPECT_TRUE(shell.Menu()->isVisible());
    EXPECT_TRUE(shell.Menu()->isEnabled());
    for (int index : {0, 1, 2, 3, 5, 6}) EXPECT_TRUE(shell.Menu()->Button(index)->isEnabled()) << index;
    EXPECT_EQ(shell.Menu()->geometry(), QRect(21, 49, 982, 700));
    EXPECT_EQ(shell.pacer.waits.size(), SlideSteps(SlideProfile::Accelerating(), 1003).size());

    // A second launch builds a fresh screen.
    auto* again = shell.Launch<TinyScreen>(2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TinyScreen::created, 2);
    EXPECT_EQ(again->state, 42);
    shell.Back();
}

TEST_F(ScreenLifeCycle, OtherButtonsStayEnabledWhileAScreenIsOpen)
{
    ShellTestHarness shell;
    ASSERT_NE(shell.Launch(5), nullptr);
    // The menu as a whole is disabled; of its buttons only the launching one.
    for (int index : {0, 1, 2, 3, 6})
        EXPECT_TRUE(shell.Menu()->Button(index)->isEnabledTo(shell.Menu())) << index;
    EXPECT_FALSE(shell.Menu()->Button(5)->isEnabledTo(shell.Menu()));
    EXPECT_EQ(shell.window->ScreenSlot(5), shell.window->OpenScreen());
    shell.Back();
}

TEST_F(ScreenLifeCycle, TheLaunchTimerOpensTheScreenAfterTenMilliseconds)
{
    ShellTestHarness shell;
    shell.Menu()->Button(6)->click();
    EXPECT_EQ(shell.window->ScreenSlot(6), nullptr);
    QTRY_VERIFY(shell.window->ScreenSlot(6) != nullptr);
    EXPECT_FALSE(shell.Menu()->Timers().IsRunning(6));
    EXPECT_EQ(shell.window->currentScreen, 6);
    shell.Back();
}

// What follows the slide-in is the screen's own step (the built-in
// screens' steps: BuiltInModesTest.cpp); the frame adds nothing to a screen
// of any mode: no press, no timer, no redraw.
TEST_F(ScreenLifeCycle, NothingButTheScreensOwnStepFollowsTheSlideIn)
{
    ShellTestHarness shell;
    for (int index : {0, 1, 2, 5, 6}) {
        auto* screen = shell.Launch<TinyScreen>(index);
        ASSERT_NE(screen, nullptr) << index;
        EXPECT_TRUE(screen->presses.empty()) << index;
        EXPECT_EQ(screen->redraws, 0) << index;
        EXPECT_FALSE(screen->Timers().IsRunning(0)) << index;
        shell.Back();
    }
}

// During every step both windows move together, the slide's distance apart,
// and close requests are ignored.
TEST_F(ScreenLifeCycle, SlidesMoveScreenAndMenuTogether)
{
    struct Case {
        int index;
        QPoint menuMinusScreen;  // menu position minus screen position while sliding
    };
    // At 1024 x 768: 1003 across (from either side), 719 up from below, 749
    // down from above.
    const Case cases[] = {
        {2, QPoint(1003, 0)}, {1, QPoint(-1003, 0)}, {6, QPoint(0, -719)}, {0, QPoint(0, 749)}};
    for (const Case& c : cases) {
        ShellTestHarness shell;
        TinyScreen* screen = nullptr;
        int steps = 0;
        shell.pacer.onWait = [&](int) {
            ++steps;
            screen = static_cast<TinyScreen*>(shell.window->ScreenSlot(c.index));
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->isVisible());
            EXPECT_TRUE(shell.Menu()->isVisible());
            EXPECT_EQ(shell.Menu()->pos() - screen->pos(), c.menuMinusScreen) << "index " << c.index;
            shell.window->RequestClose();
        };
        shell.Launch(c.index);
        EXPECT_GT(steps, 40);
        EXPECT_FALSE(shell.window->IsFinished());
        EXPECT_EQ(screen->geometry(), QRect(21, 49, 982, 700));

        // Sliding out, the menu comes back from the side it left by; the
        // timer of this screen that the table names is already stopped.
        const ScreenTransition& t = FindMode(c.index)->transition;
        shell.pacer.onWait = [&](int) {
            EXPECT_EQ(shell.Menu()->pos() - screen->pos(), c.menuMinusScreen) << "index " << c.index;
            for (int id : {1, 2, 3}) {
                EXPECT_EQ(screen->Timers().IsRunning(id), id != t.timerStoppedOnLeaving) << id;
            }
        };
        shell.Back();
        EXPECT_EQ(shell.Menu()->geometry(), QRect(21, 49, 982, 700));
    }
}

// Timers that still run while the screen slides out (an animation, a
// blinking prompt) no longer reach it: they would draw on a leaving screen
// and cut off the slide's sound with their own.
TEST_F(ScreenLifeCycle, ALeavingScreenHearsNoMoreTimers)
{
    ShellTestHarness shell;
    auto* screen = shell.Launch<TinyScreen>(kCards24Index);
    ASSERT_NE(screen, nullptr);
    screen->Timers().Fire(2);
    EXPECT_EQ(screen->timerCalls, std::vector<int>{2});

    int steps = 0;
    shell.pacer.onWait = [&](int) {
        ++steps;
        for (int id : {2, 3}) screen->Timers().Fire(id);
    };
    screen->OnCancel();
    EXPECT_GT(steps, 0);
    EXPECT_EQ(screen->timerCalls, std::vector<int>{2});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TinyScreen::destroyed, 1);
}

TEST_F(ScreenLifeCycle, BackButtonEscapeAndTheCloseButtonReturnToTheMenu)
{
    ShellTestHarness shell;
    enum class Way { BackButton, Escape, CloseButton, CloseRequest };
    for (Way way : {Way::BackButton, Way::Escape, Way::CloseButton, Way::CloseRequest}) {
        auto* screen = shell.Launch<TinyScreen>(1);
        ASSERT_NE(screen, nullptr);
        QTest::keyClick(screen, Qt::Key_Return);  // confirm does nothing
        EXPECT_EQ(shell.window->currentScreen, 1);
        switch (way) {
            case Way::BackButton:
                screen->Control(1060)->click();
                break;
            case Way::Escape:
                QTest::keyClick(screen, Qt::Key_Escape);
                break;
            case Way::CloseButton:
                shell.window->CaptionButton(MainWindow::kCloseButton)->click();
                break;
            case Way::CloseRequest:
                shell.window->close();
                break;
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shell.window->currentScreen, -1) << static_cast<int>(way);
        EXPECT_EQ(shell.window->ScreenSlot(1), nullptr);
        EXPECT_TRUE(shell.Menu()->isVisible());
        EXPECT_FALSE(shell.window->IsFinished());
    }
    EXPECT_EQ(TinyScreen::destroyed, 4);
    // With the menu shown, the close button ends the program.
    shell.window->CaptionButton(MainWindow::kCloseButton)->click();
    EXPECT_TRUE(shell.window->IsFinished());
}

TEST_F(ScreenLifeCycle, ModeChangesKeepTheOpenScreenInTheContentRectangle)
{
    ShellTestHarness shell(QSize(1280, 1024));
    auto* screen = shell.Launch<TinyScreen>(6);
    shell.window->Toggle();
    EXPECT_EQ(screen->geometry(), QRect(0, 28, 981, 699));
    // Sliding out downwards in windowed mode: 699 pixels.
    shell.pacer.waits.clear();
    shell.Back();
    EXPECT_EQ(shell.pacer.waits.size(), SlideSteps(SlideProfile::Linear(10, 210), 699).size());
    EXPECT_EQ(shell.Menu()->geometry(), QRect(0, 28, 981, 699));

    // Sliding in from below in windowed mode: 727 - 28 pixels.
    shell.pacer.waits.clear();
    screen = shell.Launch<TinyScreen>(6);
    EXPECT_EQ(shell.pacer.waits.size(), SlideSteps(SlideProfile::Linear(10, 210), 699).size());
    shell.window->Toggle();
    EXPECT_EQ(screen->geometry(), QRect(149, 177, 981, 699));
    shell.Back();
    EXPECT_EQ(shell.Menu()->geometry(), QRect(149, 177, 981, 699));
}

// A stand-in screen that paints itself, for pictures of a slide.
class PaintedScreen : public ModeScreen {
public:
    using ModeScreen::ModeScreen;

protected:
    void InitScreen() override {}
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(0x2e, 0x8b, 0x57));
        gradient.setColorAt(1, QColor(0x1b, 0x4d, 0x3e));
        painter.fillRect(rect(), gradient);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 40, QFont::Bold));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Mode screen"));
    }
};

// With QUIZORB_SCREENSHOT_DIR set, saves the main window halfway through a
// slide (for the documentation).
TEST_F(ScreenLifeCycle, MidSlideScreenshot)
{
    const QString dir = qEnvironmentVariable("QUIZORB_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "QUIZORB_SCREENSHOT_DIR not set";
    SetStandInScreen(2, [](ScreenHost* host) { return new PaintedScreen(2, host); });
    ShellTestHarness shell;
    int steps = 0;
    shell.pacer.onWait = [&](int) {
        if (++steps == 30) shell.window->grab().save(QDir(dir).filePath(u"mid-slide-1024x768.png"_s));
    };
    shell.Launch(2);
    shell.Back();
}

}  // namespace
}  // namespace quizorb
