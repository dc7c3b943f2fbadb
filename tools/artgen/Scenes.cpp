// The 21 pictures behind the elimination board: complete, colourful scenes
// worth uncovering, drawn from simple shapes in the house style (soft
// gradients, ink outlines).
#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>
#include <cmath>
#include <functional>

#include "Painters.h"
#include "Style.h"

namespace quizorb::artgen {

namespace {

// Paints a fixed list of picture scenes into images on request. Each scene function draws into a
// 600 by 600 logical square, mostly through small helpers that build a QPainterPath and fill it
// with a colour or gradient under a round-jointed ink outline. DrawScene picks a scene by index
// from kScenes, makes a white RGB32 canvas, scales the painter so the 600 square fills the
// requested size, and runs that scene. Drawing goes back to front, so each later call paints over
// earlier ones: skies first, foreground details last. Each randomly scattered layer takes its
// values from a Dice built with a fixed seed.
const QColor kInk = colours::kInk;

QColor C(int r, int g, int b)
{
    return QColor(r, g, b);
}

// Splits a packed 0xRRGGBB value into its three channels, and the masks drop any bits above 24;
// for example 0xff555e gives red 255, green 85, blue 94.
QColor C(unsigned rgb)
{
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// A filled shape with an ink outline.
void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, double outline = 3)
{
    // An outline of zero or less switches the pen off for a fill-only shape. The pen and brush
    // stay set on the painter after the call, so later raw draw calls keep them unless they set
    // their own.
    p.setPen(outline > 0 ? QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath Ellipse(const QPointF& c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath Rect(const QRectF& r, double radius = 0)
{
    QPainterPath path;
    // A positive radius rounds all four corners equally; zero or a negative value gives sharp
    // corners.
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

QPainterPath Poly(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // The first point starts the subpath and each later point adds a straight edge; closeSubpath
    // then joins the last point back to the first, so callers list each corner once.
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QLinearGradient Vertical(double top, double bottom, const QColor& a, const QColor& b)
{
    // The gradient varies along y only, in the painter's current coordinates: colour a at y=top,
    // colour b at y=bottom, padded with the end colours beyond that range.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// Ground that fills the bottom of a scene up to a gently curved top edge,
// from (0, leftY) to (600, rightY) through the two control points.
QPainterPath Ground(double leftY, const QPointF& c1, const QPointF& c2, double rightY)
{
    QPainterPath path;
    // The outline starts at the canvas's bottom-left corner, rises to leftY, follows the curve to
    // the right edge and drops to the bottom-right corner, so the filled region is everything
    // below the curve. Smaller y values sit higher on screen.
    path.moveTo(0, 600);
    path.lineTo(0, leftY);
    path.cubicTo(c1, c2, QPointF(600, rightY));
    path.lineTo(600, 600);
    path.closeSubpath();
    return path;
}

void Sky(QPainter& p, const QColor& top, const QColor& bottom, double height = 600)
{
    // The gradient spans the same band it fills, so the bottom colour is reached exactly at the
    // band's lower edge.
    p.fillRect(QRectF(0, 0, 600, height), Vertical(0, height, top, bottom));
}

void Sun(QPainter& p, const QPointF& c, double r, bool face = true)
{
    // save and restore keep the ray pen and the face's pen and brush from leaking into the
    // caller's painter state.
    p.save();
    p.setPen(QPen(C(0xffb41e), 7, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays at 30-degree steps, turned by 8 degrees, each running from r+10 to r+28 out from
    // the centre; for r=55 that is 65 to 83 units out.
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(i * 30.0 + 8);
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r + 10),
                   c + QPointF(std::cos(a), std::sin(a)) * (r + 28));
    }
    // The gradient's centre is shifted up and left by 0.3r and its radius is 1.3r, so the pale
    // colour sits toward the upper left of the disc.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, C(0xfff3a0));
    g.setColorAt(1, C(0xffc81e));
    Shape(p, Ellipse(c, r, r), g);
    if (face) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // Two tall oval eyes, 0.3r either side of the centre and slightly above it.
        p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.12), r * 0.08, r * 0.12);
        p.drawEllipse(c + QPointF(r * 0.3, -r * 0.12), r * 0.08, r * 0.12);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock;
        // starting at 200 degrees and sweeping 140 ends at 340, which traces the lower part of the
        // box as a smile.
        p.drawArc(QRectF(c.x() - r * 0.35, c.y() - r * 0.15, r * 0.7, r * 0.55), 200 * 16, 140 * 16);
    }
    p.restore();
}

void Cloud(QPainter& p, const QPointF& at, double s)
{
    QPainterPath c;
    // WindingFill plus simplified() merges the overlapping ellipses and the base bar into one
    // outline, so the ink stroke follows only the outer edge and not every circle.
    c.setFillRule(Qt::WindingFill);
    c.addEllipse(at + QPointF(-40 * s, 4 * s), 28 * s, 22 * s);
    c.addEllipse(at + QPointF(0, -12 * s), 36 * s, 32 * s);
    c.addEllipse(at + QPointF(38 * s, 4 * s), 30 * s, 22 * s);
    // The rounded bar from at.y() to at.y()+26s gives the cloud a flat bottom.
    c.addRoundedRect(QRectF(at.x() - 62 * s, at.y(), 124 * s, 26 * s), 13 * s, 13 * s);
    Shape(p, c.simplified(), Vertical(at.y() - 44 * s, at.y() + 26 * s, Qt::white, C(0xe4, 0xf0, 0xff)), 2.5);
}

// A hill: the top of a big ellipse.
void Hill(QPainter& p, double cx, double top, double rx, const QColor& colour)
{
    // An ellipse 300 tall centred 300 below top has its peak at y=top; the canvas cuts off the
    // rest, and the gradient reaches the full base colour 200 units below the peak.
    Shape(p, Ellipse(QPointF(cx, top + 300), rx, 300), Vertical(top, top + 200, colour.lighter(118), colour));
}

void RoundTree(QPainter& p, double x, double base, double s, const QColor& leaves)
{
    // The trunk runs from base-60s up from the base line, and the crown drawn next covers its top.
    Shape(p, Rect(QRectF(x - 8 * s, base - 60 * s, 16 * s, 60 * s), 4 * s), C(0x9a5b2e));
    QPainterPath crown;
    crown.setFillRule(Qt::WindingFill);
    // Three overlapping circles, a large one on top and two smaller ones lower at the sides,
    // merged by simplified() into one crown outline.
    crown.addEllipse(QPointF(x, base - 95 * s), 42 * s, 40 * s);
    crown.addEllipse(QPointF(x - 30 * s, base - 70 * s), 26 * s, 24 * s);
    crown.addEllipse(QPointF(x + 30 * s, base - 70 * s), 26 * s, 24 * s);
    Shape(p, crown.simplified(), Vertical(base - 135 * s, base - 45 * s, leaves.lighter(125), leaves));
}

void PineTree(QPainter& p, double x, double base, double s, const QColor& colour)
{
    Shape(p, Rect(QRectF(x - 7 * s, base - 24 * s, 14 * s, 24 * s)), C(0x8a4f26));
    // Three triangles, each 58s tall and each 32s lower than the one before, so they overlap.
    // Half-widths grow 34s, 46s, 58s, and each is painted over the one above. lighter(120),
    // lighter(110), lighter(100) make the top tier the brightest. The bottom tier ends at base-8s,
    // covering the trunk's top.
    for (int i = 0; i < 3; ++i) {
        const double top = base - 130 * s + i * 32 * s;
        const double half = (34 + i * 12) * s;
        Shape(p, Poly({QPointF(x, top), QPointF(x + half, top + 58 * s), QPointF(x - half, top + 58 * s)}),
              colour.lighter(100 + 10 * (2 - i)));
    }
}

void House(QPainter& p, double x, double base, double w, double h, const QColor& wall, const QColor& roof)
{
    // The roof overhangs the wall by 14 on each side and peaks w*0.55 above the wall top. Its
    // eaves start 2 below the wall top so the two outlines overlap without a gap.
    Shape(p, Rect(QRectF(x, base - h, w, h)), wall);
    Shape(p,
          Poly({QPointF(x - 14, base - h + 2), QPointF(x + w / 2, base - h - w * 0.55),
                QPointF(x + w + 14, base - h + 2)}),
          roof);
    // The door is 0.55 of the wall's height and stands on the base. The two square windows are
    // w*0.22 on each side and placed near the left and right walls.
    Shape(p, Rect(QRectF(x + w * 0.4, base - h * 0.55, w * 0.22, h * 0.55), 3), C(0x9a5b2e));
    Shape(p, Rect(QRectF(x + w * 0.1, base - h * 0.8, w * 0.22, w * 0.22), 3), C(0xbfe6ff), 2.5);
    Shape(p, Rect(QRectF(x + w * 0.68, base - h * 0.8, w * 0.22, w * 0.22), 3), C(0xbfe6ff), 2.5);
}

void Flower(QPainter& p, const QPointF& c, double r, const QColor& petals)
{
    // This stem pen stays on the painter only until the first Shape call replaces it. The stem
    // runs 3r straight down from the flower's centre.
    p.setPen(QPen(C(0x2e9a4a), 3));
    p.drawLine(c, c + QPointF(0, r * 3));
    // Five petals at 72-degree steps, each a circle of radius 0.62r centred 0.9r out; the yellow
    // centre disc drawn last covers their inner edges.
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(i * 72.0);
        Shape(p, Ellipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.9, r * 0.62, r * 0.62), petals, 2);
    }
    Shape(p, Ellipse(c, r * 0.55, r * 0.55), C(0xffd22e), 2);
}

void Fish(QPainter& p, const QPointF& c, double s, const QColor& colour, bool left)
{
    // Works in local coordinates centred on c, with the fish drawn facing left (eye at negative x,
    // tail at positive x). When left is false, a horizontal mirror turns it to face right. restore
    // undoes both the transform and the pens set below.
    p.save();
    p.translate(c);
    if (!left) p.scale(-1, 1);
    QPainterPath body;
    body.moveTo(-40 * s, 0);
    body.cubicTo(-20 * s, -30 * s, 25 * s, -26 * s, 34 * s, 0);
    body.cubicTo(25 * s, 26 * s, -20 * s, 30 * s, -40 * s, 0);
    QPainterPath tail =
        Poly({QPointF(30 * s, 0), QPointF(56 * s, -20 * s), QPointF(52 * s, 0), QPointF(56 * s, 20 * s)});
    // The tail goes first so the body covers the joint where the two meet.
    Shape(p, tail, colour.darker(115));
    Shape(p, body, Vertical(-26 * s, 26 * s, colour.lighter(130), colour));
    // A translucent white band across the middle of the body.
    p.setPen(QPen(QColor(255, 255, 255, 170), 4 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -16 * s), QPointF(0, 16 * s));
    Shape(p, Ellipse(QPointF(-24 * s, -5 * s), 6 * s, 6 * s), Qt::white, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The pupil sits 1s left of the eye's centre, so the fish looks ahead.
    p.drawEllipse(QPointF(-25 * s, -5 * s), 3 * s, 3 * s);
    p.restore();
}

void Waves(QPainter& p, double top, const QColor& colour, double amp, double phase)
{
    QPainterPath w;
    w.moveTo(0, 600);
    w.lineTo(0, top);
    // Each 50-wide step adds a quadratic hump whose control point sits amp above the waterline.
    // The sine of phase+x, with x read as radians, moves each control point by up to 2 so the
    // humps differ slightly, and a different phase changes that pattern from layer to layer.
    for (double x = 0; x <= 600; x += 50) {
        w.quadTo(x + 25, top - amp + std::sin(phase + x) * 2, x + 50, top);
    }
    w.lineTo(600, 600);
    w.closeSubpath();
    Shape(p, w, Vertical(top - amp, 600, colour.lighter(115), colour.darker(120)));
}

void Stars(QPainter& p, std::uint32_t seed, int count, double maxY)
{
    // Positions come from Dice ranges over the full width and from 0 to maxY. Every sixth item (i
    // = 0, 6, 12, …) is a yellow star path; the rest are small white dots with random alpha.
    Dice dice(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(dice.Range(0, 600), dice.Range(0, maxY));
        if (i % 6 == 0) {
            p.setBrush(C(0xffe06a));
            p.drawPath(StarPath(at, dice.Range(6, 11), 3));
        } else {
            p.setBrush(QColor(255, 255, 255, dice.Int(140, 255)));
            const double r = dice.Range(1, 2.6);
            p.drawEllipse(at, r, r);
        }
    }
}

void Grass(QPainter& p, double top, const QColor& colour)
{
    // Fills from top down to the canvas bottom. fillRect draws no outline, so a straight ink line
    // then marks the horizon.
    p.fillRect(QRectF(0, top, 600, 600 - top), Vertical(top, 600, colour.lighter(115), colour.darker(110)));
    p.setPen(QPen(kInk, 3));
    p.drawLine(QPointF(0, top), QPointF(600, top));
}

void Mountain(QPainter& p, double x, double base, double w, double h, const QColor& colour, bool snow)
{
    // The peak is at (x, base-h) and the base is w wide, centred on x.
    Shape(p, Poly({QPointF(x - w / 2, base), QPointF(x, base - h), QPointF(x + w / 2, base)}),
          Vertical(base - h, base, colour.lighter(120), colour));
    if (snow) {
        // The cap covers the top 28% of the height. Its outer corners lie exactly on the slopes at
        // that depth, and two inner points at 0.75 and 1.05 of that depth make a jagged lower
        // edge.
        const double f = 0.28;
        Shape(p,
              Poly({QPointF(x - w / 2 * f, base - h + h * f), QPointF(x, base - h),
                    QPointF(x + w / 2 * f, base - h + h * f), QPointF(x + w * 0.06, base - h + h * f * 0.75),
                    QPointF(x - w * 0.03, base - h + h * f * 1.05)}),
              Qt::white, 2.5);
    }
}

// ------------------------------------------------------------ scenes --

void SunnyHills(QPainter& p)
{
    Sky(p, C(0x6ec6ff), C(0xd9f2ff));
    Sun(p, QPointF(470, 120), 55);
    Cloud(p, QPointF(140, 110), 1.0);
    Cloud(p, QPointF(320, 190), 0.7);
    // Hills go down before the house and trees so those stand in front of them.
    Hill(p, 120, 330, 330, C(0x7fd36b));
    Hill(p, 520, 370, 300, C(0x5cc85f));
    House(p, 110, 440, 120, 90, C(0xfff3c4), C(0xff555e));
    RoundTree(p, 330, 460, 1.0, C(0x2ea04f));
    RoundTree(p, 480, 470, 0.8, C(0x3cb95a));
    Grass(p, 470, C(0x4fbf58));
    // Ten flowers alternate between rows at y 515 and 545 and cycle through five named swatches,
    // using each swatch's base colour.
    const char* colours[] = {"pink", "yellow", "purple", "coral", "blue"};
    for (int i = 0; i < 10; ++i)
        Flower(p, QPointF(30 + i * 60, 515 + (i % 2) * 30), 11,
               SwatchNamed(QLatin1String(colours[i % 5])).base);
}

void SeaWithBoat(QPainter& p)
{
    Sky(p, C(0x56b8ff), C(0xcdeeff));
    Sun(p, QPointF(110, 110), 50);
    Cloud(p, QPointF(420, 100), 0.9);
    // The water has three wave layers. The boat sits between the first and second, so the second
    // layer's humps, which reach up to y 368, hide the bottom of the hull (318 to 372).
    Waves(p, 330, C(0x2f8fe8), 10, 0);
    // The boat.
    Shape(p, Poly({QPointF(300, 110), QPointF(300, 300), QPointF(200, 300)}),
          Vertical(110, 300, Qt::white, C(0xe6eefc)));
    // The white sail ends at x=300 and this red one starts at 312, leaving a gap for the mast
    // drawn next at x=306.
    Shape(p, Poly({QPointF(312, 140), QPointF(312, 300), QPointF(392, 300)}), C(0xff555e));
    p.setPen(QPen(kInk, 5));
    p.drawLine(QPointF(306, 96), QPointF(306, 320));
    QPainterPath hull;
    hull.moveTo(170, 318);
    hull.lineTo(440, 318);
    hull.lineTo(400, 372);
    hull.lineTo(205, 372);
    hull.closeSubpath();
    Shape(p, hull, Vertical(318, 372, C(0xffa14a), C(0xd96a10)));
    Shape(p, Rect(QRectF(240, 330, 120, 10), 5), Qt::white, 2);
    Waves(p, 380, C(0x2a7fd6), 12, 1);
    Waves(p, 460, C(0x1f6cc0), 14, 2);
    Fish(p, QPointF(150, 520), 0.8, C(0xffc81e), false);
    Fish(p, QPointF(460, 500), 0.7, C(0xff7eb6), true);
    // Each bird is two shallow arcs side by side; 20 to 160 degrees is the top of each box, so the
    // arcs bow upward.
    for (double x : {80.0, 520.0}) {
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x, 180, 26, 18), 20 * 16, 140 * 16);
        p.drawArc(QRectF(x + 24, 180, 26, 18), 20 * 16, 140 * 16);
    }
}

void Space(QPainter& p)
{
    // A radial gradient centred on the canvas, light purple in the middle fading to near-black
    // violet at radius 500, which reaches past the corners.
    QRadialGradient g(QPointF(300, 300), 500);
    g.setColorAt(0, C(0x3a2a8c));
    g.setColorAt(1, C(0x120a3a));
    p.fillRect(QRectF(0, 0, 600, 600), g);
    // 140 stars spread over the whole canvas height, seeded with 3.
    Stars(p, 3, 140, 600);
    // A ringed planet: the ring's far half behind the ball, its near half
    // in front.
    const QPainterPath ring = Ellipse(QPointF(0, 0), 160, 34).subtracted(Ellipse(QPointF(0, 0), 122, 18));
    // The loop runs twice. The first pass clips to y -100..0 of the tilted frame and draws the
    // ring's far half; the second paints the planet, then clips to y 0..100 and draws the near
    // half over it. The ring is the band between a 160×34 and a 122×18 ellipse. The clip is set
    // after translate and rotate, so it lies in the ring's tilted frame, and restore removes it.
    for (bool front : {false, true}) {
        // The planet is painted only on the second pass, between the two halves of the ring.
        if (front) Shape(p, Ellipse(QPointF(420, 170), 95, 95), Vertical(75, 265, C(0xffb86b), C(0xe8663c)));
        p.save();
        p.translate(420, 170);
        p.rotate(-20);
        p.setClipRect(front ? QRectF(-200, 0, 400, 100) : QRectF(-200, -100, 400, 100));
        Shape(p, ring, C(0xffd22e));
        p.restore();
    }
    // A small blue planet and the moon.
    Shape(p, Ellipse(QPointF(120, 460), 70, 70), Vertical(390, 530, C(0x7fd6ff), C(0x2f8fe8)));
    // Two green rounded bars on the small planet stand for land.
    Shape(p, Rect(QRectF(78, 430, 50, 24), 12), C(0x4fbf58), 2.5);
    Shape(p, Rect(QRectF(110, 480, 60, 22), 11), C(0x4fbf58), 2.5);
    Shape(p, Ellipse(QPointF(520, 470), 36, 36), C(0xe6e6f0));
    // Two craters on the moon.
    for (const QPointF& c : {QPointF(510, 460), QPointF(530, 484)})
        Shape(p, Ellipse(c, 7, 7), C(0xc8c8d8), 2);
    // The rocket.
    p.save();
    // Rotates 35 degrees about (250,330); the icon's box is centred on the origin, so the rocket
    // turns about its own middle.
    p.translate(250, 330);
    p.rotate(35);
    DrawIcon(p, QStringLiteral("rocket"), QRectF(-90, -90, 180, 180), C(0xff555e));
    p.restore();
}

void Forest(QPainter& p)
{
    Sky(p, C(0xa8e6ff), C(0xe9f9ff));
    Sun(p, QPointF(500, 90), 42, false);
    Hill(p, 300, 300, 420, C(0x8ad97a));
    // Six pines at 105 spacing form the back row; five round trees lower down overlap them,
    // alternating two greens by i.
    for (int i = 0; i < 6; ++i) PineTree(p, 40 + i * 105, 390, 1.1, C(0x2e8b57));
    for (int i = 0; i < 5; ++i) RoundTree(p, 90 + i * 110, 440, 0.9, i % 2 ? C(0x3cb95a) : C(0x58c86a));
    Grass(p, 440, C(0x5cc85f));
    // Mushrooms.
    for (const QPointF& m : {QPointF(130, 520), QPointF(420, 500), QPointF(470, 545)}) {
        Shape(p, Rect(QRectF(m.x() - 12, m.y() - 10, 24, 34), 8), C(0xfff3e0));
        QPainterPath cap;
        cap.moveTo(m.x() - 38, m.y() - 6);
        cap.cubicTo(m.x() - 36, m.y() - 52, m.x() + 36, m.y() - 52, m.x() + 38, m.y() - 6);
        cap.closeSubpath();
        Shape(p, cap, C(0xff3d4a));
        // Three white spots on the cap, drawn without outline.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(m + QPointF(-16, -22), 6, 5);
        p.drawEllipse(m + QPointF(10, -30), 5, 4);
        p.drawEllipse(m + QPointF(18, -14), 4, 3);
    }
    // Birds.
    for (const QPointF& b : {QPointF(140, 120), QPointF(200, 90), QPointF(260, 130)}) {
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(b.x(), b.y(), 24, 16), 20 * 16, 140 * 16);
        p.drawArc(QRectF(b.x() + 22, b.y(), 24, 16), 20 * 16, 140 * 16);
    }
}

