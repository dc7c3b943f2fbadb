/*
 * Renders catalogue artwork for buttons, keypad keys and caption buttons, along with the
 * two-colour masks and dark sockets that go with them. DrawButton reads an entry's recipe parts
 * and uses MaskOf to find the mask entry it names. It takes the outline shape from that mask's
 * recipe and hands a Look, a Swatch and a Content to PaintFace. PaintFace builds the body with
 * ButtonShape and draws a GlyphShape path, fitted text or an icon with a label. DrawMask and
 * DrawSocket use the same ButtonShape, so a button, its mask and its socket share one silhouette
 * as long as the button's size matches its mask.
 */
#include "Buttons.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <iterator>

#include "Style.h"

namespace quizorb::artgen {

namespace {

// The three states a face can be drawn in; Normal is also the fallback for any unrecognised state
// name.
enum class Look { Normal, Pressed, Hover };

// Any name other than "pressed" or "hover", including an empty or missing recipe part, gives
// Normal.
Look ParseLook(const QString& name)
{
    if (name == QLatin1String("pressed")) return Look::Pressed;
    if (name == QLatin1String("hover")) return Look::Hover;
    return Look::Normal;
}

// The keypad glyphs that are drawn as shapes rather than letters.
QPainterPath GlyphShape(const QString& glyph, const QRectF& box)
{
    QPainterPath centre;
    // Every coordinate is a fraction of the shorter side s, measured from the box centre, so a
    // glyph stays square inside a non-square box; e.g. a 40x20 box gives s = 20, and at(0, 0.42)
    // is (20, 18.4).
    const double s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    auto at = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
    // Branches that only build centre fall through to the shared round-capped stroke at the end
    // with this width; branches that build filled shapes return early.
    double pen = s * 0.2;
    if (glyph == QLatin1String("up") || glyph == QLatin1String("down") || glyph == QLatin1String("left") ||
        glyph == QLatin1String("right")) {
        // The arrow is built pointing up (negative y is up on screen) and then rotated into place.
        centre.moveTo(at(0, 0.42));
        centre.lineTo(at(0, -0.36));
        centre.moveTo(at(-0.34, -0.04));
        centre.lineTo(at(0, -0.4));
        centre.lineTo(at(0.34, -0.04));
        // Translating to the centre, rotating and translating back turns the arrow about the box
        // centre rather than the image origin.
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(glyph == QLatin1String("down")    ? 180
                 : glyph == QLatin1String("left")  ? -90
                 : glyph == QLatin1String("right") ? 90
                                                   : 0);
        t.translate(-c.x(), -c.y());
        centre = t.map(centre);
    } else if (glyph == QLatin1String("backspace")) {
        // The backspace key is a pentagon tag, widened by a round-joined stroke to round its
        // corners, with a cross cut out of it as a hole.
        QPainterPath body;
        body.moveTo(at(-0.62, 0));
        body.lineTo(at(-0.28, -0.36));
        body.lineTo(at(0.62, -0.36));
        body.lineTo(at(0.62, 0.36));
        body.lineTo(at(-0.28, 0.36));
        body.closeSubpath();
        QPainterPathStroker round;
        round.setWidth(s * 0.12);
        round.setJoinStyle(Qt::RoundJoin);
        body = body.united(round.createStroke(body));
        QPainterPath cross;
        cross.moveTo(at(-0.06, -0.17));
        cross.lineTo(at(0.34, 0.17));
        cross.moveTo(at(0.34, -0.17));
        cross.lineTo(at(-0.06, 0.17));
        QPainterPathStroker x;
        x.setWidth(s * 0.11);
        x.setCapStyle(Qt::RoundCap);
        return body.subtracted(x.createStroke(cross));
    } else if (glyph == QLatin1String("point")) {
        QPainterPath dot;
        // The dot sits slightly below the middle, with radius 0.22 s.
        dot.addEllipse(c + QPointF(0, s * 0.12), s * 0.22, s * 0.22);
        // A language that writes a decimal comma gets a comma: the dot with
        // a tail.
        if (QCoreApplication::translate("Art", ".", "the decimal mark of the keypad's point key") ==
            QLatin1String(",")) {
            // The tail curves down and to the left from the lower right of the dot; it is added
            // only when the translated decimal mark is a comma.
            QPainterPath tail;
            tail.moveTo(c + QPointF(s * 0.16, s * 0.18));
            tail.quadTo(c + QPointF(s * 0.16, s * 0.52), c + QPointF(-s * 0.14, s * 0.64));
            QPainterPathStroker stroker;
            stroker.setWidth(s * 0.16);
            stroker.setCapStyle(Qt::RoundCap);
            dot = dot.united(stroker.createStroke(tail));
        }
        return dot;
    } else if (glyph == QLatin1String("minimise")) {
        centre.moveTo(at(-0.3, 0.28));
        centre.lineTo(at(0.3, 0.28));
        pen = s * 0.2;
    } else if (glyph == QLatin1String("maximise")) {
        QPainterPath back;
        // There are two overlapping rounded windows, one towards the upper right and a front one
        // towards the lower left.
        back.addRoundedRect(QRectF(at(-0.16, -0.38), at(0.4, 0.14)), s * 0.07, s * 0.07);
        QPainterPath front;
        front.addRoundedRect(QRectF(at(-0.4, -0.16), at(0.16, 0.38)), s * 0.07, s * 0.07);
        QPainterPathStroker st;
        st.setWidth(s * 0.12);
        st.setJoinStyle(Qt::RoundJoin);
        const QPainterPath frontFill = front.united(st.createStroke(front));
        // The back window is only a ring, minus the filled front window, so the front one appears
        // to lie on top.
        const QPainterPath backRing = st.createStroke(back).subtracted(frontFill);
        // The front window is a hollow frame with a thick title bar.
        QPainterPath inner;
        // The hole starts lower than the front window's top edge, so the top band of the frame
        // stays thicker than its sides.
        inner.addRect(QRectF(at(-0.32, -0.02), at(0.08, 0.3)));
        return backRing.united(frontFill.subtracted(inner));
    } else if (glyph == QLatin1String("speaker") || glyph == QLatin1String("speaker-off")) {
        // A loudspeaker: box and cone, with sound waves or, off, a cross.
        QPainterPath body;
        body.moveTo(at(-0.5, -0.15));
        body.lineTo(at(-0.3, -0.15));
        body.lineTo(at(-0.04, -0.4));
        body.lineTo(at(-0.04, 0.4));
        body.lineTo(at(-0.3, 0.15));
        body.lineTo(at(-0.5, 0.15));
        body.closeSubpath();
        QPainterPathStroker round;
        round.setWidth(s * 0.1);
        round.setJoinStyle(Qt::RoundJoin);
        body = body.united(round.createStroke(body));
        QPainterPath marks;
        if (glyph == QLatin1String("speaker")) {
            // The two wave arcs are centred on the cone's front edge, with radii 0.2 s and 0.4 s,
            // and sweep from 45 to -45 degrees on the right side; arcMoveTo starts each arc as its
            // own subpath, so the arcs are not joined.
            for (const double radius : {0.2, 0.4}) {
                const QRectF arc(at(-0.04 - radius, -radius), at(-0.04 + radius, radius));
                marks.arcMoveTo(arc, 45);
                marks.arcTo(arc, 45, -90);
            }
        } else {
            marks.moveTo(at(0.12, -0.18));
            marks.lineTo(at(0.48, 0.18));
            marks.moveTo(at(0.48, -0.18));
            marks.lineTo(at(0.12, 0.18));
        }
        QPainterPathStroker lines;
        lines.setWidth(s * 0.13);
        lines.setCapStyle(Qt::RoundCap);
        // simplified() merges the overlapping body and stroke pieces into one outline.
        return body.united(lines.createStroke(marks)).simplified();
    } else if (glyph == QLatin1String("close")) {
        centre.moveTo(at(-0.27, -0.27));
        centre.lineTo(at(0.27, 0.27));
        centre.moveTo(at(0.27, -0.27));
        centre.lineTo(at(-0.27, 0.27));
        pen = s * 0.2;
    }
    // Names with no shape here, such as digits and "clear", return an empty path; PaintFace takes
    // that as the cue to draw text instead.
    if (centre.isEmpty()) return {};
    QPainterPathStroker st;
    st.setWidth(pen);
    st.setCapStyle(Qt::RoundCap);
    st.setJoinStyle(Qt::RoundJoin);
    return st.createStroke(centre).simplified();
}

// PaintFace checks glyph first; icon and text are used only when glyph is empty.
struct Content {
    QString icon;   // an icon name of DrawIcon (buttons)
    QString glyph;  // a keypad or caption glyph
    QString text;   // letters
};

// The face of a button: body with its 3-D lip, gloss, hover glow or
// pressed shading, then icon and letters.
void PaintFace(QPainter& p, const QSizeF& size, const QString& shape, const Swatch& sw, Look look,
               const Content& content, double outline)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The body is inset by the outline width, so the ink that fills the canvas beforehand shows
    // around it as the outline.
    const QPainterPath body = ButtonShape(shape, size, outline);
    const QRectF r = body.boundingRect();
    // The lip is 10% of the body height, clamped to 2–4 px (a 30 px body gets 3); pressed faces
    // have no lip but shift their content down by 6% of the height, clamped to 1–2 px (1.8 for
    // 30).
    const double lip = look == Look::Pressed ? 0 : std::clamp(r.height() * 0.1, 2.0, 4.0);
    const double shift = look == Look::Pressed ? std::clamp(r.height() * 0.06, 1.0, 2.0) : 0;

