// The picture library artpack.dll as the build makes it, checked against the
// catalogue it is drawn from, and the loader's own rules.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

#include "Catalogue.h"
#include "assets/Art.h"

namespace quizorb {
namespace {

// The catalogue is read once per process. A read error becomes a test failure and leaves an empty
// catalogue, which SetUp's non-empty assertion then catches.
const artgen::Catalogue& TheCatalogue()
{
    static const artgen::Catalogue catalogue = [] {
        QString error;
        std::optional<artgen::Catalogue> c =
            artgen::ReadCatalogue(QStringLiteral(QUIZORB_ART_CATALOGUE), &error);
        if (!c) {
            ADD_FAILURE() << error.toStdString();
            return artgen::Catalogue{};
        }
        return *c;
    }();
    return catalogue;
}

// Each kind goes through its own loader, and bitmaps are turned into images so that all kinds
// compare the same way. A kind outside the switch gives a null image.
QImage LoadAny(ArtKind kind, int id)
{
    switch (kind) {
        case ArtKind::Bitmap:
            return LoadArtBitmap(id).toImage();
        case ArtKind::Png:
            return LoadArtPng(id);
        case ArtKind::Jpg:
            return LoadArtJpg(id);
    }
    return {};
}

class ArtLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starting at -1 shows in the failure message whether Open wrote any error code at all.
        int code = -1;
        ASSERT_TRUE(OpenArtLibrary(QStringLiteral(QUIZORB_ARTPACK), &code)) << "error " << code;
        ASSERT_FALSE(TheCatalogue().entries.empty());
    }
    // Closing after every test means each test starts with no library open.
    void TearDown() override { CloseArtLibrary(); }
};

TEST_F(ArtLibrary, EveryCataloguedPictureLoadsWithItsKindAndSize)
{
    for (const artgen::CatalogueEntry& e : TheCatalogue().entries) {
        SCOPED_TRACE(e.id);
        const QImage image = LoadAny(e.kind, e.id);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(e.width, e.height));
        // An id is stored under its own kind only.
        for (ArtKind other : {ArtKind::Bitmap, ArtKind::Png, ArtKind::Jpg}) {
            if (other != e.kind) {
                // Raw data asked for under any other kind must be empty.
                EXPECT_TRUE(LoadArtData(other, e.id).isEmpty());
            }
        }
    }
}

TEST_F(ArtLibrary, HoldsExactlyTheCatalogue)
{
    QSet<QString> listed, catalogued;
    // A key joins kind name and id, so one id held under two kinds counts twice. The sets ignore
    // order.
    for (const ArtEntry& e : ListArtLibrary()) listed.insert(ArtKindName(e.kind) + QString::number(e.id));
    for (const artgen::CatalogueEntry& e : TheCatalogue().entries)
        catalogued.insert(ArtKindName(e.kind) + QString::number(e.id));
    EXPECT_EQ(listed, catalogued);
}

// Every "PNG" picture carries alpha, and the loader premultiplies each pixel
// by the integer rule value * A / 255 of the straight decode.
TEST_F(ArtLibrary, PngPicturesCarryAlphaAndArePremultipliedByTheRule)
{
    for (const artgen::CatalogueEntry& e : TheCatalogue().entries) {
        if (e.kind != ArtKind::Png) continue;
        SCOPED_TRACE(e.id);
        // Qt decodes the stored bytes directly, without the loader, and that decode is the
        // reference.
        const QImage raw = QImage::fromData(LoadArtData(ArtKind::Png, e.id), "PNG");
        ASSERT_TRUE(raw.hasAlphaChannel());
        const QImage straight = raw.convertToFormat(QImage::Format_ARGB32);
        const QImage loaded = LoadArtPng(e.id);
        ASSERT_EQ(loaded.format(), QImage::Format_ARGB32_Premultiplied);
        bool transparent = false, partial = false;
        for (int y = 0; y < straight.height(); ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
            const QRgb* out = reinterpret_cast<const QRgb*>(loaded.constScanLine(y));
            for (int x = 0; x < straight.width(); ++x) {
                const int a = qAlpha(in[x]);
                transparent |= a == 0;
                partial |= a > 0 && a < 255;
                // Integer division truncates. For red 200 at alpha 200 this gives 200 * 200 / 255
                // = 156, where rounding would give 157.
                const QRgb want =
                    qRgba(qRed(in[x]) * a / 255, qGreen(in[x]) * a / 255, qBlue(in[x]) * a / 255, a);
                if (out[x] != want) {
                    // FAIL ends the whole test at the first wrong pixel, which avoids a flood of
                    // messages.
                    FAIL() << "pixel " << x << "," << y << " is " << std::hex << out[x] << " not " << want;
                }
            }
        }
        EXPECT_TRUE(transparent) << "a transparent background is expected";
        EXPECT_TRUE(partial) << "antialiased edges are expected";
    }
}

