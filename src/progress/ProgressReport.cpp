/*
 * Writes the parents' report as one A4 PDF page, using a single QPainter on a QPdfWriter. The page
 * is drawn from top to bottom: a cream heading band, a totals table with one row per charted mode,
 * the mode charts in two columns with the times-table grid, then as many recent mistakes as the
 * remaining height holds. A running `y`, in dots at 150 per inch, carries the layout from one
 * section to the next, so each block's height is added before the next block is drawn. Charts come
 * from NewModeChart and are rendered through a short-lived QGraphicsScene, and the grid and its
 * key use the shared painting helpers.
 */
#include "progress/ProgressReport.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtCharts/QChart>
#include <algorithm>
#include <memory>

#include "platform/FittedText.h"
#include "platform/Language.h"
#include "progress/ProgressPainting.h"

namespace quizorb {

namespace {

const QColor kInk(0x26, 0x2f, 0x5a);
const QColor kCream(0xff, 0xf8, 0xe6);
constexpr int kDotsPerInch = 150;  // an A4 page is then 1240 x 1754 dots
constexpr int kMargin = 70;

QFont Font(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The chart goes into a scene that is destroyed when this function returns, and the chart is
// deleted with it, so each chart is used for exactly one render.
void DrawChart(QPainter& p, const QRectF& target, QChart* chart)
{
    QGraphicsScene scene;
    scene.addItem(chart);  // the scene owns the chart now
    // Laid out smaller than its place and scaled up, so that its lettering
    // reads on paper like on the screen.
    const QSizeF layoutSize = target.size() / 1.6;
    // Example: a 540 x 330 place is laid out at 337.5 x 206.25 and drawn 1.6 times larger. The
    // title is fitted to that layout width, not to the page width.
    chart->resize(layoutSize);
    FitChartTitle(chart, layoutSize.width());
    scene.setSceneRect(QRectF(QPointF(0, 0), layoutSize));
    scene.render(&p, target, scene.sceneRect());
}

}  // namespace

QString DurationText(double seconds)
{
    // The duration is rounded to the nearest whole second. For example, 59.6 s becomes 60 and
    // reads "1 min", and 3725 s is 62 minutes and reads "1 h 02 min".
    const long long total = static_cast<long long>(seconds + 0.5);
    if (total < 60) return QCoreApplication::translate("Progress", "%1 s").arg(total);
    const long long minutes = total / 60;
    if (minutes < 60) return QCoreApplication::translate("Progress", "%1 min").arg(minutes);
    return QCoreApplication::translate("Progress", "%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool WriteProgressReport(const QString& path, const QString& child, const history::ProgressData& data,
                         const QDateTime& madeAt)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kDotsPerInch);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QCoreApplication::translate("Progress", "Progress of %1").arg(child));
    writer.setCreator(QStringLiteral("Quizorb"));
    QPainter p;
    // If the painter cannot start on the writer, the function returns false before anything is
    // drawn.
    if (!p.begin(&writer)) return false;
    // At 150 dpi with no page margins, the usable width is 1240 − 2·70 = 1100 dots.
    const QRectF page(0, 0, writer.width(), writer.height());
    const double width = page.width() - 2 * kMargin;
    p.setRenderHint(QPainter::Antialiasing);

    // Heading.
    p.fillRect(QRectF(0, 0, page.width(), 150), kCream);
    p.setPen(kInk);
    p.setFont(Font(44, true));
    DrawFittedText(p, QRectF(kMargin, 30, width, 60), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("Progress", "Progress of %1").arg(child));
    p.setFont(Font(20));
    DrawFittedText(p, QRectF(kMargin, 92, width, 34), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("Progress", "Quizorb report of %1")
                       .arg(QLocale().toString(madeAt.date(), QLocale::LongFormat)));

