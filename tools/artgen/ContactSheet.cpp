/*
 * Renders every catalogue picture from the art library onto three PNG contact sheets for checking
 * by eye. WriteContactSheets reads the catalogue and opens the library. It loads each entry
 * through the program's own loaders and sorts it by the recipe's first field into small, large or
 * scene items. Buttons, keys and captions are grouped so that all looks of one button share an
 * item. The library stays open while pictures and masks load and is closed before Compose lays out
 * each item list and the sheets are saved.
 */
#include "ContactSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMap>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "Catalogue.h"
#include "Painters.h"
#include "Style.h"
#include "assets/Art.h"

namespace quizorb::artgen {

namespace {

struct Tile {
    QImage image;
    QString label;
};

struct Item {
    QString title;
    std::vector<Tile> tiles;
};

// Sheet background. ThroughMask also fills pixels outside the mask with it, so a cut-out button
// blends into the sheet.
const QColor kSheet(0xee, 0xf2, 0xf8);

// Loads a picture through the program's own loader, as the program sees it.
QImage Load(const CatalogueEntry& entry)
{
    // A kind not handled here yields a null image, which WriteContactSheets reports as missing
    // from the library.
    switch (entry.kind) {
        case ArtKind::Bitmap:
            return LoadArtBitmap(entry.id).toImage();
        case ArtKind::Png:
            return LoadArtPng(entry.id);
        case ArtKind::Jpg:
            return LoadArtJpg(entry.id);
    }
    return {};
}

// A transparent picture on a checkerboard, so its alpha shows.
QImage OnChecker(const QImage& picture)
{
    QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    // 8-pixel squares alternate by ((x + y) / 8) % 2: the square at (0,0) is light and the one at
    // (8,0) is dark. Squares on the right and bottom edges are clipped by the image bounds.
    for (int y = 0; y < out.height(); y += 8) {
        for (int x = 0; x < out.width(); x += 8) {
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(0xd8, 0xdc, 0xe4) : QColor(0xf8, 0xf9, 0xfb));
        }
    }
    DrawArtPng(p, out.rect(), picture);
    return out;
}

// A button picture seen through its mask, as the skinned button shows it.
QImage ThroughMask(const QImage& picture, const QImage& mask)
{
    QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(kSheet);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // A pixel is inside when its mask colour is anything but pure white (alpha is masked
            // off). A null mask shows the whole picture. Where the mask is smaller than the
            // picture, valid() fails and the sheet colour stays.
            const bool inside =
                mask.isNull() || (mask.valid(x, y) && (mask.pixel(x, y) & 0xffffff) != 0xffffff);
            if (inside) out.setPixel(x, y, picture.pixel(x, y));
        }
    }
    return out;
}

// A background with its buttons (normal look, through their masks) where
// the screen puts them, and for the menu its first preview.
QImage Mockup(const QImage& background, const QString& screen, const Catalogue& catalogue)
{
    // Converted to RGB32 so that setPixel below writes opaque colours into a format the painter
    // can also draw on.
    QImage out = background.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    if (screen == QLatin1String("menu"))
        p.drawImage(QPoint(229, 187), LoadArtBitmap(1082).toImage(), QRect(0, 0, 719, 475));
    for (const PlacedButton& b : ScreenButtons(screen)) {
        const CatalogueEntry* entry = catalogue.Find(b.id);
        // Buttons that ScreenButtons places but the catalogue lacks are left out of the mockup.
        if (!entry) continue;
        const QStringList parts = entry->RecipeParts();
        const QImage picture = LoadArtBitmap(b.id).toImage();
        // The mask id is the fifth recipe field, e.g. 1061 in
        // "button:normal:coral:back:1061:Back".
        const QImage mask = LoadArtBitmap(parts.value(4).toInt()).toImage();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // out.valid keeps a button placed near the edge from writing outside the
                // background.
                if ((mask.pixel(x, y) & 0xffffff) != 0xffffff && out.valid(b.x + x, b.y + y))
                    out.setPixel(b.x + x, b.y + y, picture.pixel(x, y));
            }
        }
    }
    return out;
}

