/*
 * Fills in the record through which the menu, the slides and the progress screen reach the
 * 24-point game: its ids and name, menu button art, slide transition, history mode, score chart
 * and the factory that creates CardGameScreen.
 */
#include "games/cards24/CardGameMode.h"

#include <QtGlobal>

#include "assets/ArtIds.h"
#include "games/cards24/CardGameScreen.h"
#include "history/HistoryRecords.h"

namespace quizorb {

ModeRecord CardGameMode()
{
    ModeRecord mode;
    mode.index = kCards24Index;
    mode.id = "24-point";
    // QT_TRANSLATE_NOOP only marks the text for translation in the "Progress" context; it is
    // stored untranslated, so the translation is looked up wherever the name is shown.
    mode.name = QT_TRANSLATE_NOOP("Progress", "24 Points");
    mode.menuButton = MenuButton{1003, kArtMenu24PointsNormal, kArtMenu24PointsPressed, kArtMenu24PointsHover,
                                 291,  kArtCardsPreview};
    mode.transition = {CardGameScreen::kBackButton,  SlideDirection::Left,
                       SlideProfile::Accelerating(), SlideDirection::Right,
                       SlideProfile::Accelerating(), 1};
    mode.historyMode = history::kModeCards24;
    mode.chart = ModeChart::Score;
    mode.factory = ScreenFactory<CardGameScreen>();
    return mode;
}

}  // namespace quizorb