void Underwater(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 600, 600), Vertical(0, 600, C(0x4fd3ff), C(0x1346a8)));
    // Light rays.
    p.setPen(Qt::NoPen);
    // Five faint slanted bands from top to bottom, at alpha 26. The top edges step by 120 and the
    // bottom edges by 130, so the rays fan out slightly.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(255, 255, 255, 26));
        p.drawPath(Poly({QPointF(60 + i * 120, 0), QPointF(110 + i * 120, 0), QPointF(40 + i * 130, 600),
                         QPointF(-10 + i * 130, 600)}));
    }
    // Sand, coral and seaweed.
    const QPainterPath sand = Ground(520, QPointF(150, 490), QPointF(420, 550), 505);
    Shape(p, sand, Vertical(490, 600, C(0xffe29a), C(0xe8b860)));
    // Each seaweed is one cubic centre line. QPainterPathStroker turns it into a filled outline 16
    // wide so Shape can give it both a fill and an ink edge; the round cap rounds both ends.
    for (double x : {60.0, 250.0, 520.0}) {
        QPainterPath weed;
        weed.moveTo(x, 530);
        weed.cubicTo(x - 30, 460, x + 30, 420, x, 330);
        QPainterPathStroker st;
        st.setWidth(16);
        st.setCapStyle(Qt::RoundCap);
        Shape(p, st.createStroke(weed), C(0x2ec25f), 2.5);
    }
    // Each coral is four rounded bars, a tall trunk, two side arms and a base bar, merged by
    // simplified() into one outline.
    for (const QPointF& c : {QPointF(160, 520), QPointF(420, 530)}) {
        QPainterPath coral;
        coral.setFillRule(Qt::WindingFill);
        coral.addRoundedRect(QRectF(c.x() - 10, c.y() - 80, 20, 80), 10, 10);
        coral.addRoundedRect(QRectF(c.x() - 40, c.y() - 60, 18, 50), 9, 9);
        coral.addRoundedRect(QRectF(c.x() + 22, c.y() - 70, 18, 56), 9, 9);
        coral.addRoundedRect(QRectF(c.x() - 40, c.y() - 22, 80, 18), 9, 9);
        Shape(p, coral.simplified(), C(0xff7eb6));
    }
    Fish(p, QPointF(170, 170), 1.3, C(0xff921f), true);
    Fish(p, QPointF(430, 260), 1.0, C(0xffc81e), false);
    Fish(p, QPointF(260, 380), 0.8, C(0x8d5cf6), true);
    Fish(p, QPointF(480, 120), 0.7, C(0xff555e), false);
    // A starfish and bubbles.
    Shape(p, StarPath(QPointF(320, 545), 30, 13, -80), C(0xff921f));
    // Eight bubbles rising from y=130 in steps of 14. x shifts by 0, 8 or 16 and the radius cycles
    // 4, 5, 6, both by i%3.
    for (int i = 0; i < 8; ++i)
        Shape(p, Ellipse(QPointF(120 + (i % 3) * 8, 130 - i * 14), 4 + i % 3, 4 + i % 3),
              QColor(255, 255, 255, 90), 1.5);
}