QImage Scaled(const QImage& image, double scale)
{
    // No resampling at full size. Otherwise sizes are truncated: 1024×768 at 1/3 gives 341×256.
    if (scale == 1.0) return image;
    return image.scaled(QSize(int(image.width() * scale), int(image.height() * scale)), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// Lays the items out left to right in rows and draws the sheet.
QImage Compose(const QString& heading, const std::vector<Item>& items, int width)
{
    // Two passes. The first flows items left to right into rows and records their positions. The
    // second allocates the sheet at the measured height and draws.
    const QFont titleFont = BoldFont(13);
    const QFont labelFont = PlainFont(12);
    const int margin = 16, gap = 18, tileGap = 8, titleH = 20, labelH = 18;
    struct Placed {
        const Item* item;
        int x, y;
    };
    std::vector<Placed> placed;
    // The first row starts 50 px below the margin, leaving room for the 36-px heading drawn at the
    // margin.
    int x = margin, y = margin + 50, rowH = 0;
    for (const Item& item : items) {
        int w = 0, h = 0;
        for (const Tile& t : item.tiles) {
            // Tiles sit side by side, with tileGap only between them: three 100-px tiles give 100
            // + 108 + 108 = 316.
            w += t.image.width() + (w ? tileGap : 0);
            h = std::max(h, t.image.height());
        }
        w = std::max(w, static_cast<int>(QFontMetricsF(titleFont).horizontalAdvance(item.title) + 4));
        h += titleH + labelH;
        // An item that would overrun the right margin wraps to a new row, unless it is already
        // first in its row. An item wider than the sheet is then placed anyway and sticks out,
        // rather than wrapping forever.
        if (x + w > width - margin && x > margin) {
            x = margin;
            y += rowH + gap;
            rowH = 0;
        }
        placed.push_back({&item, x, y});
        x += w + gap;
        rowH = std::max(rowH, h);
    }
    // The height is known only after layout, which is why the image is created after the first
    // pass.
    const int height = y + rowH + margin;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kSheet);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(colours::kInk);
    p.setFont(BoldFont(24));
    p.drawText(QRect(margin, margin, width - 2 * margin, 36), Qt::AlignLeft | Qt::AlignVCenter, heading);
    for (const Placed& pl : placed) {
        p.setPen(colours::kInk);
        p.setFont(titleFont);
        p.drawText(QRect(pl.x, pl.y, 1000, titleH), Qt::AlignLeft | Qt::AlignVCenter, pl.item->title);
        int tx = pl.x;
        for (const Tile& t : pl.item->tiles) {
            p.drawImage(tx, pl.y + titleH, t.image);
            p.setPen(QColor(0x55, 0x5f, 0x7a));
            p.setFont(labelFont);
            // The label box reaches 20 px past each side of the tile, so a narrow tile can carry a
            // wider id label.
            p.drawText(QRect(tx - 20, pl.y + titleH + t.image.height(), t.image.width() + 40, labelH),
                       Qt::AlignHCenter | Qt::AlignVCenter, t.label);
            tx += t.image.width() + tileGap;
        }
    }
    return sheet;
}

QString Suffixed(const QString& outPath, const QString& suffix)
{
    const QFileInfo info(outPath);
    // "out/sheet.png" with "-scenes" becomes "out/sheet-scenes.png". completeBaseName drops only
    // the last suffix, so "a.b.png" gives "a.b-scenes.png".
    return info.dir().filePath(info.completeBaseName() + suffix + QStringLiteral(".png"));
}

}  // namespace

