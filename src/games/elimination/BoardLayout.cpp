/*
 * Converts between square indexes and pixels on the fixed grid of 60-pixel squares whose corner is
 * at (15, 15). It also maps a redraw request to the region it covers by adding up the rectangles
 * of the regions the request names.
 */
#include "games/elimination/BoardLayout.h"

#include "games/elimination/EqualBoard.h"

namespace quizorb::board_layout {

QRect SquareRect(int index)
{
    // For example, a square in column 2, row 3 gives left 15 + 120 = 135, top 15 + 180 = 195, and
    // a size of 60 x 60.
    return QRect(kOrigin + kSquareSize * SquareColumn(index), kOrigin + kSquareSize * SquareRow(index),
                 kSquareSize, kSquareSize);
}

QPoint SquareCentre(int index)
{
    return SquareRect(index).topLeft() + QPoint(kSquareSize / 2, kSquareSize / 2);
}

int SquareIndexAt(QPoint point)
{
    // Without this test, x = 10 would give (10 - 15) / 60 = 0, because integer division truncates
    // towards zero, and the point would land in column 0.
    const int column = point.x() < kOrigin ? -1 : (point.x() - kOrigin) / kSquareSize;
    const int row = point.y() < kOrigin ? -1 : (point.y() - kOrigin) / kSquareSize;
    // Points past the last column or row fall out here too; for example, a column equal to
    // kBoardColumns gives -1.
    if (column < 0 || column >= kBoardColumns || row < 0 || row >= kBoardRows) return -1;
    return SquareIndex(column, row);
}

QRect RegionRect(BoardRegion region)
{
    switch (region) {
        case BoardRegion::Board:
            return Board();
        // Unused maps to an empty rectangle, so asking for it adds nothing to a redraw region.
        case BoardRegion::Unused:
            return QRect();
        case BoardRegion::Panel:
            return Panel();
        case BoardRegion::DigitStatistics:
            return DigitStatistics();
        case BoardRegion::SymbolStatistics:
            return SymbolStatistics();
        case BoardRegion::Equation:
            return Equation();
        case BoardRegion::LeftExpression:
            return LeftExpression();
        case BoardRegion::RightExpression:
            return RightExpression();
        case BoardRegion::Help:
            return HelpArea();
    }
    // Reached only by a value outside the enumerators above.
    return QRect();
}

QRegion RedrawRegion(RedrawRequest request)
{
    QRegion region;
    // Each number below kBoardRegionCount is cast to a region, so the regions must be numbered 0,
    // 1, 2 and so on in order. Requests decides whether the request includes each one.
    for (int i = 0; i < kBoardRegionCount; ++i) {
        const auto area = static_cast<BoardRegion>(i);
        if (Requests(request, area)) region += RegionRect(area);
    }
    return region;
}

}  // namespace quizorb::board_layout
