/*
 * Builds each suit symbol as a path in a unit box centred on the origin and paints it in its
 * suit's colour. PaintSuit builds the four paths on its first call, keeps them, and only scales
 * and moves them into place.
 */
#include <QPainter>

#include "assets/CardPainting.h"

namespace quizorb::cards {

QColor SuitColour(Suit suit)
{
    return IsRed(suit) ? QColor(0xd0, 0x15, 0x2a) : QColor(0x1b, 0x1b, 0x1b);
}

namespace {

QPainterPath HeartPath()
{
    QPainterPath path;
    // Starts at the notch between the lobes, runs over the right lobe to the point at (0, 0.5),
    // and returns over the left lobe.
    path.moveTo(0, -0.24);
    path.cubicTo(0.07, -0.47, 0.5, -0.52, 0.5, -0.14);
    path.cubicTo(0.5, 0.12, 0.17, 0.3, 0, 0.5);
    path.cubicTo(-0.17, 0.3, -0.5, 0.12, -0.5, -0.14);
    path.cubicTo(-0.5, -0.52, -0.07, -0.47, 0, -0.24);
    return path;
}

QPainterPath DiamondPath()
{
    QPainterPath path;
    // The side points sit at ±0.39, so a diamond is narrower than the box.
    path.moveTo(0, -0.5);
    path.quadTo(0.14, -0.2, 0.39, 0);
    path.quadTo(0.14, 0.2, 0, 0.5);
    path.quadTo(-0.14, 0.2, -0.39, 0);
    path.quadTo(-0.14, -0.2, 0, -0.5);
    return path;
}

// The flared foot under a spade or a club.
void AddStem(QPainterPath& path)
{
    // Starts at y 0.12, inside the body, so the foot overlaps it and fills as one shape.
    path.moveTo(-0.04, 0.12);
    path.lineTo(0.04, 0.12);
    path.quadTo(0.06, 0.38, 0.2, 0.5);
    path.lineTo(-0.2, 0.5);
    path.quadTo(-0.06, 0.38, -0.04, 0.12);
}

QPainterPath SpadePath()
{
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.cubicTo(0.16, -0.3, 0.5, -0.14, 0.5, 0.12);
    path.cubicTo(0.5, 0.36, 0.17, 0.42, 0.02, 0.24);
    // Closes the small gap where the two lobes meet above the stem.
    path.lineTo(-0.02, 0.24);
    path.cubicTo(-0.17, 0.42, -0.5, 0.36, -0.5, 0.12);
    path.cubicTo(-0.5, -0.14, -0.16, -0.3, 0, -0.5);
    AddStem(path);
    return path;
}

QPainterPath ClubPath()
{
    QPainterPath path;
    const double r = 0.22;
    path.addEllipse(QPointF(0, -0.26), r, r);
    path.addEllipse(QPointF(-0.26, 0.08), r, r);
    path.addEllipse(QPointF(0.26, 0.08), r, r);
    path.addEllipse(QPointF(0, 0.02), 0.12, 0.12);  // fills the gap between the three leaves
    AddStem(path);
    return path;
}

}  // namespace

QPainterPath SuitPath(Suit suit)
{
    QPainterPath path;
    switch (suit) {
        case Suit::Clubs:
            path = ClubPath();
            break;
        case Suit::Diamonds:
            path = DiamondPath();
            break;
        case Suit::Hearts:
            path = HeartPath();
            break;
        case Suit::Spades:
            path = SpadePath();
            break;
    }
    path.setFillRule(Qt::WindingFill);  // overlapping parts join into one shape
    return path;
}

void PaintSuit(QPainter& p, Suit suit, double x, double y, double size, bool flipped)
{
    // Ordered by the Suit values 0 to 3, so the cast below indexes the matching path.
    static const QPainterPath paths[4] = {SuitPath(Suit::Clubs), SuitPath(Suit::Diamonds),
                                          SuitPath(Suit::Hearts), SuitPath(Suit::Spades)};
    p.save();
    p.translate(x, y);
    // The scale comes after the translation, so the unit box is centred on (x, y). For example,
    // size 10 spans x - 5 to x + 5, and a negative y factor mirrors it top to bottom.
    p.scale(size, flipped ? -size : size);
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColour(suit));
    p.drawPath(paths[static_cast<int>(suit)]);
    p.restore();
}

}  // namespace quizorb::cards
