// The profile pictures: a friendly animal face (or, for Guest, the orb
// mascot) on a round badge of one palette colour.
#include <QPainter>
#include <QPainterPath>

#include "Painters.h"
#include "Style.h"

namespace quizorb::artgen {

namespace {

// For None, DrawEar returns before drawing anything.
enum class Ears { None, Pointed, Round, Long, Floppy, Tufts };

// The flags combine into faces. beak with bigEyes gives the owl's eye discs and beak, bigEyes
// alone gives the frog's eyes on top of its head and a smile arc, and beak alone gives the
// penguin's white face.
struct Animal {
    const char* badge;  // palette colour of the badge
    QColor fur;
    // Entry 0 leaves it as a default, invalid QColor, and every muzzle-coloured part checks
    // isValid before it is drawn.
    QColor muzzle;  // snout and inner ears; invalid for none
    Ears ears;
    bool beak = false;
    bool eyePatches = false;  // the panda's
    bool whiskers = false;
    bool bigEyes = false;      // owl and frog: eyes on top of the head
    bool whiteCheeks = false;  // the fox's
};

// 1 cat, 2 dog, 3 bear, 4 rabbit, 5 owl, 6 fox, 7 frog, 8 panda, 9 penguin.
const Animal kAnimals[] = {
    {"purple", {}, {}, Ears::None},  // 0: Guest, the orb mascot
    {"sky", QColor(0xff, 0xa9, 0x4d), QColor(0xff, 0xe7, 0xc8), Ears::Pointed, false, false, true},
    {"yellow", QColor(0xc6, 0x8a, 0x55), QColor(0xf3, 0xdc, 0xbf), Ears::Floppy},
    {"green", QColor(0x9b, 0x67, 0x3f), QColor(0xe2, 0xc0, 0x96), Ears::Round},
    {"pink", QColor(0xf2, 0xf0, 0xf6), QColor(0xff, 0xc2, 0xd6), Ears::Long},
    {"teal", QColor(0x9a, 0x7b, 0xd6), QColor(0xff, 0xf1, 0xcf), Ears::Tufts, true, false, false, true},
    {"blue", QColor(0xe8, 0x5d, 0x1c), QColor(0xff, 0xf3, 0xe4), Ears::Pointed, false, false, false, false,
     true},
    {"orange", QColor(0x6f, 0xd0, 0x5a), QColor(0xc9, 0xf2, 0xb4), Ears::None, false, false, false, true},
    {"coral", QColor(0xfb, 0xfb, 0xfb), QColor(0xff, 0xff, 0xff), Ears::Round, false, true},
    {"sky", QColor(0x3a, 0x45, 0x6e), QColor(0xfb, 0xfb, 0xfb), Ears::None, true},
};

// `x` is the ear's centre in the 100-unit design and `side` is -1 for the left ear and +1 for the
// right, which mirrors the lopsided shapes. Ears are drawn before the head, which covers their
// bases.
void DrawEar(QPainter& p, const Animal& a, double x, double side)
{
    const QColor ink = colours::kInk;
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath ear;
    switch (a.ears) {
        case Ears::Pointed:
            // For the right ear (x 72, side 1) the corners are (54, 40), (74, 10) and (86, 36).
            ear.moveTo(x - side * 18, 40);
            ear.lineTo(x + side * 2, 10);
            ear.lineTo(x + side * 14, 36);
            ear.closeSubpath();
            break;
        case Ears::Round:
            ear.addEllipse(QPointF(x, 26), 12, 12);
            break;
        case Ears::Long:
            ear.addRoundedRect(QRectF(x - 8, 0, 16, 40), 8, 8);
            break;
        case Ears::Floppy:
            // Floppy ears move outward by 10 and hang down the head's sides: the left one starts
            // at x 9, the right one at x 73.
            ear.addRoundedRect(QRectF(x - 9 + side * 10, 24, 16, 34), 8, 8);
            break;
        case Ears::Tufts:
            ear.moveTo(x - side * 10, 34);
            ear.lineTo(x + side * 8, 14);
            ear.lineTo(x + side * 10, 36);
            ear.closeSubpath();
            break;
        case Ears::None:
            return;
    }
    // The panda's ears are ink, floppy ears are a darker fur and all others are plain fur.
    p.setBrush(a.eyePatches ? ink : a.ears == Ears::Floppy ? a.fur.darker(125) : a.fur);
    p.drawPath(ear);
    // Only pointed, round and long ears get an inner patch, and only for animals with a muzzle
    // colour and no eye patches.
    if (a.muzzle.isValid() && !a.eyePatches && a.ears != Ears::Floppy && a.ears != Ears::Tufts) {
        p.setPen(Qt::NoPen);
        p.setBrush(a.muzzle);
        const QRectF inner = ear.boundingRect();
        // The patch is an ellipse at 22 % of the ear's width and 28 % of its height, set 3 units
        // below the ear's centre.
        p.drawEllipse(inner.center() + QPointF(0, 3), inner.width() * 0.22, inner.height() * 0.28);
    }
}

// `r` is the vertical radius; the pupil is 0.75 r wide and the highlight sits up and to the right.
// For r = 5 the pupil is 3.75 by 5 and the highlight has radius 1.5 at (+1.25, -1.75).
void DrawEye(QPainter& p, const QPointF& at, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colours::kInk);
    p.drawEllipse(at, r * 0.75, r);
    p.setBrush(Qt::white);
    p.drawEllipse(at + QPointF(r * 0.25, -r * 0.35), r * 0.3, r * 0.3);
}

// Layers are painted back to front: ears, the frog's eye domes, head, face overlays, eyes, nose
// and mouth, then cheeks. Each later layer covers the ones before it.
void DrawAnimal(QPainter& p, const Animal& a)
{
    const QColor ink = colours::kInk;
    DrawEar(p, a, 28, -1);
    DrawEar(p, a, 72, 1);
    // The owl also has bigEyes, so it is excluded here by its beak.
    if (a.bigEyes && !a.beak) {
        // The frog's eyes sit on top of its head.
        p.setPen(QPen(ink, 3));
        p.setBrush(a.fur);
        p.drawEllipse(QPointF(33, 32), 13, 13);
        p.drawEllipse(QPointF(67, 32), 13, 13);
    }
    // The head.
    p.setPen(QPen(ink, 3.5));
    // The gradient's centre lies up and to the left of the head's centre at (50, 58), giving a
    // soft highlight.
    QRadialGradient g(QPointF(42, 46), 46);
    g.setColorAt(0, a.fur.lighter(112));
    g.setColorAt(1, a.fur);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 58), 33, 29);
    if (a.beak && !a.bigEyes) {
        // The penguin's white face.
        p.setPen(Qt::NoPen);
        p.setBrush(a.muzzle);
        QPainterPath face;
        face.addEllipse(QPointF(40, 60), 15, 19);
        face.addEllipse(QPointF(60, 60), 15, 19);
        // The path's default odd-even fill would leave the overlap of the two ellipses unfilled;
        // simplified joins them into one outline.
        p.drawPath(face.simplified());
    }
    if (a.whiteCheeks) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(a.muzzle);
        QPainterPath cheeks;
        cheeks.addEllipse(QPointF(37, 70), 16, 12);
        cheeks.addEllipse(QPointF(63, 70), 16, 12);
        // The clip ellipse is 1.5 units smaller than the head, so the white cheeks stay within the
        // head's 3.5-unit outline. The restore call below removes the clip again.
        p.setClipPath(
            [] {
                QPainterPath head;
                head.addEllipse(QPointF(50, 58), 31.5, 27.5);
                return head;
            }(),
            Qt::IntersectClip);
        p.drawPath(cheeks.simplified());
        p.restore();
    }
    if (a.eyePatches) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.save();
        // Each patch is rotated about its own centre, tilted 25 degrees outward on each side.
        p.translate(37, 55);
        p.rotate(-25);
        p.drawEllipse(QPointF(0, 0), 8, 11);
        p.restore();
        p.save();
        p.translate(63, 55);
        p.rotate(25);
        p.drawEllipse(QPointF(0, 0), 8, 11);
        p.restore();
    }
    // Eyes.
    if (a.bigEyes && a.beak) {  // the owl's round eye discs
        p.setPen(QPen(ink, 2.5));
        p.setBrush(a.muzzle);
        p.drawEllipse(QPointF(37, 53), 12, 12);
        p.drawEllipse(QPointF(63, 53), 12, 12);
        DrawEye(p, QPointF(37, 53), 6);
        DrawEye(p, QPointF(63, 53), 6);
    } else if (a.bigEyes) {
        DrawEye(p, QPointF(33, 32), 6);
        DrawEye(p, QPointF(67, 32), 6);
    } else if (a.eyePatches) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(38, 54), 3, 3);
        p.drawEllipse(QPointF(62, 54), 3, 3);
    } else {
        DrawEye(p, QPointF(39, 54), 5);
        DrawEye(p, QPointF(61, 54), 5);
    }
    // Snout, nose, beak and mouth.
    if (a.beak) {
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xff, 0xb8, 0x2e));
        QPainterPath beak;
        beak.moveTo(42, 64);
        beak.lineTo(58, 64);
        beak.lineTo(50, 75);
        beak.closeSubpath();
        p.drawPath(beak);
    } else if (a.bigEyes) {
        p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: the arc runs from 200 to 340 degrees, the
        // lower part of the rectangle, which makes a smile.
        p.drawArc(QRectF(32, 52, 36, 22), 200 * 16, 140 * 16);
    } else {
        // The fox's white cheeks take the place of a snout, and the panda gets none.
        if (a.muzzle.isValid() && !a.eyePatches && !a.whiteCheeks) {
            p.setPen(Qt::NoPen);
            p.setBrush(a.muzzle);
            p.drawEllipse(QPointF(50, 70), 13, 10);
        }
        p.setPen(QPen(ink, 2));
        // Only the long-eared rabbit has a pink nose.
        p.setBrush(a.ears == Ears::Long ? QColor(0xff, 0x7e, 0xb6) : ink);
        p.drawEllipse(QPointF(50, 65), 4.5, 3.2);
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath mouth;
        mouth.moveTo(43, 72);
        // Two curves from the corners up to the nose's base make the mouth.
        mouth.quadTo(46.5, 76, 50, 71);
        mouth.quadTo(53.5, 76, 57, 72);
        p.drawPath(mouth);
        if (a.whiskers) {
            p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
            for (double dy : {-3.0, 3.0}) {
                // There are two whiskers per side, and each outer end spreads twice as far as its
                // inner end. At dy -3 the whisker runs from (30, 65) to (19, 60).
                p.drawLine(QPointF(30, 68 + dy), QPointF(19, 66 + dy * 2));
                p.drawLine(QPointF(70, 68 + dy), QPointF(81, 66 + dy * 2));
            }
        }
    }
    // Cheeks.
    p.setPen(Qt::NoPen);
    // The half-transparent blush is drawn last, over fur, cheeks or face.
    p.setBrush(QColor(0xff, 0x7e, 0xb6, 150));
    p.drawEllipse(QPointF(28, 66), 5, 3.5);
    p.drawEllipse(QPointF(72, 66), 5, 3.5);
}

}  // namespace

