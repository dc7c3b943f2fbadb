#pragma once

#include <QPoint>
#include <QString>

namespace quizorb {

class EqualBoard;

// The areas of the elimination screen that have their own help text, by id.
enum BoardHelpArea {
    kBoardHelpNone = -1,        // anywhere else
    kBoardHelpSquare = 0,       // a non-empty square
    kBoardHelpEmptySquare = 1,  // an empty square
    kBoardHelpPanel = 2,
    kBoardHelpDigits = 3,   // the digit statistics
    kBoardHelpSymbols = 4,  // the symbol statistics
    kBoardHelpEquation = 5,
    kBoardHelpLeft = 6,   // the left expression
    kBoardHelpRight = 7,  // the right expression
    kBoardHelpRules = 8,  // the help area itself
};

// The help text of an area id, with its line breaks as "\r\n".
QString BoardHelpText(int area);

// The first area that holds the point, in the order of the ids above.
int BoardHelpAreaAt(QPoint point, const EqualBoard& board);

}  // namespace quizorb
