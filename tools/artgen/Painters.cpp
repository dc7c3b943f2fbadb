/*
 * Turns one catalogue entry into stored pixels. The first part of its recipe picks the painter
 * family, and that painter draws at the requested scale. The result is then checked against the
 * catalogued size times scale before its pixel ratio and format are fixed. A family word outside
 * the listed ones writes a message into *error and yields a null image.
 */
#include "Painters.h"

#include "Buttons.h"

namespace quizorb::artgen {

QImage DrawPicture(const CatalogueEntry& entry, const Catalogue& catalogue, int scale, QString* error)
{
    const QStringList parts = entry.RecipeParts();
    const QString family = parts.value(0);
    QImage image;
    if (family == QLatin1String("mask")) {
        image = DrawMask(parts.value(1), QSize(entry.width, entry.height), scale);
    } else if (family == QLatin1String("button") || family == QLatin1String("key") ||
               family == QLatin1String("caption")) {
        image = DrawButton(entry, catalogue, scale, error);
    } else if (family == QLatin1String("mark") || family == QLatin1String("score") ||
               family == QLatin1String("bracket") || family == QLatin1String("pointer")) {
        image = DrawMarkPicture(entry, scale, error);
    } else if (family == QLatin1String("background") || family == QLatin1String("strip") ||
               family == QLatin1String("tile") || family == QLatin1String("felt")) {
        image = DrawBackground(entry, catalogue, scale, error);
    } else if (family == QLatin1String("preview")) {
        image = DrawPreview(entry, scale, error);
    } else if (family == QLatin1String("avatar")) {
        image = DrawAvatar(parts.value(1).toInt(), QSize(entry.width, entry.height), scale, error);
    } else if (family == QLatin1String("scene")) {
        image = DrawScene(parts.value(1).toInt(), QSize(entry.width, entry.height), scale, error);
    } else {
        *error = QStringLiteral("%1: unknown recipe '%2'").arg(entry.id).arg(entry.recipe);
        return {};
    }
    // A null image from a painter is passed on as it is, with no message added here.
    if (image.isNull()) return {};
    // An entry catalogued at 40 x 20 and drawn at scale 2 must come back as exactly 80 x 40
    // pixels; any other size is refused.
    if (image.size() != QSize(entry.width, entry.height) * scale) {
        *error = QStringLiteral("%1: drawn at the wrong size").arg(entry.id);
        return {};
    }
    // From here on the pixels are what gets stored.
    image.setDevicePixelRatio(1);
    // Every "PNG" picture carries alpha; bitmaps and "JPG" pictures are opaque.
    return image.convertToFormat(entry.kind == ArtKind::Png ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

}  // namespace quizorb::artgen
