#pragma once

class QPainter;

namespace quizorb {

// Our own playing-card renderer. Cards are 71 x 96 pixels.
//
// Card codes 0..51 are faces: value code / 4 + 1 (1 ace .. 13 king), suit
// code mod 4. 52 is the empty slot, 57 the deck back, 59 the "=" and result
// slot back, 60..65 the operator tiles "+", "-", "x", "/", "(", ")", and 67 a
// translucent drop-target highlight.
bool cdtInit(int* width, int* height);
void cdtDraw(QPainter& target, int x, int y, int card, int mode, unsigned colour);

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

}  // namespace quizorb
