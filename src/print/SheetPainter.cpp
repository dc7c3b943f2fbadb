/*
 * Paints a planned set of worksheets onto a paged Qt device, either a printer or a PDF writer.
 * PaintSheets reads the device's page layout, plans the content with PlanSheets, then walks the
 * pages in order. Each page gets the title header on the first page of its part or a running
 * header otherwise, then the boxes the plan put on it, each painted by the content in its own
 * scaled coordinates. The painter works in page points, and SheetFont compensates so that text
 * sizes stay in points.
 */
#include "print/SheetPainter.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "platform/FittedText.h"
#include "platform/Fonts.h"

namespace quizorb {

namespace {

constexpr double kMarginPoints = 36;
const QColor kInk(0x20, 0x20, 0x20);

void PaintTitleHeader(QPainter& p, const SheetRect& band, const QString& title, bool withNameLine)
{
    p.setPen(kInk);
    p.setFont(SheetFont(p, 20, true));
    // A title that does not fit on its line may take the whole band on a
    // page without the name line (the answer key's).
    const bool oneLine = QFontMetricsF(p.font(), p.device()).horizontalAdvance(title) <= band.width;
    if (withNameLine || oneLine) {
        DrawFittedText(p, QRectF(band.left, band.top, band.width, 30), Qt::AlignLeft | Qt::AlignVCenter,
                       title);
    } else {
        DrawFittedText(p, QRectF(band.left, band.top, band.width, band.height), Qt::AlignLeft | Qt::AlignTop,
                       title);
    }
    // Only the first question page has the name and date line, whose baseline is 56 points below
    // the band top, inside the 72-point default title height.
    if (!withNameLine) return;
    p.setFont(SheetFont(p, 11));
    const double y = band.top + 56;
    const QString name = QCoreApplication::translate("Print", "Name:");
    const QString date = QCoreApplication::translate("Print", "Date:");
    const QFontMetricsF metrics(p.font());
    // The date label starts at 62 % of the band width, and the name line ends 18 points before it.
    const double dateLeft = band.left + band.width * 0.62;
    // Each label sits on the line's baseline `y`, in the room before its line.
    constexpr double kShortestLine = 60;
    const QFontMetricsF onPage(p.font(), p.device());
    const auto label = [&](double left, double right, const QString& text) {
        DrawFittedText(p, QRectF(left, y - onPage.ascent(), right - left, onPage.height() + 1),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    label(band.left, dateLeft - 18 - kShortestLine, name);
    label(dateLeft, band.Right() - kShortestLine, date);
    p.setPen(QPen(kInk, 0.6));
    // The lines start 6 points past each label's natural width, measured with metrics built from
    // the font alone, and sit 2 points below the baseline.
    p.drawLine(QPointF(band.left + metrics.horizontalAdvance(name) + 6, y + 2),
               QPointF(dateLeft - 18, y + 2));
    p.drawLine(QPointF(dateLeft + metrics.horizontalAdvance(date) + 6, y + 2), QPointF(band.Right(), y + 2));
}

void PaintRunningHeader(QPainter& p, const SheetRect& band, const QString& title, int pageNumber)
{
    p.setPen(kInk);
    p.setFont(SheetFont(p, 9));
    const QString page = QCoreApplication::translate("Print", "Page %1").arg(pageNumber);
    // The page number is right-aligned across the full band, while the title is fitted into the
    // band minus the number's width and 12 points, so the two do not overlap.
    const double pageWidth = QFontMetricsF(p.font()).horizontalAdvance(page) + 12;
    DrawFittedText(p, QRectF(band.left, band.top, band.width - pageWidth, 14),
                   Qt::AlignLeft | Qt::AlignVCenter, title);
    DrawFittedText(p, QRectF(band.left, band.top, band.width, 14), Qt::AlignRight | Qt::AlignVCenter, page);
}

void PaintBox(QPainter& p, const PlacedBox& box, const SheetContent& content, bool key)
{
    // save and restore keep each box's translation and scale from carrying over into the next box
    // or the headers.
    p.save();
    p.translate(box.rect.left, box.rect.top);
    p.scale(box.scale, box.scale);
    if (key) {
        content.PaintKey(p, box.item);
    } else {
        content.PaintQuestion(p, box.item);
    }
    p.restore();
}

}  // namespace

QFont SheetFont(const QPainter& painter, double points, bool bold)
{
    QFont font = ProgramFont(QStringLiteral("Arial"), 10, bold ? QFont::Bold : QFont::Normal);
    // The device turns points into its own dots, and the painter's transform
    // does so once more: undo the device's part.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    // Example: on a 600-dpi device a 10-point request becomes a 1.2-point font, which the
    // painter's 600/72 scale brings back to 10 points on paper.
    font.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 72));
    return font;
}

SheetPlan PlanContent(const SheetContent& content, const PageFrame& frame)
{
    return PlanSheets(frame, content.QuestionBoxes(), content.QuestionFlow(), content.KeyBoxes(),
                      content.KeyFlow());
}

PageFrame FrameOfLayout(const QPageLayout& layout)
{
    const QRectF page = layout.fullRectPoints();
    const QRectF paint = layout.paintRectPoints();
    return PageFrame{page.width(), page.height(),
                     SheetRect{paint.left(), paint.top(), paint.width(), paint.height()}};
}

QPageLayout DefaultSheetLayout()
{
    const bool inches = QLocale::system().measurementSystem() != QLocale::MetricSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                       QPageLayout::Point);
}

bool PaintSheets(QPagedPaintDevice& device, const SheetContent& content)
{
    const PageFrame frame = FrameOfLayout(device.pageLayout());
    const SheetPlan plan = PlanContent(content, frame);
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    // Work in page points: the device's origin is the printable area's corner.
    const double dotsPerPoint = device.logicalDpiX() / 72.0;
    p.scale(dotsPerPoint, dotsPerPoint);
    p.translate(-frame.printable.left, -frame.printable.top);

    const QString title = content.Title();
    const QString keyTitle = QCoreApplication::translate("Print", "%1: answer key").arg(title);
    for (int page = 0; page < plan.pageCount; ++page) {
        // The device starts on its first page, so a new page is requested only before the second
        // and later pages.
        if (page > 0) device.newPage();
        const bool key = page >= plan.questionPages;
        const SheetFlow flow = key ? content.KeyFlow() : content.QuestionFlow();
        const int firstPage = key ? plan.questionPages : 0;
        const SheetRect band = HeaderBand(frame, flow, page, firstPage);
        if (page == firstPage) {
            PaintTitleHeader(p, band, key ? keyTitle : title, !key);
        } else {
            // page + 1 turns the 0-based plan page into the printed number, counted over the whole
            // print including the question pages.
            PaintRunningHeader(p, band, key ? keyTitle : title, page + 1);
        }
        for (const PlacedBox& box : key ? plan.answers : plan.questions) {
            if (box.page == page) PaintBox(p, box, content, key);
        }
    }
    return p.end();
}

bool WriteSheetsPdf(const QString& fileName, const SheetContent& content)
{
    QPdfWriter writer(fileName);
    writer.setCreator(QStringLiteral("Quizorb"));
    writer.setTitle(content.Title());
    writer.setResolution(600);
    // A rejected page layout stops the write before anything is painted.
    if (!writer.setPageLayout(DefaultSheetLayout())) return false;
    return PaintSheets(writer, content);
}

}  // namespace quizorb
