/*
 * Builds and paints one child's progress page. The constructor copies the history data into
 * `data_`. It places one chart view per mode from ProgressModes in the layout cells, the totals
 * table in the next cell, and the mastery grid and the recent-mistakes list at fixed rectangles,
 * all as child widgets. paintEvent draws only what is not a widget: the background picture or a
 * plain fill, the name plate with picture, name and summary, and the colour key under the grid.
 * SetSummary changes only the summary and repaints only the plate, so no child widget is rebuilt.
 */
#include "progress/ProgressView.h"

#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QtCharts/QChart>
#include <algorithm>

#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "platform/FittedText.h"
#include "platform/Language.h"
#include "profiles/ProfilePictures.h"
#include "progress/ProgressLayout.h"
#include "progress/ProgressPainting.h"
#include "progress/ProgressReport.h"

namespace quizorb {

namespace {

namespace layout = progress_layout;

const QColor kInk(0x26, 0x2f, 0x5a);
const QColor kSoftInk(0x5a, 0x63, 0x8c);
// Shown when the background picture is missing.
const QColor kPlainBackground(0xd6, 0xf5, 0xe4);

// Side in pixels of the square profile picture on the name plate.
constexpr int kPlatePicture = 48;

// Sizes are in pixels, not points, so painted text matches the px sizes in the view's style sheet.
QFont UiFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The count is the sum of sessions over every mode's totals, and the date is that of the first
// entry of `data.sessions`, formatted by a translatable pattern in the current language's locale.
// Zero sessions or an empty session list gives the "nothing played" line, so front() is only
// reached on a list that has an entry. Example: totals of 3 and 4 sessions give the plural form
// with %n = 7.
QString SummaryOf(const history::ProgressData& data)
{
    int sessions = 0;
    for (const history::ModeTotals& t : data.totals) sessions += t.sessions;
    if (sessions == 0 || data.sessions.empty())
        return QCoreApplication::translate("Progress", "Nothing played yet");
    const QDate first = QDateTime::fromSecsSinceEpoch(data.sessions.front().started).date();
    return QCoreApplication::translate("Progress", "%n played since %1", nullptr, sessions)
        .arg(
            QLocale(CurrentLanguage())
                .toString(first, QCoreApplication::translate("Progress", "d MMM yyyy", "the date's format")));
}

// A small table: one line per mode played, with its sessions, right answers
// and time.
QString TotalsText(const history::ProgressData& data)
{
    // Header row: an empty cell above the mode names, then the three translated column headings.
    QString text = QStringLiteral(
                       "<p style='font-size:15px; margin:0'><b>%1</b></p>"
                       "<table cellspacing='0' cellpadding='1' style='margin-top:4px; font-size:12px'>"
                       "<tr style='color:#5a638c'><td></td><td nowrap align='right'>&nbsp;%2</td>"
                       "<td nowrap align='right'>&nbsp;%3</td><td nowrap align='right'>&nbsp;%4</td></tr>")
                       .arg(QCoreApplication::translate("Progress", "Totals"),
                            QCoreApplication::translate("Progress", "played"),
                            QCoreApplication::translate("Progress", "right"),
                            QCoreApplication::translate("Progress", "time"));
    // Rows follow the order of ProgressModes, not of `data.totals`. A listed mode with no totals
    // entry gets no row, and a totals entry for a mode outside that list is not shown.
    for (const ModeInfo& mode : ProgressModes()) {
        const auto found = std::ranges::find(data.totals, mode.mode, &history::ModeTotals::mode);
        if (found == data.totals.end()) continue;
        // Example: 5 sessions with 42 right of 50 items gives the cells 5, 42/50 and the duration
        // text of its seconds.
        text += QStringLiteral(
                    "<tr><td nowrap><b>%1</b></td><td nowrap align='right'>%2</td>"
                    "<td nowrap align='right'>&nbsp;%3/%4</td><td nowrap align='right'>&nbsp;%5</td></tr>")
                    .arg(ModeTitle(mode))
                    .arg(found->sessions)
                    .arg(found->right)
                    .arg(found->items)
                    .arg(DurationText(found->seconds));
    }
    text += QStringLiteral("</table>");
    // The table is closed even with no rows, so the header row still shows above this line.
    if (data.totals.empty())
        text +=
            QStringLiteral("<p>%1</p>").arg(QCoreApplication::translate("Progress", "Nothing played yet."));
    return text;
}

// An answer that was shown instead of given prints as "answer shown". Any other result prints the
// child's answer in the same decimal form as the question and the right answer.
QString MistakeText(const history::Mistake& mistake)
{
    const QString given = mistake.result == history::ItemResult::AnswerShown
                              ? QCoreApplication::translate("Progress", "answer shown")
                              : ShownDecimals(mistake.answer);
    return QCoreApplication::translate("Progress", "%1  →  %2   (right: %3)")
        .arg(ShownDecimals(mistake.question), given, ShownDecimals(mistake.rightAnswer));
}

}  // namespace

MasteryGridWidget::MasteryGridWidget(QWidget* parent, const history::MasteryGrid& grid,
                                     const history::FluencyGrid& fluency)
    : QWidget(parent), grid_(grid), fluency_(fluency)
{
    setMinimumSize(260, 260);
}

void MasteryGridWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The grid takes the largest square that fits, centred on the longer side. For example, a 300
    // by 260 widget paints a 260 square starting 20 pixels in from the left.
    const double side = std::min(width(), height());
    PaintMasteryGrid(p, QRectF((width() - side) / 2, (height() - side) / 2, side, side), grid_, fluency_);
}

