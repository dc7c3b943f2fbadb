#include "practice/exercise/ExerciseRules.h"

#include "practice/board/QuestionStatus.h"

namespace quizorb {

ExerciseCheckOutcome DecideExerciseCheck(std::u16string_view status, std::u16string_view entry,
                                         std::u16string_view answer, std::u16string_view lastChecked)
{
    if (entry.empty() || entry == lastChecked) return ExerciseCheckOutcome::Ignored;
    if (status == kStatusRight) return ExerciseCheckOutcome::Ignored;
    if (status == kStatusShown) return ExerciseCheckOutcome::AnswerShown;
    return entry == answer ? ExerciseCheckOutcome::Right : ExerciseCheckOutcome::Wrong;
}

bool CanShowExerciseAnswer(std::u16string_view status)
{
    return status != kStatusRight;
}

}  // namespace quizorb
