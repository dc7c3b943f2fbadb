/*
 * Hands the next batch of review questions to a practice screen: the drill items while any remain,
 * then the exercise items. The questions are moved out of the plan first, and the plan is reset
 * once it reports Empty. Only then does the menu launch the mode and give the opened screen its
 * questions.
 */
#include "app/ReviewRun.h"

#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "practice/board/PracticeScreen.h"
#include "practice/drill/DrillScreen.h"
#include "practice/exercise/ExerciseScreen.h"

namespace quizorb {

void OpenReviewPart(MainWindow& window, std::optional<ProfileService::ReviewPlan>& review)
{
    const bool drill = !review->drill.empty();
    const history::ReviewRun kind = review->kind;
    std::vector<history::ReviewItem>& items = drill ? review->drill : review->exercise;
    std::vector<PracticeScreen::GivenQuestion> questions;
    for (history::ReviewItem& item : items)
        questions.push_back(
            PracticeScreen::GivenQuestion{std::move(item.question), std::move(item.rightAnswer)});
    // Emptying the list makes the next call take the other list.
    items.clear();
    if (review->Empty()) review.reset();
    const int index = drill ? kDrillIndex : kExerciseIndex;
    window.mainMenu->Launch(index);
    // The cast yields nullptr when no PracticeScreen is open at that index; the questions are then
    // dropped.
    if (auto* practice = dynamic_cast<PracticeScreen*>(window.ScreenSlot(index)))
        practice->StartReviewRun(std::move(questions), kind);
}

}  // namespace quizorb
