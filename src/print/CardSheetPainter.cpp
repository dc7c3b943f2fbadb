/*
 * Paints the items of the 24-point sheet. Each question item draws its number, the deal's four
 * card faces scaled down side by side, and ruled lines to write on. Each key item draws the
 * number, the card values and one fitted line per solution, or a single "NO SOLUTION" line. The
 * sizes here must match the box sizes in CardSheets, which set how much room each item gets. All
 * drawing uses box coordinates, with the box's top-left corner at (0, 0).
 */
#include "print/CardSheetPainter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

#include "assets/CardLibrary.h"
#include "assets/CardPainting.h"
#include "platform/FittedText.h"

namespace quizorb {

namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kRule(0x90, 0x90, 0x90);

// Item indices start at zero and printed labels start at one, so item 0 is labelled "1.".
QString NumberLabel(int item)
{
    return QStringLiteral("%1.").arg(item + 1);
}

}  // namespace

// Only 1, 11, 12 and 13 get letters; any other value, including one outside 1..13, is written as
// its number.
QString CardValueName(int value)
{
    switch (value) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 13:
            return QStringLiteral("K");
        default:
            return QString::number(value);
    }
}

QString CardSheetContent::Title() const
{
    return QCoreApplication::translate("Print", "24 Points: make 24 with all four cards");
}

std::vector<SheetBox> CardSheetContent::QuestionBoxes() const
{
    // Every question box has the same size, and there is one per deal.
    return std::vector<SheetBox>(deals_.size(), CardQuestionBox());
}

std::vector<SheetBox> CardSheetContent::KeyBoxes() const
{
    std::vector<SheetBox> boxes;
    for (const PrintedDeal& deal : deals_) boxes.push_back(CardKeyBox(deal));
    return boxes;
}

void CardSheetContent::PaintQuestion(QPainter& p, int item) const
{
    const PrintedDeal& deal = deals_[static_cast<std::size_t>(item)];
    const SheetBox box = CardQuestionBox();
    p.setPen(kInk);
    p.setFont(SheetFont(p, 12, true));
    p.drawText(QPointF(0, 14), NumberLabel(item));
    for (std::size_t i = 0; i < deal.cards.size(); ++i) {
        p.save();
        // Card i starts at kNumberWidth + i × (kPrintCardWidth + kCardGap), so the fourth card
        // starts at 24 + 3 × 41.5 = 148.5 points.
        p.translate(kNumberWidth + static_cast<double>(i) * (kPrintCardWidth + kCardGap), 0);
        // The scale maps the face painter's own card size onto the print size; save and restore
        // stop each card's transform from adding to the next one.
        p.scale(kPrintCardWidth / kCardWidth, kPrintCardHeight / kCardHeight);
        cards::PaintFace(p, deal.cards[i]);
        p.restore();
    }
    p.setPen(QPen(kRule, 0.5));
    for (int k = 1; k <= kWritingLines; ++k) {
        // The lines start 4 points below the cards and are one pitch apart, which puts them at 48
        // + 4 + 24 = 76, then 100 and 124 points.
        const double y = kPrintCardHeight + 4 + k * kWritingLine;
        p.drawLine(QPointF(kNumberWidth, y), QPointF(box.width, y));
    }
}

void CardSheetContent::PaintKey(QPainter& p, int item) const
{
    const PrintedDeal& deal = deals_[static_cast<std::size_t>(item)];
    const SheetBox box = CardKeyBox(deal);
    QStringList values;
    for (int value : deal.values) values.push_back(CardValueName(value));
    p.setPen(kInk);
    p.setFont(SheetFont(p, 10, true));
    p.drawText(QPointF(0, kKeyLine - 3), NumberLabel(item));
    p.drawText(QPointF(kNumberWidth, kKeyLine - 3), values.join(QStringLiteral("  ")));
    p.setFont(SheetFont(p, 10));
    QStringList lines;
    for (const std::u16string& solution : deal.solutions)
        lines.push_back(QString::fromStdU16String(solution));
    // A deal without solutions still gets one line, matching CardKeyBox, which reserves one line
    // for that case.
    if (lines.isEmpty()) lines.push_back(QCoreApplication::translate("Cards24", "NO SOLUTION"));
    double y = kKeyLine;
    for (const QString& line : lines) {
        // Line k (counting from 1) fills the band starting k × kKeyLine + 1 below the top, under
        // the heading at kKeyLine. DrawFittedText keeps long solutions inside the box width.
        y += kKeyLine;
        DrawFittedText(p, QRectF(kNumberWidth, y - kKeyLine + 1, box.width - kNumberWidth, kKeyLine),
                       Qt::AlignLeft | Qt::AlignVCenter, line);
    }
}

}  // namespace quizorb
