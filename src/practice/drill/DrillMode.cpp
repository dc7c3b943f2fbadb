/*
 * Builds the ModeRecord through which the menu button, the slide transitions, the progress history
 * and its right-rate chart refer to the column drill.
 */
#include "practice/drill/DrillMode.h"

#include <QtGlobal>

#include "assets/ArtIds.h"
#include "history/HistoryRecords.h"
#include "practice/drill/DrillScreen.h"

namespace quizorb {

ModeRecord DrillMode()
{
    ModeRecord mode;
    mode.index = kDrillIndex;
    mode.id = "drill";
    mode.name = QT_TRANSLATE_NOOP("Progress", "Column Drill");
    mode.menuButton =
        MenuButton{1008, kArtMenuColumnDrillNormal, kArtMenuColumnDrillPressed, kArtMenuColumnDrillHover,
                   115,  kArtDrillPreview};
    mode.transition = {DrillScreen::kButtonIds.back, SlideDirection::Right,
                       SlideProfile::Accelerating(), SlideDirection::Left,
                       SlideProfile::Accelerating(), 2};
    mode.historyMode = history::kModeDrill;
    mode.chart = ModeChart::RightRate;
    // Opening the mode makes a DrillScreen through this factory.
    mode.factory = ScreenFactory<DrillScreen>();
    return mode;
}

}  // namespace quizorb
