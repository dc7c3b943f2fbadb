/*
 * Builds what shows a child's progress: the list of charted modes in menu order, the fluency
 * colours and names, the fluency key, the times-table grid and one Qt Charts chart per mode.
 * ProgressModes picks the registered modes that have a chart and sorts them by their menu button's
 * height. NewModeChart then plots one ModeInfo's sessions from ProgressData, and FitChartTitle can
 * rewrap that chart's title once the caller knows its width. PaintFluencyKey and PaintMasteryGrid
 * draw with the caller's painter and restore its state afterwards; both take their colours from
 * FluencyColour, so the key's squares match the grid's.
 */
#include "progress/ProgressPainting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtCharts/QChart>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "history/HistoryStore.h"
#include "platform/FittedText.h"
#include "platform/Language.h"
#include "screens/ModeScreens.h"

namespace quizorb {

namespace {

const QColor kInk(0x26, 0x2f, 0x5a);
const QColor kNeverMet(0xe4, 0xe6, 0xee);

}  // namespace

std::vector<ModeInfo> ProgressModes()
{
    std::vector<ModeRecord> charted;
    // Only records whose chart kind is not None are kept, and they are moved into `charted`.
    for (ModeRecord& mode : RegisteredModes()) {
        if (mode.chart != ModeChart::None) charted.push_back(std::move(mode));
    }
    // Top to bottom as the menu shows them; a mode without a button last.
    const auto menuPlace = [](const ModeRecord& mode) {
        // A mode with no menu button gets the largest int, so it sorts after every mode that has
        // one. stable_sort keeps the registration order among equal places, such as two modes
        // without buttons.
        return mode.menuButton ? mode.menuButton->yUnits : std::numeric_limits<int>::max();
    };
    std::ranges::stable_sort(charted, {}, menuPlace);
    // The names and history names are the records' constants.
    std::vector<ModeInfo> modes;
    // rightRate is true only for ModeChart::RightRate; any other chart kind plots the session's
    // score.
    for (const ModeRecord& mode : charted)
        modes.push_back({mode.historyMode, mode.name, mode.chart == ModeChart::RightRate});
    return modes;
}

QString ModeTitle(const ModeInfo& mode)
{
    // `title` is the English source text, looked up in the "Progress" context, so the string must
    // have been marked for translation under that context.
    return QCoreApplication::translate("Progress", mode.title);
}

QColor FluencyColour(history::Fluency fluency)
{
    switch (fluency) {
        case history::Fluency::NotMet:
            return kNeverMet;
        case history::Fluency::MostlyWrong:
            return QColor(0xff, 0x5a, 0x5f);
        case history::Fluency::RightButSlow:
            return QColor(0xff, 0xd8, 0x3d);
        case history::Fluency::Fluent:
            return QColor(0x3c, 0xc8, 0x6a);
    }
    // Reached only for a value outside the four named states; it falls back to the not-met grey.
    return kNeverMet;
}

QString FluencyName(history::Fluency fluency)
{
    switch (fluency) {
        case history::Fluency::NotMet:
            return QCoreApplication::translate("Progress", "not met yet");
        case history::Fluency::MostlyWrong:
            return QCoreApplication::translate("Progress", "mostly wrong");
        case history::Fluency::RightButSlow:
            return QCoreApplication::translate("Progress", "right but slow");
        case history::Fluency::Fluent:
            return QCoreApplication::translate("Progress", "fluent");
    }
    // As in FluencyColour, an unnamed state gets an empty name.
    return {};
}

void PaintFluencyKey(QPainter& p, const QRectF& box)
{
    // One coloured square and name per state, in a centred row.
    const history::Fluency states[] = {history::Fluency::NotMet, history::Fluency::MostlyWrong,
                                       history::Fluency::RightButSlow, history::Fluency::Fluent};
    // The square's side is 60% of the box height and the gap is 40% of the square. For example, a
    // 54-pixel-high key gives a 32.4-pixel square and a 13-pixel gap.
    const double square = box.height() * 0.6;
    const double gap = square * 0.4;
    const auto rowWidth = [&](const QFontMetricsF& metrics) {
        // Each state adds its square, a gap, its name and a two-gap spacer; the last spacer is not
        // part of the row, so the sum starts at -2·gap. Example: a 20-pixel square, an 8-pixel gap
        // and four 50-pixel names give 4·(20+8+50+16) − 16 = 360.
        double width = -2 * gap;
        for (history::Fluency state : states)
            width += square + gap + metrics.horizontalAdvance(FluencyName(state)) + 2 * gap;
        return width;
    };
    // A row too long for the box takes a smaller size of the font.
    p.save();
    QFont font = p.font();
    const QFont original = font;
    // Each pass scales the original font rather than the previous result, so the sizes tried are
    // 0.9, 0.81, 0.729… of it. The loop stops once the row fits or the scale drops below
    // kSmallestFitScale, so the row can still be too wide.
    for (double scale = 0.9;
         rowWidth(QFontMetricsF(font, p.device())) > box.width() && scale >= kSmallestFitScale;
         scale *= 0.9) {
        font = ScaledFont(original, scale);
    }
    p.setFont(font);
    const QFontMetricsF metrics(font, p.device());
    const double width = rowWidth(metrics);
    // The row is centred, but a row still wider than the box starts at its left edge instead of
    // hanging off to the left.
    double x = box.left() + std::max(0.0, (box.width() - width) / 2);
    p.setRenderHint(QPainter::Antialiasing);
    for (history::Fluency state : states) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(FluencyColour(state));
        p.drawRoundedRect(QRectF(x, box.center().y() - square / 2, square, square), square * 0.2,
                          square * 0.2);
        x += square + gap;
        // The text gets its own width plus 2 pixels, cut off at the box's right edge, so
        // DrawFittedText shrinks the last names instead of letting them run past the box.
        const double room = std::min(metrics.horizontalAdvance(FluencyName(state)) + 2, box.right() - x);
        DrawFittedText(p, QRectF(x, box.top(), room, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       FluencyName(state));
        // The step is the full text width even when `room` was cut, which keeps the layout the
        // same as rowWidth measured.
        x += metrics.horizontalAdvance(FluencyName(state)) + 2 * gap;
    }
    p.restore();
}

void PaintMasteryGrid(QPainter& p, const QRectF& box, const history::MasteryGrid& grid,
                      const history::FluencyGrid& fluency)
{
    // There is one more cell per side than the table size, for the headings. For example, a
    // 324-pixel box with 10 facts per side gives 11 cells of about 29.5 pixels.
    const double cell = std::min(box.width(), box.height()) / (history::kTimesTableSize + 1);
    const QPointF origin = box.topLeft();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont heading(QStringLiteral("DejaVu Sans"));
    heading.setBold(true);
    // The lower limits of 6 and 5 pixels keep the font sizes positive when the box is tiny.
    heading.setPixelSize(std::max(6, static_cast<int>(cell * 0.42)));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(std::max(5, static_cast<int>(cell * 0.3)));
    p.setFont(heading);
    p.setPen(kInk);
    p.drawText(QRectF(origin, QSizeF(cell, cell)), Qt::AlignCenter, QStringLiteral("\u00d7"));
    for (int i = 1; i <= history::kTimesTableSize; ++i) {
        p.drawText(QRectF(origin + QPointF(i * cell, 0), QSizeF(cell, cell)), Qt::AlignCenter,
                   QString::number(i));
        p.drawText(QRectF(origin + QPointF(0, i * cell), QSizeF(cell, cell)), Qt::AlignCenter,
                   QString::number(i));
    }
    for (int a = 0; a < history::kTimesTableSize; ++a) {
        for (int b = 0; b < history::kTimesTableSize; ++b) {
            // Row `a` is the first factor a+1 and column `b` the second factor b+1. Each square is
            // drawn one cell right of and below its index, past the headings.
            const history::MasteryCell& c = grid[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            const QRectF r(origin + QPointF((b + 1) * cell, (a + 1) * cell), QSizeF(cell, cell));
            p.setPen(QPen(Qt::white, std::max(1.0, cell * 0.06)));
            p.setBrush(FluencyColour(fluency[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]));
            p.drawRoundedRect(r, cell * 0.18, cell * 0.18);
            // Facts never asked show only their colour; the others also show their right and total
            // counts, such as "3/4".
            if (c.total > 0) {
                p.setFont(small);
                p.setPen(kInk);
                p.drawText(r, Qt::AlignCenter, QStringLiteral("%1/%2").arg(c.right).arg(c.total));
            }
        }
    }
    p.restore();
}

// The title is left alone when it fits `room`, the chart width less 16 pixels. Otherwise every
// space is tried as a break point. A title whose halves cannot both fit at any space stays on one
// line and is cut short by the chart.
void FitChartTitle(QChart* chart, double width)
{
    const QString title = chart->title();
    const QFontMetricsF metrics(chart->titleFont());
    constexpr double kTitleMargins = 16;  // the chart's margins and rounded frame
    const double room = width - kTitleMargins;
    if (metrics.horizontalAdvance(title) <= room) return;
    // Two lines, broken at the space nearest the middle that lets both fit.
    qsizetype best = -1;
    // The loop ends when indexOf returns -1, or at a space at position 0, which would leave an
    // empty first line.
    for (qsizetype at = title.indexOf(QLatin1Char(' ')); at > 0;
         at = title.indexOf(QLatin1Char(' '), at + 1)) {
        const bool fits = metrics.horizontalAdvance(title.left(at)) <= room &&
                          metrics.horizontalAdvance(title.mid(at + 1)) <= room;
        // The fitting break nearest the middle wins. For a 20-character title with spaces at 6 and
        // 12, the distances from 10 are 4 and 2, so the break at 12 is kept if both halves fit.
        if (fits && (best < 0 || std::abs(at - title.size() / 2) < std::abs(best - title.size() / 2)))
            best = at;
    }
    if (best < 0) return;
    // The <br> turns the title into rich text, so both halves are HTML-escaped to keep characters
    // such as "<" or "&" literal.
    chart->setTitle(title.left(best).toHtmlEscaped() + QStringLiteral("<br>") +
                    title.mid(best + 1).toHtmlEscaped());
}

// Returns a new chart that the caller owns. The series and axes added here belong to the chart
// once they are added.
QChart* NewModeChart(const ModeInfo& mode, const history::ProgressData& data)
{
    auto* chart = new QChart;
    chart->setTitle(ModeTitle(mode));
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(14);
    chart->setTitleFont(title);
    chart->setTitleBrush(kInk);
    chart->legend()->hide();
    // Month names on the time axis in the program's language.
    chart->setLocale(QLocale(CurrentLanguage()));
    chart->setBackgroundRoundness(10);
    chart->setMargins(QMargins(4, 2, 4, 2));

    auto* line = new QLineSeries;
    auto* dots = new QScatterSeries;
    dots->setMarkerSize(7);
    // Rate charts are blue and score charts orange; the dots take the same colour as the line.
    const QColor colour = mode.rightRate ? QColor(0x6f, 0xb3, 0xff) : QColor(0xff, 0xa1, 0x3d);
    line->setPen(QPen(colour, 2.5));
    dots->setColor(colour);
    dots->setBorderColor(kInk);
    // `low` starts at 0 so the value axis always includes zero. `high` starts at 100 or 10, so an
    // empty or small history still has a usable range.
    double low = 0;
    double high = mode.rightRate ? 100 : 10;
    qint64 first = 0;
    qint64 last = 0;
    for (const history::SessionSummary& session : data.sessions) {
        // Sessions of other modes, and sessions with no items, are not plotted.
        if (session.mode != mode.mode || session.items == 0) continue;
        double value = 0;
        if (mode.rightRate) {
            // A rate with no value plots as 0%. A game plots its final score, or its running total
            // when there is no final score.
            value = session.RightRate().value_or(0) * 100;
        } else {
            value = session.finalScore.value_or(session.scoreTotal);
        }
        // `started` is in seconds and the time axis works in milliseconds. A value of 0 in `first`
        // means that no session has been plotted yet.
        const qint64 when = session.started * 1000;
        if (first == 0) first = when;
        last = when;
        line->append(static_cast<double>(when), value);
        dots->append(static_cast<double>(when), value);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Dots mark each session while they can be told apart; a long history
    // is a line alone (and quicker to draw).
    constexpr int kMostDots = 60;
    const bool showDots = dots->count() <= kMostDots;
    chart->addSeries(line);
    if (showDots) {
        chart->addSeries(dots);
    } else {
        // With more than kMostDots sessions the scatter series is never added to the chart, so it
        // is deleted here. `dots` is set to null so that the axis step below skips it.
        delete dots;
        dots = nullptr;
    }
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("d MMM"));
    time->setTickCount(4);
    // With nothing to plot, the axis shows the week ending now, and the title says the mode has
    // not been played yet.
    if (first == 0) {
        // The week up to the program's today (QUIZORB_TODAY may move it).
        const QDateTime now = QDateTime::fromSecsSinceEpoch(history::NowSeconds());
        time->setRange(now.addDays(-7), now);
        chart->setTitle(QCoreApplication::translate("Progress", "%1 — not played yet").arg(ModeTitle(mode)));
    } else {
        // The padding is a twentieth of the span, but at least one hour. A 10-day span gets 12
        // hours of padding on each side.
        const qint64 pad = std::max<qint64>((last - first) / 20, 3600 * 1000);
        time->setRange(QDateTime::fromMSecsSinceEpoch(first - pad),
                       QDateTime::fromMSecsSinceEpoch(last + pad));
        // Within two days the hours tell the sessions apart.
        constexpr qint64 kTwoDaysMs = 2LL * 24 * 3600 * 1000;
        // Example: sessions 3 hours apart get 1 hour of padding on each side, a 5-hour window,
        // which is under 48 hours, so the labels show hours and minutes.
        if (last - first + 2 * pad < kTwoDaysMs) time->setFormat(QStringLiteral("HH:mm"));
    }
    auto* values = new QValueAxis;
    // Rate charts end at 100%. Score charts get 10% headroom above the highest score, and
    // applyNiceNumbers then rounds the range and ticks to round values.
    values->setRange(low, mode.rightRate ? 100 : high * 1.1);
    values->setLabelFormat(mode.rightRate ? QStringLiteral("%d %%") : QStringLiteral("%d"));
    values->setTickCount(5);
    if (!mode.rightRate) values->applyNiceNumbers();
    QFont axisFont(QStringLiteral("DejaVu Sans"));
    axisFont.setPixelSize(10);
    time->setLabelsFont(axisFont);
    values->setLabelsFont(axisFont);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    line->attachAxis(time);
    line->attachAxis(values);
    if (dots != nullptr) {
        dots->attachAxis(time);
        dots->attachAxis(values);
    }
    return chart;
}

}  // namespace quizorb
