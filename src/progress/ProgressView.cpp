#include "progress/ProgressView.h"

#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "progress/ProgressPainting.h"
#include "progress/ProgressReport.h"

namespace quizorb {

MasteryGridWidget::MasteryGridWidget(QWidget* parent, const history::MasteryGrid& grid)
    : QWidget(parent), grid_(grid)
{
    setMinimumSize(260, 260);
}

void MasteryGridWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const double side = std::min(width(), height());
    PaintMasteryGrid(p, QRectF((width() - side) / 2, (height() - side) / 2, side, side), grid_);
}

ProgressView::ProgressView(QWidget* parent, const QString& child, const history::ProgressData& progress)
    : QWidget(parent), data_(progress)
{
    setObjectName(QStringLiteral("progressView"));
    setStyleSheet(QStringLiteral(
        "QWidget#progressView { background: #fff8e6; }"
        "QLabel { color: #262f5a; font-family: 'DejaVu Sans'; }"
        "QLabel#title { font-size: 24px; font-weight: bold; }"
        "QLabel#heading { font-size: 15px; font-weight: bold; }"
        "QLabel#totals { font-size: 13px; background: white; border: 2px solid #262f5a; border-radius: 8px; }"
        "QListWidget { background: white; color: #262f5a; border: 2px solid #262f5a; border-radius: 8px; "
        "font-family: 'DejaVu Sans'; font-size: 13px; }"));
    auto* title = new QLabel(QStringLiteral("Progress of %1").arg(child), this);
    title->setObjectName(QStringLiteral("title"));

    auto* charts = new QGridLayout;
    const std::vector<ModeInfo>& modes = ProgressModes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        auto* view = new QChartView(NewModeChart(modes[i], data_), this);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(280, 190);
        charts->addWidget(view, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }

    // The sixth place: what the child has done in each mode.
    QString totals = QStringLiteral("<b>Totals</b><br>");
    for (const ModeInfo& mode : modes) {
        const auto found = std::ranges::find(data_.totals, mode.mode, &history::ModeTotals::mode);
        if (found == data_.totals.end()) continue;
        totals += QStringLiteral("%1: %2 played, %3 of %4 right, %5<br>")
                      .arg(QString::fromUtf16(mode.title))
                      .arg(found->sessions)
                      .arg(found->right)
                      .arg(found->items)
                      .arg(DurationText(found->seconds));
    }
    if (data_.totals.empty()) totals += QStringLiteral("Nothing played yet.");
    auto* totalsLabel = new QLabel(totals, this);
    totalsLabel->setObjectName(QStringLiteral("totals"));
    totalsLabel->setWordWrap(true);
    totalsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    totalsLabel->setContentsMargins(10, 10, 10, 10);
    charts->addWidget(totalsLabel, 2, 1);

    auto* gridHeading = new QLabel(QStringLiteral("Times tables: right / asked"), this);
    gridHeading->setObjectName(QStringLiteral("heading"));
    auto* grid = new MasteryGridWidget(this, data_.mastery);
    auto* mistakesHeading = new QLabel(QStringLiteral("Recent mistakes"), this);
    mistakesHeading->setObjectName(QStringLiteral("heading"));
    auto* mistakes = new QListWidget(this);
    mistakes->setObjectName(QStringLiteral("mistakes"));
    mistakes->setWordWrap(true);
    mistakes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const history::Mistake& mistake : data_.recentMistakes) {
        const QString given = mistake.result == history::ItemResult::AnswerShown
                                  ? QStringLiteral("answer shown")
                                  : QString::fromStdU16String(mistake.answer);
        mistakes->addItem(QStringLiteral("%1  \u2192  %2   (right: %3)")
                              .arg(QString::fromStdU16String(mistake.question), given,
                                   QString::fromStdU16String(mistake.rightAnswer)));
    }
    if (data_.recentMistakes.empty()) mistakes->addItem(QStringLiteral("No mistakes yet."));

    auto* side = new QVBoxLayout;
    side->addWidget(gridHeading);
    side->addWidget(grid, 3);
    side->addWidget(mistakesHeading);
    side->addWidget(mistakes, 2);

    auto* columns = new QHBoxLayout;
    columns->addLayout(charts, 3);
    columns->addLayout(side, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->addWidget(title);
    layout->addLayout(columns, 1);
}

}  // namespace quizorb
