/*
 * Plots a DottedCurve by stepping x, evaluating its cubic in t by Horner's rule and painting a red
 * dot with antialiasing off at each point.
 */
#include "practice/board/MarkDots.h"

#include <QColor>
#include <QPainter>

namespace quizorb {

namespace {
constexpr float kDotStep = 0.3f;
constexpr int kDotSize = 2;
const QColor kMarkRed(255, 0, 0);
}  // namespace

void DrawDottedCurve(QPainter& painter, const DottedCurve& curve)
{
    // save and restore leave the caller's pen, brush and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kMarkRed, 1));
    painter.setBrush(kMarkRed);
    for (float x = curve.xFrom; x < curve.xTo; x += kDotStep) {
        const float t = curve.tSlope * x + curve.tOffset;
        const float y = ((curve.c3 * t + curve.c2) * t + curve.c1) * t + curve.c0;
        painter.drawEllipse(static_cast<int>(x), static_cast<int>(y), kDotSize, kDotSize);
    }
    painter.restore();
}

}  // namespace quizorb