ProgressView::ProgressView(QWidget* parent, const QString& child, int picture,
                           const history::ProgressData& progress)
    : QWidget(parent),
      data_(progress),
      child_(child),
      summary_(SummaryOf(progress)),
      picture_(ProfilePicture(picture)),
      background_(ScaledArtBitmap(kArtProgressBackground))
{
    setObjectName(QStringLiteral("progressView"));
    // The attribute holds because paintEvent covers every pixel: with the picture plus the strips
    // beyond it, or with the plain colour alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without the background picture the view falls back to 982 by 700; otherwise it takes the
    // picture's design size.
    resize(background_.isNull() ? QSize(982, 700) : DesignSize(background_));
    setStyleSheet(QStringLiteral(
        "QLabel#totals { color: #262f5a; font-family: 'DejaVu Sans'; font-size: 13px; background: white;"
        " border: 2px solid #262f5a; border-radius: 10px; }"
        "QListWidget#mistakes { background: white; color: #262f5a; border: 2px solid #262f5a;"
        " border-radius: 8px; font-family: 'DejaVu Sans'; font-size: 14px; padding: 2px; }"
        "QChartView { background: transparent; border: none; }"));

    // Chart i goes into layout cell i, so the number of modes decides which cell the totals take
    // after them.
    const std::vector<ModeInfo>& modes = ProgressModes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        QChart* chart = NewModeChart(modes[i], data_);
        chart->setDropShadowEnabled(false);
        chart->setBackgroundBrush(Qt::white);
        chart->setBackgroundPen(QPen(kInk, 2));
        auto* view = new QChartView(chart, this);
        // The charts only show; the chart view's own mouse handling (rubber
        // band, item hover) is left out of the way so that no press reaches it;
        // nor do they stop the Tab key on its way round the screen's buttons.
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        view->setFocusPolicy(Qt::NoFocus);
        view->setRenderHint(QPainter::Antialiasing);
        view->setBackgroundBrush(Qt::NoBrush);
        view->setGeometry(layout::ChartCell(static_cast<int>(i)));
        // Fitted after setGeometry, because the title is fitted to the view's final width.
        FitChartTitle(chart, view->width());
    }
    // The sixth cell: what the child has done in each mode.
    auto* totals = new QLabel(TotalsText(data_), this);
    totals->setObjectName(QStringLiteral("totals"));
    totals->setWordWrap(true);
    totals->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    totals->setContentsMargins(10, 4, 8, 4);
    // The totals take the cell after the last chart, inset 4 pixels at the sides and 3 at top and
    // bottom.
    totals->setGeometry(layout::ChartCell(static_cast<int>(modes.size())).adjusted(4, 3, -4, -3));

    auto* grid = new MasteryGridWidget(this, data_.mastery, data_.fluency);
    grid->setGeometry(layout::kGrid);

    auto* mistakes = new QListWidget(this);
    mistakes->setObjectName(QStringLiteral("mistakes"));
    mistakes->setWordWrap(true);
    mistakes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mistakes->setFocusPolicy(Qt::NoFocus);
    mistakes->setSelectionMode(QAbstractItemView::NoSelection);
    mistakes->setSpacing(1);
    for (const history::Mistake& mistake : data_.recentMistakes) mistakes->addItem(MistakeText(mistake));
    // An empty history still shows one line, so the list never appears blank.
    if (data_.recentMistakes.empty()) mistakes->addItem(tr("No mistakes yet."));
    mistakes->setGeometry(layout::kMistakes);
}

