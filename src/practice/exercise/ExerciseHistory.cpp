/*
 * Turns exercise settings and question outcomes into the settings text and the items that the
 * progress history records.
 */
#include "practice/exercise/ExerciseHistory.h"

namespace quizorb {

namespace {

// std::to_string writes only ASCII digits and '-', so widening each char to char16_t gives the
// same text.
std::u16string Decimal(int value)
{
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

}  // namespace

std::u16string ExerciseRunSettings(const ExerciseSettings& s)
{
    // Only the enabled operators are listed, always in the order + - × ÷. For example, addition
    // and division alone give "+÷".
    std::u16string operators;
    if (s.useAdd != 0) operators += u'+';
    if (s.useSub != 0) operators += u'-';
    if (s.useMul != 0) operators += u'\u00d7';
    if (s.useDiv != 0) operators += u'\u00f7';
    std::u16string text = u"questions=" + Decimal(s.questionCount) + u" steps=" + Decimal(s.stepCount) +
                          u" digits=" + Decimal(s.integerDigits) + u'.' + Decimal(s.decimalDigits) +
                          u" brackets=" + Decimal(s.bracketLevel) + u" ops=" + operators;
    if (s.EquationMode()) text += u" equations";
    return text;
}

history::ItemReport ExerciseItemReport(std::u16string_view question, std::u16string_view entry,
                                       std::u16string_view answer, history::ItemResult result, double seconds)
{
    history::ItemReport item;
    // For an empty question, or one of spaces only, find_last_not_of gives npos and the question
    // text becomes empty.
    const std::size_t end = question.find_last_not_of(u' ');
    item.question = std::u16string(question.substr(0, end == std::u16string_view::npos ? 0 : end + 1));
    if (result != history::ItemResult::AnswerShown) item.answer = std::u16string(entry);
    item.rightAnswer = std::u16string(answer);
    item.kind = history::ItemKind::Answer;
    item.result = result;
    item.seconds = seconds;
    return item;
}

}  // namespace quizorb
