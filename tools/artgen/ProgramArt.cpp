// The program's own icon and cursors.
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

#include "Painters.h"
#include "Style.h"

namespace quizorb::artgen {

// The orb: a round, smiling planet with a ring and a sparkle, in a 100 x 100
// design box.
void DrawOrbMascot(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = colours::kInk;
    // The ring behind the ball.
    p.setPen(QPen(ink, 5));
    p.setBrush(QColor(0xff, 0xc8, 0x1e));
    p.save();
    p.translate(50, 56);
    p.rotate(-18);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 48, 15);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 38, 8);
    p.drawPath(ring.subtracted(hole));
    p.restore();
    // The ball.
    QRadialGradient g(QPointF(40, 38), 48);
    g.setColorAt(0, QColor(0xb4, 0x94, 0xff));
    g.setColorAt(0.6, QColor(0x8d, 0x5c, 0xf6));
    g.setColorAt(1, QColor(0x5e, 0x36, 0xc8));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 52), 34, 34);
    // The front half of the ring, over the ball.
    p.save();
    p.translate(50, 56);
    p.rotate(-18);
    p.setClipRect(QRectF(-60, 2, 120, 40));
    p.setBrush(QColor(0xff, 0xc8, 0x1e));
    p.drawPath(ring.subtracted(hole));
    p.restore();
    // Face: eyes and a smile.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(39, 44), 4.5, 6);
    p.drawEllipse(QPointF(59, 44), 4.5, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(40.5, 42), 1.8, 1.8);
    p.drawEllipse(QPointF(60.5, 42), 1.8, 1.8);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(38, 42, 22, 16), 200 * 16, 140 * 16);
    // Cheeks and a sparkle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x7e, 0xb6, 170));
    p.drawEllipse(QPointF(31, 54), 5, 3.5);
    p.drawEllipse(QPointF(67, 54), 5, 3.5);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(StarPath(QPointF(82, 16), 13, 5));
}

QImage DrawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
    if (size <= 20) {
        // At the smallest size a plain ball reads better than the details.
        p.setPen(QPen(colours::kInk, 8));
        p.setBrush(QColor(0x8d, 0x5c, 0xf6));
        p.drawEllipse(QPointF(50, 50), 42, 42);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(36, 44), 8, 10);
        p.drawEllipse(QPointF(64, 44), 8, 10);
    } else {
        DrawOrbMascot(p);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

namespace {

// One finger of the hand: a rounded bar from (x, top) down to y 20.
QPainterPath Finger(double x, double top, double width)
{
    QPainterPath f;
    f.addRoundedRect(QRectF(x, top, width, 21 - top + 2), width / 2, width / 2);
    return f;
}

QPainterPath HandShape(int id)
{
    QPainterPath palm;
    palm.addRoundedRect(QRectF(4.5, 14, 19, 16), 6, 6);
    QPainterPath shape = palm;
    if (id == 154) {
        // Index finger up: its tip at (6, 0), the hot spot.
        shape = shape.united(Finger(4, 0.5, 5));
        shape = shape.united(Finger(9, 9, 4.6));
        shape = shape.united(Finger(13.4, 10, 4.6));
        shape = shape.united(Finger(17.8, 11.5, 4.4));
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(0.5, 15, 6, 10), 3, 3);
        QTransform t;
        t.translate(3.5, 20);
        t.rotate(-25);
        t.translate(-3.5, -20);
        shape = shape.united(t.map(thumb));
    } else if (id == 168) {
        // Open hand: four fingers up and the thumb out.
        shape = shape.united(Finger(4.5, 3, 4.4));
        shape = shape.united(Finger(9.2, 1, 4.4));
        shape = shape.united(Finger(13.9, 2, 4.4));
        shape = shape.united(Finger(18.6, 5, 4.2));
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(20.5, 11, 5, 13), 2.5, 2.5);
        QTransform t;
        t.translate(22, 24);
        t.rotate(32);
        t.translate(-22, -24);
        shape = shape.united(t.map(thumb));
    } else {
        // Closed, grabbing hand: knuckles on top, the fist slightly lower.
        QPainterPath fist;
        fist.addRoundedRect(QRectF(4.5, 9, 19, 20), 6, 6);
        shape = fist;
        for (int i = 0; i < 4; ++i) {
            QPainterPath k;
            k.addEllipse(QRectF(4.5 + i * 4.75, 6.5, 4.75, 6));
            shape = shape.united(k);
        }
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(0.8, 13, 8, 5), 2.5, 2.5);
        shape = shape.united(thumb);
    }
    // The cuff.
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(6, 28, 16, 3.5), 1.5, 1.5);
    return shape.united(cuff).simplified();
}

}  // namespace

QImage DrawCursor(int id)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath hand = HandShape(id);
    // White hand, black outline.
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Finger lines.
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    if (id == 154) {
        p.drawLine(QPointF(13.3, 14), QPointF(13.3, 18));
        p.drawLine(QPointF(17.7, 15), QPointF(17.7, 18));
    } else if (id == 168) {
        p.drawLine(QPointF(9.1, 10), QPointF(9.1, 16));
        p.drawLine(QPointF(13.8, 10), QPointF(13.8, 16));
        p.drawLine(QPointF(18.5, 10), QPointF(18.5, 16));
    } else {
        p.drawLine(QPointF(9.25, 9), QPointF(9.25, 14));
        p.drawLine(QPointF(14, 9), QPointF(14, 14));
        p.drawLine(QPointF(18.75, 9), QPointF(18.75, 14));
    }
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(6.5, 28), QPointF(21.5, 28));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quizorb::artgen
