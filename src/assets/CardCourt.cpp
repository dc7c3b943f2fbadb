/*
 * Paints the jack, queen and king figures for court cards as vector shapes. PaintCourtFigure picks
 * one figure by rank (11, 12 or 13) and draws nothing for any other rank. Each figure uses only
 * the frame's centre x, top and bottom: it places the head a fixed distance below the top and
 * paints in layers from back to front (hair behind the head, robe, head, face, headgear), so a
 * later shape covers an earlier one. The helpers change pen and brush freely, and PaintCourtFigure
 * saves and restores the painter around the whole figure so those changes never reach the caller.
 */
#include <QPainter>

#include "assets/CardPainting.h"

namespace quizorb::cards {

namespace {

const QColor kSkin(0xf9, 0xd7, 0xba);
const QColor kSkinLine(0xc0, 0x8a, 0x64);
const QColor kGold(0xf6, 0xc3, 0x1c);
const QColor kGoldLine(0xa8, 0x78, 0x0a);
const QColor kFeature(0x3b, 0x2a, 0x20);

QColor RobeColour(Suit suit)
{
    return IsRed(suit) ? QColor(0xc6, 0x28, 0x28) : QColor(0x24, 0x44, 0x7c);
}

// Sets both pen and brush before drawing. An invalid (default-constructed) line colour draws the
// shape with no outline; round caps and joins keep thin outlines smooth at corners.
void Fill(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line, double width = 0.8)
{
    p.setPen(line.isValid() ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                            : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

// Shoulders and robe, with a gold collar.
void PaintRobe(QPainter& p, Suit suit, double cx, double top, double bottom)
{
    // The robe is one arch, symmetric about cx: from one unit below `bottom` on the left, up to
    // the neck point (cx, top), and back down on the right, so its lower edge reaches past the
    // figure's area.
    QPainterPath robe;
    robe.moveTo(cx - 19, bottom + 1);
    robe.cubicTo(cx - 18, top + 6, cx - 12, top, cx, top);
    robe.cubicTo(cx + 12, top, cx + 18, top + 6, cx + 19, bottom + 1);
    robe.closeSubpath();
    Fill(p, robe, RobeColour(suit), RobeColour(suit).darker(140));

    // A gold V around the neck: the outer edge dips to top + 9 and the inner edge to top + 5,
    // leaving a band of about 4 units.
    QPainterPath collar;
    collar.moveTo(cx - 9, top + 0.8);
    collar.lineTo(cx, top + 9);
    collar.lineTo(cx + 9, top + 0.8);
    collar.lineTo(cx + 5, top + 0.2);
    collar.lineTo(cx, top + 5);
    collar.lineTo(cx - 5, top + 0.2);
    collar.closeSubpath();
    Fill(p, collar, kGold, kGoldLine, 0.6);

    // Buttons down the front.
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // Two buttons, at top + 12.5 and top + 17.5.
    for (int i = 0; i < 2; ++i) p.drawEllipse(QPointF(cx, top + 12.5 + 5 * i), 1.3, 1.3);
}

// cy is the face centre: the eyes sit just above it, and the cheeks and smile below it. The cheeks
// use alpha 120, so the skin shows through. `lips` picks a red mouth instead of the brown line.
void PaintFaceFeatures(QPainter& p, double cx, double cy, bool lips)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0x8b, 0x8b, 120));  // rosy cheeks
    p.drawEllipse(QPointF(cx - 5.4, cy + 2.4), 1.9, 1.5);
    p.drawEllipse(QPointF(cx + 5.4, cy + 2.4), 1.9, 1.5);

    p.setBrush(kFeature);
    p.drawEllipse(QPointF(cx - 3.5, cy - 0.6), 1.15, 1.35);
    p.drawEllipse(QPointF(cx + 3.5, cy - 0.6), 1.15, 1.35);