void Castle(QPainter& p)
{
    Sky(p, C(0x9ad8ff), C(0xfbe6ff));
    Cloud(p, QPointF(110, 90), 0.8);
    Cloud(p, QPointF(470, 130), 1.0);
    Hill(p, 300, 360, 420, C(0x6fcf6a));
    // Towers and walls.
    auto tower = [&](double x, double w, double top) {
        // The tower's body always runs down to y=460, the base of the curtain wall. On top: a cone
        // roof w*1.1 tall with a 10 overhang each side, a 40-long flag pole from its tip, a small
        // red flag, and a dark rounded window 30 below the top.
        Shape(p, Rect(QRectF(x, top, w, 460 - top)), Vertical(top, 460, C(0xe6e0f5), C(0xb9b0d8)));
        Shape(p, Poly({QPointF(x - 10, top), QPointF(x + w / 2, top - w * 1.1), QPointF(x + w + 10, top)}),
              C(0x8d5cf6));
        p.setPen(QPen(kInk, 3));
        p.drawLine(QPointF(x + w / 2, top - w * 1.1), QPointF(x + w / 2, top - w * 1.1 - 40));
        Shape(p,
              Poly({QPointF(x + w / 2, top - w * 1.1 - 40), QPointF(x + w / 2 + 34, top - w * 1.1 - 30),
                    QPointF(x + w / 2, top - w * 1.1 - 20)}),
              C(0xff555e), 2.5);
        Shape(p, Rect(QRectF(x + w / 2 - 10, top + 30, 20, 30), 10), C(0x262f5a), 2);
    };
    // The wall spans x 150 to 450. Seven battlement blocks, 28 wide every 44, run from 150 to 442
    // and overlap its top edge at 290.
    Shape(p, Rect(QRectF(150, 290, 300, 170)), Vertical(290, 460, C(0xeee8fa), C(0xc4bce0)));
    for (int i = 0; i < 7; ++i) Shape(p, Rect(QRectF(150 + i * 44, 270, 28, 24)), C(0xeee8fa));
    // The towers are drawn after the wall, so the outer two cover its ends (150–170 and 430–450).
    tower(90, 80, 240);
    tower(430, 80, 240);
    tower(255, 90, 190);
    // An arched door: straight sides from 460 up to 390, with a cubic top whose control points at
    // 350 round the arch.
    QPainterPath door;
    door.moveTo(265, 460);
    door.lineTo(265, 390);
    door.cubicTo(265, 350, 335, 350, 335, 390);
    door.lineTo(335, 460);
    door.closeSubpath();
    Shape(p, door, C(0x9a5b2e));
    Grass(p, 460, C(0x5cc85f));
    // A path to the door.
    Shape(p, Poly({QPointF(265, 460), QPointF(335, 460), QPointF(400, 600), QPointF(200, 600)}), C(0xf5d9a0),
          2.5);
    const char* colours[] = {"pink", "yellow", "coral"};
    // An extra 40 shift for i > 2 spaces the flowers out around the path: x runs 40, 140, 240,
    // 380, 480, 580, alternating rows 510 and 540.
    for (int i = 0; i < 6; ++i)
        Flower(p, QPointF(40 + i * 100 + (i > 2 ? 40 : 0), 510 + (i % 2) * 30), 10,
               SwatchNamed(QLatin1String(colours[i % 3])).base);
}

