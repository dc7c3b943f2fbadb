/*
 * Builds printable mixed-expression questions and the box sizes and flows the sheet layout uses
 * for them. ExpressionQuestionSet draws each question from the generator, lays it out as on the
 * exercise board and records the rectangle enclosing its cells and blank.
 * SeededExpressionQuestions seeds the shared random source first, so equal seeds and settings
 * repeat the set. The box functions turn those board-pixel bounds into sheet points for
 * PlanSheets.
 */
#include "print/ExerciseSheets.h"

#include <algorithm>

#include "platform/Random.h"

namespace quizorb {

namespace {

// The starting zero-size rectangle at the board's text origin is returned only when the layout has
// no characters and no blank; the first real rectangle replaces it instead of being merged, so the
// origin cannot stretch the bounds.
BoardRect BoundsOf(const ExerciseBoardLayout& layout)
{
    BoardRect bounds{kBoardTextLeft, kBoardTextTop, kBoardTextLeft, kBoardTextTop};
    bool first = true;
    auto add = [&](const BoardRect& r) {
        if (first) {
            bounds = r;
            first = false;
            return;
        }
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    };
    for (const BoardCharacter& character : layout.characters) add(character.cell);
    if (layout.hasBlank) add(layout.blank);
    return bounds;
}

}  // namespace

std::vector<PrintedExpression> ExpressionQuestionSet(ExerciseSettings settings, int count)
{
    // Repairs a local copy, leaving the caller's settings as given.
    settings.Repair();
    std::vector<PrintedExpression> questions;
    for (int i = 0; i < count; ++i) {
        PrintedExpression printed;
        printed.question = GenerateExpressionQuestion(settings);
        printed.layout = LayOutExerciseBoard(printed.question.question, settings.integerDigits);
        printed.bounds = BoundsOf(printed.layout);
        questions.push_back(std::move(printed));
    }
    return questions;
}

std::vector<PrintedExpression> SeededExpressionQuestions(const ExerciseSettings& settings, std::uint32_t seed,
                                                         int count)
{
    SeedRandom(seed);
    return ExpressionQuestionSet(settings, count);
}

SheetBox ExpressionQuestionBox(const PrintedExpression& question)
{
    const BoardRect& b = question.bounds;
    // Example: bounds 600 board pixels wide and 40 tall give 28 + 390 = 418 points wide and
    // max(18, 26 + 6) = 32 points tall.
    return SheetBox{kExpressionNumberWidth + (b.right - b.left) * kExpressionScale,
                    std::max(18.0, (b.bottom - b.top) * kExpressionScale + 6)};
}

SheetBox ExpressionKeyBox(const PrintedExpression& question)
{
    // Long decimal answers (up to 17 characters) widen their entry; the
    // layout shrinks an entry wider than its column instead of cutting it.
    const double answerWidth = static_cast<double>(question.question.answer.size()) * kExpressionKeyCharacter;
    return SheetBox{std::max(kExpressionKeyWidth, kExpressionNumberWidth + answerWidth), kExpressionKeyLine};
}

SheetFlow ExpressionQuestionFlow()
{
    SheetFlow flow;
    flow.columns = 1;
    flow.gap = 22;
    return flow;
}

SheetFlow ExpressionKeyFlow()
{
    SheetFlow flow;
    flow.columns = 4;
    flow.gap = 6;
    flow.titleHeight = 40;
    return flow;
}

}  // namespace quizorb
