/*
 * Fills the record that the menu, the slides and the progress screen use for the exercise. It
 * holds the index, id, translatable name, menu button art, the slide out and in, the history mode,
 * the right-rate chart, and a factory that creates an ExerciseScreen.
 */
#include "practice/exercise/ExerciseMode.h"

#include <QtGlobal>

#include "assets/ArtIds.h"
#include "history/HistoryRecords.h"
#include "practice/exercise/ExerciseScreen.h"

namespace quizorb {

ModeRecord ExerciseMode()
{
    ModeRecord mode;
    mode.index = kExerciseIndex;
    mode.id = "exercise";
    // QT_TRANSLATE_NOOP only marks the text for translation in the "Progress" context; it is
    // translated where the name is shown.
    mode.name = QT_TRANSLATE_NOOP("Progress", "Expressions");
    mode.menuButton =
        MenuButton{1002, kArtMenuExpressionsNormal, kArtMenuExpressionsPressed, kArtMenuExpressionsHover,
                   159,  kArtExercisePreview};
    mode.transition = {ExerciseScreen::kButtonIds.back, SlideDirection::Down,
                       SlideProfile::Linear(15, 231),   SlideDirection::Up,
                       SlideProfile::Linear(10, 210),   2};
    mode.historyMode = history::kModeExercise;
    mode.chart = ModeChart::RightRate;
    mode.factory = ScreenFactory<ExerciseScreen>();
    return mode;
}

}  // namespace quizorb