// Needs no library: PremultiplyArt works on any straight ARGB32 image.
TEST(ArtPremultiply, TruncatesWhereRoundingWouldGoUp)
{
    QImage straight(4, 1, QImage::Format_ARGB32);
    straight.setPixel(0, 0, qRgba(200, 100, 255, 200));  // 156.9, 78.4, 200
    straight.setPixel(1, 0, qRgba(255, 1, 128, 0));
    straight.setPixel(2, 0, qRgba(12, 34, 56, 255));
    straight.setPixel(3, 0, qRgba(255, 255, 255, 1));
    const QImage pre = PremultiplyArt(straight);
    ASSERT_EQ(pre.format(), QImage::Format_ARGB32_Premultiplied);
    const QRgb* px = reinterpret_cast<const QRgb*>(pre.constScanLine(0));
    EXPECT_EQ(px[0], qRgba(156, 78, 200, 200));
    // Alpha 0 clears every channel: 255 * 0 / 255 = 0.
    EXPECT_EQ(px[1], qRgba(0, 0, 0, 0));
    EXPECT_EQ(px[2], qRgba(12, 34, 56, 255));
    // 255 * 1 / 255 = 1, so full white at alpha 1 keeps a value of 1.
    EXPECT_EQ(px[3], qRgba(1, 1, 1, 1));
    // A null image gives a null result.
    EXPECT_TRUE(PremultiplyArt(QImage()).isNull());
}

TEST_F(ArtLibrary, MissingPicturesAreEmpty)
{
    EXPECT_TRUE(LoadArtBitmap(999999).isNull());
    EXPECT_TRUE(LoadArtPng(999999).isNull());
    EXPECT_TRUE(LoadArtJpg(999999).isNull());
    // Present ids asked for under another kind.
    EXPECT_TRUE(LoadArtPng(1085).isNull());
    EXPECT_TRUE(LoadArtJpg(1175).isNull());
    EXPECT_TRUE(LoadArtBitmap(1000).isNull());
    // A negative id gives empty data.
    EXPECT_TRUE(LoadArtData(ArtKind::Bitmap, -1).isEmpty());
}

TEST_F(ArtLibrary, ClosedLibraryGivesNothing)
{
    // The picture loads while the library is open, so a null result after closing can only come
    // from the close.
    ASSERT_FALSE(LoadArtBitmap(1085).isNull());
    CloseArtLibrary();
    EXPECT_FALSE(IsArtLibraryOpen());
    EXPECT_TRUE(LoadArtBitmap(1085).isNull());
    EXPECT_TRUE(LoadArtPng(1175).isNull());
    EXPECT_TRUE(ListArtLibrary().empty());
    CloseArtLibrary();  // closing twice is harmless
}

TEST(ArtLibraryOpen, ReportsTheOperatingSystemError)
{
    // The folder and the file written into it are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notBundle = dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(notBundle);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no picture library\n");
    }
    // The codes are the errno values ENOENT (2), ENOEXEC (8) and EISDIR (21). A missing folder and
    // a missing file both give ENOENT.
    const struct {
        QString path;
        int code;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing/artpack.dll")), 2},
        {dir.filePath(QStringLiteral("artpack.dll")), 2},
        {notBundle, 8},    // not a library: "exec format error"
        {dir.path(), 21},  // a folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        int code = -1;
        EXPECT_FALSE(OpenArtLibrary(c.path, &code));
        EXPECT_EQ(code, c.code);
        // A failed open leaves no library open.
        EXPECT_FALSE(IsArtLibraryOpen());
    }
    // A null error pointer is allowed.
    EXPECT_FALSE(OpenArtLibrary(dir.filePath(QStringLiteral("none.dll")), nullptr));
}

