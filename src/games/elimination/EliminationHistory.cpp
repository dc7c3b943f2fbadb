/*
 * Builds one progress-history item from an eliminated equation. It splits the equation at " = ",
 * turns both halves into display text, and evaluates the left half for the right answer.
 */
#include "games/elimination/EliminationHistory.h"

#include "expr/ExprEvaluator.h"
#include "games/elimination/EqualBoard.h"

namespace quizorb {

namespace {

constexpr std::u16string_view kEquals = u" = ";

}  // namespace

history::ItemReport EliminationItemReport(std::u16string_view equation, bool playedByHint, double seconds,
                                          int scoreChange)
{
    history::ItemReport item;
    const std::size_t equals = equation.find(kEquals);
    // If there is no " = ", find returns npos, so the whole text becomes the left half and the
    // right half stays empty.
    const std::u16string_view left = equation.substr(0, equals);
    const std::u16string_view right = equals == std::u16string_view::npos
                                          ? std::u16string_view()
                                          : equation.substr(equals + kEquals.size());
    item.question = ShownText(left);
    item.answer = ShownText(right);
    try {
        // Only the left half is evaluated. If evaluation throws, rightAnswer keeps its default
        // value.
        item.rightAnswer = ExprEvaluator().EvaluateToText(std::u16string(left));
    } catch (...) {
        // The board removes only expressions it could evaluate; should one
        // ever fail here, the item still goes without a value.
    }
    item.kind = history::ItemKind::Answer;
    // A hint-played elimination is AnswerShown; every other elimination counts as Right.
    item.result = playedByHint ? history::ItemResult::AnswerShown : history::ItemResult::Right;
    item.seconds = seconds;
    item.scoreChange = scoreChange;
    return item;
}

}  // namespace quizorb