// The count includes Guest at 0, so valid numbers run from 0 to AvatarCount() - 1.
int AvatarCount()
{
    return static_cast<int>(std::size(kAnimals));
}

// Returns a null image and sets *error for a number outside the table. For example, 10 gives
// "avatar:10: no such picture (0..9)".
QImage DrawAvatar(int number, const QSize& size, int scale, QString* error)
{
    if (number < 0 || number >= AvatarCount()) {
        *error = QStringLiteral("avatar:%1: no such picture (0..%2)").arg(number).arg(AvatarCount() - 1);
        return {};
    }
    QImage image = Canvas(size, scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in a 100 by 100 design space; for a 64 by 64 size the factor is
    // 0.64 on each axis.
    p.scale(size.width() / 100.0, size.height() / 100.0);
    // The badge: a palette disc with an ink ring and a soft shadow.
    const Swatch sw = SwatchNamed(QString::fromLatin1(kAnimals[number].badge));
    QPainterPath disc;
    disc.addEllipse(QPointF(50, 50), 46, 46);
    // The shadow goes down first so the disc covers all but its soft edge.
    SoftShadow(p, disc, 0, 2, 3, 70);
    QRadialGradient g(QPointF(38, 30), 70);
    g.setColorAt(0, sw.light);
    g.setColorAt(1, sw.base);
    p.setPen(QPen(colours::kInk, 3.5));
    p.setBrush(g);
    p.drawPath(disc);
    // Clipping keeps the face inside the badge. The ring is drawn again once clipping is off, so
    // it covers the face's cut edges.
    p.setClipPath(disc);
    if (number == 0) {
        p.save();
        // The mascot is shrunk to 0.84 and moved to fit within the badge.
        p.translate(8, 10);
        p.scale(0.84, 0.84);
        DrawOrbMascot(p);
        p.restore();
    } else {
        p.save();
        // Animals are moved down 4 units within the badge.
        p.translate(0, 4);
        DrawAnimal(p, kAnimals[number]);
        p.restore();
    }
    p.setClipping(false);
    p.setPen(QPen(colours::kInk, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    p.end();
    // The image is painted premultiplied and returned as plain ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quizorb::artgen
