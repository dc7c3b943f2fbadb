/*
 * Paints the pictures that are not card faces, each chosen by a numeric code: the empty slot (52),
 * the deck back (57), the result slot (59), the operator tiles (60..65) and the drop highlight
 * (67). PaintDesign dispatches on the code and returns false, drawing nothing, for any other code.
 * Every design is drawn in card design units through CardOutline and PaintCardBase, and each one
 * saves and restores the painter state. CardLibrary's Render calls PaintDesign for pictures above
 * 51, on a transparent image already scaled to the pixel density.
 */
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "assets/CardLibrary.h"
#include "assets/CardPainting.h"

namespace quizorb::cards {

namespace {

// The card's centre, in design units.
constexpr double kCx = kCardWidth / 2.0, kCy = kCardHeight / 2.0;

// 52: where a card can go; a soft dashed outline that suits any table colour.
void PaintEmptySlot(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    // A faint white wash: alpha 40 lets the table colour show through.
    p.drawPath(CardOutline(1, 5));
    QPen dash(QColor(255, 255, 255, 170), 1.5, Qt::CustomDashLine, Qt::RoundCap);
    dash.setDashPattern({3, 2.5});
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    // Inset 1.25 with a 1.5 pen keeps the dashes between 0.5 and 2 units inside the edge.
    p.drawPath(CardOutline(1.25, 5));
    p.restore();
}

// 57: the deck's back: a blue lattice in a white border, with a gold star.
void PaintDeckBack(QPainter& p)
{
    PaintCardBase(p, Qt::white, QColor(0x70, 0x70, 0x70));
    const QPainterPath panel = CardOutline(4, 3);
    p.save();
    QLinearGradient shade(0, 0, kCardWidth, kCardHeight);
    shade.setColorAt(0, QColor(0x2f, 0x6b, 0xc4));
    shade.setColorAt(1, QColor(0x1d, 0x46, 0x8e));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(panel);

    p.setClipPath(panel);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    // Lines at 45 degrees in both directions, 7 apart. Starting a full card height to the left and
    // ending one past the right edge means every line that crosses the card gets drawn; the clip
    // trims them to the panel.
    for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += 7) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        p.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    // Clipping is turned off so the medallion and star are not limited to the panel.
    p.setClipping(false);

    // Centre medallion with a five-pointed star.
    p.setPen(QPen(QColor(0xf6, 0xc3, 0x1c), 1.5));
    p.setBrush(QColor(0x1d, 0x46, 0x8e));
    p.drawEllipse(QPointF(kCx, kCy), 15, 15);
    QPainterPath star;
    // Ten vertices 36 degrees apart, starting straight up and alternating outer radius 11 with
    // inner radius 4.6, give a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? 11 : 4.6;
        const QPointF point(kCx + radius * std::cos(angle), kCy + radius * std::sin(angle));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xc3, 0x1c));
    p.drawPath(star);
    p.restore();
}

// 59: behind "=" and the result: a plain cream tile that large red text
// reads well on.
void PaintResultSlot(QPainter& p)
{
    PaintCardBase(p, QColor(0xff, 0xf8, 0xe6), QColor(0xc9, 0x9a, 0x3a));
    p.save();
    p.setPen(QPen(QColor(0xe8, 0xc9, 0x80), 1.0));
    p.setBrush(Qt::NoBrush);
    // A thin gold rule 3.5 inside the edge.
    p.drawPath(CardOutline(3.5, 3));
    p.restore();
}

struct TileColours {
    QColor fill, border, glyph;
};

