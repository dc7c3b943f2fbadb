/*
 * Drawing helpers for generated artwork: palette swatches, font lookup, text turned into filled
 * paths, soft shadows, panels, stars, headings, badges and a set of vector icons. Font families
 * live in one function-local static that LoadFonts overwrites from font files and that BoldFont,
 * CondensedFont and PlainFont read, so LoadFonts should run before any text is drawn. Canvas
 * stores a scale as the image's device pixel ratio, and SoftShadow reads that ratio back from the
 * painter's device to build its blur layer at the same resolution. Heading, Badge and Panel
 * combine the lower-level pieces: path building, then SoftShadow, then the fills.
 */
#include "Style.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quizorb::artgen {

namespace {

// Family names used by the font makers. They start as plain names and are replaced by the names
// registered from the font files once LoadFonts succeeds for each file.
struct FontFamilies {
    QString bold = QStringLiteral("DejaVu Sans");
    QString condensed = QStringLiteral("DejaVu Sans Condensed");
    QString plain = QStringLiteral("DejaVu Sans");
};

FontFamilies& Families()
{
    // Built on first use and shared by every call, so the names LoadFonts writes here are the ones
    // later font requests see.
    static FontFamilies families;
    return families;
}

QFont MakeFont(const QString& family, double pixelSize, bool bold)
{
    QFont font(family);
    // Pixel sizes are whole numbers, so the size is rounded, and it is at least 1. For example,
    // 12.5 becomes 13 and 0.3 becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

Swatch SwatchNamed(const QString& name)
{
    struct Named {
        const char* name;
        QColor base;
    };
    static const Named table[] = {
        {"blue", QColor(0x3a, 0x86, 0xff)},   {"green", QColor(0x2e, 0xc2, 0x5f)},
        {"orange", QColor(0xff, 0x92, 0x1f)}, {"coral", QColor(0xff, 0x55, 0x5e)},
        {"purple", QColor(0x8d, 0x5c, 0xf6)}, {"yellow", QColor(0xff, 0xc8, 0x1e)},
        {"teal", QColor(0x14, 0xb8, 0xa6)},   {"pink", QColor(0xf5, 0x5d, 0xb0)},
        {"sky", QColor(0x5c, 0xc8, 0xff)},
    };
    // Names the table lacks, including the empty string, keep the first entry. The comparison is
    // case-sensitive.
    QColor base = table[0].base;
    for (const Named& n : table) {
        if (name == QLatin1String(n.name)) base = n.base;
    }
    // The light shade lies 45% of the way to white and the dark shade 35% of the way to ink.
    return {base, Mix(base, Qt::white, 0.45), Mix(base, colours::kInk, 0.35)};
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    // Linear blend per channel, rounded to the nearest integer. t = 0 gives a and t = 1 gives b.
    // With t = 0.5, channels 0 and 255 give 127.5, which rounds to 128.
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// Registers the three files in order and stops at the first one that fails. Files already
// registered keep their new family names. A null error pointer only suppresses the message.
bool LoadFonts(QString* error)
{
    struct File {
        const char* path;
        QString* family;
    };
    FontFamilies& f = Families();
    const File files[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &f.bold},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", &f.condensed},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &f.plain},
    };
    for (const File& file : files) {
        // A negative id means Qt could not load the file.
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file.path));
        if (id < 0) {
            if (error) *error = QStringLiteral("font file missing: %1").arg(QString::fromLatin1(file.path));
            return false;
        }
        const QStringList names = QFontDatabase::applicationFontFamilies(id);
        // The condensed face registers both "DejaVu Sans" and "DejaVu Sans
        // Condensed"; the most specific name selects it.
        QString best = names.value(0);
        for (const QString& n : names) {
            if (n.size() > best.size()) best = n;
        }
        // A file that reports no family leaves the default name in place.
        if (!best.isEmpty()) *file.family = best;
    }
    return true;
}

