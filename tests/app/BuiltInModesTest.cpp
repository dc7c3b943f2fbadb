// The records of the built-in modes.
#include <gtest/gtest.h>

#include <vector>

#include "controls/KeyboardFocus.h"
#include "history/HistoryRecords.h"
#include "progress/ProgressPainting.h"
#include "screens/ModeScreen.h"
#include "screens/ModeScreens.h"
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

}  // namespace
}  // namespace quizorb
