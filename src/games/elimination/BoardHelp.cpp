/*
 * Turns a point on the elimination screen into a help-area id, and an id into its translated help
 * text. BoardHelpAreaAt checks the grid first, using the square under the point and whether it is
 * empty. Only then does it try the side rectangles in a fixed list, and the first one that
 * contains the point wins. BoardHelpText gives the text the screen shows for that id.
 */
#include "games/elimination/BoardHelp.h"

#include <QCoreApplication>

#include "games/elimination/BoardLayout.h"
#include "games/elimination/EqualBoard.h"

namespace quizorb {

namespace {

// What the keys do on the board, below the mouse's help on a square.
QString KeysHelpText()
{
    // The "Elimination" context is the one every other text here uses, so all these strings are
    // translated together.
    return QCoreApplication::translate(
        "Elimination", "Keys: arrows choose a square, Space = left-click,\r\nShift+Space = right-click.");
}

}  // namespace

QString BoardHelpText(int area)
{
    switch (area) {
        case kBoardHelpSquare: {
            const QString mouse = QCoreApplication::translate(
                "Elimination",
                "Left-click on squares to select / deselect\r\nthem to form an expression.\r\nRight-click to "
                "form another expression.");
            // The square help is the mouse text, a "\r\n" break, then the keys text, so it keeps
            // the same line breaks as every other help text.
            return mouse + QStringLiteral("\r\n") + KeysHelpText();
        }
        case kBoardHelpEmptySquare:
            return QCoreApplication::translate(
                "Elimination",
                "Double-click the left / right mouse button\r\non the blank area\uFF0C\r\nyou can deselect "
                "all the "
                "squares.");
        // These short texts begin with "\r\n", so when drawn they start with an empty line.
        case kBoardHelpDigits:
            return QCoreApplication::translate("Elimination",
                                               "\r\nThe Statistics of the remaining digital squares.");
        case kBoardHelpSymbols:
            return QCoreApplication::translate("Elimination",
                                               "\r\nThe Statistics of the remaining symbol squares.");
        case kBoardHelpEquation:
            return QCoreApplication::translate("Elimination", "\r\nThe equation.");
        case kBoardHelpLeft:
            return QCoreApplication::translate("Elimination", "\r\nLeft-click expresstion");
        case kBoardHelpRight:
            return QCoreApplication::translate("Elimination", "\r\nRight-click expresstion");
        case kBoardHelpRules:
            return QCoreApplication::translate(
                "Elimination",
                "Eliminating Rules:\r\nTo make the two expressions have the same results.\r\nDon't make the "
                "two "
                "expressions completely the same.\r\nTheir results cannot be 0.");
        // kBoardHelpNone, kBoardHelpPanel and any other id land here and get an empty string,
        // which clears the help area.
        default:
            return QString();
    }
}

int BoardHelpAreaAt(QPoint point, const EqualBoard& board)
{
    // Squares are tested before any rectangle, so a point on the grid never reaches the rectangle
    // list.
    const int square = board_layout::SquareIndexAt(point);
    if (square >= 0)
        return board.At(square).character != kEmptySquare ? kBoardHelpSquare : kBoardHelpEmptySquare;
    struct Area {
        int id;
        QRect rect;
    };
    // None of these rectangles overlap, so the first match is the only one. For example, a point
    // at (700, 210) that is on no square lies only in DigitStatistics.
    const Area areas[] = {
        {kBoardHelpPanel, board_layout::Panel()},
        {kBoardHelpDigits, board_layout::DigitStatistics()},
        {kBoardHelpSymbols, board_layout::SymbolStatistics()},
        {kBoardHelpEquation, board_layout::Equation()},
        {kBoardHelpLeft, board_layout::LeftExpression()},
        {kBoardHelpRight, board_layout::RightExpression()},
        {kBoardHelpRules, board_layout::HelpArea()},
    };
    for (const Area& area : areas) {
        if (area.rect.contains(point)) return area.id;
    }
    // A point in no area gets kBoardHelpNone, and its help text is empty.
    return kBoardHelpNone;
}

}  // namespace quizorb
