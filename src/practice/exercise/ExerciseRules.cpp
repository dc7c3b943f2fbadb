/*
 * Stateless decisions that depend only on the status string and the texts passed in.
 */
#include "practice/exercise/ExerciseRules.h"

#include "practice/board/QuestionStatus.h"

namespace quizorb {

CheckOutcome DecideExerciseCheck(std::u16string_view status, std::u16string_view entry,
                                 std::u16string_view answer, std::u16string_view lastChecked)
{
    // An empty or repeated entry is ignored before the status is looked at. A shown answer gives
    // AnswerShown even when the entry matches it.
    if (entry.empty() || entry == lastChecked) return CheckOutcome::Ignored;
    if (status == kStatusRight) return CheckOutcome::Ignored;
    if (status == kStatusShown) return CheckOutcome::AnswerShown;
    return entry == answer ? CheckOutcome::Right : CheckOutcome::Wrong;
}

bool CanShowExerciseAnswer(std::u16string_view status)
{
    return status != kStatusRight;
}

}  // namespace quizorb