bool WriteContactSheets(const QString& outPath, const QString& libraryPath, const QString& cataloguePath,
                        QString* error)
{
    const std::optional<Catalogue> catalogue = ReadCatalogue(cataloguePath, error);
    if (!catalogue) return false;
    int code = 0;
    if (!OpenArtLibrary(libraryPath, &code)) {
        *error = QStringLiteral("cannot open %1 (error %2)").arg(libraryPath).arg(code);
        return false;
    }

    std::vector<Item> small, large, scenes;
    // Buttons are grouped by everything in their recipe except the look.
    QMap<QString, size_t> groups;
    for (const CatalogueEntry& e : catalogue->entries) {
        const QImage picture = Load(e);
        if (picture.isNull()) {
            *error = QStringLiteral("%1 is missing from the library").arg(e.id);
            // The library is closed on this early return as well as after the loop, so no path
            // that opened it leaves it open.
            CloseArtLibrary();
            return false;
        }
        const QStringList parts = e.RecipeParts();
        const QString family = parts.value(0);
        const QString label = QString::number(e.id);
        if (family == QLatin1String("button") || family == QLatin1String("key") ||
            family == QLatin1String("caption")) {
            // Dropping field 1, the look, lets "button:normal:coral:back:1061:Back" and
            // "button:pressed:coral:back:1061:Back" share the key "button:coral:back:1061:Back".
            QStringList key = parts;
            key.removeAt(1);
            const QString groupKey = key.join(QLatin1Char(':'));
            // Caption recipes carry their mask id in field 3; button and key recipes carry it in
            // field 4.
            const int maskIndex = family == QLatin1String("caption") ? 3 : 4;
            const QImage mask = LoadArtBitmap(parts.value(maskIndex).toInt()).toImage();
            Tile tile{ThroughMask(picture, mask), label};
            if (!groups.contains(groupKey)) {
                // The group title is the button text (every field from 5 on, rejoined with ':' in
                // case the text held colons), "key " plus field 3 for keys, or field 2 for
                // captions.
                QString title = family == QLatin1String("button") ? parts.mid(5).join(QLatin1Char(':'))
                                : family == QLatin1String("key")  ? QStringLiteral("key ") + parts.value(3)
                                                                  : parts.value(2);
                groups.insert(groupKey, small.size());
                small.push_back(
                    {title + QStringLiteral("  (mask ") + parts.value(maskIndex) + QLatin1Char(')'), {}});
            }
            std::vector<Tile>& tiles = small[groups[groupKey]].tiles;
            // Normal, pressed, hover from left to right.
            const int order = parts.value(1) == QLatin1String("normal")    ? 0
                              : parts.value(1) == QLatin1String("pressed") ? 1
                                                                           : 2;
            tile.label = label + (order == 0   ? QStringLiteral(" n")
                                  : order == 1 ? QStringLiteral(" p")
                                               : QStringLiteral(" h"));
            tiles.push_back(tile);
            // Re-sorted after each push, so the tiles end up normal, pressed, hover whatever order
            // the catalogue lists them in. The sort is stable, so tiles of equal rank keep
            // catalogue order.
            std::stable_sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) {
                auto rank = [](const Tile& t) {
                    return t.label.endsWith(QLatin1String(" n"))   ? 0
                           : t.label.endsWith(QLatin1String(" p")) ? 1
                                                                   : 2;
                };
                return rank(a) < rank(b);
            });
        } else if (family == QLatin1String("scene")) {
            // Each scene is its own item, titled by its id and shown at a third of its size.
            scenes.push_back({label, {{Scaled(picture, 1.0 / 3), label}}});
        } else if (family == QLatin1String("background")) {
            large.push_back({e.description.left(60), {{Scaled(picture, 0.5), label}}});
            // Each background is followed by a mockup item. Recipe field 1 names the screen whose
            // buttons ScreenButtons places.
            large.push_back({QStringLiteral("%1 with its buttons").arg(e.id),
                             {{Scaled(Mockup(picture, parts.value(1), *catalogue), 0.5),
                               label + QStringLiteral(" + buttons")}}});
        } else if (family == QLatin1String("preview")) {
            large.push_back({e.description.left(60), {{Scaled(picture, 0.5), label}}});
        } else if (e.kind == ArtKind::Png) {
            small.push_back({family + (parts.size() > 1 ? QLatin1Char(' ') + parts.value(1) : QString()),
                             {{OnChecker(picture), label}}});
        } else if (family == QLatin1String("strip")) {
            large.push_back({e.description, {{picture, label}}});
        } else {
            small.push_back({family + (parts.size() > 1 ? QLatin1Char(' ') + parts.value(1) : QString()),
                             {{picture, label}}});
        }
    }
    CloseArtLibrary();

    // Sheets are written in this order. The first failed save returns false, and sheets already
    // saved stay on disk.
    const struct {
        QString path;
        QString heading;
        const std::vector<Item>* items;
        int width;
    } sheets[] = {
        {outPath,
         QStringLiteral("Quizorb pictures: buttons and keys (n normal, p pressed, h hover), masks, marks"),
         &small, 1500},
        {Suffixed(outPath, QStringLiteral("-backgrounds")),
         QStringLiteral("Screen backgrounds and menu previews (half size)"), &large, 1560},
        {Suffixed(outPath, QStringLiteral("-scenes")),
         QStringLiteral("Pictures behind the elimination board (third size)"), &scenes, 1500},
    };
    for (const auto& s : sheets) {
        if (!Compose(s.heading, *s.items, s.width).save(s.path, "png")) {
            *error = QStringLiteral("cannot write %1").arg(s.path);
            return false;
        }
    }
    return true;
}

}  // namespace quizorb::artgen
