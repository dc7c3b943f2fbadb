#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>
#include <vector>

namespace quizorb {

// The question list of the practice screens: a multi-column report list
// whose every cell has its own text and background colour. One row per
// question, one column per field; columns of width 0 only store text.
// There are no column headings, one row at a time is selected (the whole
// row, shown also without the focus) and Space does nothing. Once a row is
// current it stays selected: clicks below the rows and Ctrl+clicks do not
// clear the selection. Typing does not search the rows: the keys a child
// types on the list are meant for the answer.
class QuestionList : public QTableWidget {
    Q_OBJECT
public:
    // The colours of one row, one entry per column in column order.
    struct RowColours {
        std::vector<QColor> textColours;
        std::vector<QColor> backColours;
    };

    explicit QuestionList(QWidget* parent = nullptr);

    // Inserts a left-aligned column at `column` (clamped to 0..ColumnCount())
    // with a heading that is not shown and gives every row the default
    // colours in it. Returns the new column's index, or -1 for a negative
    // index (then nothing changes).
    int AddColumn(int column, const QString& heading);
    // Inserts an empty row at `row` (clamped to 0..RowCount()) with default
    // colours; returns its index, or -1 for a negative index.
    int AddRow(int row);
    // Set a cell's text; false for a cell that does not exist.
    bool SetCellText(int row, int column, const QString& text);
    bool SetCellNumber(int row, int column, int value);  // written as "%d"
    QString CellText(int row, int column) const;
    // Deletes every row with its colours, with repainting suspended; the
    // columns stay. Returns the former row count.
    int RemoveAllRows();
    // Sets the text colour of every row's first column to red and repaints
    // the list at once. Rows added later start with the default colour.
    void MarkFirstColumnRed();

    int RowCount() const { return rowCount(); }
    int ColumnCount() const { return columnCount(); }
    // The colours of `row`, or nullptr.
    const RowColours* Colours(int row) const;
    // Selects `row` and makes it the focused row (the list reports the
    // change), then scrolls it into view.
    void SelectRow(int row);
    // The selected and focused row, -1 when there is none.
    int SelectedRow() const;

    // The colours of a new entry: the platform's window-text and window
    // colours.
    QColor DefaultTextColour() const;
    QColor DefaultBackColour() const;

    // No type-ahead: the marks never start with what a child types, and
    // the numbers and questions must not catch an answer's digits.
    void keyboardSearch(const QString& search) override;

signals:
    // A row became the selected, focused row (by mouse, keyboard or
    // SelectRow).
    void RowSelected(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    std::vector<RowColours> rows_;
};

}  // namespace quizorb
