// Printed sheets of 24-point deals: each deal's four cards drawn small with
// ruled lines to write on, and a key with every solution of each deal.
#pragma once

#include <vector>

#include "print/CardSheets.h"
#include "print/SheetPainter.h"

namespace quizorb {

class CardSheetContent : public SheetContent {
public:
    explicit CardSheetContent(std::vector<PrintedDeal> deals) : deals_(std::move(deals)) {}

    QString Title() const override;
    std::vector<SheetBox> QuestionBoxes() const override;
    std::vector<SheetBox> KeyBoxes() const override;
    SheetFlow QuestionFlow() const override { return CardQuestionFlow(); }
    SheetFlow KeyFlow() const override { return CardKeyFlow(); }
    void PaintQuestion(QPainter& painter, int item) const override;
    void PaintKey(QPainter& painter, int item) const override;

    const std::vector<PrintedDeal>& Deals() const { return deals_; }

private:
    std::vector<PrintedDeal> deals_;
};

// "A", "2" .. "10", "J", "Q", "K".
QString CardValueName(int value);

}  // namespace quizorb
