/*
 * Builds the progress-history items of the mission game: one per submitted selection, split at the
 * " = " of the equation text, and one per completed mission. Decimal turns integers into UTF-16
 * text for these captions.
 */
#include "games/mission/MissionHistory.h"

#include <string>

namespace quizorb {

namespace {

constexpr std::u16string_view kEquals = u" = ";
constexpr std::u16string_view kNoEquation = u"no equation";

std::u16string Decimal(int value)
{
    // std::to_string gives only ASCII digits and a minus sign, so widening each char to char16_t
    // keeps the text unchanged.
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

}  // namespace

history::ItemReport MissionSubmissionReport(std::u16string_view equation, std::u16string_view digits,
                                            bool selectedByHint, double seconds, int healthChange)
{
    history::ItemReport item;
    const std::size_t equals = equation.find(kEquals);
    // An equation without " = " (an empty one included) counts as Wrong, with the raw digits as
    // both question and answer.
    if (equals == std::u16string_view::npos) {
        item.question = std::u16string(digits);
        item.answer = std::u16string(digits);
        item.rightAnswer = std::u16string(kNoEquation);
        item.result = history::ItemResult::Wrong;
    } else {
        // For "6×7 = 42", equals is 3: the question is "6×7" and the answer starts at 3 + 3,
        // giving "42".
        item.question = std::u16string(equation.substr(0, equals));
        item.answer = std::u16string(equation.substr(equals + kEquals.size()));
        item.rightAnswer = item.answer;
        item.result = selectedByHint ? history::ItemResult::AnswerShown : history::ItemResult::Right;
    }
    item.kind = history::ItemKind::Answer;
    item.seconds = seconds;
    item.scoreChange = healthChange;
    return item;
}

history::ItemReport MissionCompleteReport(int missionIndex, int greens, int goal, double seconds)
{
    history::ItemReport item;
    // missionIndex is 0-based, so index 2 reads "MISSION 3".
    item.question = u"MISSION " + Decimal(missionIndex + 1);
    item.answer = Decimal(greens) + u'/' + Decimal(goal);
    item.rightAnswer = Decimal(goal) + u'/' + Decimal(goal);
    item.kind = history::ItemKind::Answer;
    item.result = history::ItemResult::Right;
    item.seconds = seconds;
    return item;
}

}  // namespace quizorb