void Rainbow(QPainter& p)
{
    Sky(p, C(0x7fd0ff), C(0xe3f6ff));
    const QColor bands[] = {C(0xff3d4a), C(0xff921f), C(0xffd22e), C(0x2ec25f), C(0x3a86ff), C(0x8d5cf6)};
    // Six half-discs centred at (300,430), largest first, each 24 smaller in radius; drawPie from
    // 0 to 180 degrees is the upper half. Each smaller one covers the inside of the one before,
    // leaving bands 24 wide.
    for (int i = 0; i < 6; ++i) {
        const double r = 270 - i * 24;
        p.setPen(QPen(kInk, 2));
        p.setBrush(bands[i]);
        p.drawPie(QRectF(300 - r, 430 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    // A last half-disc of radius 126 in the sky gradient hides the middle of the violet disc
    // (radius 150), so the arch is hollow. The gradient uses Sky's 0–600 span so its colours match
    // the background.
    p.setBrush(Vertical(0, 600, C(0x7fd0ff), C(0xe3f6ff)));
    p.drawPie(QRectF(300 - 126, 430 - 126, 252, 252), 0, 180 * 16);
    Cloud(p, QPointF(70, 420), 1.0);
    Cloud(p, QPointF(530, 420), 1.0);
    Grass(p, 430, C(0x6fd36a));
    const char* colours[] = {"pink", "yellow", "purple", "coral", "blue", "orange"};
    // 18 flowers at random places in the grass, seeded with 7, with random sizes and six swatches
    // in turn.
    Dice dice(7);
    for (int i = 0; i < 18; ++i)
        Flower(p, QPointF(dice.Range(20, 580), dice.Range(450, 560)), dice.Range(9, 14),
               SwatchNamed(QLatin1String(colours[i % 6])).base);
}

void NightTown(QPainter& p)
{
    Sky(p, C(0x1d1b5a), C(0x4a3f9a));
    Stars(p, 8, 90, 330);
    // Moon.
    Shape(p, Ellipse(QPointF(450, 120), 60, 60).subtracted(Ellipse(QPointF(480, 100), 52, 52)), C(0xffe06a));
    Hill(p, 300, 380, 420, C(0x2a4a7a));
    const QColor walls[] = {C(0xff8a65), C(0x7fb0ff), C(0xffcf5a), C(0xb48cff), C(0x6fd3a0)};
    for (int i = 0; i < 5; ++i) {
        // Houses 90 wide at 118 spacing stand on y=520. Their heights cycle 110, 140, 170 by i%3.
        const double x = 20 + i * 118, h = 110 + (i % 3) * 30, w = 90;
        // Wall colours are darkened for night.
        Shape(p, Rect(QRectF(x, 520 - h, w, h)), walls[i].darker(140));
        Shape(p,
              Poly({QPointF(x - 8, 520 - h), QPointF(x + w / 2, 520 - h - 50), QPointF(x + w + 8, 520 - h)}),
              C(0x3a2f6a));
        // Four windows per house. A nonzero (r+c+i)%3 gives a lit yellow window and zero a dark
        // one, so which windows are dark shifts from house to house.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                Shape(p, Rect(QRectF(x + 14 + c * 40, 520 - h + 20 + r * 44, 22, 26), 3),
                      (r + c + i) % 3 ? C(0xffe06a) : C(0x2a2f5a), 2);
    }
    Grass(p, 520, C(0x2f6a4a));
    // An owl on the moon's side? A shooting star instead.
    p.setPen(QPen(QColor(255, 255, 255, 160), 4, Qt::SolidLine, Qt::RoundCap));
    // The streak ends where the star is drawn, at (196,134).
    p.drawLine(QPointF(110, 80), QPointF(190, 130));
    Shape(p, StarPath(QPointF(196, 134), 14, 6), C(0xffe06a), 2);
}

void Desert(QPainter& p)
{
    Sky(p, C(0xffb86b), C(0xfff0c4));
    Sun(p, QPointF(470, 110), 60, false);
    // Two triangles for the pyramids; the right one is drawn second and overlaps the left one's
    // right slope.
    Shape(p, Poly({QPointF(40, 420), QPointF(200, 200), QPointF(360, 420)}),
          Vertical(200, 420, C(0xffd98a), C(0xe3a548)));
    Shape(p, Poly({QPointF(300, 420), QPointF(420, 260), QPointF(540, 420)}),
          Vertical(260, 420, C(0xffd98a), C(0xd9953c)));
    p.setPen(QPen(QColor(120, 70, 20, 90), 2));
    // Faint lines across the left pyramid every 37 down. Each spans ±27·i, which matches the
    // slopes (160 across per 220 down): at i=1 it runs from 173 to 227 at y 237.
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(200 - i * 27, 200 + i * 37), QPointF(200 + i * 27, 200 + i * 37));
    const QPainterPath dunes = Ground(430, QPointF(200, 390), QPointF(380, 470), 410);
    // The dunes are drawn after the pyramids and cover their bases.
    Shape(p, dunes, Vertical(400, 600, C(0xffe29a), C(0xf0b85a)));
    auto cactus = [&](double x, double base, double s) {
        QPainterPath c;
        c.setFillRule(Qt::WindingFill);
        // A trunk plus two elbowed arms; each arm is an upright bar joined to the trunk by a
        // horizontal bar. WindingFill and simplified() merge them into one outline.
        c.addRoundedRect(QRectF(x - 14 * s, base - 120 * s, 28 * s, 120 * s), 14 * s, 14 * s);
        c.addRoundedRect(QRectF(x - 44 * s, base - 90 * s, 18 * s, 50 * s), 9 * s, 9 * s);
        c.addRoundedRect(QRectF(x - 44 * s, base - 52 * s, 40 * s, 16 * s), 8 * s, 8 * s);
        c.addRoundedRect(QRectF(x + 26 * s, base - 100 * s, 18 * s, 46 * s), 9 * s, 9 * s);
        c.addRoundedRect(QRectF(x + 4 * s, base - 68 * s, 40 * s, 16 * s), 8 * s, 8 * s);
        Shape(p, c.simplified(), Vertical(base - 120 * s, base, C(0x5cd36b), C(0x2e9a4a)));
    };
    cactus(110, 540, 1.1);
    cactus(480, 520, 0.8);
    // At (110,408) the flower sits on the top of the first cactus, whose top is 540-120·1.1 = 408.
    Flower(p, QPointF(110, 408), 8, C(0xff7eb6));
}

void Snowman(QPainter& p)
{
    Sky(p, C(0x9fd4ff), C(0xeef8ff));
    // Two snow-capped mountains share the base y=380; the snow ground drawn next covers their
    // bottoms.
    Mountain(p, 150, 380, 380, 240, C(0x8fb4e0), true);
    Mountain(p, 450, 380, 420, 280, C(0x7aa4d8), true);
    const QPainterPath snow = Ground(390, QPointF(200, 360), QPointF(400, 420), 380);
    Shape(p, snow, Vertical(370, 600, Qt::white, C(0xdbe9ff)));
    PineTree(p, 90, 470, 1.0, C(0x2e8b57));
    PineTree(p, 520, 450, 0.8, C(0x2e8b57));
    // The snowman.
    Shape(p, Ellipse(QPointF(300, 470), 80, 70), Vertical(400, 540, Qt::white, C(0xdbe9ff)));
    Shape(p, Ellipse(QPointF(300, 360), 60, 54), Vertical(306, 414, Qt::white, C(0xdbe9ff)));
    Shape(p, Ellipse(QPointF(300, 270), 44, 42), Vertical(228, 312, Qt::white, C(0xdbe9ff)));
    // The scarf is a band around the neck plus a hanging end on the right.
    Shape(p, Rect(QRectF(256, 300, 88, 18), 9), C(0xff555e));
    Shape(p, Rect(QRectF(312, 300, 22, 56), 8), C(0xff555e));
    // An outline of 0 gives pen-free ink shapes: a hat brim, then the crown above it.
    Shape(p, Rect(QRectF(262, 200, 76, 16), 4), kInk, 0);
    Shape(p, Rect(QRectF(274, 150, 52, 56), 4), kInk, 0);
    // The carrot nose points right from the head's centre.
    Shape(p, Poly({QPointF(300, 266), QPointF(350, 278), QPointF(300, 282)}), C(0xff921f), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Two eyes and three buttons, one on the middle ball twice and one on the bottom ball.
    for (const QPointF& e :
         {QPointF(286, 256), QPointF(316, 256), QPointF(300, 345), QPointF(300, 372), QPointF(300, 460)})
        p.drawEllipse(e, 5, 5);
    // Stick arms angle up and out from the middle ball.
    p.setPen(QPen(C(0x8a4f26), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(245, 350), QPointF(180, 300));
    p.drawLine(QPointF(355, 350), QPointF(420, 300));
    // 70 snowflakes seeded with 9, spread down to y=560 and drawn last so they fall over
    // everything.
    Dice dice(9);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        p.setBrush(QColor(255, 255, 255, 220));
        const double r = dice.Range(2, 5);
        p.drawEllipse(QPointF(dice.Range(0, 600), dice.Range(0, 560)), r, r);
    }
}

void Beach(QPainter& p)
{
    Sky(p, C(0x5ec8ff), C(0xd9f5ff));
    Sun(p, QPointF(120, 100), 50);
    Cloud(p, QPointF(450, 90), 0.8);
    // The sea's lower part is hidden by the sand drawn next, which leaves a band of water between
    // y 320 and the shoreline.
    Waves(p, 320, C(0x1fb5d6), 8, 0);
    const QPainterPath sand = Ground(420, QPointF(200, 390), QPointF(400, 430), 400);
    Shape(p, sand, Vertical(390, 600, C(0xffe9a8), C(0xf5c86a)));
    // Palm tree.
    QPainterPath trunk;
    // The trunk is a single cubic centre line stroked to 26 wide, curving from the sand up to the
    // crown at (500,230).
    trunk.moveTo(420, 500);
    trunk.cubicTo(430, 400, 470, 300, 500, 230);
    QPainterPathStroker st;
    st.setWidth(26);
    st.setCapStyle(Qt::RoundCap);
    Shape(p, st.createStroke(trunk), Vertical(230, 500, C(0xc98a4a), C(0x9a5b2e)));
    // Five leaves rotated about the trunk top at -160, -105, -50, 5 and 60 degrees. Each is a
    // pointed shape from the origin to (130,20); translate and rotate are redone per leaf between
    // save and restore.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(500, 230);
        p.rotate(-160 + i * 55);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(40, -30, 100, -20, 130, 20);
        leaf.cubicTo(90, 0, 40, 5, 0, 0);
        Shape(p, leaf, C(0x2ec25f));
        p.restore();
    }
    // Two coconuts just under the leaves' meeting point.
    Shape(p, Ellipse(QPointF(490, 250), 12, 12), C(0x8a5a2a), 2.5);
    Shape(p, Ellipse(QPointF(512, 246), 12, 12), C(0x8a5a2a), 2.5);
    // Umbrella, ball, bucket.
    p.setPen(QPen(kInk, 4));
    p.drawLine(QPointF(170, 360), QPointF(190, 520));
    // The canopy is one cubic dome; closeSubpath gives it a straight bottom edge.
    QPainterPath umbrella;
    umbrella.moveTo(80, 380);
    umbrella.cubicTo(100, 300, 240, 290, 270, 360);
    umbrella.closeSubpath();
    Shape(p, umbrella, C(0xff555e));
    // The ball is yellow with a blue chord cut across its top; the chord's box matches the ball's
    // centre (300,500) and radius 34, and it spans 30 to 150 degrees.
    Shape(p, Ellipse(QPointF(300, 500), 34, 34), C(0xffd22e));
    p.setPen(QPen(kInk, 3));
    p.setBrush(C(0x3a86ff));
    p.drawChord(QRectF(266, 466, 68, 68), 30 * 16, 120 * 16);
    // The bucket is a trapezoid, wider at the top.
    Shape(p, Poly({QPointF(90, 470), QPointF(140, 470), QPointF(132, 530), QPointF(98, 530)}), C(0x8d5cf6));
    Shape(p, StarPath(QPointF(520, 540), 24, 10), C(0xff921f));
}

void Balloons(QPainter& p)
{
    Sky(p, C(0x8fd3ff), C(0xfff0d8));
    Cloud(p, QPointF(300, 120), 0.8);
    Hill(p, 150, 430, 340, C(0x9ad86a));
    Hill(p, 470, 460, 300, C(0x6fcf6a));
    // Field stripes.
    Grass(p, 500, C(0xc9e86a));
    p.setPen(QPen(QColor(90, 140, 40, 90), 3));
    // Eight furrows from x -60, 30, …, 570 along the bottom edge meet at (300,500) on the field's
    // top edge.
    for (int i = 0; i < 8; ++i) p.drawLine(QPointF(i * 90 - 60, 600), QPointF(300, 500));
    auto balloon = [&](const QPointF& c, double s, const QColor& a, const QColor& b) {
        // The order here matters: ropes, then basket, then the envelope filled with a, then a
        // stripe of b clipped to the envelope. The clipped stripe covers the inner half of the
        // first outline, so the envelope is stroked again last.
        p.setPen(QPen(kInk, 2));
        p.drawLine(c + QPointF(-22 * s, 52 * s), c + QPointF(-12 * s, 86 * s));
        p.drawLine(c + QPointF(22 * s, 52 * s), c + QPointF(12 * s, 86 * s));
        Shape(p, Rect(QRectF(c.x() - 16 * s, c.y() + 84 * s, 32 * s, 24 * s), 4 * s), C(0xb8733a), 2.5);
        QPainterPath env;
        env.moveTo(c + QPointF(-24 * s, 54 * s));
        env.cubicTo(c + QPointF(-90 * s, 0), c + QPointF(-60 * s, -80 * s), c + QPointF(0, -80 * s));
        env.cubicTo(c + QPointF(60 * s, -80 * s), c + QPointF(90 * s, 0), c + QPointF(24 * s, 54 * s));
        env.closeSubpath();
        Shape(p, env, a);
        p.save();
        // The clip keeps the centre stripe inside the envelope; restore removes it before the
        // outline is stroked again.
        p.setClipPath(env);
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawEllipse(c + QPointF(0, -10 * s), 22 * s, 80 * s);
        p.restore();
        p.setPen(QPen(kInk, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(env);
    };
    balloon(QPointF(160, 230), 1.2, C(0xff555e), C(0xffd22e));
    balloon(QPointF(420, 170), 0.9, C(0x3a86ff), Qt::white);
    balloon(QPointF(500, 360), 0.6, C(0x8d5cf6), C(0xff7eb6));
}

void Volcano(QPainter& p)
{
    Sky(p, C(0xffc48a), C(0xfff1d6));
    Cloud(p, QPointF(300, 70), 1.2);
    // The volcano is a trapezoid with a flat crater top from x 250 to 330.
    Shape(p, Poly({QPointF(120, 440), QPointF(250, 160), QPointF(330, 160), QPointF(470, 440)}),
          Vertical(160, 440, C(0xa0664a), C(0x6a3f2e)));
    // The lava starts along the crater rim and runs down in three cubic tongues, the longest
    // ending near y=300.
    QPainterPath lava;
    lava.moveTo(250, 160);
    lava.lineTo(330, 160);
    lava.cubicTo(320, 220, 340, 250, 310, 300);
    lava.cubicTo(300, 250, 280, 230, 275, 260);
    lava.cubicTo(262, 220, 250, 200, 250, 160);
    lava.closeSubpath();
    Shape(p, lava, Vertical(160, 300, C(0xffd22e), C(0xff3d4a)));
    Grass(p, 440, C(0x7cc85a));
    // Three small trees on the left at 60 spacing.
    for (int i = 0; i < 3; ++i) RoundTree(p, 40 + i * 60, 470, 0.6, C(0x2ea04f));
    // A friendly dinosaur.
    QPainterPath dino;
    // Body, neck bar, head, tail triangle and two legs are merged by simplified() into one
    // outline, so the seams between them get no ink.
    dino.setFillRule(Qt::WindingFill);
    dino.addEllipse(QPointF(440, 500), 80, 50);
    dino.addRoundedRect(QRectF(470, 390, 36, 110), 18, 18);
    dino.addEllipse(QPointF(505, 392), 36, 24);
    QPainterPath tail = Poly({QPointF(370, 490), QPointF(290, 540), QPointF(380, 520)});
    dino.addPath(tail);
    dino.addRoundedRect(QRectF(390, 520, 26, 50), 10, 10);
    dino.addRoundedRect(QRectF(460, 520, 26, 50), 10, 10);
    Shape(p, dino.simplified(), Vertical(370, 570, C(0x7fe08a), C(0x2e9a4a)));
    // Four orange spikes along the back, 24 apart.
    for (int i = 0; i < 4; ++i)
        Shape(p, Poly({QPointF(390 + i * 24, 456), QPointF(402 + i * 24, 436), QPointF(414 + i * 24, 458)}),
              C(0xff921f), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(512, 384), 4, 5);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A smile under the eye, sweeping 200 to 320 degrees along the bottom of its box.
    p.drawArc(QRectF(508, 386, 26, 14), 200 * 16, 120 * 16);
}

void City(QPainter& p)
{
    Sky(p, C(0xff8a65), C(0xffe08a));
    // The sun is drawn before the buildings, so only its upper part shows above the skyline.
    Sun(p, QPointF(300, 330), 80, false);
    const QColor tones[] = {C(0x5b4bc4), C(0x3a86ff), C(0x8d5cf6), C(0x14b8a6), C(0xf55db0)};
    // Buildings run left to right from x=-10 with random widths 60–100 and heights 160–330, 4
    // apart, until the next start reaches 600; the last one may go past the right edge. Colours
    // cycle five tones.
    Dice dice(13);
    double x = -10;
    int i = 0;
    while (x < 600) {
        const double w = dice.Range(60, 100), h = dice.Range(160, 330);
        Shape(p, Rect(QRectF(x, 500 - h, w, h)),
              Vertical(500 - h, 500, tones[i % 5].lighter(115), tones[i % 5]));
        // Window rows start 16 below the roof and repeat every 30 while a row starts above 480;
        // columns repeat every 22 while they start more than 16 from the right wall.
        // (int(wx+wy)/7)%3 lights the window when nonzero: for example wx+wy=700 gives 100,
        // remainder 1, so the window is lit.
        for (double wy = 500 - h + 16; wy < 480; wy += 30)
            for (double wx = x + 12; wx < x + w - 16; wx += 22)
                Shape(p, Rect(QRectF(wx, wy, 12, 16), 2), (int(wx + wy) / 7) % 3 ? C(0xffe06a) : C(0x262f5a),
                      1.5);
        x += w + 4;
        ++i;
    }
    // The road covers the bottom 100 units under the buildings' base at 500.
    p.fillRect(QRectF(0, 500, 600, 100), Vertical(500, 600, C(0x4a4a6a), C(0x2a2a4a)));
    // A dashed white centre line, then an ink kerb line along the road's top.
    p.setPen(QPen(QColor(255, 255, 255, 200), 6, Qt::DashLine));
    p.drawLine(QPointF(0, 550), QPointF(600, 550));
    p.setPen(QPen(kInk, 3));
    p.drawLine(QPointF(0, 500), QPointF(600, 500));
    // A little car.
    Shape(p, Rect(QRectF(200, 520, 120, 36), 12), C(0xffc81e));
    Shape(p, Rect(QRectF(224, 500, 70, 28), 10), C(0xbfe6ff));
    Shape(p, Ellipse(QPointF(228, 560), 14, 14), kInk, 0);
    Shape(p, Ellipse(QPointF(292, 560), 14, 14), kInk, 0);
}

void Farm(QPainter& p)
{
    Sky(p, C(0x8fd3ff), C(0xeaf8ff));
    Sun(p, QPointF(500, 100), 48);
    Cloud(p, QPointF(150, 100), 0.9);
    Hill(p, 300, 330, 460, C(0x9ad86a));
    // Barn.
    Shape(p, Rect(QRectF(90, 290, 220, 190)), Vertical(290, 480, C(0xff6b6b), C(0xd63a3a)));
    // The barn roof overhangs the walls by 20 on each side.
    Shape(p, Poly({QPointF(70, 296), QPointF(200, 200), QPointF(330, 296)}), C(0x8a3a3a));
    Shape(p, Rect(QRectF(160, 380, 80, 100)), C(0xfff3e0));
    // An X brace across the barn door.
    p.setPen(QPen(kInk, 3));
    p.drawLine(QPointF(160, 380), QPointF(240, 480));
    p.drawLine(QPointF(240, 380), QPointF(160, 480));
    Shape(p, Rect(QRectF(180, 240, 40, 36), 4), C(0xfff3e0));
    // Silo.
    Shape(p, Rect(QRectF(330, 240, 60, 240)), Vertical(240, 480, C(0xe6e6f0), C(0xb0b0c8)));
    // The silo's domed top is an ellipse centred on its top edge.
    Shape(p, Ellipse(QPointF(360, 240), 30, 24), C(0xb0b0c8));
    Grass(p, 480, C(0x5cc85f));
    // Fence.
    for (int i = 0; i < 9; ++i) Shape(p, Rect(QRectF(400 + i * 24, 430, 12, 70), 3), C(0xfff3e0), 2);
    Shape(p, Rect(QRectF(396, 446, 204, 10), 3), C(0xfff3e0), 2);
    // A sheep.
    QPainterPath wool;
    wool.setFillRule(Qt::WindingFill);
    // Five overlapping circles at alternating heights merge into one woolly outline.
    for (int i = 0; i < 5; ++i) wool.addEllipse(QPointF(460 + i * 16, 540 + (i % 2) * 6), 20, 20);
    Shape(p, wool.simplified(), Qt::white);
    // The dark head overlaps the wool on its left; the legs go down from the body.
    Shape(p, Ellipse(QPointF(440, 540), 16, 14), C(0x3a3a4a));
    p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
    for (double lx : {465.0, 520.0}) p.drawLine(QPointF(lx, 560), QPointF(lx, 580));
}

void MountainLake(QPainter& p)
{
    Sky(p, C(0x6ec6ff), C(0xe3f6ff));
    Cloud(p, QPointF(480, 90), 0.8);
    Mountain(p, 170, 360, 420, 260, C(0x7a8fd8), true);
    Mountain(p, 420, 360, 460, 300, C(0x6a7cc8), true);
    Grass(p, 360, C(0x6fcf6a));
    // The lake with a reflection.
    QPainterPath lake = Ellipse(QPointF(300, 470), 250, 80);
    // The lake is drawn over the grass, which starts at y=360.
    Shape(p, lake, Vertical(390, 550, C(0x5ec8ff), C(0x2f8fe8)));
    p.save();
    // Clipped to the lake, at 25% opacity, a white downward triangle with its apex under the right
    // mountain's peak x of 420 forms a faint reflection; restore undoes both the clip and the
    // opacity.
    p.setClipPath(lake);
    p.setOpacity(0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(210, 400), QPointF(420, 560), QPointF(630, 400)}));
    p.restore();
    // Four pines on the left, each 6 lower than the last, and three on the right.
    for (int i = 0; i < 4; ++i) PineTree(p, 40 + i * 40, 400 + i * 6, 0.6, C(0x2e8b57));
    for (int i = 0; i < 3; ++i) PineTree(p, 480 + i * 40, 410, 0.65, C(0x2e8b57));
    // A duck.
    Shape(p, Ellipse(QPointF(330, 470), 30, 16), C(0xffd22e));
    Shape(p, Ellipse(QPointF(354, 450), 12, 12), C(0xffd22e));
    Shape(p, Poly({QPointF(364, 450), QPointF(380, 454), QPointF(364, 458)}), C(0xff921f), 2);
}

void Arctic(QPainter& p)
{
    Sky(p, C(0x2a3f8a), C(0x9ad8ff));
    // Northern lights.
    p.setPen(Qt::NoPen);
    // Three translucent green ribbons. Each ribbon's upper and lower edges are cubics that sit 30
    // apart at both ends, and each later ribbon starts 30 lower.
    for (int i = 0; i < 3; ++i) {
        QPainterPath band;
        band.moveTo(0, 120 + i * 30);
        band.cubicTo(200, 40 + i * 30, 400, 200 + i * 20, 600, 90 + i * 30);
        band.lineTo(600, 120 + i * 30);
        band.cubicTo(400, 230 + i * 20, 200, 70 + i * 30, 0, 150 + i * 30);
        band.closeSubpath();
        p.setBrush(QColor(80, 255, 170, 60));
        p.drawPath(band);
    }
    // Only 40 stars, kept to the top 200 so they sit around the lights.
    Stars(p, 16, 40, 200);
    const QPainterPath ice = Ground(380, QPointF(200, 350), QPointF(420, 400), 360);
    Shape(p, ice, Vertical(350, 600, Qt::white, C(0xcfe4ff)));
    // Igloo.
    QPainterPath igloo;
    // The dome is one cubic from 60 to 280 at y=430, closed by a straight base.
    igloo.moveTo(60, 430);
    igloo.cubicTo(60, 290, 280, 290, 280, 430);
    igloo.closeSubpath();
    Shape(p, igloo, Vertical(320, 430, Qt::white, C(0xd8e8ff)));
    p.setPen(QPen(C(0x9ab8e0), 2));
    // Two pale lines across the dome as block rows.
    for (double y : {360.0, 395.0}) p.drawLine(QPointF(74, y), QPointF(266, y));
    QPainterPath door;
    door.moveTo(140, 430);
    door.cubicTo(140, 370, 200, 370, 200, 430);
    door.closeSubpath();
    // The door arch is drawn over the dome and its block lines.
    Shape(p, door, C(0x3a4a7a));
    // Penguins.
    auto penguin = [&](double x, double base, double s) {
        // Everything is placed relative to base, the line of the feet: body, then a white belly
        // with no outline, beak, eyes above the beak, and two orange feet centred on base.
        Shape(p, Ellipse(QPointF(x, base - 50 * s), 32 * s, 50 * s), C(0x262f5a));
        Shape(p, Ellipse(QPointF(x, base - 44 * s), 22 * s, 38 * s), Qt::white, 0);
        Shape(p,
              Poly({QPointF(x - 7 * s, base - 74 * s), QPointF(x + 7 * s, base - 74 * s),
                    QPointF(x, base - 62 * s)}),
              C(0xff921f), 2);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(x - 9 * s, base - 80 * s), 3.5 * s, 3.5 * s);
        p.drawEllipse(QPointF(x + 9 * s, base - 80 * s), 3.5 * s, 3.5 * s);
        Shape(p, Ellipse(QPointF(x - 12 * s, base), 12 * s, 6 * s), C(0xff921f), 2);
        Shape(p, Ellipse(QPointF(x + 12 * s, base), 12 * s, 6 * s), C(0xff921f), 2);
    };
    penguin(380, 480, 1.2);
    penguin(470, 500, 1.0);
    penguin(540, 470, 0.8);
}

