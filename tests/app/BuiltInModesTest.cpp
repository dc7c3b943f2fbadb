// The records of the built-in modes, and a mode that a test registers of its
// own: what a new mode takes to appear on the menu, open, slide and return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/MainMenu.h"
#include "assets/ArtIds.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "history/HistoryRecords.h"
#include "platform/DialogUnits.h"
#include "progress/ProgressPainting.h"
#include "screens/ModeScreen.h"
#include "screens/ModeScreens.h"
#include "screens/SlideProfile.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using testing::ShellTestHarness;

// The slides, the back buttons, the names under which the history (files
// and the school's server) keeps each mode, and the charts.
TEST(BuiltInModes, EachRecordDescribesItsMode)
{
    ShellTestHarness shell;  // registers the built-in modes
    struct Case {
        int index;
        const char* id;
        int back;
        SlideDirection entry, exit;
        SlideProfile entryProfile, exitProfile;
        int timer;
        std::u16string_view history;
        ModeChart chart;
        int menuControl;  // 0: no menu button
    };
    const SlideProfile accelerating = SlideProfile::Accelerating();
    const Case cases[] = {
        {0, "exercise", 1023, SlideDirection::Down, SlideDirection::Up, SlideProfile::Linear(15, 231),
         SlideProfile::Linear(10, 210), 2, u"exercise", ModeChart::RightRate, 1002},
        {1, "24-point", 1060, SlideDirection::Left, SlideDirection::Right, accelerating, accelerating, 1,
         u"cards24", ModeChart::Score, 1003},
        {2, "elimination", 1068, SlideDirection::Right, SlideDirection::Left, accelerating, accelerating, 1,
         u"elimination", ModeChart::Score, 1005},
        {5, "drill", 1095, SlideDirection::Right, SlideDirection::Left, accelerating, accelerating, 2,
         u"drill", ModeChart::RightRate, 1008},
        {6, "mission", 1140, SlideDirection::Up, SlideDirection::Down, SlideProfile::Linear(10, 210),
         SlideProfile::Linear(10, 210), -1, u"mission", ModeChart::Score, 1009},
        {7, "progress", 1300, SlideDirection::Left, SlideDirection::Right, accelerating, accelerating, -1,
         u"", ModeChart::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ModeRecord* mode = FindMode(c.index);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->id, c.id);
        EXPECT_EQ(mode->transition.backButton, c.back);
        EXPECT_EQ(mode->transition.entry, c.entry);
        EXPECT_EQ(mode->transition.exit, c.exit);
        EXPECT_EQ(mode->transition.entryProfile, c.entryProfile);
        EXPECT_EQ(mode->transition.exitProfile, c.exitProfile);
        EXPECT_EQ(mode->transition.timerStoppedOnLeaving, c.timer);
        EXPECT_TRUE(mode->historyMode == c.history);
        EXPECT_EQ(mode->chart, c.chart);
        EXPECT_EQ(mode->menuButton ? mode->menuButton->controlId : 0, c.menuControl);
    }
    for (int index : {3, 4, 8}) EXPECT_EQ(FindMode(index), nullptr) << index;
    EXPECT_EQ(RegisteredModes().size(), std::size(cases));

    // The progress screen and the report chart the modes top to bottom as
    // the menu shows them.
    std::vector<std::u16string_view> charted;
    for (const ModeInfo& mode : ProgressModes()) charted.push_back(mode.mode);
    EXPECT_EQ(charted, (std::vector<std::u16string_view>{history::kModeDrill, history::kModeExercise,
                                                         history::kModeMission, history::kModeElimination,
                                                         history::kModeCards24}));
}

// What each built-in screen does once it has slid in: the practice screens
// ask for their settings 50 ms later; the 24-point table opens as a mouse
// player sees it, its focus ring hidden until the next key; the others keep
// the ring that keys showed on the menu.
TEST(BuiltInModes, EachScreenTakesItsOwnStepAfterTheSlideIn)
{
    ShellTestHarness shell;
    struct Case {
        int index;
        bool settingsTimer;
        bool ringStays;
    };
    const Case cases[] = {
        {0, true, true}, {5, true, true}, {1, false, false}, {2, false, true}, {6, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        KeyboardFocus::Instance().Show();
        ModeScreen* screen = shell.Launch(c.index);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Timers().IsRunning(0), c.settingsTimer);
        if (c.settingsTimer) {
            EXPECT_EQ(screen->Timers().Period(0), 50);
        }
        EXPECT_EQ(KeyboardFocus::Instance().IsShown(), c.ringStays);
        shell.Back();
    }
    KeyboardFocus::Instance().Hide();
}

