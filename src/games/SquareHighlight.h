// The square that the keyboard acts on, on a board of squares (elimination,
// mission): where the arrow keys take it, and how it is drawn. The frame
// glows in the colours of the keyboard focus ring, along the square's edge:
// a bright edge just inside it and a warm glow that fades outwards over the
// square's outline. The square's middle, where its digit or sign is drawn,
// is never touched.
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

// How much darker than the glow the frame's inner line is (in percent, as
// QColor::darker takes it).
inline constexpr int kInnerLineDarkness = 160;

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
    // The glow fades outwards: wide faint strokes under narrower stronger
    // ones, as around a focused button.
    struct Layer {
        int width;
        int alpha;
    };
    constexpr int kWidest = 2 * (kSquareHighlightInset + kSquareHighlightReach);
    for (const Layer layer : {Layer{kWidest, 80}, Layer{10, 140}, Layer{7, 210}}) {
        stroker.setWidth(layer.width);
        QColor colour = kFocusRingGlow;
        colour.setAlpha(layer.alpha);
        p.fillPath(stroker.createStroke(inside), colour);
    }
    stroker.setWidth(4);
    p.fillPath(stroker.createStroke(inside), kFocusRingEdge);
    // A fine deep-gold line inside the bright edge keeps the frame clear on
    // the light and the yellow squares alike.
    stroker.setWidth(1.5);
    p.fillPath(stroker.createStroke(inside), kFocusRingGlow.darker(kInnerLineDarkness));
    p.restore();
}

}  // namespace quizorb