void Lighthouse(QPainter& p)
{
    Sky(p, C(0x4fa8ff), C(0xffd8b0));
    Cloud(p, QPointF(140, 110), 0.9);
    // Light beams.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 150, 90));
    // Two translucent beams fanning left and right from (400,150), the centre of the lamp room
    // drawn later.
    p.drawPolygon(QPolygonF({QPointF(400, 150), QPointF(600, 80), QPointF(600, 200)}));
    p.drawPolygon(QPolygonF({QPointF(400, 150), QPointF(200, 90), QPointF(200, 190)}));
    // The far water is drawn before the rocks so the rocks sit on it.
    Waves(p, 400, C(0x2f8fe8), 8, 0);
    // Rocks and tower.
    QPainterPath rocks;
    rocks.setFillRule(Qt::WindingFill);
    rocks.addEllipse(QPointF(400, 470), 120, 50);
    rocks.addEllipse(QPointF(320, 480), 70, 36);
    // Two overlapping ellipses merged into one rock outline.
    Shape(p, rocks.simplified(), Vertical(420, 520, C(0xa0a0b8), C(0x6a6a88)));
    QPainterPath tower = Poly({QPointF(360, 440), QPointF(372, 190), QPointF(428, 190), QPointF(440, 440)});
    Shape(p, tower, Qt::white);
    p.save();
    // The red stripes are clipped to the tapered tower, which covers their outer edges, so the
    // tower outline is stroked again after restore.
    p.setClipPath(tower);
    p.setPen(Qt::NoPen);
    p.setBrush(C(0xff3d4a));
    // Three red stripes 40 high at y 220, 300 and 380; they are wider than the tower and rely on
    // the clip.
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(340, 220 + i * 80, 120, 40));
    p.restore();
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tower);
    // Gallery, lamp room and roof are stacked on the tower top at y=190.
    Shape(p, Rect(QRectF(362, 176, 76, 16), 3), kInk, 0);
    Shape(p, Rect(QRectF(376, 128, 48, 48), 6), C(0xffe06a));
    Shape(p, Poly({QPointF(366, 130), QPointF(400, 96), QPointF(434, 130)}), C(0xff3d4a));
    // The near wave layer, with its top at 500, covers the bottoms of the rocks at 520.
    Waves(p, 500, C(0x1f6cc0), 10, 1);
    // A seagull.
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(120, 250, 30, 20), 20 * 16, 140 * 16);
    p.drawArc(QRectF(148, 250, 30, 20), 20 * 16, 140 * 16);
    // A small sailboat far away.
    Shape(p, Poly({QPointF(110, 380), QPointF(110, 320), QPointF(80, 380)}), Qt::white, 2.5);
    // The distant boat's hull, drawn under the small sail.
    Shape(p, Poly({QPointF(70, 384), QPointF(140, 384), QPointF(130, 398), QPointF(80, 398)}), C(0xff921f),
          2.5);
}

