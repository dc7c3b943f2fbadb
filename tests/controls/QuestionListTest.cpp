/*
 * These tests check QuestionList, a list view whose rows each keep one text colour and one
 * background colour for every column. The fixture starts from an empty list, and Fill appends
 * columns and then rows, checking that each returned index is its position. The tests cover colour
 * records that move when columns or rows are inserted, MarkFirstColumnRed reaching only the rows
 * present when it is called, cells that store text and numbers, and RemoveAllRows. They also cover
 * selection: RowSelected is emitted only when the row changes, and Space, clicks below the rows,
 * Ctrl-clicks on the selected row and typed characters all leave the selection as it was.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "controls/QuestionList.h"

namespace quizorb {
namespace {

// The colour MarkFirstColumnRed is expected to give the first column.
const QColor kRed(255, 0, 0);

struct QuestionListTest : ::testing::Test {
    QuestionList list;

    void Fill(int columns, int rows)
    {
        // Appending at the end makes each returned index equal the count so far; the column titles
        // are left empty.
        for (int c = 0; c < columns; ++c) ASSERT_EQ(list.AddColumn(c, QString()), c);
        for (int r = 0; r < rows; ++r) ASSERT_EQ(list.AddRow(r), r);
    }
};

TEST_F(QuestionListTest, EveryRowHasOneColourEntryPerColumn)
{
    Fill(2, 3);
    list.Colours(1);
    list.MarkFirstColumnRed();
    // A column inserted in front: every existing row gets default colours there.
    EXPECT_EQ(list.AddColumn(0, QStringLiteral("new")), 0);
    for (int r = 0; r < 3; ++r) {
        const auto* colours = list.Colours(r);
        ASSERT_NE(colours, nullptr);
        ASSERT_EQ(colours->textColours.size(), 3u);
        ASSERT_EQ(colours->backColours.size(), 3u);
        EXPECT_EQ(colours->textColours[0], list.DefaultTextColour());
        EXPECT_EQ(colours->textColours[1], kRed) << "the red entry moved right with its column";
        EXPECT_EQ(colours->backColours[0], list.DefaultBackColour());
    }
    // A negative column or row index is refused with -1 and changes nothing, and Colours of a row
    // past the end is null.
    EXPECT_EQ(list.AddColumn(-1, QString()), -1);
    EXPECT_EQ(list.Colours(0)->textColours.size(), 3u);
    EXPECT_EQ(list.AddRow(-2), -1);
    EXPECT_EQ(list.Colours(3), nullptr);
}

TEST_F(QuestionListTest, RowsAddedAfterMarkingStartInTheDefaultColour)
{
    Fill(6, 2);
    list.MarkFirstColumnRed();
    list.AddRow(2);
    // Rows 0 and 1 were marked and the new row 2 was not; after a row is inserted at 0, the red
    // rows are 1 and 2.
    list.AddRow(0);  // inserted in front: the records move with their rows
    EXPECT_EQ(list.Colours(0)->textColours[0], list.DefaultTextColour());
    EXPECT_EQ(list.Colours(1)->textColours[0], kRed);
    EXPECT_EQ(list.Colours(2)->textColours[0], kRed);
    EXPECT_EQ(list.Colours(3)->textColours[0], list.DefaultTextColour());
    EXPECT_EQ(list.Colours(1)->textColours[1], list.DefaultTextColour()) << "only the first column is red";
    // Marking again reaches the rows added since the first call, row 3 among them.
    list.MarkFirstColumnRed();
    EXPECT_EQ(list.Colours(3)->textColours[0], kRed);
}

TEST_F(QuestionListTest, CellsHoldTextAndNumbers)
{
    Fill(6, 2);
    EXPECT_TRUE(list.SetCellText(1, 2, QStringLiteral("482 + 3917 = ?")));
    EXPECT_TRUE(list.SetCellNumber(1, 1, 2));
    EXPECT_TRUE(list.SetCellNumber(0, 5, -1));
    EXPECT_EQ(list.CellText(1, 2), QStringLiteral("482 + 3917 = ?"));
    EXPECT_EQ(list.CellText(1, 1), QStringLiteral("2"));
    EXPECT_EQ(list.CellText(0, 5), QStringLiteral("-1"));
    EXPECT_EQ(list.CellText(0, 4), QString()) << "a cell never written is empty";
    list.setColumnWidth(4, 0);
    // A column's width affects only how it is shown, so its cell still stores text.
    EXPECT_TRUE(list.SetCellText(0, 4, QStringLiteral("NNNN")));  // a column of width 0 still stores text
    EXPECT_EQ(list.CellText(0, 4), QStringLiteral("NNNN"));
    // Row 2 and column 6 are each one past the end of a 6-column, 2-row list, so both writes fail.
    EXPECT_FALSE(list.SetCellText(2, 0, QStringLiteral("x")));
    EXPECT_FALSE(list.SetCellText(0, 6, QStringLiteral("x")));
}

TEST_F(QuestionListTest, RemoveAllRowsKeepsTheColumns)
{
    // RemoveAllRows returns how many rows it removed, which is 0 on an empty list.
    EXPECT_EQ(list.RemoveAllRows(), 0);
    Fill(6, 4);
    EXPECT_EQ(list.RemoveAllRows(), 4);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.ColumnCount(), 6);
    EXPECT_EQ(list.Colours(0), nullptr);
    EXPECT_EQ(list.RemoveAllRows(), 0);
    EXPECT_EQ(list.ColumnCount(), 6);
    list.AddRow(0);
    // A row added after the removal still gets one colour entry for each of the 6 kept columns.
    EXPECT_EQ(list.Colours(0)->textColours.size(), 6u);

    QuestionList bare;
    bare.AddRow(0);
    bare.MarkFirstColumnRed();  // no columns: nothing to mark
    // With no columns, a row's colour lists are empty and there is no entry to mark.
    EXPECT_TRUE(bare.Colours(0)->textColours.empty());
}

TEST_F(QuestionListTest, SelectionIsReportedAndSpaceDoesNothing)
{
    Fill(3, 5);
    for (int r = 0; r < 5; ++r) list.SetCellNumber(r, 1, r + 1);
    // The list is sized and shown so that rows have screen rectangles for the clicks below.
    list.resize(300, 200);
    list.show();
    QSignalSpy selected(&list, &QuestionList::RowSelected);
    list.SelectRow(3);
    EXPECT_EQ(list.SelectedRow(), 3);
    // Selecting the row that is already selected emits nothing, so the spy holds a single report,
    // of row 3.
    list.SelectRow(3);  // no change, no report
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 3);

    // A click selects the whole row under the mouse.
    const QRect second = list.visualRect(list.model()->index(1, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_EQ(selected.count(), 2);

    // Space would select the focused row in a plain list; here it does nothing.
    list.clearSelection();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(list.selectionModel()->selectedRows().isEmpty());
    // Down moves from the row the click made current, row 1, to row 2.
    QTest::keyClick(&list, Qt::Key_Down);  // other keys behave as usual
    EXPECT_EQ(list.SelectedRow(), 2);
}

// The selected row stays selected under the clicks that would deselect it
// in a plain list, and typed text does not move to a row it starts.
TEST_F(QuestionListTest, ClicksKeepTheSelectionAndTypingSearchesNothing)
{
    Fill(3, 3);
    for (int r = 0; r < 3; ++r) list.SetCellNumber(r, 1, r + 1);
    list.resize(300, 200);
    list.show();
    list.SelectRow(0);
    QSignalSpy selected(&list, &QuestionList::RowSelected);
    const QRect first = list.visualRect(list.model()->index(0, 1));
    const QRect last = list.visualRect(list.model()->index(2, 1));
    // The point one row-height below the last row must lie inside the viewport, so the click lands
    // on empty list space rather than outside the list.
    ASSERT_LT(last.bottom() + last.height(), list.viewport()->height());

    struct Click {
        const char* what;
        QPoint at;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Click& click :
         {Click{"below the rows", QPoint(last.center().x(), last.bottom() + last.height()), Qt::NoModifier},
          Click{"Ctrl on the selected row", first.center(), Qt::ControlModifier}}) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, click.modifiers, click.at);
        EXPECT_EQ(list.SelectedRow(), 0) << click.what;
    }
    // The spy was created after SelectRow(0), so any count here would mean a click re-reported or
    // changed the selection.
    EXPECT_EQ(selected.count(), 0);

    list.setFocus();
    // Column 1 of row 2 shows 3, so a plain view's keyboard search would jump there; here the
    // selection stays on row 0.
    QTest::keyClick(&list, Qt::Key_3);
    EXPECT_EQ(list.SelectedRow(), 0) << "no jump to the row numbered 3";
    EXPECT_EQ(selected.count(), 0);
}

}  // namespace
}  // namespace quizorb