    QColor base = sw.base, light = sw.light, dark = sw.dark;
    if (look == Look::Hover) {
        base = Mix(sw.base, Qt::white, 0.2);
        light = Mix(sw.light, Qt::white, 0.35);
    } else if (look == Look::Pressed) {
        base = Mix(sw.base, colours::kInk, 0.18);
        light = Mix(sw.base, Qt::white, 0.1);
    }

    // The lip: the lower edge of the body in the dark shade.
    p.fillPath(body, dark);
    p.save();
    p.setClipPath(body);
    // The top face is the body raised by the lip height and clipped to the body, so a strip of the
    // dark fill stays visible along the bottom.
    const QPainterPath top = ButtonShape(shape, size, outline).translated(0, -lip);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, light);
    g.setColorAt(0.5, base);
    g.setColorAt(1, Mix(base, dark, 0.3));
    // With no lip (pressed), the gradient covers the whole body.
    p.fillPath(lip > 0 ? top : body, g);

    if (look == Look::Pressed) {
        // Inner shadow along the top edge: the button sits lower.
        QPainterPathStroker st;
        // The stroke is centred on the body outline, but the clip keeps only its inner half; the
        // gradient fades out over the top 35%, so only the upper edge looks shadowed.
        st.setWidth(std::max(3.0, r.height() * 0.18));
        QLinearGradient s(0, r.top(), 0, r.top() + r.height() * 0.35);
        s.setColorAt(0, QColor(0, 0, 30, 110));
        s.setColorAt(1, QColor(0, 0, 30, 0));
        p.fillPath(st.createStroke(body), s);
    } else {
        // Gloss on the upper half.
        const QRectF gloss(r.left() + r.width() * 0.08, r.top() + r.height() * 0.07, r.width() * 0.84,
                           r.height() * 0.38);
        QLinearGradient gg(0, gloss.top(), 0, gloss.bottom());
        gg.setColorAt(0, QColor(255, 255, 255, look == Look::Hover ? 150 : 115));
        gg.setColorAt(1, QColor(255, 255, 255, 0));
        // A radius of half the gloss height gives a pill-shaped highlight.
        p.fillPath(RoundedRect(gloss, gloss.height() / 2), gg);
    }
    // This removes the clip before the hover ring, which follows its own inset path.
    p.restore();

