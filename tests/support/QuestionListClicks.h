// Real mouse clicks on a question list, and the key that its type-ahead
// would jump with.
#pragma once

#include <QTest>

#include "controls/QuestionList.h"

namespace quizorb::testing {

// Clicks a cell of `list`, or the empty area below its rows for row -1.
inline void ClickQuestionList(QuestionList& list, int row, int column,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPoint at;
    if (row >= 0) {
        at = list.visualRect(list.model()->index(row, column)).center();
    } else {
        const QRect last = list.visualRect(list.model()->index(list.RowCount() - 1, column));
        at = QPoint(last.center().x(), last.bottom() + last.height());
    }
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, at);
}

// The first character of a later row's cell in `column` that differs from
// the first character of row 0's: typed on the list, a type-ahead search
// would jump to that row. 0 when every row starts alike.
inline char16_t OtherRowsFirstCharacter(const QuestionList& list, int column)
{
    const QString first = list.CellText(0, column);
    for (int row = 1; row < list.RowCount(); ++row) {
        const QString text = list.CellText(row, column);
        if (!text.isEmpty() && (first.isEmpty() || text.at(0) != first.at(0))) return text.at(0).unicode();
    }
    return 0;
}

}  // namespace quizorb::testing
