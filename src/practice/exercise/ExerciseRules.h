// What a check or a show-answer does to an exercise question, decided from
// the question's status, the typed entry, the answer text and the entry that
// was last checked for this question.
#pragma once

#include <string_view>

#include "practice/board/QuestionStatus.h"

namespace quizorb {

// Ignored with nothing typed, for the entry already checked, or for a
// question already right; AnswerShown ("Can't see answer!") for a question
// whose answer was shown. The entry is right only when it equals the answer text exactly: "2.50"
// or "02.5" is wrong for the answer "2.5".
CheckOutcome DecideExerciseCheck(std::u16string_view status, std::u16string_view entry,
                                 std::u16string_view answer, std::u16string_view lastChecked);

// Show answer works on every question that is not already right, also on
// one whose answer is shown (it counts one more wrong every time).
bool CanShowExerciseAnswer(std::u16string_view status);

}  // namespace quizorb