    if (look == Look::Hover) {
        // A bright glow ring inside the outline.
        p.setPen(QPen(QColor(0xff, 0xf3, 0x8a), std::clamp(r.height() * 0.09, 1.6, 3.0)));
        p.setBrush(Qt::NoBrush);
        // The ring follows a shape 1.2 px further inside than the body, so it sits just within the
        // ink outline.
        p.drawPath(ButtonShape(shape, size, outline + 1.2));
    }

    // Content area: above the lip, moved down when pressed.
    // The content keeps its size in every look; pressed, it only moves down.
    const double lipNormal = std::clamp(r.height() * 0.1, 2.0, 4.0);
    // Content is inset by 18% of the height on each side and kept clear of the normal lip height;
    // lipNormal is used rather than lip so that the pressed look, which has no lip, does not
    // enlarge its content.
    QRectF area = r.adjusted(r.height() * 0.18, 0, -r.height() * 0.18, -lipNormal);
    area.translate(0, shift);
    // Bodies taller than 40 px count as menu buttons, with fixed 20 px text and a 2.6 outline;
    // otherwise a 30 px body gets 16.8 px text.
    const bool menu = r.height() > 40;
    const double textSize = menu ? 20 : std::clamp(r.height() * 0.56, 11.0, 18.0);
    const double textOutline = menu ? 2.6 : (area.height() > 22 ? 2.0 : 1.6);

