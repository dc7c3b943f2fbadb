// The large right and wrong marks of the practice boards, drawn as dotted
// curves in red.
#pragma once

class QPainter;

namespace quizorb {

// A curve y(x) = c3·t³ + c2·t² + c1·t + c0 with t = tSlope·x + tOffset,
// dotted from x = xFrom while x is below xTo in steps of 0.3. Positions are
// worked out in single precision and cut to whole pixels.
struct DottedCurve {
    float xFrom;
    float xTo;
    float tSlope;
    float tOffset;
    float c3;
    float c2;
    float c1;
    float c0;
};

// Draws one small red dot, 2 x 2 pixels from its top-left corner, at every
// step of `curve`.
void DrawDottedCurve(QPainter& painter, const DottedCurve& curve);

}  // namespace quizorb
