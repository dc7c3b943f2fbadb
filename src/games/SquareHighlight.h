// The square that the keyboard acts on, on a board of squares (elimination,
// mission): where the arrow keys take it, and how it is drawn. The frame is
// the keyboard focus ring laid along the square's edge: a golden edge just
// inside it, the ring's ink line over the square's own outline and a soft
// glow that fades outwards over the neighbours' edges. The square's middle,
// where its digit or sign is drawn, is never touched.
#pragma once

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPoint>
#include <QRect>
#include <algorithm>

#include "controls/KeyboardFocus.h"

namespace quizorb {

// How far inside the square's edge the frame reaches.
inline constexpr int kSquareHighlightInset = 4;
// How far outside the square's edge its glow reaches (the neighbours' digits
// and signs keep clear of their own edges by more than this).
inline constexpr int kSquareHighlightReach = 4;

// The area the frame around `square` may change.
inline QRect SquareHighlightArea(const QRect& square)
{
    return square.adjusted(-kSquareHighlightReach, -kSquareHighlightReach, kSquareHighlightReach,
                           kSquareHighlightReach);
}

// The step, in columns and rows, that an arrow key moves the highlight by;
// (0, 0) for any other key.
inline QPoint ArrowStep(const QKeyEvent& key)
{
    switch (key.key()) {
        case Qt::Key_Left:
            return QPoint(-1, 0);
        case Qt::Key_Right:
            return QPoint(1, 0);
        case Qt::Key_Up:
            return QPoint(0, -1);
        case Qt::Key_Down:
            return QPoint(0, 1);
        default:
            return QPoint(0, 0);
    }
}

// The mouse button that Space stands for on a board: the left one, or the
// right one with Shift; Qt::NoButton for any other key or combination.
inline Qt::MouseButton ClickButtonOf(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Space) return Qt::NoButton;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) return Qt::LeftButton;
    if (modifiers == Qt::ShiftModifier) return Qt::RightButton;
    return Qt::NoButton;
}

// The cell (column, row) one step on from `cell` on a board of `columns` x
// `rows` cells: the highlight stops at the board's edges.
inline QPoint StepWithin(QPoint cell, QPoint step, int columns, int rows)
{
    return QPoint(std::clamp(cell.x() + step.x(), 0, columns - 1),
                  std::clamp(cell.y() + step.y(), 0, rows - 1));
}

// Draws the frame around `square`, in design pixels.
inline void DrawSquareHighlight(QPainter& p, const QRect& square)
{
    QPainterPath inside;
    inside.addRoundedRect(QRectF(square).adjusted(kSquareHighlightInset, kSquareHighlightInset,
                                                  -kSquareHighlightInset, -kSquareHighlightInset),
                          2.5, 2.5);
    QPainterPath band;
    band.addRect(QRectF(SquareHighlightArea(square)));
    band = band.subtracted(inside);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(band, Qt::IntersectClip);
    QPainterPathStroker stroker;
    stroker.setJoinStyle(Qt::RoundJoin);
    // Each stroke is centred on the middle's outline and the clip keeps its
    // outer half: a stroke reaching `out` pixels beyond the square's edge
    // is 2 * (inset + out) wide. The glow fades outwards; over it lie the
    // ink line, from just outside the edge to 1.25 pixels in, and the
    // golden edge inside that, as around a focused button. A finer ink line
    // along the golden edge's inner side keeps it clear on yellow and red
    // squares too.
    struct Layer {
        double out;
        QColor colour;
        int alpha;
    };
    for (const Layer& layer :
         {Layer{kSquareHighlightReach, kFocusRingGlow, 60},
          Layer{kSquareHighlightReach / 2.0, kFocusRingGlow, 110}, Layer{0.5, kFocusRingInk, 255},
          Layer{-1.25, kFocusRingEdge, 255}, Layer{0.75 - kSquareHighlightInset, kFocusRingInk, 200}}) {
        stroker.setWidth(2 * (kSquareHighlightInset + layer.out));
        QColor colour = layer.colour;
        colour.setAlpha(layer.alpha);
        p.fillPath(stroker.createStroke(inside), colour);
    }
    p.restore();
}

}  // namespace quizorb