// Each operator gets its own cheerful colour.
TileColours TileColoursOf(int code)
{
    switch (code) {
        case 60:
            return {QColor(0xe6, 0xf6, 0xe6), QColor(0x43, 0xa0, 0x47), QColor(0x2e, 0x7d, 0x32)};  // +
        case 61:
            return {QColor(0xe3, 0xef, 0xfc), QColor(0x1e, 0x88, 0xe5), QColor(0x15, 0x65, 0xc0)};  // -
        case 62:
            return {QColor(0xff, 0xf0, 0xe0), QColor(0xfb, 0x8c, 0x00), QColor(0xe6, 0x51, 0x00)};  // x
        case 63:
            return {QColor(0xf3, 0xe8, 0xf8), QColor(0x8e, 0x24, 0xaa), QColor(0x6a, 0x1b, 0x9a)};  // /
        // Covers both brackets (64 and 65).
        default:
            return {QColor(0xe4, 0xf4, 0xf3), QColor(0x00, 0x89, 0x7b), QColor(0x00, 0x69, 0x5c)};  // ( )
    }
}

// 60..65: the operator tiles "+", "-", "x", "/", "(", ")", drawn big.
void PaintOperatorTile(QPainter& p, int code)
{
    const TileColours colours = TileColoursOf(code);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colours.fill);
    p.drawPath(CardOutline(0.5, 6));
    p.setPen(QPen(colours.border, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(CardOutline(1.5, 5));
    // A soft shine across the top half.
    QLinearGradient shine(0, 0, 0, kCy);
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(CardOutline(3, 4));

    const double arm = 16, thick = 7;
    QPen stroke(colours.glyph, thick, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    switch (code) {
        case 60:
            p.drawLine(QPointF(kCx - arm, kCy), QPointF(kCx + arm, kCy));
            p.drawLine(QPointF(kCx, kCy - arm), QPointF(kCx, kCy + arm));
            break;
        case 61:
            p.drawLine(QPointF(kCx - arm, kCy), QPointF(kCx + arm, kCy));
            break;
        case 62: {
            // The diagonals are shortened to 0.78 of the arm, so the cross matches the plus in
            // overall size.
            const double d = arm * 0.78;
            p.drawLine(QPointF(kCx - d, kCy - d), QPointF(kCx + d, kCy + d));
            p.drawLine(QPointF(kCx - d, kCy + d), QPointF(kCx + d, kCy - d));
            break;
        }
        case 63:
            p.drawLine(QPointF(kCx - arm, kCy), QPointF(kCx + arm, kCy));
            p.setPen(Qt::NoPen);
            p.setBrush(colours.glyph);
            p.drawEllipse(QPointF(kCx, kCy - 11.5), 4.6, 4.6);
            p.drawEllipse(QPointF(kCx, kCy + 11.5), 4.6, 4.6);
            break;
        case 64:
        case 65: {
            // A bracket as a thick arc of a tall ellipse, 110 degrees wide and
            // centred on the tile; "(" is the ellipse's left side, ")" its right.
            const double width = 36, height = 62, reach = width / 2 * (1 - std::cos(55 * M_PI / 180));
            const double left = code == 64 ? kCx - reach / 2 : kCx + reach / 2 - width;
            stroke.setWidthF(7.5);
            p.setPen(stroke);
            // Qt angles are in sixteenths of a degree, counter-clockwise from 3 o'clock. The span
            // 125..235 gives the left side of the ellipse, and -55..55 gives the right side.
            p.drawArc(QRectF(left, kCy - height / 2, width, height), (code == 64 ? 125 : -55) * 16, 110 * 16);
            break;
        }
        default:
            break;
    }
    p.restore();
}

// 67: a translucent golden glow over the slot an item would drop into.
void PaintDropHighlight(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf3, 0x80, 120));
    p.drawPath(CardOutline(0.5, 5));
    p.setPen(QPen(QColor(0xff, 0xd5, 0x00, 240), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(CardOutline(1.5, 5));
    p.restore();
}

}  // namespace

// The return value tells whether the code was a known design.
bool PaintDesign(QPainter& p, int code)
{
    switch (code) {
        case 52:
            PaintEmptySlot(p);
            return true;
        case 57:
            PaintDeckBack(p);
            return true;
        case 59:
            PaintResultSlot(p);
            return true;
        case 60:
        case 61:
        case 62:
        case 63:
        case 64:
        case 65:
            PaintOperatorTile(p, code);
            return true;
        case 67:
            PaintDropHighlight(p);
            return true;
        default:
            return false;
    }
}

}  // namespace quizorb::cards
