/*
 * Builds the record that registers the mission game as a mode: its id, name, menu button art, the
 * slide transition of its screen, its history mode, score chart and screen factory.
 */
#include "games/mission/MissionMode.h"

#include <QtGlobal>

#include "assets/ArtIds.h"
#include "games/mission/MissionScreen.h"
#include "history/HistoryRecords.h"

namespace quizorb {

ModeRecord MissionMode()
{
    ModeRecord mode;
    mode.index = kMissionIndex;
    mode.id = "mission";
    // QT_TRANSLATE_NOOP only marks the name for translation in the "Progress" context.
    mode.name = QT_TRANSLATE_NOOP("Progress", "Times Mission");
    mode.menuButton =
        MenuButton{1009, kArtMenuTimesMissionNormal, kArtMenuTimesMissionPressed, kArtMenuTimesMissionHover,
                   203,  kArtMissionPreview};
    mode.transition = {MissionScreen::kBackButton,    SlideDirection::Up,
                       SlideProfile::Linear(10, 210), SlideDirection::Down,
                       SlideProfile::Linear(10, 210), -1};
    mode.historyMode = history::kModeMission;
    mode.chart = ModeChart::Score;
    mode.factory = ScreenFactory<MissionScreen>();
    return mode;
}

}  // namespace quizorb