void Garden(QPainter& p)
{
    Sky(p, C(0xaee4ff), C(0xf0fbff));
    Sun(p, QPointF(520, 90), 44);
    Grass(p, 330, C(0x7cd36a));
    // Hedge.
    QPainterPath hedge;
    hedge.setFillRule(Qt::WindingFill);
    // Nine circles every 75 along y=330, the grass line, merged into one hedge outline; their
    // lower halves sit over the grass.
    for (int i = 0; i < 9; ++i) hedge.addEllipse(QPointF(i * 75, 330), 50, 44);
    Shape(p, hedge.simplified(), C(0x3cb95a));
    Dice dice(19);
    const char* colours[] = {"pink", "yellow", "purple", "coral", "blue", "orange"};
    // 26 flowers at random places in the lawn, seeded with 19, with six swatches in turn.
    for (int i = 0; i < 26; ++i)
        Flower(p, QPointF(dice.Range(20, 580), dice.Range(400, 560)), dice.Range(10, 16),
               SwatchNamed(QLatin1String(colours[i % 6])).base);
    // For side -1 and 1 the wings are mirrored: larger upper wings, smaller and lighter lower
    // ones. The body bar and antennae go last so they lie over the wings.
    auto butterfly = [&](const QPointF& c, double s, const QColor& colour) {
        for (int side : {-1, 1}) {
            Shape(p, Ellipse(c + QPointF(side * 18 * s, -12 * s), 18 * s, 16 * s), colour);
            Shape(p, Ellipse(c + QPointF(side * 14 * s, 12 * s), 12 * s, 11 * s), colour.lighter(120));
        }
        Shape(p, Rect(QRectF(c.x() - 4 * s, c.y() - 22 * s, 8 * s, 44 * s), 4 * s), kInk, 0);
        p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(0, -20 * s), c + QPointF(-10 * s, -36 * s));
        p.drawLine(c + QPointF(0, -20 * s), c + QPointF(10 * s, -36 * s));
    };
    butterfly(QPointF(150, 170), 1.6, C(0xff921f));
    butterfly(QPointF(380, 220), 1.2, C(0x8d5cf6));
    butterfly(QPointF(270, 110), 0.9, C(0xf55db0));
    // A bee.
    Shape(p, Ellipse(QPointF(470, 250), 22, 16), C(0xffd22e));
    p.setPen(QPen(kInk, 5));
    p.drawLine(QPointF(466, 236), QPointF(466, 264));
    p.drawLine(QPointF(478, 237), QPointF(478, 263));
    Shape(p, Ellipse(QPointF(462, 230), 10, 8), QColor(255, 255, 255, 200), 2);
}

