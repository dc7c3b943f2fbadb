// Looks at what the keyboard's highlight around a board square changed in a
// frame, against the same frame drawn without it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "games/SquareHighlight.h"

namespace quizorb::testing {

struct HighlightChange {
    int changed = 0;         // pixels that differ
    int outsideItsArea = 0;  // of those, pixels beyond SquareHighlightArea(square)
    int inkChanged = 0;      // of those, pixels of a digit or sign, in any square
};

// Compares the two frames over `square` and the squares around it on
// `board` (all of the same size, plain squares), where the ink of a
// character is every pixel inside a square (its outline left out) that is
// not the squares' `fill` in `plain`.
inline HighlightChange CompareHighlight(const QImage& plain, const QImage& highlighted, const QRect& board,
                                        const QRect& square, const QColor& fill)
{
    HighlightChange change;
    const QRect area = SquareHighlightArea(square);
    const int size = square.width();
    const QRect looked = square.adjusted(-size, -size, size, size).intersected(plain.rect());
    for (int y = looked.top(); y <= looked.bottom(); ++y) {
        for (int x = looked.left(); x <= looked.right(); ++x) {
            const QRgb before = plain.pixel(x, y);
            if (before == highlighted.pixel(x, y)) continue;
            ++change.changed;
            if (!area.contains(x, y)) ++change.outsideItsArea;
            // The square around this pixel, on the grid of `square`.
            const int column = (x - square.left() + size) / size - 1;
            const int row = (y - square.top() + size) / size - 1;
            const QRect cell = square.translated(column * size, row * size);
            const bool inside = board.contains(cell) && cell.adjusted(2, 2, -2, -2).contains(x, y);
            if (inside && QColor(before) != fill) ++change.inkChanged;
        }
    }
    return change;
}

}  // namespace quizorb::testing