    if (!content.glyph.isEmpty()) {
        // The glyph box trims 12% off the top and bottom of the content area.
        const QRectF box = area.adjusted(0, area.height() * 0.12, 0, -area.height() * 0.12);
        QPainterPath glyph = GlyphShape(content.glyph, box);
        if (glyph.isEmpty()) {
            // Digits and words.
            const QString text = content.glyph == QLatin1String("clear")
                                     ? QCoreApplication::translate("Art", "Clear")
                                     : content.glyph;
            // A single character takes 78% of the area height and longer text 50%, with the area
            // width passed to FitFont as the limit.
            const double px = text.size() == 1 ? area.height() * 0.78 : area.height() * 0.5;
            const QFont font = FitFont(text, px, area.width());
            OutlinedText(p, area, text, font, Qt::white, colours::kInk, textOutline);
        } else {
            QPainterPathStroker st;
            // The stroke is centred on the glyph edge, so a width of twice textOutline leaves a
            // textOutline-wide ink border outside the white glyph drawn next.
            st.setWidth(textOutline * 2);
            st.setJoinStyle(Qt::RoundJoin);
            p.fillPath(st.createStroke(glyph).united(glyph), colours::kInk);
            p.fillPath(glyph, Qt::white);
        }
        return;
    }

    if (menu) {
        // Menu buttons: the icon on a round white badge at the left, the
        // name in the condensed face, the same size on every menu button
        // unless a name is too long for it.
        const QRectF inner = r.adjusted(6, 0, -6, -lipNormal).translated(0, shift);
        const double iconSize = inner.height() * 0.84;
        const QRectF iconBox(inner.left(), inner.center().y() - iconSize / 2, iconSize, iconSize);
        p.setPen(QPen(colours::kInk, 2.5));
        p.setBrush(Qt::white);
        p.drawEllipse(iconBox);
        DrawIcon(p, content.icon,
                 iconBox.adjusted(iconSize * 0.2, iconSize * 0.2, -iconSize * 0.2, -iconSize * 0.2), sw.base,
                 colours::kInk);
        const QRectF textBox(iconBox.right() + 6, inner.top(), inner.right() - iconBox.right() - 6,
                             inner.height());
        QFont font = CondensedFont(20);
        // The size steps down 0.5 px at a time while the name is too wide; it stops at 12 px and
        // keeps that size even if the name still overflows.
        for (double px = 20;
             px >= 12 && QFontMetricsF(font).horizontalAdvance(content.text) > textBox.width(); px -= 0.5)
            font = CondensedFont(px);
        OutlinedText(p, textBox, content.text, font, Qt::white, colours::kInk, textOutline);
        return;
    }

    // Small buttons: icon and word centred together; a long word drops the
    // icon rather than shrinking to an unreadable size.
    const double iconSize = r.height() * 0.6;
    const double gap = 5;
    bool withIcon = !content.icon.isEmpty();
    QFont font = FitFont(content.text, textSize, area.width() - (withIcon ? iconSize + gap : 0));
    // The icon is dropped only when fitting text beside it pushes the font below min(textSize,
    // 14.5) and the text alone would actually be larger; e.g. with textSize 16.8 the threshold is
    // 14.5.
    if (withIcon && font.pixelSize() < std::min(textSize, 14.5)) {
        const QFont bare = FitFont(content.text, textSize, area.width());
        if (bare.pixelSize() > font.pixelSize()) {
            font = bare;
            withIcon = false;
        }
    }
    const double iconSpace = withIcon ? iconSize + gap : 0;
    const double textWidth = QFontMetricsF(font).horizontalAdvance(content.text);
    // The icon, gap and text are centred together as one group across the area.
    const double left = area.left() + (area.width() - iconSpace - textWidth) / 2;
    if (withIcon) {
        DrawIcon(p, content.icon, QRectF(left, area.center().y() - iconSize / 2, iconSize, iconSize),
                 Qt::white, colours::kInk);
    }
    const QRectF textBox(left + iconSpace, area.top(), textWidth + 2, area.height());
    OutlinedText(p, textBox, content.text, font, Qt::white, colours::kInk, textOutline);
}

}  // namespace

