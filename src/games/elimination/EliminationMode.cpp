/*
 * Assembles the record that lists the elimination game for the menu, the screen slides, the
 * progress history and its score chart. The record's factory creates EliminationScreen.
 */
#include "games/elimination/EliminationMode.h"

#include <QtGlobal>

#include "assets/ArtIds.h"
#include "games/elimination/EliminationScreen.h"
#include "history/HistoryRecords.h"

namespace quizorb {

ModeRecord EliminationMode()
{
    ModeRecord mode;
    mode.index = kEliminationIndex;
    mode.id = "elimination";
    // QT_TRANSLATE_NOOP only marks the name for translation in the "Progress" context; the stored
    // value is the untranslated text.
    mode.name = QT_TRANSLATE_NOOP("Progress", "Elimination");
    mode.menuButton =
        MenuButton{1005, kArtMenuEliminationNormal, kArtMenuEliminationPressed, kArtMenuEliminationHover,
                   247,  kArtEliminationPreview};
    mode.transition = {EliminationScreen::kBackButton, SlideDirection::Right,
                       SlideProfile::Accelerating(),   SlideDirection::Left,
                       SlideProfile::Accelerating(),   1};
    mode.historyMode = history::kModeElimination;
    mode.chart = ModeChart::Score;
    mode.factory = ScreenFactory<EliminationScreen>();
    return mode;
}

}  // namespace quizorb
