#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Drawing of the playing cards, shared by the files of the card renderer.
// Every function paints in card coordinates: a card covers (0, 0) to
// (kCardWidth, kCardHeight).
namespace quizorb::cards {

// Suit of a face code: code mod 4.
enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

inline Suit SuitOf(int code)
{
    return static_cast<Suit>(code % 4);
}
inline int RankOf(int code)
{
    return code / 4 + 1;
}  // 1 ace .. 13 king
inline bool IsRed(Suit suit)
{
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}
QColor SuitColour(Suit suit);

// Outline of a suit symbol filling the box from (-0.5, -0.5) to (0.5, 0.5).
QPainterPath SuitPath(Suit suit);
// Paints a suit symbol `size` pixels high centred on (x, y), upside down
// when `flipped`.
void PaintSuit(QPainter& p, Suit suit, double x, double y, double size, bool flipped = false);

// The white card with its rounded border.
void PaintCardBase(QPainter& p, const QColor& fill, const QColor& border);
// Rounded outline of the card, inset by `inset` pixels.
QPainterPath CardOutline(double inset, double radius);

// Face of card code 0..51.
void PaintFace(QPainter& p, int code);
// Friendly court figure (rank 11 jack, 12 queen, 13 king) inside `frame`.
void PaintCourtFigure(QPainter& p, int rank, Suit suit, const QRectF& frame);

// Designs drawn for the other codes: 52 empty slot, 57 deck back, 59 "="
// and result slot, 60..65 operator tiles, 67 drop-target highlight.
// Returns false, painting nothing, for any other code.
bool PaintDesign(QPainter& p, int code);

}  // namespace quizorb::cards