TEST(ArtLibraryOpen, OpensTheBuiltLibraryRelativeToTheWorkingFolder)
{
    // The tests run in the runtime folder, where the program finds it.
    int code = -1;
    ASSERT_TRUE(OpenArtLibrary(QStringLiteral("artpack.dll"), &code)) << code;
    // A successful open sets the code to 0.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(IsArtLibraryOpen());
    EXPECT_FALSE(LoadArtBitmap(1084).isNull());
    CloseArtLibrary();
}

// A skinned button shows its picture through a 1-bit mask: masks must be
// pure black and white, and buttons must be exactly their mask's size.
TEST_F(ArtLibrary, MasksAreBlackAndWhiteAndButtonsMatchThem)
{
    const artgen::Catalogue& cat = TheCatalogue();
    for (const artgen::CatalogueEntry& e : cat.entries) {
        // Only entries whose recipe starts with "mask:" are masks.
        if (!e.recipe.startsWith(QLatin1String("mask:"))) continue;
        SCOPED_TRACE(e.id);
        const QImage mask = LoadArtBitmap(e.id).toImage();
        int black = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                // Masking with 0xffffff drops the alpha byte, so only the colour is checked.
                const QRgb c = mask.pixel(x, y) & 0xffffff;
                ASSERT_TRUE(c == 0 || c == 0xffffff) << x << "," << y;
                black += c == 0;
            }
        }
        // A rounded shape: the corner is outside, the centre inside.
        EXPECT_EQ(mask.pixel(0, 0) & 0xffffff, 0xffffffu);
        EXPECT_EQ(mask.pixel(mask.width() / 2, mask.height() / 2) & 0xffffff, 0u);
        // Black marks the inside, and the shape must fill more than half the area.
        EXPECT_GT(black, mask.width() * mask.height() / 2);
    }
    for (const artgen::CatalogueEntry& e : cat.entries) {
        const QStringList parts = e.RecipeParts();
        // A caption recipe names its mask in field 3; button and key recipes name it in field 4.
        // The index is computed for every entry but used only after the kind check.
        const int maskIndex = parts.value(0) == QLatin1String("caption") ? 3 : 4;
        if (parts.value(0) != QLatin1String("button") && parts.value(0) != QLatin1String("key") &&
            parts.value(0) != QLatin1String("caption"))
            continue;
        SCOPED_TRACE(e.id);
        // The field is parsed as an id, which must name an entry of the catalogue.
        const artgen::CatalogueEntry* mask = cat.Find(parts.value(maskIndex).toInt());
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->recipe.startsWith(QLatin1String("mask:")));
        EXPECT_EQ(LoadArtBitmap(e.id).size(), LoadArtBitmap(mask->id).size());
    }
}

// Button looks as the skinned button shows them: only mask pixels count.
struct ButtonLooks {
    QImage normal, pressed, hover, mask;
};

// Gives the mean absolute channel difference over the pixels where the mask is not white, on a 0
// to 255 scale. For example, one pixel differing by (30, 0, 0) plus one identical pixel gives 30 /
// (3 * 2) = 5.
double MeanDifferenceInside(const QImage& a, const QImage& b, const QImage& mask)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if ((mask.pixel(x, y) & 0xffffff) == 0xffffff) continue;
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            ++n;
        }
    }
    // An all-white mask gives 0, so every "greater than 8" check on such a button fails.
    return n ? sum / (3.0 * n) : 0;
}

