/*
 * Paints the items of the column-drill sheet: a number label, then the question's worksheet
 * redrawn on squared paper. The key uses a smaller square and fills the answer cells with their
 * expected digits. The cells keep the board's pixel coordinates. PaintWorksheet scales board
 * pixels to print points and moves the question's first grid square to the box corner, so only the
 * squares chosen by the DrillSheets layout appear.
 */
#include "print/DrillSheetPainter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "platform/Fonts.h"

namespace quizorb {

namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kSquares(0xa8, 0xc8, 0xe8);
const QColor kAnswerOutline(0x80, 0x80, 0x80);
const QColor kKeyDigit(0x10, 0x40, 0xa0);
// Converted with FontPixelSize so that the cell text, drawn in scaled board pixels, keeps the
// board's size relative to its cells.
constexpr int kCellFontPoints = 20;  // the board's cell font

// Cells store their edges, while QRectF takes a width and a height.
QRectF CellRect(const WorksheetCell& cell)
{
    return QRectF(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
}

// The long-division bracket at the right edge of its cell, drawn as a curve.
void PaintDivisionBracket(QPainter& p, const WorksheetCell& cell)
{
    QPainterPath path;
    // The offsets are board pixels from the cell's top-left corner; the control point 12 pixels
    // further right bows the curve outward.
    path.moveTo(cell.left + 31, cell.top + 3);
    path.quadTo(cell.left + 43, cell.top + 21, cell.left + 31, cell.bottom - 1);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Paints the question's worksheet with squares of `square` points from
// (0, 0) on; `digits` (the key) fills the answer cells.
void PaintWorksheet(QPainter& p, const PrintedDrillQuestion& question, double square,
                    const std::u16string* digits)
{
    p.save();
    const double scale = square / kGridSize;
    // The scale is square / kGridSize, so the 20-point print square on the 40-pixel grid gives 0.5
    // points per board pixel.
    p.scale(scale, scale);
    // From here on in board pixels, with the first square of the box at (0, 0).
    const int originX = kGridLeft + question.firstColumn * kGridSize;
    const int originY = kGridTop + question.firstRow * kGridSize;
    const double width = question.columns * kGridSize;
    const double height = question.rows * kGridSize;
    // The squares are drawn before the translate so they start at the box corner; columns + 1 and
    // rows + 1 lines close the outer edges.
    p.setPen(QPen(kSquares, 1));
    for (int c = 0; c <= question.columns; ++c)
        p.drawLine(QPointF(c * kGridSize, 0), QPointF(c * kGridSize, height));
    for (int r = 0; r <= question.rows; ++r)
        p.drawLine(QPointF(0, r * kGridSize), QPointF(width, r * kGridSize));
    // After this shift each cell is drawn at its board coordinates and lands relative to the first
    // printed square.
    p.translate(-originX, -originY);

    p.setFont(SheetFont(p, FontPixelSize(kCellFontPoints)));
    const auto& cells = question.worksheet.cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const WorksheetCell& cell = cells[i];
        const QRectF rect = CellRect(cell);
        // Rule lines are filled solid, printed cells show their character, and every other cell is
        // drawn as an answer box.
        if (IsRuleLine(cell)) {
            p.fillRect(rect, kInk);
        } else if (cell.kind == kPrintedCell) {
            if (cell.ch == kDivisionBracket) {
                PaintDivisionBracket(p, cell);
                // The bracket takes the place of the character, and continue skips drawing the
                // text.
                continue;
            }
            p.setPen(kInk);
            const QChar shown = cell.ch == kMultiplySign ? QChar(0x00D7) : QChar(cell.ch);
            p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString(shown));
        } else {
            // The white fill, inset by two pixels, covers the squared-paper lines inside the
            // answer box.
            p.fillRect(rect.adjusted(2, 2, -2, -2), Qt::white);
            p.setPen(QPen(kAnswerOutline, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect.adjusted(2, 2, -2, -2));
            // digits is indexed like cells. A cell past its end or holding kEmptyPlace stays
            // blank, and the question sheet passes null, so it shows only empty boxes.
            if (digits && i < digits->size() && (*digits)[i] != kEmptyPlace) {
                p.setPen(kKeyDigit);
                p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString(QChar((*digits)[i])));
            }
        }
    }
    p.restore();
}

void PaintNumber(QPainter& p, int item, double size, double baseline)
{
    p.setPen(kInk);
    p.setFont(SheetFont(p, size, true));
    p.drawText(QPointF(0, baseline), QStringLiteral("%1.").arg(item + 1));
}

}  // namespace

QString DrillSheetContent::Title() const
{
    return QCoreApplication::translate("Print", "Column arithmetic");
}

std::vector<SheetBox> DrillSheetContent::QuestionBoxes() const
{
    std::vector<SheetBox> boxes;
    for (const PrintedDrillQuestion& q : questions_) boxes.push_back(DrillQuestionBox(q));
    return boxes;
}

std::vector<SheetBox> DrillSheetContent::KeyBoxes() const
{
    std::vector<SheetBox> boxes;
    for (const PrintedDrillQuestion& q : questions_) boxes.push_back(DrillKeyBox(q));
    return boxes;
}

void DrillSheetContent::PaintQuestion(QPainter& p, int item) const
{
    const PrintedDrillQuestion& question = questions_[static_cast<std::size_t>(item)];
    // Question labels are 12 points on baseline 14; key labels use 10 points on baseline 11 to
    // suit the smaller key worksheets.
    PaintNumber(p, item, 12, 14);
    p.save();
    // The worksheet starts to the right of the number strip, which matches the width that
    // DrillQuestionBox allows.
    p.translate(kDrillNumberWidth, 0);
    PaintWorksheet(p, question, kPrintSquare, nullptr);
    p.restore();
}

void DrillSheetContent::PaintKey(QPainter& p, int item) const
{
    const PrintedDrillQuestion& question = questions_[static_cast<std::size_t>(item)];
    PaintNumber(p, item, 10, 11);
    const std::u16string digits = DrillKeyCells(question);
    p.save();
    p.translate(kDrillNumberWidth, 0);
    // kDrillKeyScale shrinks the square to 12 points, matching DrillKeyBox.
    PaintWorksheet(p, question, kPrintSquare * kDrillKeyScale, &digits);
    p.restore();
}

}  // namespace quizorb
