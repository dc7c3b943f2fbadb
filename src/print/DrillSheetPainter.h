// Printed sheets of column drill questions on squared paper.
#pragma once

#include <vector>

#include "print/DrillSheets.h"
#include "print/SheetPainter.h"

namespace quizorb {

// Sheet content for column drill questions, where boxes, flows and painting all read the same held
// questions, so the flows can choose their column count from the widest worksheet in the set.
class DrillSheetContent : public SheetContent {
public:
    explicit DrillSheetContent(std::vector<PrintedDrillQuestion> questions) : questions_(std::move(questions))
    {
    }

    QString Title() const override;
    std::vector<SheetBox> QuestionBoxes() const override;
    std::vector<SheetBox> KeyBoxes() const override;
    // The column count depends on the held questions, so the flow is worked out again from them on
    // every call.
    SheetFlow QuestionFlow() const override { return DrillQuestionFlow(questions_); }
    SheetFlow KeyFlow() const override { return DrillKeyFlow(questions_); }
    void PaintQuestion(QPainter& painter, int item) const override;
    void PaintKey(QPainter& painter, int item) const override;

    const std::vector<PrintedDrillQuestion>& Questions() const { return questions_; }

private:
    std::vector<PrintedDrillQuestion> questions_;
};

}  // namespace quizorb