TEST_F(ArtLibrary, ButtonLooksDifferVisiblyAndHaveNoLightFringe)
{
    const artgen::Catalogue& cat = TheCatalogue();
    QMap<QString, ButtonLooks> groups;
    for (const artgen::CatalogueEntry& e : cat.entries) {
        QStringList parts = e.RecipeParts();
        if (parts.value(0) != QLatin1String("button") && parts.value(0) != QLatin1String("key") &&
            parts.value(0) != QLatin1String("caption"))
            continue;
        // Removing the look field shifts later fields down by one, which is why the mask index
        // here is one less than above. The remaining fields, joined, form one key shared by a
        // button's three looks.
        const QString look = parts.takeAt(1);
        const int maskIndex = parts.value(0) == QLatin1String("caption") ? 2 : 3;
        ButtonLooks& g = groups[parts.join(QLatin1Char(':'))];
        const QImage image = LoadArtBitmap(e.id).toImage();
        if (look == QLatin1String("normal")) g.normal = image;
        if (look == QLatin1String("pressed")) g.pressed = image;
        if (look == QLatin1String("hover")) g.hover = image;
        // Each look writes the mask again; the key includes the mask field, so all three looks
        // write the same mask.
        g.mask = LoadArtBitmap(parts.value(maskIndex).toInt()).toImage();
    }
    ASSERT_FALSE(groups.isEmpty());
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const ButtonLooks& g = it.value();
        ASSERT_FALSE(g.normal.isNull());
        ASSERT_FALSE(g.pressed.isNull());
        ASSERT_FALSE(g.hover.isNull());
        // Every pair of looks must differ by more than 8 levels on average inside the shape.
        EXPECT_GT(MeanDifferenceInside(g.normal, g.pressed, g.mask), 8.0);
        EXPECT_GT(MeanDifferenceInside(g.normal, g.hover, g.mask), 8.0);
        EXPECT_GT(MeanDifferenceInside(g.pressed, g.hover, g.mask), 8.0);
        // Every edge pixel of the shape (inside, next to outside) is dark
        // outline, in every look.
        for (const QImage* look : {&g.normal, &g.pressed, &g.hover}) {
            for (int y = 0; y < g.mask.height(); ++y) {
                for (int x = 0; x < g.mask.width(); ++x) {
                    // Coordinates off the image count as outside, so shape pixels on the image
                    // border count as edge pixels.
                    auto inside = [&](int px, int py) {
                        return g.mask.valid(px, py) && (g.mask.pixel(px, py) & 0xffffff) != 0xffffff;
                    };
                    if (!inside(x, y)) continue;
                    // A pixel with all four neighbours inside is interior and is skipped.
                    if (inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1))
                        continue;
                    // Edge pixels must be darker than grey level 110.
                    EXPECT_LT(qGray(look->pixel(x, y)), 110) << "light edge pixel at " << x << "," << y;
                }
            }
        }
    }
}

TEST(ArtDrawing, PngIsCompositedSourceOverWithOpacityAndScaling)
{
    QImage straight(2, 2, QImage::Format_ARGB32);
    straight.fill(qRgba(255, 0, 0, 255));
    // This pixel is fully transparent blue; premultiplying makes it all zero.
    straight.setPixel(1, 1, qRgba(0, 0, 255, 0));
    const QImage picture = PremultiplyArt(straight);

    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        DrawArtPng(p, QRect(0, 0, 2, 2), picture);
        // Opacity 0 leaves the bottom-right square white.
        DrawArtPng(p, QRect(2, 2, 2, 2), picture, 0);  // fully transparent draw
    }
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(1, 1), qRgb(255, 255, 255));  // transparent pixel keeps what was there
    EXPECT_EQ(target.pixel(3, 3), qRgb(255, 255, 255));

    target.fill(Qt::white);
    {
        QPainter p(&target);
        // Stretching 2 x 2 to 4 x 4 puts the opaque red pixel at (0, 0). At half opacity over
        // white, red stays 255 and green and blue fall to about half; the tolerances allow for
        // rounding in scaling and blending.
        DrawArtPng(p, QRect(0, 0, 4, 4), picture, 128);  // scaled, half opacity
    }
    const QRgb half = target.pixel(0, 0);
    EXPECT_NEAR(qRed(half), 255, 2);
    EXPECT_NEAR(qGreen(half), 127, 3);
    EXPECT_NEAR(qBlue(half), 127, 3);
}

// DrawArtCopy takes either an image or a pixmap.
TEST(ArtDrawing, CopyReplacesTheDestination)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(10, 20, 30));
    picture.setPixel(1, 0, qRgb(40, 50, 60));
    QImage target(4, 2, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        p.setOpacity(0.5);  // a copy ignores the painter's opacity
        DrawArtCopy(p, QRect(0, 0, 2, 1), picture);
        // The 2 x 1 picture is stretched to 4 x 1, so each source pixel covers two target pixels:
        // column 3 shows the second source pixel.
        DrawArtCopy(p, QRect(0, 1, 4, 1), QPixmap::fromImage(picture));
        // A null picture leaves the target unchanged.
        DrawArtCopy(p, QRect(2, 0, 2, 1), QImage());  // nothing happens
    }
    EXPECT_EQ(target.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(target.pixel(1, 0), qRgb(40, 50, 60));
    EXPECT_EQ(target.pixel(2, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(0, 1), qRgb(10, 20, 30));
    EXPECT_EQ(target.pixel(3, 1), qRgb(40, 50, 60));
}

}  // namespace
}  // namespace quizorb