    // Totals per mode.
    double y = 175;
    p.setFont(Font(24, true));
    DrawFittedText(p, QRectF(kMargin, y, width, 34), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("Progress", "Totals"));
    y += 42;
    // These are left offsets from the margin. Headings get 200 dots and data cells 220;
    // DrawFittedText shrinks any text that is wider than that.
    const double columns[] = {0, 300, 480, 660, 860};
    const QString headings[] = {
        QCoreApplication::translate("Progress", "Mode"), QCoreApplication::translate("Progress", "Played"),
        QCoreApplication::translate("Progress", "Answers"), QCoreApplication::translate("Progress", "Right"),
        QCoreApplication::translate("Progress", "Time")};
    p.setFont(Font(18, true));
    for (int c = 0; c < 5; ++c) {
        DrawFittedText(p, QRectF(kMargin + columns[c], y, 200, 28), Qt::AlignLeft | Qt::AlignVCenter,
                       headings[c]);
    }
    y += 30;
    p.setFont(Font(18));
    for (const ModeInfo& mode : ProgressModes()) {
        const auto found = std::ranges::find(data.totals, mode.mode, &history::ModeTotals::mode);
        // A charted mode with no entry in data.totals gets zero totals, so every charted mode
        // still has a row.
        const history::ModeTotals totals =
            found != data.totals.end() ? *found : history::ModeTotals{std::u16string(mode.mode), 0, 0, 0, 0};
        // This is the percentage of right answers. A mode with no answers shows a dash instead of
        // dividing by zero.
        const QString right = totals.items > 0 ? QStringLiteral("%1 %").arg(100 * totals.right / totals.items)
                                               : QStringLiteral("\u2014");
        const QString cells[] = {ModeTitle(mode), QString::number(totals.sessions),
                                 QString::number(totals.items), right, DurationText(totals.seconds)};
        p.setPen(QColor(0xe4, 0xe6, 0xee));
        p.drawLine(QPointF(kMargin, y), QPointF(kMargin + width, y));
        p.setPen(kInk);
        for (int c = 0; c < 5; ++c) {
            DrawFittedText(p, QRectF(kMargin + columns[c], y + 2, 220, 28), Qt::AlignLeft | Qt::AlignVCenter,
                           cells[c]);
        }
        y += 32;
    }

    // Charts in two columns; the grid takes the sixth place.
    y += 20;
    const double gap = 20;
    const double cellWidth = (width - gap) / 2;
    const double cellHeight = 330;
    // ProgressModes builds a new list; binding it to a const reference keeps that temporary alive
    // for the rest of the function.
    const std::vector<ModeInfo>& modes = ProgressModes();
    // Mode i goes in column i % 2 and row i / 2. With a 1100-dot width, each cell is (1100 − 20) /
    // 2 = 540 dots wide.
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const QRectF target(kMargin + static_cast<double>(i % 2) * (cellWidth + gap),
                            y + static_cast<double>(i / 2) * (cellHeight + gap), cellWidth, cellHeight);
        DrawChart(p, target, NewModeChart(modes[i], data));
    }
    // The grid is always placed in the second column of the third row.
    const QRectF gridPlace(kMargin + cellWidth + gap, y + 2 * (cellHeight + gap), cellWidth, cellHeight);
    p.setFont(Font(18, true));
    p.setPen(kInk);
    DrawFittedText(p, QRectF(gridPlace.left(), gridPlace.top(), cellWidth, 28),
                   Qt::AlignHCenter | Qt::AlignVCenter,
                   QCoreApplication::translate("Progress", "Times tables: right / asked"));
    constexpr double kKeyHeight = 26;
    // The grid side is 330 − 36 − 26 = 268 dots. It leaves room for the 28-dot heading above the
    // grid and the key below it.
    const double side = cellHeight - 36 - kKeyHeight;
    PaintMasteryGrid(p, QRectF(gridPlace.center().x() - side / 2, gridPlace.top() + 34, side, side),
                     data.mastery, data.fluency);
    p.setFont(Font(14));
    PaintFluencyKey(p, QRectF(gridPlace.left(), gridPlace.top() + 34 + side + 2, cellWidth, kKeyHeight));
    // `y` moves down by three rows of cells, however many modes were charted.
    y += 3 * (cellHeight + gap);

    // Recent mistakes.
    p.setFont(Font(22, true));
    p.setPen(kInk);
    DrawFittedText(p, QRectF(kMargin, y, width, 32), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("Progress", "Recent mistakes"));
    y += 36;
    p.setFont(Font(16));
    // This is the number of 24-dot lines that fit above a 50-dot bottom margin. For example, at y
    // = 1500 it is (1754 − 50 − 1500) / 24, which is 8 lines; if y is already below that line, no
    // mistakes are listed.
    const int room = static_cast<int>((page.height() - 50 - y) / 24);
    if (data.recentMistakes.empty()) {
        DrawFittedText(p, QRectF(kMargin, y, width, 24), Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("Progress", "None — well done!"));
    }
    int shown = 0;
    for (const history::Mistake& mistake : data.recentMistakes) {
        if (shown++ >= room) break;
        // A mistake either had its answer shown, or shows the wrong answer the child gave.
        const QString answer =
            mistake.result == history::ItemResult::AnswerShown
                ? QCoreApplication::translate("Progress", "answer shown")
                : QCoreApplication::translate("Progress", "answered %1").arg(ShownDecimals(mistake.answer));
        DrawFittedText(p, QRectF(kMargin, y, width, 24), Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("Progress", "%1   —   %2, right: %3")
                           .arg(ShownDecimals(mistake.question), answer, ShownDecimals(mistake.rightAnswer)));
        y += 24;
    }
    // end() reports whether the painting finished, and the function returns that result.
    return p.end();
}

}  // namespace quizorb
