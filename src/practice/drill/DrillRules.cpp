/*
 * Pure decisions for Check and Show answer. Each takes the status and cell strings of a question
 * and returns an outcome; the caller applies it.
 */
#include "practice/drill/DrillRules.h"

#include <algorithm>

#include "practice/board/QuestionStatus.h"
#include "practice/drill/Worksheet.h"

namespace quizorb {

CheckOutcome DecideCheck(std::u16string_view status, std::u16string_view entered,
                         std::u16string_view expected, std::u16string_view lastChecked)
{
    if (status == kStatusRight) return CheckOutcome::Ignored;
    if (status == kStatusShown) return CheckOutcome::AnswerShown;
    // An entry with no typed place, including an empty string, is not checked at all.
    if (std::all_of(entered.begin(), entered.end(), [](char16_t c) { return c == kEmptyPlace; })) {
        return CheckOutcome::Ignored;
    }
    // Checking the same wrong entry again counts no second wrong answer.
    if (status == kStatusWrong && entered == lastChecked) return CheckOutcome::Ignored;
    return entered == expected ? CheckOutcome::Right : CheckOutcome::Wrong;
}

ShowAnswerOutcome DecideShowAnswer(std::u16string_view status, std::u16string_view entered,
                                   std::u16string_view expected)
{
    // Only a question that IsUnresolved accepts can have its answer shown.
    if (!IsUnresolved(status)) return ShowAnswerOutcome::Ignored;
    return entered == expected ? ShowAnswerOutcome::Right : ShowAnswerOutcome::Wrong;
}

}  // namespace quizorb
