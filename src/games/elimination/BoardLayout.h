#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include "games/elimination/RedrawRequest.h"

namespace quizorb {

// The pixel layout of the elimination screen, in client pixels. An area
// written (left, top, right, bottom) holds the points with left <= x < right
// and top <= y < bottom.
namespace board_layout {

inline constexpr int kOrigin = 15;      // the board's top-left corner, x and y
inline constexpr int kSquareSize = 60;  // square side

inline QRect Board()
{
    return QRect(QPoint(15, 15), QPoint(614, 614));
}
inline QRect Panel()
{
    return QRect(QPoint(640, 120), QPoint(949, 179));
}
inline QRect DigitStatistics()
{
    return QRect(QPoint(640, 200), QPoint(949, 239));
}
inline QRect SymbolStatistics()
{
    return QRect(QPoint(640, 250), QPoint(949, 289));
}
inline QRect Equation()
{
    return QRect(QPoint(640, 320), QPoint(949, 419));
}
inline QRect LeftExpression()
{
    return QRect(QPoint(645, 465), QPoint(954, 494));
}
inline QRect RightExpression()
{
    return QRect(QPoint(645, 555), QPoint(954, 584));
}
inline QRect HelpArea()
{
    return QRect(QPoint(635, 625), QPoint(954, 694));
}

// Square (c, r): left 15 + 60c, top 15 + 60r, 60 x 60.
QRect SquareRect(int index);
// The point a hint clicks: the square's centre.
QPoint SquareCentre(int index);
// The square index under a point, -1 off the board. Points left of or above
// the board are on no square, even where integer division would round
// towards column or row 0.
int SquareIndexAt(QPoint point);

// The area of one region of a redraw request.
QRect RegionRect(BoardRegion region);
// What a nine-character redraw request repaints.
QRegion RedrawRegion(RedrawRequest request);

}  // namespace board_layout
}  // namespace quizorb