// A small mode of the test's own: a back button and a count of what reaches
// it.
class SmallScreen : public ModeScreen {
public:
    static constexpr int kIndex = 9;
    static constexpr int kBackButton = 1900;

    explicit SmallScreen(ScreenHost* host) : ModeScreen(kIndex, host) {}

    int stepsAfterSlideIn = 0;

protected:
    void InitScreen() override
    {
        AddSkinButton(kBackButton, 10, 399, 56, 20)
            ->ApplySkin(kArtPracticeBackNormal, kArtPracticeBackPressed, kArtPracticeBackHover, 0,
                        kArtScreenButtonMask);
    }
    void AfterSlideIn() override { ++stepsAfterSlideIn; }
};

ModeRecord SmallMode()
{
    ModeRecord mode;
    mode.index = SmallScreen::kIndex;
    mode.id = "small";
    mode.name = "Small";
    mode.menuButton =
        MenuButton{1950, kArtMenuColumnDrillNormal, kArtMenuColumnDrillPressed, kArtMenuColumnDrillHover,
                   380,  kArtDrillPreview};
    mode.transition = {SmallScreen::kBackButton, SlideDirection::Up,           SlideProfile::Linear(10, 210),
                       SlideDirection::Down,     SlideProfile::Accelerating(), -1};
    mode.historyMode = u"small";
    mode.chart = ModeChart::Score;
    mode.factory = ScreenFactory<SmallScreen>();
    return mode;
}

class AddedMode : public ::testing::Test {
protected:
    void SetUp() override { RegisterMode(SmallMode()); }
    void TearDown() override { UnregisterMode(SmallScreen::kIndex); }
};

// The record alone puts the mode on the menu, opens its screen with its
// own slide and step, brings the menu back the mode's way, and adds its
// chart to the progress screen and the report.
TEST_F(AddedMode, OpensFromItsMenuButtonAndReturns)
{
    ShellTestHarness shell;
    SkinButton* button = shell.Menu()->Button(SmallScreen::kIndex);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->pos(), QPoint(DialogUnitsToPixelsX(7), DialogUnitsToPixelsY(380)));
    EXPECT_EQ(MainMenu::IndexOfControl(1950), SmallScreen::kIndex);
    EXPECT_EQ(MainMenu::PreviewPicture(SmallScreen::kIndex), kArtDrillPreview);

    button->click();
    EXPECT_EQ(shell.Menu()->Timers().Period(SmallScreen::kIndex), 10);
    shell.Menu()->Timers().Fire(SmallScreen::kIndex);
    auto* screen = dynamic_cast<SmallScreen*>(shell.window->OpenScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shell.window->currentScreen, SmallScreen::kIndex);
    EXPECT_EQ(screen->stepsAfterSlideIn, 1);
    EXPECT_EQ(screen->geometry(), QRect(21, 49, 982, 700));
    EXPECT_FALSE(shell.Menu()->isVisible());
    EXPECT_FALSE(button->isEnabled());
    // In from below: 768 - 49 pixels.
    EXPECT_EQ(shell.pacer.waits.size(), SlideSteps(SlideProfile::Linear(10, 210), 719).size());

    // Its back button slides it out downwards, the record's other profile.
    shell.pacer.waits.clear();
    screen->Control(SmallScreen::kBackButton)->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.pacer.waits.size(), SlideSteps(SlideProfile::Accelerating(), 719).size());
    EXPECT_EQ(shell.window->OpenScreen(), nullptr);
    EXPECT_EQ(shell.window->currentScreen, -1);
    EXPECT_TRUE(shell.Menu()->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(shell.Menu()->focusWidget(), button);
    EXPECT_EQ(shell.sounds.played, (std::vector<QString>{QStringLiteral("./wav/slipcome.wav"),
                                                         QStringLiteral("./wav/slipgo.wav")}));

    const std::vector<ModeInfo> charted = ProgressModes();
    const auto small = std::ranges::find(charted, std::u16string_view(u"small"), &ModeInfo::mode);
    ASSERT_NE(small, charted.end());
    EXPECT_EQ(ModeTitle(*small), QStringLiteral("Small"));
    EXPECT_FALSE(small->rightRate);
    EXPECT_EQ(small, charted.end() - 1) << "the lowest button charts last";
}

}  // namespace
}  // namespace quizorb
