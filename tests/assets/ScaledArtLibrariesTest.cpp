// The picture libraries of the enlarged windows, artpack@2x.dll and
// artpack@3x.dll, as the build makes them, against artpack.dll: the same
// pictures, each drawn at exactly two or three times its size.
#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>
#include <optional>
#include <vector>

#include "Catalogue.h"
#include "LibraryPictures.h"
#include "assets/Art.h"

namespace quizorb {
namespace {

const struct {
    const char* path;
    int scale;
} kScaledLibraries[] = {{QUIZORB_ARTPACK_2X, 2}, {QUIZORB_ARTPACK_3X, 3}};

using testing::PicturesOf;
using Stored = testing::StoredPicture;

std::vector<int> MaskIds()
{
    QString error;
    const std::optional<artgen::Catalogue> catalogue =
        artgen::ReadCatalogue(QStringLiteral(QUIZORB_ART_CATALOGUE), &error);
    EXPECT_TRUE(catalogue) << error.toStdString();
    std::vector<int> ids;
    if (!catalogue) return ids;
    for (const artgen::CatalogueEntry& e : catalogue->entries) {
        if (e.recipe.startsWith(QLatin1String("mask:"))) ids.push_back(e.id);
    }
    return ids;
}

// The large libraries keep their bitmaps and "PNG" pictures as raw pixels,
// which the program reads at start-up several times faster than PNG; masks
// and photos keep their formats.
TEST(ScaledArtLibraries, HoldEveryPictureWithItsKindAtTheirScale)
{
    const QMap<int, Stored> base = PicturesOf(QStringLiteral(QUIZORB_ARTPACK));
    ASSERT_FALSE(base.isEmpty());
    const std::vector<int> masks = MaskIds();
    for (const auto& library : kScaledLibraries) {
        SCOPED_TRACE(library.path);
        const QMap<int, Stored> scaled = PicturesOf(QString::fromUtf8(library.path));
        EXPECT_EQ(scaled.keys(), base.keys());
        for (auto it = base.cbegin(); it != base.cend(); ++it) {
            SCOPED_TRACE(it.key());
            const auto found = scaled.constFind(it.key());
            if (found == scaled.cend()) continue;  // reported above
            EXPECT_EQ(found->kind, it->kind);
            EXPECT_EQ(found->size, it->size * library.scale);
            EXPECT_FALSE(it->raw);
            const bool mask = std::find(masks.begin(), masks.end(), it.key()) != masks.end();
            EXPECT_EQ(found->raw, it->kind != ArtKind::Jpg && !mask);
        }
    }
}

QMap<int, QImage> MasksOf(const QString& path, const std::vector<int>& ids)
{
    QMap<int, QImage> masks;
    int code = -1;
    if (!OpenArtLibrary(path, &code)) {
        ADD_FAILURE() << "cannot open " << path.toStdString() << " (error " << code << ")";
        return masks;
    }
    for (int id : ids) masks.insert(id, LoadArtBitmap(id).toImage().convertToFormat(QImage::Format_RGB32));
    CloseArtLibrary();
    return masks;
}

// The share of a black and white mask's pixels that are black; -1 when a
// pixel is neither.
double BlackShare(const QImage& mask)
{
    int black = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb c = line[x] & 0xffffff;
            if (c != 0 && c != 0xffffff) return -1;
            black += c == 0;
        }
    }
    return static_cast<double>(black) / (mask.width() * mask.height());
}

// Whether every scale x scale block of `image` is of one colour, as in a
// picture enlarged from a smaller one.
bool MadeOfBlocks(const QImage& image, int scale)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(x - x % scale, y - y % scale)) return false;
        }
    }
    return true;
}

// A skinned button shows its picture through a 1-bit mask, so each scale's
// masks must be pure black and white too, drawn at their own resolution
// (smooth edges, not the 1x staircase enlarged) and of the same shape.
TEST(ScaledArtLibraries, MasksStayBlackAndWhiteAtTheirOwnResolution)
{
    const std::vector<int> ids = MaskIds();
    ASSERT_FALSE(ids.empty());
    const QMap<int, QImage> base = MasksOf(QStringLiteral(QUIZORB_ARTPACK), ids);
    for (const auto& library : kScaledLibraries) {
        SCOPED_TRACE(library.path);
        const QMap<int, QImage> scaled = MasksOf(QString::fromUtf8(library.path), ids);
        for (int id : ids) {
            SCOPED_TRACE(id);
            const QImage mask = scaled.value(id);
            ASSERT_EQ(mask.size(), base.value(id).size() * library.scale);
            const double share = BlackShare(mask);
            ASSERT_GE(share, 0) << "a pixel is neither black nor white";
            EXPECT_FALSE(MadeOfBlocks(mask, library.scale)) << "an enlarged 1x mask";
            // Edge pixels round either way, so the shares differ a little.
            EXPECT_NEAR(share, BlackShare(base.value(id)), 0.03);
        }
    }
}

}  // namespace
}  // namespace quizorb