void AutumnForest(QPainter& p)
{
    Sky(p, C(0xffd08a), C(0xfff3e0));
    Sun(p, QPointF(300, 120), 50, false);
    Hill(p, 300, 330, 460, C(0xe8b24a));
    const QColor leaves[] = {C(0xff7a2e), C(0xffb41e), C(0xe84a3a), C(0xffd22e)};
    // Six trees 100 apart. Bases alternate 430 and 450, scales cycle 1.0, 1.15, 1.3, and leaf
    // colours cycle through four.
    for (int i = 0; i < 6; ++i)
        RoundTree(p, 50 + i * 100, 430 + (i % 2) * 20, 1.0 + (i % 3) * 0.15, leaves[i % 4]);
    Grass(p, 460, C(0xc8a04a));
    Dice dice(23);
    // 28 falling leaves. Each is the same small pointed shape around the origin, placed by a
    // random translate and rotate between save and restore.
    for (int i = 0; i < 28; ++i) {
        p.save();
        p.translate(dice.Range(10, 590), dice.Range(180, 580));
        p.rotate(dice.Range(0, 360));
        QPainterPath leaf;
        leaf.moveTo(0, -10);
        leaf.quadTo(9, 0, 0, 10);
        leaf.quadTo(-9, 0, 0, -10);
        Shape(p, leaf, leaves[i % 4], 1.8);
        p.restore();
    }
    // A hedgehog.
    QPainterPath spikes;
    // Nine points on the top half of an ellipse, from 180 to 360 degrees in 22.5-degree steps. The
    // radius alternates 62 and 50 so the outline zigzags into spikes, and x is stretched by 1.2.
    // For example i=0 gives (225.6, 540) and i=4 gives (300, 478); closeSubpath joins the ends
    // along y=540.
    for (int i = 0; i <= 8; ++i) {
        const double a = qDegreesToRadians(180.0 + i * 22.5);
        const double r = i % 2 ? 50 : 62;
        const QPointF pt(300 + std::cos(a) * r * 1.2, 540 + std::sin(a) * r);
        if (i == 0)
            spikes.moveTo(pt);
        else
            spikes.lineTo(pt);
    }
    spikes.closeSubpath();
    Shape(p, spikes, C(0x8a5a3a));
    // The face oval sticks out on the right, with the nose at its tip and an eye above.
    Shape(p, Ellipse(QPointF(360, 532), 26, 18), C(0xf5d0a0));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(384, 530), 5, 5);
    p.drawEllipse(QPointF(362, 524), 3, 3);
}