void ProgressView::SetSummary(const QString& text)
{
    summary_ = text;
    // Only the plate's rectangle is repainted, because the summary is drawn there and nowhere
    // else.
    update(layout::kNamePlate);
}

void ProgressView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (background_.isNull()) {
        p.fillRect(rect(), kPlainBackground);
    } else {
        p.drawPixmap(0, 0, background_);
        // A window a pixel larger than the picture shows no stray pixels.
        const QSize picture = DesignSize(background_);
        p.fillRect(QRect(picture.width(), 0, width() - picture.width(), height()), kPlainBackground);
        p.fillRect(QRect(0, picture.height(), width(), height() - picture.height()), kPlainBackground);
    }
    // The plate and the key are painted after the background, so they land on top of it.
    PaintNamePlate(p);
    PaintGridKey(p);
}

void ProgressView::PaintNamePlate(QPainter& p) const
{
    const QRect plate = layout::kNamePlate;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture sits 8 pixels in from the plate's left edge, centred vertically. For example, a
    // plate 80 high puts it 16 pixels below the top.
    const QRect picture(plate.left() + 8, plate.top() + (plate.height() - kPlatePicture) / 2, kPlatePicture,
                        kPlatePicture);
    if (!picture_.isNull()) p.drawImage(picture, picture_);
    // The text area starts 10 pixels right of the picture, keeps a margin short of the plate's
    // right edge, and leaves 6 pixels above and below.
    const QRect text(picture.right() + 10, plate.top() + 6, plate.right() - picture.right() - 24,
                     plate.height() - 12);
    const QFont nameFont = UiFont(22, true);
    p.setFont(nameFont);
    p.setPen(kInk);
    // The name takes the area minus its bottom 18 pixels and is elided on the right when wider
    // than the area. The summary below starts 28 pixels down and is fitted to a single line.
    p.drawText(text.adjusted(0, 0, 0, -18), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(nameFont).elidedText(child_, Qt::ElideRight, text.width()));
    const QFont summaryFont = UiFont(12);
    p.setFont(summaryFont);
    p.setPen(kSoftInk);
    DrawFittedText(p, text.adjusted(0, 28, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   summary_);
    p.restore();
}

void ProgressView::PaintGridKey(QPainter& p) const
{
    // One sample square per colour band, in a centred row, then what a
    // square's numbers mean.
    struct Sample {
        history::Fluency fluency;
        QString text;
    };
    const Sample samples[] = {{history::Fluency::NotMet, FluencyName(history::Fluency::NotMet)},
                              {history::Fluency::MostlyWrong, FluencyName(history::Fluency::MostlyWrong)},
                              {history::Fluency::RightButSlow, FluencyName(history::Fluency::RightButSlow)},
                              {history::Fluency::Fluent, FluencyName(history::Fluency::Fluent)}};
    constexpr int kSquare = 13;
    constexpr int kSquareGap = 4;
    constexpr int kSampleGap = 10;
    constexpr int kLargestPixels = 11;
    constexpr int kSmallestPixels = 8;
    constexpr int kOneRowSmallestPixels = 9;  // below this, two rows read better
    // Vertical distance between the two rows when the key wraps.
    constexpr int kRowPitch = 17;
    const QRect key = layout::kGridKey;
    // Width of the samples from `from` up to `to`: each sample is a square, a gap, its text and a
    // trailing gap, and the last trailing gap is taken off. Example: one sample whose text is 60
    // pixels wide gives 13 + 4 + 60 + 10 - 10 = 77.
    const auto rowWidth = [&](const QFontMetrics& metrics, int from, int to) {
        int width = 0;
        for (int i = from; i < to; ++i)
            width += kSquare + kSquareGap + metrics.horizontalAdvance(samples[i].text) + kSampleGap;
        return width - kSampleGap;
    };
    // One centred row while it fits at a readable size, else two rows of two.
    constexpr int kSampleCount = static_cast<int>(std::size(samples));
    QFont font = UiFont(kLargestPixels);
    // First pass: shrink the font a pixel at a time from 11 while the single row is too wide, but
    // not below 9.
    while (font.pixelSize() > kOneRowSmallestPixels &&
           rowWidth(QFontMetrics(font), 0, kSampleCount) > key.width())
        font.setPixelSize(font.pixelSize() - 1);
    // If even 9 pixels is too wide, the key wraps. The font goes back to 11 and shrinks again, now
    // down to 8, until the wider of the two rows of two fits.
    const bool twoRows = rowWidth(QFontMetrics(font), 0, kSampleCount) > key.width();
    const int perRow = twoRows ? kSampleCount / 2 : kSampleCount;
    if (twoRows) {
        font.setPixelSize(kLargestPixels);
        const auto widest = [&](const QFontMetrics& metrics) {
            return std::max(rowWidth(metrics, 0, perRow), rowWidth(metrics, perRow, kSampleCount));
        };
        while (font.pixelSize() > kSmallestPixels && widest(QFontMetrics(font)) > key.width())
            font.setPixelSize(font.pixelSize() - 1);
    }
    const QFontMetrics metrics(font);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    // One row runs row 0 only; two rows run rows 0 and 1. Each row is centred on its own width.
    for (int row = 0; row * perRow < kSampleCount; ++row) {
        const int first = row * perRow;
        const int top = key.top() + row * kRowPitch;
        int x = key.left() + (key.width() - rowWidth(metrics, first, first + perRow)) / 2;
        for (int i = first; i < first + perRow; ++i) {
            const QString& text = samples[i].text;
            const QRect square(x, top + 3, kSquare, kSquare);
            p.setPen(QPen(kInk, 1));
            p.setBrush(FluencyColour(samples[i].fluency));
            p.drawRoundedRect(square, 3, 3);
            x = square.right() + 1 + kSquareGap;
            p.setPen(kInk);
            // The text box is cut off at the key's right edge, while x still advances by the
            // text's full width.
            const int width = std::min(metrics.horizontalAdvance(text) + 2, key.right() + 1 - x);
            DrawFittedText(p, QRect(x, top, width, kSquare + 6), Qt::AlignLeft | Qt::AlignVCenter, text);
            x += metrics.horizontalAdvance(text) + kSampleGap;
        }
    }
    // The explanation goes back to the largest size, whatever size the samples ended at.
    p.setFont(UiFont(kLargestPixels));
    p.setPen(kSoftInk);
    // Below the samples: two row pitches down when the key wraps, otherwise 24 pixels down.
    const int explanationTop = key.top() + (twoRows ? 2 * kRowPitch : 24);
    DrawFittedText(p, QRect(key.left(), explanationTop, key.width(), 20), Qt::AlignCenter,
                   tr("In each square: right answers / questions asked"));
    p.restore();
}

}  // namespace quizorb
