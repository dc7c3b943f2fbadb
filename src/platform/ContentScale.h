#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

namespace quizorb {

// How many device pixels one pixel of the program's design takes on the
// screen. It is 1 while the main window shows the design as it is; the
// window that scales the design to the screen sets it whenever its factor
// changes (full screen, windowed, resized). Pictures and back buffers are
// made at this resolution so that they stay sharp.
double ContentScale();
void SetContentScale(double factor);

// Whether `factor` draws the design as it is.
bool IsUnscaled(double factor);
// A size or rectangle of design pixels in the device pixels of `factor`
// (sizes rounded to whole pixels).
QSize ScaledSize(const QSize& design, double factor);
QRectF ScaledRect(const QRect& design, double factor);

}  // namespace quizorb