// Each shape shrinks evenly by inset on every side, and rounded corners lose the same amount of
// radius (never below 2), so inset outlines stay concentric; e.g. a 100x30 pill with inset 2
// becomes a 95x25 rect at (2.5, 2.5) with radius 12.5.
QPainterPath ButtonShape(const QString& shape, const QSizeF& size, double inset)
{
    QPainterPath path;
    const double w = size.width(), h = size.height();
    if (shape == QLatin1String("circle")) {
        // A circle uses the shorter side, 1.5 px inside it, less the inset.
        const double radius = std::min(w, h) / 2 - 1.5 - inset;
        path.addEllipse(QPointF(w / 2, h / 2), radius, radius);
    } else if (shape == QLatin1String("round")) {
        const QRectF r(0.5 + inset, 0.5 + inset, w - 1 - 2 * inset, h - 1 - 2 * inset);
        path.addRoundedRect(r, std::max(2.0, 18 - inset), std::max(2.0, 18 - inset));
    } else if (shape == QLatin1String("caption")) {
        // Captions leave one extra pixel free at the bottom (h - 3 rather than h - 2).
        const QRectF r(1 + inset, 1 + inset, w - 2 - 2 * inset, h - 3 - 2 * inset);
        path.addRoundedRect(r, std::max(2.0, 8 - inset), std::max(2.0, 8 - inset));
    } else {  // pill
        const QRectF r(0.5 + inset, 0.5 + inset, w - 1 - 2 * inset, h - 1 - 2 * inset);
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    return path;
}

// The mask is black wherever the antialiased shape covers at least half a pixel (coverage 128 or
// more) and white elsewhere, so it has no intermediate greys.
QImage DrawMask(const QString& shape, const QSize& size, int scale)
{
    QImage coverage = Canvas(size, scale, QImage::Format_Grayscale8);
    coverage.fill(0);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(ButtonShape(shape, size), Qt::white);
    }
    QImage mask = Canvas(size, scale, QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* in = coverage.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) out[x] = in[x] >= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return mask;
}

// The recipe kind decides which part holds the mask's catalogue id: part 4 for buttons and keys,
// part 3 for captions; other kinds, an id not found, or an entry whose recipe does not start with
// "mask:" all give nullptr.
const CatalogueEntry* MaskOf(const CatalogueEntry& entry, const Catalogue& catalogue)
{
    const QStringList parts = entry.RecipeParts();
    int index = -1;
    if (parts.value(0) == QLatin1String("button")) index = 4;
    if (parts.value(0) == QLatin1String("key")) index = 4;
    if (parts.value(0) == QLatin1String("caption")) index = 3;
    if (index < 0) return nullptr;
    const CatalogueEntry* mask = catalogue.Find(parts.value(index).toInt());
    if (!mask || !mask->recipe.startsWith(QLatin1String("mask:"))) return nullptr;
    return mask;
}

// Every label the catalogue's buttons carry, marked for translation (the
// catalogue itself is not a source lupdate reads); a button with a label not
// listed here is refused.
constexpr const char* kButtonLabels[] = {
    QT_TRANSLATE_NOOP("Art", "24 Points"),    QT_TRANSLATE_NOOP("Art", "Add"),
    QT_TRANSLATE_NOOP("Art", "Again"),        QT_TRANSLATE_NOOP("Art", "Back"),
    QT_TRANSLATE_NOOP("Art", "Column Drill"), QT_TRANSLATE_NOOP("Art", "Elimination"),
    QT_TRANSLATE_NOOP("Art", "Expressions"),  QT_TRANSLATE_NOOP("Art", "Finish"),
    QT_TRANSLATE_NOOP("Art", "Hint"),         QT_TRANSLATE_NOOP("Art", "No Solution"),
    QT_TRANSLATE_NOOP("Art", "Restart"),      QT_TRANSLATE_NOOP("Art", "SUBMIT"),
    QT_TRANSLATE_NOOP("Art", "Settings"),     QT_TRANSLATE_NOOP("Art", "Show Answer"),
    QT_TRANSLATE_NOOP("Art", "Start"),        QT_TRANSLATE_NOOP("Art", "Times Mission"),
    QT_TRANSLATE_NOOP("Art", "Web Page"),
};

