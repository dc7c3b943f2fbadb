// Paints printed worksheets: on every page the header (the title with the
// name and date line on the first page, a running title on the others),
// then the question boxes of the plan, then the answer key. Text is drawn as
// text, so PDFs keep it as vector glyphs.
#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "print/SheetLayout.h"

class QPagedPaintDevice;
class QPageLayout;
class QPainter;

namespace quizorb {

// What a set of sheets shows. Each mode fills in its questions and keys; a
// box paints in its own coordinates, from (0, 0) to its natural size in
// points, and the painter scales it into its place.
class SheetContent {
public:
    virtual ~SheetContent() = default;

    virtual QString Title() const = 0;
    virtual std::vector<SheetBox> QuestionBoxes() const = 0;
    virtual std::vector<SheetBox> KeyBoxes() const = 0;
    virtual SheetFlow QuestionFlow() const = 0;
    virtual SheetFlow KeyFlow() const = 0;
    virtual void PaintQuestion(QPainter& painter, int item) const = 0;
    virtual void PaintKey(QPainter& painter, int item) const = 0;
};

// The plan of `content` on pages of `frame`.
SheetPlan PlanContent(const SheetContent& content, const PageFrame& frame);

// The page frame of a page layout: the page and its printable rectangle.
PageFrame FrameOfLayout(const QPageLayout& layout);

// The page layout of new sheets: A4 or, where the locale measures in inches,
// Letter; 36-point margins.
QPageLayout DefaultSheetLayout();

// Paints every page onto `device`, whose page layout must already be set.
// Returns false when the device cannot be painted on.
bool PaintSheets(QPagedPaintDevice& device, const SheetContent& content);

// Writes the sheets to a PDF file in the default page layout.
bool WriteSheetsPdf(const QString& fileName, const SheetContent& content);

// The sheets' text face at `points` points on the painter's device, whose
// painter works in points (the painter of PaintSheets).
QFont SheetFont(const QPainter& painter, double points, bool bold = false);

}  // namespace quizorb