QFont BoldFont(double pixelSize)
{
    return MakeFont(Families().bold, pixelSize, true);
}

QFont CondensedFont(double pixelSize)
{
    return MakeFont(Families().condensed, pixelSize, true);
}

QFont PlainFont(double pixelSize)
{
    return MakeFont(Families().plain, pixelSize, false);
}

// Tries the bold face at full size first. If it is too wide, the condensed face is tried from
// pixelSize down to 6 in steps of 0.5. Because MakeFont rounds, 12.5 and 12.0 request 13 and 12
// pixels.
QFont FitFont(const QString& text, double pixelSize, double width)
{
    // The widest line counts.
    auto widest = [&text](const QFont& font) {
        double w = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            w = std::max(w, QFontMetricsF(font).horizontalAdvance(line));
        return w;
    };
    QFont font = BoldFont(pixelSize);
    if (widest(font) <= width) return font;
    // A pixelSize below 6 skips this loop, so the bold font is returned even when it overflows.
    for (double size = pixelSize; size >= 6; size -= 0.5) {
        font = CondensedFont(size);
        if (widest(font) <= width) return font;
    }
    // No size fitted, so this is the last condensed font tried (about 6 px), which may still be
    // wider than width.
    return font;
}

// Lays each line out separately so that every line can be aligned on its own, and builds the
// result as a path that can later be filled, stroked or used for shadows.
QPainterPath TextPath(const QRectF& box, const QString& text, const QFont& font, int flags)
{
    const QFontMetricsF fm(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double lineHeight = fm.height();
    const double total = lineHeight * static_cast<double>(lines.size());
    // The default centres the whole block of lines vertically. AlignTop or AlignBottom override
    // it, and when both are set the bottom wins because it is tested last.
    double top = box.top() + (box.height() - total) / 2;
    if (flags & Qt::AlignTop) top = box.top();
    if (flags & Qt::AlignBottom) top = box.bottom() - total;
    QPainterPath path;
    for (int i = 0; i < lines.size(); ++i) {
        const double w = fm.horizontalAdvance(lines[i]);
        double x = box.left() + (box.width() - w) / 2;
        if (flags & Qt::AlignLeft) x = box.left();
        // The same applies horizontally. Centre is the default, and AlignRight wins over
        // AlignLeft.
        if (flags & Qt::AlignRight) x = box.right() - w;
        // Centre on the cap height rather than the full line box, which
        // looks better balanced on buttons.
        const double baseline = top + i * lineHeight + (lineHeight + fm.capHeight()) / 2;
        path.addText(QPointF(x, baseline), font, lines[i]);
    }
    return path;
}

// Draws the outline first and the fill on top of it.
void OutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                  const QColor& outline, double outlineWidth, int flags)
{
    const QPainterPath path = TextPath(box, text, font, flags);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (outlineWidth > 0) {
        // The pen is centred on the path, so twice the width is needed. The inner half is covered
        // by the fill drawn next, leaving outlineWidth visible outside the letters.
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(outline);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QPainterPath RoundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A 100 x 50 design size at scale 2 gives a 200 x 100 image that painters still address as 100 x
// 50.
QImage Canvas(const QSize& size, int scale, QImage::Format format)
{
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

int CanvasScale(const QImage& image)
{
    // Rounded so that an image with a fractional ratio still yields a whole scale.
    return static_cast<int>(std::lround(image.devicePixelRatio()));
}

QRect DesignRect(const QImage& image)
{
    const int scale = CanvasScale(image);
    // Integer division, so odd image sizes lose their last image pixel row or column in design
    // pixels.
    return QRect(0, 0, image.width() / scale, image.height() / scale);
}

// Each pixel is read as a 32-bit QRgb, so the image must have a 32-bit format. A radius below 1
// leaves the image unchanged.
void BlurImage(QImage& image, int radius)
{
    if (radius < 1) return;
    const int w = image.width(), h = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // One scratch row or column, four ints per pixel, sized for the longer side so the same buffer
    // serves both directions.
    std::vector<int> line(static_cast<std::size_t>(std::max(w, h)) * 4);
    const int span = 2 * radius + 1;
    auto pass = [&](bool horizontal) {
        // A horizontal pass walks rows, and a vertical pass walks columns with the stride between
        // pixels.
        const int outer = horizontal ? h : w;
        const int n = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto at = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(bits + o * stride)[i]
                                  : reinterpret_cast<QRgb*>(bits + i * stride)[o];
            };
            // The line is copied out before any pixel is written back, so in-place writes never
            // feed into sums for later pixels.
            for (int i = 0; i < n; ++i) {
                const QRgb c = at(i);
                int* v = &line[static_cast<std::size_t>(i) * 4];
                v[0] = qAlpha(c);
                v[1] = qRed(c);
                v[2] = qGreen(c);
                v[3] = qBlue(c);
            }
            auto value = [&](int i, int c) {
                // Indexes are clamped to 0..n-1, which repeats the edge pixels beyond the ends.
                return line[static_cast<std::size_t>(std::clamp(i, 0, n - 1)) * 4 +
                            static_cast<std::size_t>(c)];
            };
            // A running sum over the window [i - radius, i + radius], the
            // edge pixels repeated beyond the ends.
            int sum[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                for (int c = 0; c < 4; ++c) sum[c] += value(k, c);
            }
            for (int i = 0; i < n; ++i) {
                // Integer division truncates. With premultiplied data each colour sum stays at
                // most the alpha sum, so the averaged colour never exceeds the averaged alpha.
                at(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                // Slides the window by one pixel: it adds the pixel entering on the right and
                // drops the one leaving on the left. For radius 1, span is 3, and moving from i =
                // 0 to 1 adds value(2) and drops value(-1), which is pixel 0.
                for (int c = 0; c < 4; ++c) sum[c] += value(i + radius + 1, c) - value(i - radius, c);
            }
        }
    };
    // Three horizontal-and-vertical pairs of box blurs. Repeated box blurs approach a Gaussian.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

void SoftShadow(QPainter& p, const QPainterPath& shape, double dx, double dy, int blur, int alpha)
{
    // The padding leaves room for the blur to spread. Three box passes reach up to about 3 × (blur
    // / 2) design pixels, so 3 × blur + 2 keeps the falloff inside the layer.
    const QRectF bounds =
        shape.boundingRect().adjusted(-3 * blur - 2, -3 * blur - 2, 3 * blur + 2, 3 * blur + 2);
    const QRect area = bounds.toAlignedRect();
    // The layer has the target's resolution, so a finer canvas gets a
    // shadow as fine as its shapes rather than an enlarged one.
    const int scale = static_cast<int>(std::lround(p.device()->devicePixelRatio()));
    QImage layer = Canvas(area.size(), scale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        // Shifts the shape from target coordinates into the layer, whose origin is the area's
        // top-left corner.
        lp.translate(-area.topLeft());
        QColor c = colours::kShadow;
        c.setAlpha(alpha);
        lp.fillPath(shape, c);
    }
    // The radius is converted to image pixels. With blur 6 and scale 2, the radius is 3 × 2 = 6.
    // With blur 1, blur / 2 is 0, which is raised to 1.
    BlurImage(layer, std::max(1, blur / 2) * scale);
    // The layer carries the same device pixel ratio, so it is placed in design pixels at the
    // area's position plus the offset.
    p.drawImage(QPointF(area.left() + dx, area.top() + dy), layer);
}

void Panel(QPainter& p, const QRectF& rect, double radius, const QColor& fill, double outline)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = RoundedRect(rect, radius);
    // The shadow goes in first so the panel body covers it, leaving only the 4-pixel downward
    // spill and the blurred edge visible.
    SoftShadow(p, shape, 0, 4, 6, 70);
    p.setPen(QPen(colours::kInk, outline));
    p.setBrush(fill);
    p.drawPath(shape);
    // A light inner rim gives the panel a soft, raised look.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.setBrush(Qt::NoBrush);
    // The inset clears the inner half of the ink pen plus a 2-pixel gap. The corner radius shrinks
    // by the same amount to stay concentric. For outline 3, the inset is 3.5 and the default
    // radius 14 becomes 10.5.
    const double in = outline / 2 + 2;
    p.drawPath(RoundedRect(rect.adjusted(in, in, -in, -in), std::max(1.0, radius - in)));
    p.restore();
}

QPainterPath StarPath(const QPointF& centre, double outer, double inner, double rotationDeg)
{
    QPainterPath path;
    // Ten vertices at 36° steps, alternating outer and inner radius. Qt's y axis points down, so
    // the default -90° places the first outer point straight above the centre.
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = qDegreesToRadians(rotationDeg + i * 36.0);
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void Heading(QPainter& p, const QRectF& box, const QString& text, double pixelSize, const QColor& fill,
             int flags)
{
    // Width is reserved for the ink outline. At pixelSize 40, the stroke is 8.8 wide, which adds
    // 4.4 on each side, and 12 of width is held back.
    const QFont font = FitFont(text, pixelSize, box.width() - pixelSize * 0.3);
    const QPainterPath path = TextPath(box, text, font, flags);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPathStroker stroker;
    stroker.setWidth(pixelSize * 0.22);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Uniting the stroke with the letters gives one solid ink silhouette, with no gaps inside
    // strokes or counters.
    const QPainterPath outline = stroker.createStroke(path).united(path);
    SoftShadow(p, outline, 0, pixelSize * 0.06, 4, 90);
    p.fillPath(outline, colours::kInk);
    // The letters: a two-tone fill, lighter at the top.
    QLinearGradient g(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    g.setColorAt(0, Mix(fill, Qt::white, 0.35));
    g.setColorAt(0.55, fill);
    g.setColorAt(1, Mix(fill, colours::kInk, 0.15));
    p.fillPath(path, g);
    p.restore();
}

// A small coloured badge with an icon, for panel headings.
void Badge(QPainter& p, const QPointF& centre, double r, const QString& colour, const QString& icon)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Swatch sw = SwatchNamed(colour);
    QPainterPath circle;
    circle.addEllipse(centre, r, r);
    SoftShadow(p, circle, 0, 3, 4, 80);
    p.setPen(QPen(colours::kInk, 3));
    // The gradient's centre sits up and to the left of the circle's centre, so the light shade
    // forms a highlight there. Its radius of 1.3r lets the base colour reach the far rim.
    QRadialGradient g(centre - QPointF(r * 0.3, r * 0.4), r * 1.3);
    g.setColorAt(0, sw.light);
    g.setColorAt(1, sw.base);
    p.setBrush(g);
    p.drawPath(circle);
    // The icon square is 1.24r wide. Its half-diagonal, 0.62r × √2 ≈ 0.88r, is less than r, so the
    // icon's corners stay inside the circle. An empty or unknown icon name draws nothing.
    DrawIcon(p, icon, QRectF(centre.x() - r * 0.62, centre.y() - r * 0.62, r * 1.24, r * 1.24));
    p.restore();
}

// A label in ink, bold.
void Label(QPainter& p, const QRectF& box, const QString& text, double size, int flags, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The full box width is available because there is no outline, and the text may switch to the
    // condensed face to fit.
    p.drawPath(TextPath(box, text, FitFont(text, size, box.width()), flags));
    p.restore();
}

namespace {

// A filled outline of a centre line drawn with a round pen of width `w`.
QPainterPath Stroke(const QPainterPath& centre, double w, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker s;
    s.setWidth(w);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    // The raw stroke outline can overlap itself at joins. Simplifying merges it into one region,
    // so it fills and unites cleanly with other shapes.
    return s.createStroke(centre).simplified();
}

// Icon shapes in a 100 x 100 design box.
QPainterPath IconShape(const QString& name)
{
    QPainterPath path;
    if (name == QLatin1String("back")) {
        QPainterPath c;
        c.moveTo(82, 50);
        c.lineTo(24, 50);
        c.moveTo(48, 24);
        c.lineTo(22, 50);
        c.lineTo(48, 76);
        // An arrow: the shaft and the two head strokes are one open centre line with round caps.
        return Stroke(c, 20);
    }
    if (name == QLatin1String("restart")) {
        QPainterPath c;
        c.arcMoveTo(QRectF(20, 20, 60, 60), 60);
        c.arcTo(QRectF(20, 20, 60, 60), 60, 270);
        // A 270° arc. Flat caps cut its ends square, and the triangle added below forms the
        // arrowhead.
        path = Stroke(c, 16, Qt::FlatCap);
        QPainterPath head;
        head.moveTo(80, 20);
        head.lineTo(92, 48);
        head.lineTo(58, 46);
        head.closeSubpath();
        return path.united(head);
    }
    if (name == QLatin1String("nosolution")) {
        QPainterPath ring;
        ring.addEllipse(QRectF(8, 8, 84, 84));
        QPainterPath hole;
        hole.addEllipse(QRectF(24, 24, 52, 52));
        // A ring 16 units thick, crossed by a diagonal bar.
        path = ring.subtracted(hole);
        QPainterPath bar;
        bar.moveTo(27, 27);
        bar.lineTo(73, 73);
        return path.united(Stroke(bar, 15, Qt::FlatCap));
    }
    if (name == QLatin1String("bulb")) {
        path.addEllipse(QRectF(18, 2, 64, 64));
        QPainterPath neck;
        neck.moveTo(32, 52);
        neck.lineTo(68, 52);
        neck.lineTo(64, 78);
        neck.lineTo(36, 78);
        neck.closeSubpath();
        path = path.united(neck);
        path.addRoundedRect(QRectF(35, 82, 30, 14), 6, 6);
        return path.simplified();
    }
    if (name == QLatin1String("plus")) {
        QPainterPath c;
        c.moveTo(50, 14);
        c.lineTo(50, 86);
        c.moveTo(14, 50);
        c.lineTo(86, 50);
        return Stroke(c, 24);
    }
    if (name == QLatin1String("play")) {
        QPainterPath c;
        c.moveTo(26, 12);
        c.lineTo(86, 50);
        c.lineTo(26, 88);
        c.closeSubpath();
        // The triangle plus its width-10 round-joined stroke extends the shape by 5 units with
        // rounded corners.
        return c.united(Stroke(c, 10));
    }
    if (name == QLatin1String("gear")) {
        for (int i = 0; i < 8; ++i) {
            QPainterPath tooth;
            tooth.addRoundedRect(QRectF(41, 2, 18, 26), 4, 4);
            QTransform t;
            t.translate(50, 50);
            // Translate, rotate, translate back turns each tooth about the icon centre (50, 50).
            // Eight steps of 45° cover the full circle.
            t.rotate(i * 45);
            t.translate(-50, -50);
            path = path.united(t.map(tooth));
        }
        QPainterPath body;
        body.addEllipse(QRectF(14, 14, 72, 72));
        path = path.united(body);
        QPainterPath hole;
        hole.addEllipse(QRectF(36, 36, 28, 28));
        return path.subtracted(hole);
    }
    if (name == QLatin1String("eye")) {
        QPainterPath c;
        c.moveTo(4, 50);
        c.quadTo(50, 0, 96, 50);
        c.quadTo(50, 100, 4, 50);
        c.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(QRectF(31, 31, 38, 38));
        QPainterPath pupil;
        pupil.addEllipse(QRectF(39, 39, 22, 22));
        // The almond shape has a hole cut out and a smaller pupil put back, leaving a gap ring
        // between the two.
        return c.subtracted(hole).united(pupil);
    }
    if (name == QLatin1String("flag")) {
        QPainterPath pole;
        pole.moveTo(20, 8);
        pole.lineTo(20, 94);
        path = Stroke(pole, 12);
        QPainterPath cloth;
        cloth.moveTo(24, 10);
        cloth.cubicTo(45, 0, 60, 22, 88, 12);
        cloth.lineTo(88, 56);
        cloth.cubicTo(60, 66, 45, 44, 24, 54);
        cloth.closeSubpath();
        return path.united(cloth);
    }
    if (name == QLatin1String("check")) {
        QPainterPath c;
        c.moveTo(14, 52);
        c.lineTo(40, 78);
        c.lineTo(88, 22);
        return Stroke(c, 22);
    }
    if (name == QLatin1String("column")) {
        // A pencil: the drill is written work.
        QPainterPath body;
        body.moveTo(18, 70);
        body.lineTo(70, 18);
        body.lineTo(86, 34);
        body.lineTo(34, 86);
        body.closeSubpath();
        QPainterPath tip;
        tip.moveTo(18, 70);
        tip.lineTo(34, 86);
        tip.lineTo(8, 94);
        tip.closeSubpath();
        return body.united(tip);
    }
    if (name == QLatin1String("brackets")) {
        QPainterPath c;
        c.moveTo(34, 8);
        c.quadTo(6, 50, 34, 92);
        c.moveTo(66, 8);
        c.quadTo(94, 50, 66, 92);
        return Stroke(c, 14);
    }
    if (name == QLatin1String("rocket")) {
        QPainterPath body;
        body.moveTo(50, 2);
        body.cubicTo(74, 20, 74, 52, 66, 74);
        body.lineTo(34, 74);
        body.cubicTo(26, 52, 26, 20, 50, 2);
        body.closeSubpath();
        QPainterPath fins;
        fins.moveTo(32, 48);
        fins.lineTo(14, 80);
        fins.lineTo(36, 72);
        fins.closeSubpath();
        fins.moveTo(68, 48);
        fins.lineTo(86, 80);
        fins.lineTo(64, 72);
        fins.closeSubpath();
        QPainterPath flame;
        flame.moveTo(38, 78);
        flame.quadTo(50, 104, 62, 78);
        flame.closeSubpath();
        QPainterPath window;
        window.addEllipse(QRectF(41, 26, 18, 18));
        // The window is cut out last so it goes through the body.
        return body.united(fins).united(flame).subtracted(window);
    }
    if (name == QLatin1String("equal")) {
        path.addRoundedRect(QRectF(10, 24, 80, 18), 8, 8);
        path.addRoundedRect(QRectF(10, 58, 80, 18), 8, 8);
        return path;
    }
    if (name == QLatin1String("cards")) {
        QPainterPath back;
        back.addRoundedRect(QRectF(12, 14, 46, 64), 8, 8);
        // The back card is turned -14° about (35, 46). The front card is turned 12° about (65,
        // 52), the same transform IconDetails uses to place the heart on it.
        QTransform t;
        t.translate(35, 46);
        t.rotate(-14);
        t.translate(-35, -46);
        QPainterPath front;
        front.addRoundedRect(QRectF(42, 20, 46, 64), 8, 8);
        QTransform u;
        u.translate(65, 52);
        u.rotate(12);
        u.translate(-65, -52);
        return t.map(back).united(u.map(front));
    }
    if (name == QLatin1String("globe")) {
        path.addEllipse(QRectF(6, 6, 88, 88));
        return path;
    }
    if (name == QLatin1String("heart")) {
        path.moveTo(50, 90);
        path.cubicTo(10, 60, 0, 36, 12, 20);
        path.cubicTo(24, 4, 44, 10, 50, 26);
        path.cubicTo(56, 10, 76, 4, 88, 20);
        path.cubicTo(100, 36, 90, 60, 50, 90);
        path.closeSubpath();
        return path;
    }
    // Outer points reach y = 54 − 48 = 6 at the top, and 54 + 48 × sin 54° ≈ 92.8 at the lower
    // tips. Centring at 54 balances the star in the box.
    if (name == QLatin1String("star")) return StarPath(QPointF(50, 54), 48, 22);
    // Any other name gives an empty path, which DrawIcon treats as no icon.
    return path;
}

// Extra ink lines drawn over some icons (globe meridians, card suits).
void IconDetails(QPainter& p, const QString& name, const QColor& ink, double lineWidth)
{
    // Drawn after DrawIcon has scaled the painter, so these coordinates are in the same 100-unit
    // box as IconShape. drawArc takes angles in sixteenths of a degree, hence the × 16.
    if (name == QLatin1String("globe")) {
        p.setPen(QPen(ink, lineWidth, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(30, 6, 40, 88));
        p.drawLine(QPointF(50, 6), QPointF(50, 94));
        p.drawLine(QPointF(8, 50), QPointF(92, 50));
        p.drawArc(QRectF(14, 14, 72, 30), 200 * 16, 140 * 16);
        p.drawArc(QRectF(14, 56, 72, 30), 20 * 16, 140 * 16);
    } else if (name == QLatin1String("cards")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x55, 0x5e));
        QTransform u;
        u.translate(65, 52);
        u.rotate(12);
        u.translate(-65, -52);
        QPainterPath heart = IconShape(QStringLiteral("heart"));
        QTransform h;
        // The heart is scaled to 0.3 and moved to start at (50, 38). The 100-unit heart then spans
        // roughly x 50–80 and y 39–65, which lies on the front card before u turns it with that
        // card.
        h.translate(50, 38);
        h.scale(0.3, 0.3);
        p.drawPath(u.map(h.map(heart)));
    } else if (name == QLatin1String("bulb")) {
        p.setPen(QPen(ink, lineWidth * 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(38, 88), QPointF(62, 88));
        // The same value as the yellow swatch's base, drawn as a short highlight arc inside the
        // bulb.
        p.setPen(QPen(QColor(0xff, 0xc8, 0x1e), lineWidth * 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(30, 14, 40, 40), 100 * 16, 70 * 16);
    } else if (name == QLatin1String("column")) {
        p.setPen(QPen(ink, lineWidth * 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(60, 28), QPointF(76, 44));
    }
}

}  // namespace

void DrawIcon(QPainter& p, const QString& name, const QRectF& box, const QColor& fill, const QColor& ink)
{
    const QPainterPath shape = IconShape(name);
    // Unknown or empty names draw nothing and leave the painter untouched.
    if (shape.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(box.width(), box.height());
    p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    // The 100-unit design box is mapped onto the largest square centred in box.
    p.scale(side / 100.0, side / 100.0);
    // The outline shows outside the shape only (the fill is drawn again over
    // its inner half): about a tenth of the icon, between 1.8 and 3.5 px.
    const double outlinePx = std::clamp(side / 10.0, 1.8, 3.5);
    // Pen widths scale with the painter, so the pixel width is converted back into design units
    // and doubled for the half that the second fill hides. With side 40, outlinePx is 4 clamped to
    // 3.5, which gives 17.5 units, a 7-pixel pen with 3.5 pixels showing.
    const double line = 2 * outlinePx * 100.0 / side;
    p.setPen(QPen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
    // The brush still holds fill, so this pass repaints the shape over the inner half of the
    // outline.
    p.setPen(Qt::NoPen);
    p.drawPath(shape);
    IconDetails(p, name, ink, line * 0.45);
    p.restore();
}

}  // namespace quizorb::artgen
