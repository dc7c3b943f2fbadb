/*
 * Keeps a list of per-row colour records in `rows_` beside the table's own items, one record per
 * table row with one text and one back colour per column. AddRow and AddColumn insert into `rows_`
 * at the same index as the table row or column, so the two stay aligned. The delegate reads a
 * record at paint time to colour each cell. The constructor and the selectionCommand and
 * keyPressEvent overrides keep exactly one whole row selected.
 */
#include "controls/QuestionList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace quizorb {

namespace {

const QColor kRed(255, 0, 0);

// Paints each cell in the colours of its row's record.
class CellColourDelegate : public QStyledItemDelegate {
public:
    explicit CellColourDelegate(QuestionList* list) : QStyledItemDelegate(list), list_(list) {}

protected:
    // Applies the record's colours after the base style, so they override it; a row without a
    // record, or a column past the record's vectors, keeps the style's own colours.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QuestionList::RowColours* colours = list_->Colours(index.row());
        const auto column = static_cast<std::size_t>(index.column());
        if (!colours || column >= colours->textColours.size()) return;
        option->palette.setColor(QPalette::Text, colours->textColours[column]);
        // The back colour uses the same index as the text colour; AddRow and AddColumn keep both
        // vectors the same length.
        option->backgroundBrush = colours->backColours[column];
    }

private:
    QuestionList* list_;
};

}  // namespace

QuestionList::QuestionList(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new CellColourDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list is one stop of the screen's Tab order: Tab leaves it (rows
    // are chosen with the arrow keys and Page Up / Page Down) instead of
    // walking its cells for ever.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // The selection stays visible without the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);

    // The current cell also changes when it moves along the same row; comparing rows means moving
    // from (3,0) to (3,2) emits nothing. A row of -1 (no current cell) is never reported.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row >= 0 && row != previousRow) emit RowSelected(row);
    });
}

QColor QuestionList::DefaultTextColour() const
{
    return palette().color(QPalette::Active, QPalette::Text);
}

QColor QuestionList::DefaultBackColour() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

int QuestionList::AddColumn(int column, const QString& heading)
{
    if (column < 0) return -1;
    // With 4 columns, AddColumn(9) becomes 4 and appends; each record gets its default colours at
    // that same index.
    column = std::min(column, columnCount());
    insertColumn(column);
    auto* header = new QTableWidgetItem(heading);
    header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalHeaderItem(column, header);
    for (RowColours& row : rows_) {
        row.textColours.insert(row.textColours.begin() + column, DefaultTextColour());
        row.backColours.insert(row.backColours.begin() + column, DefaultBackColour());
    }
    return column;
}

int QuestionList::AddRow(int row)
{
    if (row < 0) return -1;
    row = std::min(row, rowCount());
    const auto columns = static_cast<std::size_t>(columnCount());
    // The record goes in before the table row, so `rows_` already matches when the row appears.
    rows_.insert(rows_.begin() + row, RowColours{std::vector<QColor>(columns, DefaultTextColour()),
                                                 std::vector<QColor>(columns, DefaultBackColour())});
    insertRow(row);
    return row;
}

bool QuestionList::SetCellText(int row, int column, const QString& text)
{
    // Out-of-range cells are refused before any item is made.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return false;
    QTableWidgetItem* cell = item(row, column);
    // Only a new item gets the left, vertically centred alignment; an existing item keeps its
    // alignment and changes only its text.
    if (!cell) {
        cell = new QTableWidgetItem(text);
        cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setItem(row, column, cell);
    } else {
        cell->setText(text);
    }
    return true;
}

bool QuestionList::SetCellNumber(int row, int column, int value)
{
    return SetCellText(row, column, QString::number(value));
}

QString QuestionList::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

int QuestionList::RemoveAllRows()
{
    const int count = rowCount();
    // The previous update state is restored afterwards, so a caller that had already suspended
    // updates keeps them suspended.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    rows_.clear();
    setRowCount(0);
    setUpdatesEnabled(updates);
    return count;
}

void QuestionList::MarkFirstColumnRed()
{
    if (columnCount() == 0) return;
    // Index 0 exists in every record because records hold one entry per column and the column
    // count is not zero; repaint() draws now rather than queueing an update.
    for (RowColours& row : rows_) row.textColours[0] = kRed;
    viewport()->repaint();
}

const QuestionList::RowColours* QuestionList::Colours(int row) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<std::size_t>(row)];
}

void QuestionList::SelectRow(int row)
{
    if (row < 0 || row >= rowCount()) return;
    // Column 0 with the Rows flag selects the whole row; if the row differs from the current one,
    // the currentCellChanged connection emits RowSelected.
    setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(model()->index(row, 0), QAbstractItemView::EnsureVisible);
}

int QuestionList::SelectedRow() const
{
    const int row = currentRow();
    // A current row that is not also selected counts as no selection.
    return row >= 0 && selectionModel()->isRowSelected(row, QModelIndex()) ? row : -1;
}

// Left empty so typed keys never move the current row.
void QuestionList::keyboardSearch(const QString&) {}

QItemSelectionModel::SelectionFlags QuestionList::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const
{
    // A click on no row changes nothing, and a row is never deselected.
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags command = QTableWidget::selectionCommand(index, event);
    // A Ctrl+click on the selected row asks for Toggle or Deselect; replacing it with
    // ClearAndSelect of the row keeps that row selected.
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return command;
}

void QuestionList::keyPressEvent(QKeyEvent* event)
{
    // Space is accepted and dropped, so neither the table nor a parent widget acts on it.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

}  // namespace quizorb
