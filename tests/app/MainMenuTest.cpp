/*
 * Drives the main menu through a test shell. It checks where the launch buttons stand and which
 * one has the focus, and how hovering picks the preview picture. It checks that keys and launch
 * clicks open no screen at once, and that each registered mode opens and then returns to the menu.
 * It also checks that the web-page button hands the help page for the current language to the
 * desktop. Each test builds its own ShellTestHarness; the URL handler and the language are
 * process-wide, so the tests that change them set them back themselves.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "controls/SkinButton.h"
#include "games/cards24/CardGameScreen.h"
#include "games/elimination/EliminationScreen.h"
#include "games/mission/MissionScreen.h"
#include "platform/Language.h"
#include "practice/drill/DrillScreen.h"
#include "practice/exercise/ExerciseScreen.h"
#include "progress/ProgressScreen.h"
#include "screens/ModeScreens.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

using testing::ShellTestHarness;

TEST(MainMenu, ButtonsStandAtTheirTemplatePositions)
{
    ShellTestHarness shell;
    // Pairs of button index and expected top edge, and every button shares the left edge 11. Top
    // to bottom the indexes run 5, 0, 6, 2, 1, 3, so index order is not screen order, and index 4
    // has no button at all.
    const std::pair<int, int> tops[] = {{5, 187}, {0, 258}, {6, 330}, {2, 401}, {1, 473}, {3, 544}};
    for (auto [index, y] : tops) {
        const SkinButton* button = shell.Menu()->Button(index);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->pos(), QPoint(11, y)) << index;
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(shell.Menu()->Button(4), nullptr);
    // IndexOfControl maps a control number to a button index, and the two checked pairs tie those
    // numbers to the layout above.
    EXPECT_EQ(MainMenu::IndexOfControl(1008), 5);
    EXPECT_EQ(MainMenu::IndexOfControl(1006), 3);
    // The exercise button has the keyboard focus.
    EXPECT_EQ(shell.Menu()->focusWidget(), shell.Menu()->Button(0));
}

TEST(MainMenu, FirstPreviewIsTheExerciseAndTheLastHoveredOneStays)
{
    ShellTestHarness shell;
    // Before any mouse movement the hover index is 0, and its preview is picture 1082.
    EXPECT_EQ(shell.Menu()->HoverIndex(), 0);
    EXPECT_EQ(MainMenu::PreviewPicture(shell.Menu()->HoverIndex()), 1082);

    QWindow* handle = shell.window->windowHandle();
    const QPoint menuOrigin = shell.Menu()->pos();
    const SkinButton* cards = shell.Menu()->Button(1);
    // Aims at the centre of the button's shape when it has one, otherwise at its whole rectangle,
    // so the pointer lands inside a shaped button.
    const QRect shape = cards->Shape().isEmpty() ? cards->rect() : cards->Shape().boundingRect();
    // mouseMove takes window coordinates, so the button's position is shifted by the menu's origin
    // in the window.
    QTest::mouseMove(handle, menuOrigin + cards->pos() + shape.center());
    EXPECT_EQ(shell.Menu()->HoverIndex(), 1);

    // Leaving the buttons keeps the preview.
    QTest::mouseMove(handle, menuOrigin + QPoint(600, 650));
    EXPECT_EQ(shell.Menu()->HoverIndex(), 1);
    // A point near the window's corner, which checks that leaving the menu altogether also keeps
    // index 1.
    QTest::mouseMove(handle, QPoint(3, 3));
    EXPECT_EQ(shell.Menu()->HoverIndex(), 1);

    // If picture 1083 cannot be loaded, the pixel comparison is skipped and the test rests on the
    // hover checks alone.
    const QPixmap preview = LoadArtBitmap(1083);
    if (preview.isNull()) return;
    // The preview picture sits in the preview area of the menu's picture.
    const QImage shown = shell.Menu()->grab().toImage();
    const QImage expected = preview.toImage();
    // Samples three points of the preview, each shifted by (229, 187), the preview area's origin
    // in the menu's grab.
    for (QPoint p : {QPoint(0, 0), QPoint(300, 200), QPoint(718, 474)}) {
        EXPECT_EQ(shown.pixel(QPoint(229, 187) + p), expected.pixel(p));
    }
}

TEST(MainMenu, EscapeAndEnterDoNothing)
{
    ShellTestHarness shell;
    // Each key goes both to the focused exercise button and to the menu itself, so both routes a
    // key press can take are covered.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(shell.Menu()->Button(0), key);
        QTest::keyClick(shell.Menu(), key);
    }
    EXPECT_TRUE(shell.Menu()->isVisible());
    EXPECT_FALSE(shell.window->IsFinished());
    // No timer is running, so no key acted as a button press; a launch click starts a timer.
    EXPECT_TRUE(shell.Menu()->Timers().RunningIds().empty());
}

TEST(MainMenu, ALaunchButtonOnlyStartsItsTenMillisecondTimer)
{
    ShellTestHarness shell;
    // The five launch buttons. Index 3 opens the web page instead and is tested on its own.
    for (int index : {0, 1, 2, 5, 6}) {
        shell.Menu()->Button(index)->click();
        // The timer is keyed by the button index. Stopping it at once keeps the menu unchanged for
        // the next button.
        EXPECT_EQ(shell.Menu()->Timers().Period(index), 10) << index;
        shell.Menu()->Timers().Stop(index);
    }
    // No click made a sound, going by the harness's record of played sounds.
    EXPECT_TRUE(shell.sounds.played.empty());
}

// The screens this program registers, by name: the modes and the progress
// screen. A new screen adds its line here when it registers.
struct RegisteredMode {
    const char* name;
    int index;
};
// The names must match the ids that RegisteredModes() reports, as a set, and the indexes are what
// the harness launches.
constexpr RegisteredMode kRegisteredModes[] = {
    {"exercise", kExerciseIndex}, {"24-point", kCards24Index}, {"elimination", kEliminationIndex},
    {"mission", kMissionIndex},   {"drill", kDrillIndex},      {"progress", kProgressIndex},
};

TEST(MainMenu, EveryRegisteredModeOpensAndReturns)
{
    ShellTestHarness shell;
    std::vector<std::string> expected;
    for (const RegisteredMode& mode : kRegisteredModes) expected.emplace_back(mode.name);
    std::vector<std::string> registered;
    for (const ModeRecord& record : RegisteredModes()) registered.push_back(record.id);
    // Sorting both lists makes the comparison independent of registration order, and a duplicate
    // id still fails because the vectors then differ in length.
    std::sort(expected.begin(), expected.end());
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(registered, expected);

    for (const RegisteredMode& mode : kRegisteredModes) {
        SCOPED_TRACE(mode.name);
        ASSERT_TRUE(HasModeScreen(mode.index)) << mode.name << " has no screen";
        // Launch returns the opened screen or null. A failing ASSERT here ends the whole test, not
        // just this mode.
        ModeScreen* screen = shell.Launch(mode.index);
        ASSERT_NE(screen, nullptr) << mode.name << " did not open";
        EXPECT_EQ(screen->Index(), mode.index);
        EXPECT_EQ(shell.window->currentScreen, mode.index);
        EXPECT_FALSE(shell.Menu()->isVisible());
        // After Back, the mode's slot must be empty, no screen is current (-1), and the menu must
        // be visible again.
        shell.Back();
        EXPECT_EQ(shell.window->ScreenSlot(mode.index), nullptr) << mode.name << " did not return";
        EXPECT_EQ(shell.window->currentScreen, -1);
        EXPECT_TRUE(shell.Menu()->isVisible());
        if (mode.index == kProgressIndex) {
            // No menu button of its own: the focus goes back to the first one.
            EXPECT_EQ(shell.Menu()->Button(mode.index), nullptr);
            EXPECT_EQ(shell.Menu()->focusWidget(), shell.Menu()->Button(kExerciseIndex));
        } else {
            EXPECT_TRUE(shell.Menu()->Button(mode.index)->isEnabled());
        }
    }
}

TEST(MainMenu, AModeWithoutAScreenLaunchesNothing)
{
    ShellTestHarness shell;
    // Only indexes without a screen are checked, so if every launch button has a screen, only the
    // final silence check remains.
    for (int index : {0, 1, 2, 5, 6}) {
        if (HasModeScreen(index)) continue;
        EXPECT_EQ(shell.Launch(index), nullptr);
        EXPECT_FALSE(shell.Menu()->Timers().IsRunning(index));
        EXPECT_TRUE(shell.Menu()->Button(index)->isEnabled());
        EXPECT_TRUE(shell.Menu()->isVisible());
        EXPECT_EQ(shell.window->currentScreen, -1);
    }
    EXPECT_TRUE(shell.sounds.played.empty());
}

// Receives the address that the menu asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // setUrlHandler finds this slot by its name "open", so the name and the signature must stay as
    // they are.
    void open(const QUrl& url) { urls << url; }
};

TEST(MainMenu, WebPageButtonOpensTheHelpPageOfTheRuntimeFolder)
{
    ShellTestHarness shell;
    UrlCatcher catcher;
    // Routing file URLs to the catcher keeps the desktop from opening the page. The handler is
    // removed right after the click, so later code opens URLs normally.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    shell.Menu()->Button(3)->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    // The page is resolved against the current working directory, and the next check requires the
    // file to exist there.
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(QDir::current().absoluteFilePath(u"help/index.html"_s)));
    EXPECT_TRUE(QFile::exists(catcher.urls[0].toLocalFile()));
    // Unlike the launch buttons, this button starts no timer.
    EXPECT_FALSE(shell.Menu()->Timers().IsRunning(3));
}

// Each language has its own help page, which the menu opens while the
// program speaks that language.
TEST(MainMenu, TheHelpPageIsInTheProgramsLanguage)
{
    ShellTestHarness shell;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    // Switches the program to each language in turn and calls OpenWebPage directly. The URL list
    // keeps growing, so last() holds this language's page.
    for (const Language& language : Languages()) {
        ASSERT_TRUE(ApplyLanguage(QLatin1String(language.code)));
        shell.Menu()->OpenWebPage();
        // English opens index.html, and any other code c opens index.c.html; for example de gives
        // help/index.de.html.
        const QString expected = QLatin1String(language.code) == QLatin1String("en")
                                     ? u"help/index.html"_s
                                     : QStringLiteral("help/index.%1.html").arg(QLatin1String(language.code));
        ASSERT_FALSE(catcher.urls.isEmpty());
        EXPECT_EQ(catcher.urls.last(), QUrl::fromLocalFile(QDir::current().absoluteFilePath(expected)));
        EXPECT_TRUE(QFile::exists(catcher.urls.last().toLocalFile())) << language.code;
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Sets English back so that tests run later in the same process do not inherit the last
    // language.
    ApplyLanguage(QStringLiteral("en"));
}

}  // namespace
}  // namespace quizorb

#include "MainMenuTest.moc"
