/*
 * Exercises QuizorbApp::Run from start to end: it refuses screens smaller than 1024 x 768, reports
 * a picture library that will not open, starts full screen and returns once the menu closes, and
 * with the first-frame switch ends by itself. The fixture's recorders live for each whole test.
 * RecordingSoundPlayer installs itself while it lives, and the tests read messageBoxes.asked to
 * see every box that Run asked for. Run returns 0 both when it refuses to start and when the menu
 * closes; only the first-frame switch turns a failed start-up into a non-zero status.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTimer>

#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/QuizorbApp.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

// Members are built before each test body and destroyed after it, so every Run inside one test
// reports into the same recorders.
class Startup : public ::testing::Test {
protected:
    testing::ScriptedMessageBoxes messageBoxes;
    testing::RecordingPacer pacer;
    testing::RecordingSoundPlayer sounds;
};

TEST_F(Startup, ScreensBelow1024By768AreRefused)
{
    // Each size misses the minimum in width, in height, or in both; 1024 x 768 itself is accepted
    // in a later test.
    for (QSize size : {QSize(1023, 768), QSize(1024, 767), QSize(800, 600)}) {
        // The recorder outlives each loop pass, so it is emptied first; otherwise the count of one
        // box would include earlier sizes.
        messageBoxes.asked.clear();
        QuizorbApp app;
        EXPECT_EQ(app.Run({size}), 0);
        EXPECT_EQ(app.mainWindow, nullptr);
        ASSERT_EQ(messageBoxes.asked.size(), 1u) << size.width() << "x" << size.height();
        const MessageRequest& box = messageBoxes.asked[0];
        EXPECT_EQ(box.text, u"Screen resolution is too low, \nplease set it to 1024*768 or higher!"_s);
        EXPECT_EQ(box.caption, u"Warning"_s);
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
    }
}

TEST_F(Startup, AMissingPictureLibraryIsReportedWithTheErrorNumberAndEndsTheProgram)
{
    QuizorbApp app;
    StartupOptions options{QSize(1024, 768), QStringLiteral("no-such-library.dll")};
    EXPECT_EQ(app.Run(options), 0);
    ASSERT_EQ(messageBoxes.asked.size(), 1u);
    EXPECT_EQ(messageBoxes.asked[0].text, u"Load artpack.dll fail!"_s);
    // The caption carries the error number from opening the library; 2 is the code the loader
    // reports for a missing file (see ReportsTheOperatingSystemError).
    EXPECT_EQ(messageBoxes.asked[0].caption, u"2"_s);
    EXPECT_EQ(messageBoxes.asked[0].icon, MessageIcon::Information);
    EXPECT_EQ(app.mainWindow, nullptr);
}

TEST_F(Startup, A1024By768ScreenStartsFullScreenAndClosingTheMenuEndsTheRun)
{
    // Without the built library Run would stop at the missing-library box, so the test is skipped.
    if (!QFile::exists(QStringLiteral("artpack.dll"))) GTEST_SKIP() << "the picture library is not built";
    QuizorbApp app;
    bool ran = false;
    // A zero-delay single shot fires only once Run's event loop is going, so it sees the window as
    // Run showed it. CloseCurrent closes the menu, which lets Run return. The assertion returns
    // from the lambda early, and ran then stays false.
    QTimer::singleShot(0, [&] {
        MainWindow* window = app.mainWindow;
        ASSERT_NE(window, nullptr);
        ran = true;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), u"Quizorb"_s);
        EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(app.windowMode, 2);
        EXPECT_TRUE(app.shellReady);
        EXPECT_EQ(window->geometry(), QRect(0, 0, 1024, 768));
        EXPECT_TRUE(window->mainMenu->isVisible());
        window->CloseCurrent();
    });
    EXPECT_EQ(app.Run({QSize(1024, 768)}), 0);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(messageBoxes.asked.empty());
    EXPECT_EQ(app.mainWindow, nullptr);
}

// With the first-frame switch the program ends by itself: status 0 once its
// first frame is painted, a non-zero status without any message box when
// start-up fails.
TEST_F(Startup, TheFirstFrameSwitchEndsTheRunWithoutAClick)
{
    struct Case {
        const char* what;
        QSize screen;
        const char* library;
        int status;
    };
    for (const Case& c : {Case{"a 1024 x 768 screen", QSize(1024, 768), "artpack.dll", 0},
                          Case{"a screen too small", QSize(800, 600), "artpack.dll", 1},
                          Case{"no picture library", QSize(1024, 768), "no-such-library.dll", 1}}) {
        SCOPED_TRACE(c.what);
        // Only the successful case needs the real library; the failing cases run without it.
        if (c.status == 0 && !QFile::exists(QString::fromLatin1(c.library))) continue;
        QuizorbApp app;
        StartupOptions options{c.screen, QString::fromLatin1(c.library)};
        options.exitAfterFirstFrame = true;
        // A run that never ends fails here instead of hanging.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&app] {
            ADD_FAILURE() << "still running after 10 s";
            // No window means nothing can be ended, so only the failure is recorded.
            if (app.mainWindow) app.mainWindow->EndNow();
        });
        guard.start(10000);
        EXPECT_EQ(app.Run(options), c.status);
        // With the switch, even a refused screen or a missing library ends without a box.
        EXPECT_TRUE(messageBoxes.asked.empty());
        EXPECT_EQ(app.mainWindow, nullptr);
    }
}

}  // namespace
}  // namespace quizorb
