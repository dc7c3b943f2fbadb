/*
 * Turns the card table's state into text and items for the progress history: the settings string,
 * a dealt question's card values, and the report for the current question. CardItemReport reads
 * the current question's status, its stored solutions and the table's expression text. It
 * therefore belongs after the table has judged the question, because any status other than Right,
 * including Unanswered, is reported as Wrong.
 */
#include "games/cards24/CardHistory.h"

namespace quizorb {

namespace {

// The answer text of a claim, and the right answer when no solution is stored.
constexpr std::u16string_view kNoSolution = u"no solution";

std::u16string Decimal(int value)
{
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

// "8/(3-8/3)" as the child saw it: "8÷(3-8÷3)".
std::u16string DisplayExpression(std::u16string_view expression)
{
    std::u16string text;
    for (char16_t c : expression) text.push_back(c == u'*' ? u'\u00d7' : c == u'/' ? u'\u00f7' : c);
    return text;
}

}  // namespace

std::u16string CardGameSettings(const CardTable& table)
{
    return u"target=" + Decimal(table.Target());
}

std::u16string CardQuestionText(const CardTable& table, int question)
{
    std::u16string text;
    // An index outside the dealt rows, including -1 before any deal, gives empty text.
    if (question < 0 || question > table.LastDealtQuestion()) return text;
    for (int value : table.Question(question).values) {
        if (!text.empty()) text += u' ';
        text += Decimal(value);
    }
    return text;
}

history::ItemReport CardItemReport(const CardTable& table, history::ItemKind kind, bool shown, double seconds,
                                   int scoreChange)
{
    history::ItemReport item;
    const int current = table.CurrentQuestion();
    item.question = CardQuestionText(table, current);
    item.kind = kind;
    // With no current question, the item carries only its kind and an empty question text.
    if (current < 0) return item;
    const CardQuestion& question = table.Question(current);
    if (shown) {
        item.result = history::ItemResult::AnswerShown;
    } else {
        item.result = question.status == QuestionStatus::Right ? history::ItemResult::Right
                                                               : history::ItemResult::Wrong;
        item.answer = kind == history::ItemKind::Claim ? std::u16string(kNoSolution)
                                                       : DisplayExpression(table.ExpressionText());
    }
    // An empty solutions list reads as "no solution"; otherwise the first stored solution is taken
    // as the right answer.
    item.rightAnswer = question.solutions.empty() ? std::u16string(kNoSolution) : question.solutions.front();
    item.seconds = seconds;
    item.scoreChange = scoreChange;
    return item;
}

}  // namespace quizorb