    QPainterPath smile;
    smile.moveTo(cx - 3.2, cy + 3.0);
    smile.quadTo(cx, cy + 6.2, cx + 3.2, cy + 3.0);
    p.setPen(
        QPen(lips ? QColor(0xc8, 0x2a, 0x3c) : QColor(0x8a, 0x3b, 0x2e), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

void PaintHead(QPainter& p, double cx, double cy, double r)
{
    QPainterPath head;
    // The head is slightly narrower than it is tall (0.92 of r across).
    head.addEllipse(QPointF(cx, cy), r * 0.92, r);
    Fill(p, head, kSkin, kSkinLine);
}

// A gold crown sitting on the head: `points` spikes, `height` tall.
void PaintCrown(QPainter& p, double cx, double base, double halfWidth, double height, int points)
{
    QPainterPath crown;
    crown.moveTo(cx - halfWidth, base);
    // Spikes are spaced evenly from edge to edge, so `points` must be at least 2. King: halfWidth
    // 8.5 with 3 points gives step 8.5, spikes at cx - 8.5, cx and cx + 8.5, and dips at cx ±
    // 4.25.
    const double step = 2 * halfWidth / (points - 1);
    for (int i = 0; i < points; ++i) {
        const double x = cx - halfWidth + i * step;
        crown.lineTo(x, base - height);
        // Between spikes the edge drops to 45% of the crown's height; no dip follows the last
        // spike.
        if (i + 1 < points) crown.lineTo(x + step / 2, base - height * 0.45);
    }
    crown.lineTo(cx + halfWidth, base);
    crown.closeSubpath();
    Fill(p, crown, kGold, kGoldLine, 0.7);

    p.setPen(Qt::NoPen);
    for (int i = 0; i < points; ++i) {  // a ball on every spike
        p.setBrush(kGold);
        p.drawEllipse(QPointF(cx - halfWidth + i * step, base - height), 1.2, 1.2);
    }
    p.setBrush(QColor(0xd0, 0x15, 0x2a));  // centre jewel
    // The jewel sits at 30% of the height above the base, below the dips.
    p.drawEllipse(QPointF(cx, base - height * 0.3), 1.3, 1.3);
}

void PaintKing(QPainter& p, Suit suit, double cx, double top, double bottom)
{
    // The face centre is 24 below the top, and the robe starts at cy + r + 1 = top + 34.5, just
    // under the chin.
    const double cy = top + 24, r = 9.5;
    PaintRobe(p, suit, cx, cy + r + 1, bottom);
    // White hair at the sides.
    const QColor white(0xf4, 0xf4, 0xf4), whiteLine(0x9e, 0x9e, 0x9e);
    QPainterPath hair;
    // The side hair is drawn before the head, so the head covers the inner half of each ellipse.
    hair.addEllipse(QPointF(cx - r + 0.5, cy), 3.2, 5.5);
    hair.addEllipse(QPointF(cx + r - 0.5, cy), 3.2, 5.5);
    hair.setFillRule(Qt::WindingFill);
    Fill(p, hair, white, whiteLine, 0.6);
    PaintHead(p, cx, cy, r);
    // A round white beard under the smile, and a moustache.
    QPainterPath beard;
    beard.moveTo(cx - 8.3, cy + 2.5);
    beard.cubicTo(cx - 7.5, cy + 14, cx + 7.5, cy + 14, cx + 8.3, cy + 2.5);
    // The beard is a crescent. Its inner edge comes up to cy + 7 at the centre, while the smile
    // (drawn from cy - 0.5) bottoms out near cy + 4.1, so the mouth stays visible above the beard.
    beard.cubicTo(cx + 5, cy + 8.5, cx - 5, cy + 8.5, cx - 8.3, cy + 2.5);
    Fill(p, beard, white, whiteLine, 0.6);
    PaintFaceFeatures(p, cx, cy - 0.5, false);
    QPainterPath moustache;
    moustache.moveTo(cx, cy + 2.3);
    moustache.quadTo(cx - 3, cy + 1.0, cx - 5, cy + 3.2);
    moustache.quadTo(cx - 2.5, cy + 3.3, cx, cy + 2.3);
    moustache.quadTo(cx + 2.5, cy + 3.3, cx + 5, cy + 3.2);
    moustache.quadTo(cx + 3, cy + 1.0, cx, cy + 2.3);
    Fill(p, moustache, white, whiteLine, 0.5);
    // The crown's base is 3 units inside the top of the head, so it sits on the head rather than
    // floating above it.
    PaintCrown(p, cx, cy - r + 3, 8.5, 10, 3);
}

void PaintQueen(QPainter& p, Suit suit, double cx, double top, double bottom)
{
    const double cy = top + 24, r = 9.2;
    const QColor hairColour(0xe3, 0xa2, 0x2c), hairLine(0xa0, 0x6a, 0x10);
    // Long hair behind the head, down to the shoulders.
    QPainterPath hair;
    // The hair runs down to cy + 13, below the robe's top at cy + 10.2. Because the robe is
    // painted next, it covers the hair's lower edge.
    hair.moveTo(cx, cy - r - 1.5);
    hair.cubicTo(cx + 12, cy - r - 1, cx + 13, cy + 4, cx + 12.5, cy + 13);
    hair.lineTo(cx - 12.5, cy + 13);
    hair.cubicTo(cx - 13, cy + 4, cx - 12, cy - r - 1, cx, cy - r - 1.5);
    Fill(p, hair, hairColour, hairLine, 0.6);
    PaintRobe(p, suit, cx, cy + r + 1, bottom);
    PaintHead(p, cx, cy, r);
    // Fringe.
    QPainterPath fringe;
    fringe.moveTo(cx - r * 0.92, cy - 1);
    fringe.cubicTo(cx - 8, cy - r - 2, cx + 8, cy - r - 2, cx + r * 0.92, cy - 1);
    fringe.cubicTo(cx + 5, cy - 6, cx - 5, cy - 6, cx - r * 0.92, cy - 1);
    Fill(p, fringe, hairColour, hairLine, 0.6);
    PaintFaceFeatures(p, cx, cy + 0.5, true);
    // Pearl necklace.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Five pearls 2.6 apart; each sinks by 0.25 * i * i, so the outer two hang 1 unit lower and
    // form a curve.
    for (int i = -2; i <= 2; ++i) p.drawEllipse(QPointF(cx + 2.6 * i, cy + r + 3.2 + 0.25 * i * i), 1.1, 1.1);
    PaintCrown(p, cx, cy - r + 2.2, 6, 6.5, 5);
}

void PaintJack(QPainter& p, Suit suit, double cx, double top, double bottom)
{
    // The head sits one unit lower than on the king and queen, leaving room for the cap and
    // feather.
    const double cy = top + 25, r = 9.2;
    const QColor hairColour(0x7a, 0x4e, 0x2d), hairLine(0x4e, 0x30, 0x1a);
    PaintRobe(p, suit, cx, cy + r + 1, bottom);
    PaintHead(p, cx, cy, r);
    // Short hair curling at the sides.
    QPainterPath hair;
    // Here the curls are painted after the head, so they show over its sides.
    hair.addEllipse(QPointF(cx - r + 1, cy - 1.5), 2.6, 4.2);
    hair.addEllipse(QPointF(cx + r - 1, cy - 1.5), 2.6, 4.2);
    hair.setFillRule(Qt::WindingFill);
    Fill(p, hair, hairColour, hairLine, 0.5);
    PaintFaceFeatures(p, cx, cy + 0.5, false);
    // A floppy cap in the robe's colour with a gold band and a feather.
    QPainterPath cap;
    cap.moveTo(cx - 11, cy - 4);
    cap.cubicTo(cx - 12, cy - 15, cx + 10, cy - 17, cx + 12.5, cy - 6.5);
    cap.lineTo(cx + 10, cy - 4.5);
    cap.cubicTo(cx + 4, cy - 7.5, cx - 4, cy - 7.5, cx - 11, cy - 4);
    Fill(p, cap, RobeColour(suit), RobeColour(suit).darker(150), 0.7);
    QPainterPath band;
    // The band follows the cap's lower edge as a stroke only.
    band.moveTo(cx - 10.5, cy - 4.2);
    band.cubicTo(cx - 4, cy - 8, cx + 4, cy - 8, cx + 10.3, cy - 4.6);
    p.setPen(QPen(kGold, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    QPainterPath feather;
    feather.moveTo(cx + 5, cy - 12);
    feather.cubicTo(cx + 9, cy - 22, cx + 16, cy - 22, cx + 19, cy - 20);
    feather.cubicTo(cx + 15, cy - 18, cx + 10, cy - 15, cx + 6, cy - 10.5);
    feather.closeSubpath();
    Fill(p, feather, QColor(0x4c, 0xaf, 0x50), QColor(0x2e, 0x7d, 0x32), 0.6);
}

}  // namespace

void PaintCourtFigure(QPainter& p, int rank, Suit suit, const QRectF& frame)
{
    // Saving here keeps the pens and brushes set by the figure helpers from leaking into the
    // caller's drawing.
    p.save();
    const double cx = frame.center().x();
    switch (rank) {
        case 11:
            PaintJack(p, suit, cx, frame.top(), frame.bottom());
            break;
        case 12:
            PaintQueen(p, suit, cx, frame.top(), frame.bottom());
            break;
        case 13:
            PaintKing(p, suit, cx, frame.top(), frame.bottom());
            break;
        default:
            break;
    }
    p.restore();
}

}  // namespace quizorb::cards
