// Printed sheets of mixed-expression questions with their blanks.
#pragma once

#include <vector>

#include "print/ExerciseSheets.h"
#include "print/SheetPainter.h"

namespace quizorb {

// Holds the questions it was built with and answers the SheetContent queries from them; both flows
// are the fixed ExpressionQuestionFlow and ExpressionKeyFlow, so exercise sheets get one question
// column and four key columns.
class ExerciseSheetContent : public SheetContent {
public:
    // Takes the questions by value and moves them in, so a temporary set is not copied.
    explicit ExerciseSheetContent(std::vector<PrintedExpression> questions) : questions_(std::move(questions))
    {
    }

    QString Title() const override;
    std::vector<SheetBox> QuestionBoxes() const override;
    std::vector<SheetBox> KeyBoxes() const override;
    SheetFlow QuestionFlow() const override { return ExpressionQuestionFlow(); }
    SheetFlow KeyFlow() const override { return ExpressionKeyFlow(); }
    void PaintQuestion(QPainter& painter, int item) const override;
    void PaintKey(QPainter& painter, int item) const override;

    const std::vector<PrintedExpression>& Questions() const { return questions_; }

private:
    std::vector<PrintedExpression> questions_;
};

}  // namespace quizorb
