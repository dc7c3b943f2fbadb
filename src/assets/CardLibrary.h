#pragma once

class QPainter;

namespace quizorb {

// Our own playing-card renderer. Cards are 71 x 96 pixels.
//
// Card codes 0..51 are faces: value code / 4 + 1 (1 ace .. 13 king), suit
// code mod 4. 52 is the empty slot, 57 the deck back, 59 the "=" and result
// slot back, 60..65 the operator tiles "+", "-", "x", "/", "(", ")", and 67 a
// translucent drop-target highlight.
//
// Suits by code mod 4: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
// Modes: 0 draws the picture of the code; 1 draws a design code the same way
// and a face code face down (the deck back); 2 draws the picture with its
// colours inverted. `colour` is accepted and unused. An unknown code or mode
// draws nothing. Pictures are rendered once per pixel density and cached.
bool cdtInit(int* width, int* height);
void cdtDraw(QPainter& target, int x, int y, int card, int mode, unsigned colour);

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

}  // namespace quizorb
