#include "print/ExerciseSheetPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include "platform/Fonts.h"
#include "platform/Language.h"
#include "practice/exercise/ExerciseBoardPainter.h"

namespace quizorb {

namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kKeyAnswer(0x10, 0x40, 0xa0);
// As on the board: "×" and "÷" get a little more room than their cell, and
// the blank is a line two pixels thick, raised two pixels off its bottom.
constexpr int kBlankLineRaise = 2;
constexpr int kBlankLineThickness = 2;
constexpr double kExpressionTop = 3;  // room above the first line, in points

QRectF ToRect(const BoardRect& rect)
{
    return QRectF(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

}  // namespace

QString ExerciseSheetContent::Title() const
{
    return QCoreApplication::translate("Print", "Fill in the blanks");
}

std::vector<SheetBox> ExerciseSheetContent::QuestionBoxes() const
{
    std::vector<SheetBox> boxes;
    for (const PrintedExpression& q : questions_) boxes.push_back(ExpressionQuestionBox(q));
    return boxes;
}

std::vector<SheetBox> ExerciseSheetContent::KeyBoxes() const
{
    std::vector<SheetBox> boxes;
    for (const PrintedExpression& q : questions_) boxes.push_back(ExpressionKeyBox(q));
    return boxes;
}

void ExerciseSheetContent::PaintQuestion(QPainter& p, int item) const
{
    const PrintedExpression& question = questions_[static_cast<std::size_t>(item)];
    const ExerciseBoardLayout& layout = question.layout;
    const QFont boardFont = SheetFont(p, FontPixelSize(layout.fontPoints));
    // The number stands on the baseline of the question's first line.
    const int firstTop = layout.characters.empty() ? question.bounds.top : layout.characters.front().cell.top;
    const double firstBaseline =
        kExpressionTop +
        (firstTop - question.bounds.top + QFontMetricsF(boardFont, p.device()).ascent()) * kExpressionScale;
    p.setPen(kInk);
    p.setFont(SheetFont(p, 12, true));
    p.drawText(QPointF(0, firstBaseline), QStringLiteral("%1.").arg(item + 1));

    p.save();
    p.translate(kExpressionNumberWidth, kExpressionTop);
    p.scale(kExpressionScale, kExpressionScale);
    p.translate(-question.bounds.left, -question.bounds.top);
    // From here on in board pixels.
    p.setFont(boardFont);
    DrawQuestionCharacters(p, layout, DecimalMark());  // the blank is drawn below
    if (layout.hasBlank) {
        const QRectF blank = ToRect(layout.blank);
        p.fillRect(
            QRectF(blank.left(), layout.blank.bottom - kBlankLineRaise, blank.width(), kBlankLineThickness),
            kInk);
    }
    p.restore();
}

void ExerciseSheetContent::PaintKey(QPainter& p, int item) const
{
    const PrintedExpression& question = questions_[static_cast<std::size_t>(item)];
    const SheetBox box = ExpressionKeyBox(question);
    p.setPen(kInk);
    p.setFont(SheetFont(p, 10, true));
    p.drawText(QRectF(0, 0, kExpressionNumberWidth, box.height), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1.").arg(item + 1));
    p.setPen(kKeyAnswer);
    p.setFont(SheetFont(p, 10));
    p.drawText(QRectF(kExpressionNumberWidth, 0, box.width - kExpressionNumberWidth, box.height),
               Qt::AlignLeft | Qt::AlignVCenter, ShownDecimals(question.question.answer));
}

}  // namespace quizorb
