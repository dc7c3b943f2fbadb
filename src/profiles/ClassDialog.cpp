/*
 * Shows one school class at a time from the local copy of the school data: a table of each child's
 * activity this week, and a grid counting how many children are fluent in each times fact. Refill
 * reads the class names and the fetch time and keeps the class that was shown; ShowClass then
 * loads that class's week and fluency and rebuilds both tables, keeping the selected child
 * selected. week_ is shared by the table rows, SelectedChild and the CSV export, so it is rebuilt
 * before the rows are. Progress and Close both accept the dialog, and only progressRequested_
 * tells them apart.
 */
#include "profiles/ClassDialog.h"

#include <sqlite3.h>

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "history/HistoryStore.h"
#include "history/SqliteDb.h"
#include "platform/ScaledDialog.h"
#include "profiles/DialogStyle.h"
#include "profiles/ProfileService.h"

namespace quizorb {

namespace {

constexpr int kGridCell = 30;
// The grid's colours: cream where nobody is fluent, deepening to green as
// more of the class is.
const QColor kNobody(0xff, 0xf8, 0xe6);
const QColor kEverybody(0x2e, 0xc2, 0x5f);

// Blends linearly from kNobody at share 0 to kEverybody at share 1, truncating each channel;
// example: share 0.5 gives red 255 + (46 − 255) × 0.5 = 150.5, stored as 150.
QColor Mixed(double share)
{
    auto channel = [share](int from, int to) { return static_cast<int>(from + (to - from) * share); };
    return QColor(channel(kNobody.red(), kEverybody.red()), channel(kNobody.green(), kEverybody.green()),
                  channel(kNobody.blue(), kEverybody.blue()));
}

// The flags leave out Qt::ItemIsEditable, so cells can be selected but not edited; the table the
// item is set into takes ownership of it.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

ClassDialog::ClassDialog(QWidget* parent, ProfileService& service) : QDialog(parent), service_(service)
{
    setObjectName(QStringLiteral("classDialog"));
    setWindowTitle(tr("My classes"));
    setStyleSheet(HouseDialogStyle());

    auto* title = new QLabel(tr("My classes"), this);
    title->setObjectName(QStringLiteral("title"));
    class_ = new QComboBox(this);
    // Changing the class rebuilds the tables; Refill blocks this signal while it refills the combo
    // box and then calls ShowClass once itself.
    connect(class_, &QComboBox::currentIndexChanged, this, [this] { ShowClass(); });
    fetched_ = new QLabel(this);

    children_ = new QTableWidget(0, 4, this);
    children_->setHorizontalHeaderLabels(
        {tr("Child"), tr("Last played"), tr("Answers this week"), tr("Right this week")});
    children_->verticalHeader()->hide();
    children_->setSelectionBehavior(QAbstractItemView::SelectRows);
    children_->setSelectionMode(QAbstractItemView::SingleSelection);
    children_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    children_->setMinimumWidth(470);
    connect(children_, &QTableWidget::itemSelectionChanged, this, [this] {
        progress_->setEnabled(SelectedChild() != 0);
        pdf_->setEnabled(SelectedChild() != 0);
    });
    // Double-clicking a child acts like pressing Progress, which returns without closing when no
    // child is selected.
    connect(children_, &QTableWidget::cellDoubleClicked, this, [this] { progress_->click(); });

    auto* gridTitle = new QLabel(tr("Fluent in each times fact (children)"), this);
    grid_ = new QTableWidget(history::kTimesTableSize, history::kTimesTableSize, this);
    QStringList numbers;
    for (int n = 1; n <= history::kTimesTableSize; ++n) numbers << QString::number(n);
    grid_->setHorizontalHeaderLabels(numbers);
    grid_->setVerticalHeaderLabels(numbers);
    grid_->horizontalHeader()->setDefaultSectionSize(kGridCell);
    grid_->verticalHeader()->setDefaultSectionSize(kGridCell);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    // One extra cell in each direction leaves room for the header row and column, plus 8 pixels.
    grid_->setFixedSize(kGridCell * (history::kTimesTableSize + 1) + 8,
                        kGridCell * (history::kTimesTableSize + 1) + 8);

    progress_ = new QPushButton(tr("Progress…"), this);
    progress_->setObjectName(QStringLiteral("play"));
    pdf_ = new QPushButton(tr("Report as PDF…"), this);
    auto* csv = new QPushButton(tr("Class as CSV…"), this);
    auto* close = new QPushButton(tr("Close"), this);
    connect(progress_, &QPushButton::clicked, this, [this] {
        if (SelectedChild() == 0) return;
        service_.SetProgressProfile(SelectedChild());
        progressRequested_ = true;
        accept();
    });
    connect(pdf_, &QPushButton::clicked, this, [this] {
        const history::Profile* profile = service_.Store().FindProfile(SelectedChild());
        if (profile == nullptr) return;
        // The suggested file is in the home directory and named after the child's display name; an
        // empty path means the user cancelled, and nothing is written.
        const QString suggested =
            QDir::home().filePath(tr("%1 progress report.pdf").arg(ProfileService::DisplayName(*profile)));
        const QString path = QFileDialog::getSaveFileName(RealWindowOf(this), tr("Save the report as PDF"),
                                                          suggested, tr("PDF files (*.pdf)"));
        if (!path.isEmpty()) ExportPdfTo(path);
    });
    connect(csv, &QPushButton::clicked, this, [this] {
        const QString suggested =
            QDir::home().filePath(tr("Class %1 this week.csv").arg(class_->currentText()));
        const QString path = QFileDialog::getSaveFileName(RealWindowOf(this), tr("Save the class as CSV"),
                                                          suggested, tr("CSV files (*.csv)"));
        if (!path.isEmpty()) ExportCsvTo(path);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The worker brought a newer copy.
    connect(&service_, &ProfileService::SchoolChanged, this, [this] { Refill(); });

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addSpacing(12);
    top->addWidget(class_);
    top->addStretch(1);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(gridTitle);
    gridColumn->addWidget(grid_);
    gridColumn->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(children_, 1);
    columns->addLayout(gridColumn);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress_);
    bottom->addWidget(pdf_);
    bottom->addWidget(csv);
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 16);
    layout->addLayout(top);
    layout->addWidget(fetched_);
    layout->addLayout(columns, 1);
    layout->addWidget(message_);
    layout->addLayout(bottom);
    resize(900, 500);

    // Filled only after every widget exists, since Refill and ShowClass use all of them.
    Refill();
}

// Reads the class names and the fetch time through a read-only connection to the store's file;
// that connection's scope ends before ShowClass opens its own.
void ClassDialog::Refill()
{
    const QString shown = class_->currentText();
    QStringList classes;
    std::int64_t fetched = 0;
    {
        history::SqliteDb copy;
        // If the file cannot be opened, the class list stays empty and fetched stays 0, which is
        // shown as never fetched.
        if (copy.Open(service_.Store().File().string(), history::SqliteDb::Mode::ReadOnly) == SQLITE_OK) {
            history::Statement names(copy, "SELECT DISTINCT class FROM school_classes ORDER BY class");
            while (names.Step() == SQLITE_ROW) classes << QString::fromStdString(names.Utf8(0));
            fetched = copy.QueryInt("SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'fetched'", 0);
        }
    }
    fetched_->setText(fetched == 0 ? tr("Not fetched from the school's server yet.")
                                   : tr("Fetched from the school's server on %1.")
                                         .arg(QLocale().toString(QDateTime::fromSecsSinceEpoch(fetched),
                                                                 QLocale::ShortFormat)));
    {
        const QSignalBlocker blocker(class_);
        class_->clear();
        class_->addItems(classes);
        // indexOf gives −1 when the class shown before is gone or none was shown, and max turns
        // that into the first class.
        class_->setCurrentIndex(std::max(0, static_cast<int>(classes.indexOf(shown))));
    }
    ShowClass();
}

void ClassDialog::ShowClass()
{
    // The child selected stays selected when a newer copy arrives.
    const history::ProfileId selected = SelectedChild();
    const std::string className = class_->currentText().toStdString();
    school::ClassFluency fluent{};
    week_.clear();
    history::SqliteDb copy;
    if (copy.Open(service_.Store().File().string(), history::SqliteDb::Mode::ReadOnly) == SQLITE_OK) {
        // The week's start comes from the current time on every call, so a refill after the week
        // turns over shows the new week.
        const std::int64_t monday = school::StartOfWeek(history::NowSeconds());
        // A non-empty return from a loader is treated as an error; because of ||, the fluency grid
        // is not loaded once the week has failed.
        if (!school::LoadClassWeekFromCopy(copy, className, monday, week_).empty() ||
            !school::LoadClassFluency(copy, className, fluent).empty()) {
            Say(tr("The copy of your classes cannot be read now."), true);
        }
    }
    // When the copy cannot be opened, week_ stays empty, the table gets no rows and the grid shows
    // zero counts.
    children_->setRowCount(static_cast<int>(week_.size()));
    for (int row = 0; row < static_cast<int>(week_.size()); ++row) {
        const school::ChildWeek& child = week_[static_cast<std::size_t>(row)];
        const QString last =
            child.lastActivity
                ? QLocale().toString(QDateTime::fromSecsSinceEpoch(*child.lastActivity), QLocale::ShortFormat)
                : tr("not yet");
        // With no answers a dash is shown, so the percentage never divides by zero.
        const QString right = child.answers == 0
                                  ? QStringLiteral("–")
                                  : tr("%1 (%2 %)")
                                        .arg(child.right)
                                        .arg((200 * child.right + child.answers) / (2 * child.answers));
        children_->setItem(row, 0, Cell(QString::fromStdString(child.name)));
        children_->setItem(row, 1, Cell(last));
        children_->setItem(row, 2, Cell(QString::number(child.answers), Qt::AlignRight | Qt::AlignVCenter));
        children_->setItem(row, 3, Cell(right, Qt::AlignRight | Qt::AlignVCenter));
    }
    children_->resizeColumnsToContents();
    children_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // At least one, so an empty class divides by 1 and gets the nobody colour, and the tooltip's
    // plural form still has a count.
    const int size = std::max(1, static_cast<int>(week_.size()));
    for (int a = 0; a < history::kTimesTableSize; ++a) {
        for (int b = 0; b < history::kTimesTableSize; ++b) {
            const int count = fluent[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            QTableWidgetItem* cell = Cell(count == 0 ? QString() : QString::number(count), Qt::AlignCenter);
            // Example: 3 fluent out of 12 children gives a share of 0.25, a quarter of the way
            // from cream to green.
            cell->setBackground(Mixed(static_cast<double>(count) / size));
            cell->setToolTip(
                tr("%1 × %2: %3 of %n children fluent", nullptr, size).arg(a + 1).arg(b + 1).arg(count));
            grid_->setItem(a, b, cell);
        }
    }
    children_->clearSelection();
    // Matched by profile id rather than by row, so the same child stays selected if their row
    // moved; if they are gone, nothing is selected.
    for (int row = 0; row < static_cast<int>(week_.size()); ++row) {
        if (selected != 0 && week_[static_cast<std::size_t>(row)].profile == selected)
            children_->selectRow(row);
    }
    // The buttons follow the restored selection and are off when no child is selected.
    progress_->setEnabled(SelectedChild() != 0);
    pdf_->setEnabled(SelectedChild() != 0);
}

history::ProfileId ClassDialog::SelectedChild() const
{
    const int row = children_->currentRow();
    // currentRow can stay set while nothing is selected, for instance after clearSelection, so the
    // selection is checked as well; 0 means no child.
    if (row < 0 || row >= static_cast<int>(week_.size()) || children_->selectedItems().isEmpty()) return 0;
    return week_[static_cast<std::size_t>(row)].profile;
}

QString ClassDialog::FetchedText() const
{
    return fetched_->text();
}

QString ClassDialog::Message() const
{
    return message_->text();
}

void ClassDialog::Say(const QString& text, bool refusal)
{
    // Refusals are shown in red and other messages in green; each message replaces the one before.
    message_->setStyleSheet(refusal ? QStringLiteral("color: #d6263a;") : QStringLiteral("color: #1e7a45;"));
    message_->setText(text);
}

bool ClassDialog::ExportCsvTo(const QString& path)
{
    QFile file(path);
    // The CSV is built from week_, the rows on screen, not read again from the copy.
    const std::string csv = school::ClassWeekCsv(week_);
    // A failure to open, write or flush gives a single refusal naming the path with native
    // separators.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) < 0 || !file.flush()) {
        Say(tr("The class could not be saved as “%1”.").arg(QDir::toNativeSeparators(path)), true);
        return false;
    }
    Say(tr("Saved as “%1”.").arg(QDir::toNativeSeparators(path)), false);
    return true;
}

bool ClassDialog::ExportPdfTo(const QString& path)
{
    // The profile service writes the report for the selected child; the dialog only reports
    // success or failure.
    if (!service_.WriteReport(SelectedChild(), path)) {
        Say(tr("The report could not be saved as “%1”.").arg(QDir::toNativeSeparators(path)), true);
        return false;
    }
    Say(tr("Saved as “%1”.").arg(QDir::toNativeSeparators(path)), false);
    return true;
}

}  // namespace quizorb
