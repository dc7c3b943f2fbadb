// Marks, the score decoration, the division bracket and the hint pointers:
// small pictures with transparent backgrounds.
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

#include "Painters.h"
#include "Style.h"

namespace quizorb::artgen {

namespace {

const QColor kRightGreen(0x2e, 0xc2, 0x5f);
const QColor kWrongRed(0xff, 0x3d, 0x4a);

// Turns a centre line into a filled outline of the given width with round ends and joins.
// simplified() merges overlapping pieces, so the two strokes of a cross fill as one shape without
// a seam where they meet.
QPainterPath StrokeOf(const QPainterPath& centre, double width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(centre).simplified();
}

// Points are fractions of s: for s = 100 the tick runs (16,53) → (40,77) → (86,20).
QPainterPath TickLine(double s)
{
    QPainterPath c;
    c.moveTo(0.16 * s, 0.53 * s);
    c.lineTo(0.40 * s, 0.77 * s);
    c.lineTo(0.86 * s, 0.2 * s);
    return c;
}

// Two separate subpaths, one per diagonal, each running from 22% to 78% of s.
QPainterPath CrossLine(double s)
{
    QPainterPath c;
    c.moveTo(0.22 * s, 0.22 * s);
    c.lineTo(0.78 * s, 0.78 * s);
    c.moveTo(0.78 * s, 0.22 * s);
    c.lineTo(0.22 * s, 0.78 * s);
    return c;
}

// A thick mark: coloured stroke, ink outline, highlight, soft shadow.
void DrawMark(QPainter& p, const QPainterPath& centre, double s, const QColor& colour, bool big)
{
    // Big marks get a relatively thinner stroke but a heavier ink rim. At s = 100 a big mark is 17
    // wide with an outline 25 wide; at s = 20 a small mark is 4 wide with an outline 6.8 wide.
    const double width = big ? s * 0.17 : s * 0.2;
    const double ink = big ? 4.0 : 1.4;
    const QPainterPath shape = StrokeOf(centre, width);
    const QPainterPath outline = StrokeOf(centre, width + 2 * ink);
    if (big) SoftShadow(p, outline, 0, 4, 6, 90);
    // The wider outline is filled first and the coloured shape drawn over it. This leaves an ink
    // ring `ink` pixels wide on every side.
    p.fillPath(outline, colours::kInk);
    // The gradient spans 0..s top to bottom: 35% white at the top, with a 10% ink tint at the
    // bottom.
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, Mix(colour, Qt::white, 0.35));
    g.setColorAt(1, Mix(colour, colours::kInk, 0.1));
    p.fillPath(shape, g);
    if (big) {
        // A thin highlight along the strokes.
        p.setPen(QPen(QColor(255, 255, 255, 150), width * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Shifted up and left by fractions of the stroke width, so the highlight sits on the
        // upper-left edge of the stroke instead of its centre.
        p.drawPath(centre.translated(-width * 0.12, -width * 0.18));
    }
}

void DrawScoreSwoosh(QPainter& p, const QSize& size)
{
    // Two bold red brush strokes, rising to the right like a teacher's
    // underline, with stars at their ends.
    const double w = size.width();
    // Cubic from (x0,y0) to (x1,y1). Both control points are pushed down by `bend` (y grows
    // downward), so the stroke sags slightly in the middle.
    auto stroke = [&](double x0, double y0, double x1, double y1, double bend, double width) {
        QPainterPath c;
        c.moveTo(x0, y0);
        c.cubicTo(x0 + (x1 - x0) * 0.35, y0 + bend, x0 + (x1 - x0) * 0.7, y1 + bend * 0.3, x1, y1);
        QPainterPathStroker st;
        st.setWidth(width);
        st.setCapStyle(Qt::RoundCap);
        return st.createStroke(c).simplified();
    };
    const QColor red(0xf0, 0x2d, 0x3a);
    // The strokes stop at w - 52 and w - 66, leaving the right end free for the stars at w - 26, w
    // - 14 and w - 44.
    for (const QPainterPath& path : {stroke(10, 24, w - 52, 16, 6, 12), stroke(30, 46, w - 66, 40, 5, 9)}) {
        p.setPen(QPen(colours::kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, Mix(red, Qt::white, 0.25));
        g.setColorAt(1, red);
        p.setBrush(g);
        p.drawPath(path);
    }
    const struct {
        double x, y, r;
    } stars[] = {{w - 26, 16, 13}, {w - 14, 44, 9}, {w - 44, 50, 6}};
    for (const auto& s : stars) {
        p.setPen(QPen(colours::kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xff, 0xd2, 0x2e));
        p.drawPath(StarPath(QPointF(s.x, s.y), s.r, s.r * 0.48));
    }
}

void DrawBracket(QPainter& p, const QSize& size)
{
    // The long-division bracket: it meets the bar over the dividend at its
    // top right and curves down along the dividend's left side.
    const double w = size.width(), h = size.height();
    QPainterPath c;
    c.moveTo(w - 9, 1.2);
    c.cubicTo(w - 2, h * 0.35, w - 3, h * 0.7, w - 12, h - 1.5);
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
}

void DrawPointer(QPainter& p, const QSize& size, bool left)
{
    const double w = size.width(), h = size.height();
    const QColor side = left ? QColor(0xe0, 0x20, 0x20) : QColor(0xf0, 0xc8, 0x00);
    // A mouse with the matching button lit...
    const QRectF mouse(w * 0.2, 2, w * 0.6, h * 0.52);
    QPainterPath body;
    body.addRoundedRect(mouse, mouse.width() * 0.48, mouse.width() * 0.48);
    SoftShadow(p, body, 0, 2, 3, 80);
    p.setPen(QPen(colours::kInk, 2.5));
    p.setBrush(Qt::white);
    p.drawPath(body);
    p.save();
    // Clipping to the body keeps the lit button inside the rounded top. restore() removes the clip
    // before the divider lines are drawn.
    p.setClipPath(body);
    const QRectF button =
        left ? QRectF(mouse.left(), mouse.top(), mouse.width() / 2, mouse.height() * 0.42)
             : QRectF(mouse.center().x(), mouse.top(), mouse.width() / 2, mouse.height() * 0.42);
    p.fillRect(button, side);
    p.restore();
    p.setPen(QPen(colours::kInk, 2));
    p.drawLine(QPointF(mouse.center().x(), mouse.top()),
               QPointF(mouse.center().x(), mouse.top() + mouse.height() * 0.42));
    p.drawLine(QPointF(mouse.left() + 1, mouse.top() + mouse.height() * 0.42),
               QPointF(mouse.right() - 1, mouse.top() + mouse.height() * 0.42));
    // The outline is stroked again because the button fill covered the inner half of the first
    // one.
    p.setPen(QPen(colours::kInk, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // ...and an arrow pointing down at the square.
    QPainterPath arrow;
    // The shaft is 12 px wide, from 3 px below the mouse down to h - 16. The head is 28 px wide,
    // with its tip at h - 2.
    const double top = mouse.bottom() + 3;
    arrow.moveTo(w / 2 - 6, top);
    arrow.lineTo(w / 2 + 6, top);
    arrow.lineTo(w / 2 + 6, h - 16);
    arrow.lineTo(w / 2 + 14, h - 16);
    arrow.lineTo(w / 2, h - 2);
    arrow.lineTo(w / 2 - 14, h - 16);
    arrow.lineTo(w / 2 - 6, h - 16);
    arrow.closeSubpath();
    p.setPen(QPen(colours::kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(side);
    p.drawPath(arrow);
}

}  // namespace

QImage DrawMarkPicture(const CatalogueEntry& entry, int scale, QString* error)
{
    const QSize size(entry.width, entry.height);
    QImage image = Canvas(size, scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList parts = entry.RecipeParts();
    // Recipes of the form "mark:<what>" name the drawing in field 1; the others name it in field
    // 0. For a pointer, field 1 equal to "left" picks the red left button, and any other value
    // gives yellow.
    const QString what = parts.value(0) == QLatin1String("mark") ? parts.value(1) : parts.value(0);
    // The shorter side sets the scale, so marks fill an s×s square at the top left.
    const double s = std::min(entry.width, entry.height);
    if (what == QLatin1String("right-big")) {
        DrawMark(p, TickLine(s), s, kRightGreen, true);
    } else if (what == QLatin1String("wrong-big")) {
        DrawMark(p, CrossLine(s), s, kWrongRed, true);
    } else if (what == QLatin1String("right-small")) {
        DrawMark(p, TickLine(s), s, kRightGreen, false);
    } else if (what == QLatin1String("wrong-small")) {
        DrawMark(p, CrossLine(s), s, kWrongRed, false);
    } else if (what == QLatin1String("score")) {
        DrawScoreSwoosh(p, size);
    } else if (what == QLatin1String("bracket")) {
        DrawBracket(p, size);
    } else if (what == QLatin1String("pointer")) {
        DrawPointer(p, size, parts.value(1) == QLatin1String("left"));
    } else {
        *error = QStringLiteral("%1: unknown recipe '%2'").arg(entry.id).arg(entry.recipe);
        // An unknown recipe gives a null image, with the id and recipe in *error.
        return {};
    }
    p.end();
    // Drawing is done premultiplied; the result is handed back as straight-alpha ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quizorb::artgen