void Train(QPainter& p)
{
    Sky(p, C(0x7fd0ff), C(0xe9f8ff));
    Cloud(p, QPointF(470, 90), 0.9);
    Hill(p, 100, 300, 300, C(0x7fd36b));
    Hill(p, 500, 320, 280, C(0x5cc85f));
    // River under the bridge.
    p.fillRect(QRectF(0, 470, 600, 130), Vertical(470, 600, C(0x5ec8ff), C(0x2f8fe8)));
    p.setPen(QPen(kInk, 3));
    p.drawLine(QPointF(0, 470), QPointF(600, 470));
    // Bridge with arches.
    QPainterPath bridge = Rect(QRectF(0, 360, 600, 120));
    // Three arches, 120 wide and starting every 200 at x 40, 240, 440, are cut out of the deck
    // block. Each opening reaches the block's bottom at 480, so the river shows through; the
    // cubic's control points at 400 put each arch's top near y=420.
    for (int i = 0; i < 3; ++i) {
        QPainterPath arch;
        arch.moveTo(40 + i * 200, 480);
        arch.cubicTo(40 + i * 200, 400, 160 + i * 200, 400, 160 + i * 200, 480);
        arch.closeSubpath();
        bridge = bridge.subtracted(arch);
    }
    Shape(p, bridge, Vertical(360, 480, C(0xd9a07a), C(0xa86a4a)));
    p.setPen(QPen(kInk, 4));
    // The rail line sits just above the deck's top edge at 360.
    p.drawLine(QPointF(0, 352), QPointF(600, 352));
    // The train.
    auto wagon = [&](double x, const QColor& colour) {
        // Wagon body, two windows, and two wheels centred at y=346 near the rail.
        Shape(p, Rect(QRectF(x, 280, 110, 64), 8), colour);
        Shape(p, Rect(QRectF(x + 14, 292, 32, 26), 4), C(0xbfe6ff), 2.5);
        Shape(p, Rect(QRectF(x + 62, 292, 32, 26), 4), C(0xbfe6ff), 2.5);
        for (double wx : {x + 25, x + 85}) Shape(p, Ellipse(QPointF(wx, 346), 13, 13), kInk, 0);
    };
    wagon(40, C(0x3a86ff));
    wagon(160, C(0x8d5cf6));
    // The engine is a body, a taller cab with a window, a chimney, a yellow front wedge and three
    // larger wheels.
    Shape(p, Rect(QRectF(280, 260, 170, 84), 10), C(0xff555e));
    Shape(p, Rect(QRectF(380, 220, 70, 60), 8), C(0xff555e));
    Shape(p, Rect(QRectF(392, 232, 46, 32), 4), C(0xbfe6ff), 2.5);
    Shape(p, Rect(QRectF(300, 214, 30, 48), 4), kInk, 0);
    Shape(p, Poly({QPointF(450, 300), QPointF(490, 344), QPointF(450, 344)}), C(0xffd22e));
    for (double wx : {310.0, 360.0, 420.0}) Shape(p, Ellipse(QPointF(wx, 346), 16, 16), kInk, 0);
    // Four smoke puffs from the chimney, each 30 left and 22 higher than the last and a little
    // bigger.
    for (int i = 0; i < 4; ++i)
        Shape(p, Ellipse(QPointF(300 - i * 30, 190 - i * 22), 16 + i * 4, 13 + i * 3),
              QColor(255, 255, 255, 230), 2);
}

using Painter = void (*)(QPainter&);
// The order of this list sets the scene numbers: index 0 is SunnyHills and 20 is Train. DrawScene
// counts the entries, so adding a function here adds a scene.
const Painter kScenes[] = {SunnyHills, SeaWithBoat,  Space,   Forest,     Underwater, Castle,       Rainbow,
                           NightTown,  Desert,       Snowman, Beach,      Balloons,   Volcano,      City,
                           Farm,       MountainLake, Arctic,  Lighthouse, Garden,     AutumnForest, Train};

}  // namespace

QImage DrawScene(int number, const QSize& size, int scale, QString* error)
{
    // The scene count comes from the array's size.
    const int count = static_cast<int>(sizeof(kScenes) / sizeof(kScenes[0]));
    // An out-of-range number writes a message to *error and returns a null QImage; a valid number
    // leaves *error untouched.
    if (number < 0 || number >= count) {
        *error = QStringLiteral("no scene %1").arg(number);
        return {};
    }
    QImage image = Canvas(size, scale, QImage::Format_RGB32);
    // White shows wherever a scene leaves pixels unpainted.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 600-unit drawing square onto size. A non-square size stretches the picture: 300×150
    // halves x and quarters y.
    p.scale(size.width() / 600.0, size.height() / 600.0);
    kScenes[number](p);
    return image;
}

}  // namespace quizorb::artgen