// The comparison is an exact, case-sensitive match against the untranslated source strings.
bool IsButtonLabel(const QString& label)
{
    return std::any_of(std::begin(kButtonLabels), std::end(kButtonLabels),
                       [&](const char* known) { return label == QLatin1String(known); });
}

// On failure, this writes a message through error, which must then be non-null, and returns a null
// image.
QImage DrawButton(const CatalogueEntry& entry, const Catalogue& catalogue, int scale, QString* error)
{
    const QStringList parts = entry.RecipeParts();
    const CatalogueEntry* mask = MaskOf(entry, catalogue);
    if (!mask) {
        *error = QStringLiteral("%1: recipe names no mask").arg(entry.id);
        return {};
    }
    if (mask->width != entry.width || mask->height != entry.height) {
        *error = QStringLiteral("%1: size differs from its mask %2").arg(entry.id).arg(mask->id);
        return {};
    }
    // The shape comes from the mask's recipe, not the button's own, so a button always matches its
    // mask's silhouette.
    const QString shape = mask->RecipeParts().value(1);
    const QString kind = parts.value(0);
    const Look look = ParseLook(parts.value(1));
    Content content;
    Swatch sw;
    if (kind == QLatin1String("button")) {
        sw = SwatchNamed(parts.value(2));
        content.icon = parts.value(3);
        // The label is every part from 5 onward, rejoined with colons, so a label containing a
        // colon survives the split; an empty label is accepted and leaves the button with no text.
        const QString label = parts.mid(5).join(QLatin1Char(':'));
        if (!label.isEmpty() && !IsButtonLabel(label)) {
            *error = QStringLiteral("%1: the label \"%2\" is not among the button labels in Buttons.cpp")
                         .arg(entry.id)
                         .arg(label);
            return {};
        }
        // Translation uses the English label as its key, which works only because the label has
        // been checked against kButtonLabels.
        content.text = QCoreApplication::translate("Art", label.toUtf8().constData());
    } else if (kind == QLatin1String("key")) {
        sw = SwatchNamed(parts.value(2));
        content.glyph = parts.value(3);
    } else {
        // For captions, part 2 is the glyph, and the close glyph gets the coral swatch while all
        // others get blue.
        content.glyph = parts.value(2);
        sw = SwatchNamed(content.glyph == QLatin1String("close") ? QStringLiteral("coral")
                                                                 : QStringLiteral("blue"));
    }

    const QSize size(entry.width, entry.height);
    QImage image = Canvas(size, scale, QImage::Format_RGB32);
    // Every pixel starts as ink: whichever pixels the mask keeps, the edge
    // of the silhouette is the ink outline.
    image.fill(colours::kInk);
    QPainter p(&image);
    // The outline width follows the entry height: 3 from 50 px up, 2.4 from 30 px, and 2 below
    // that.
    const double outline = entry.height >= 50 ? 3.0 : (entry.height >= 30 ? 2.4 : 2.0);
    PaintFace(p, size, shape, sw, look, content, outline);
    return image;
}

// A socket is the mask's shape, filled with ink, placed at topLeft and cast with a soft shadow;
// the 4.5 px pen spreads it 2.25 px beyond the shape so the button's edge sits inside it.
void DrawSocket(QPainter& p, const QPointF& topLeft, const CatalogueEntry& mask)
{
    const QString shape = mask.RecipeParts().value(1);
    const QPainterPath path = ButtonShape(shape, QSizeF(mask.width, mask.height)).translated(topLeft);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    SoftShadow(p, path, 0, 3, 5, 110);
    p.setPen(QPen(colours::kInk, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colours::kInk);
    p.drawPath(path);
    p.restore();
}

}  // namespace quizorb::artgen
