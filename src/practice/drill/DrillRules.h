// What a check or a show-answer does to a drill question, decided from the
// question's status and its entered and expected cells.
#pragma once

#include <string_view>

#include "practice/board/QuestionStatus.h"

namespace quizorb {

// Ignored for a question already right, with nothing typed, or with the
// same wrong entry as the last check; AnswerShown ("Can't see answer.") for
// a question whose answer was shown. `lastChecked` is the entered cells of the last check that compared.
CheckOutcome DecideCheck(std::u16string_view status, std::u16string_view entered,
                         std::u16string_view expected, std::u16string_view lastChecked);

enum class ShowAnswerOutcome {
    Ignored,  // the question is no longer open
    Wrong,    // the entry differs: counted wrong, the answer is shown
    Right,    // the entry was right after all
};

ShowAnswerOutcome DecideShowAnswer(std::u16string_view status, std::u16string_view entered,
                                   std::u16string_view expected);

}  // namespace quizorb
