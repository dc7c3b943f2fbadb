#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>

#include "assets/CardLibrary.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

constexpr int kMargin = 10;

// Draws one card at (kMargin, kMargin) on a transparent canvas with room
// around it, so that anything drawn outside the card shows up.
QImage Draw(int card, int mode, qreal pixelRatio = 1.0)
{
    QImage image(QSize(kCardWidth + 2 * kMargin, kCardHeight + 2 * kMargin) * pixelRatio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    cdtDraw(p, kMargin, kMargin, card, mode, 0);
    p.end();
    return image;
}

struct Coverage {
    int inside = 0, outside = 0, red = 0, dark = 0;
};

Coverage Measure(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect card(QPoint(kMargin, kMargin) * ratio, QSize(kCardWidth, kCardHeight) * ratio);
    Coverage c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0) continue;
            (card.contains(x, y) ? c.inside : c.outside)++;
            if (pixel.alpha() == 255 && pixel.red() > 150 && pixel.green() < 80 && pixel.blue() < 90) ++c.red;
            if (pixel.alpha() == 255 && pixel.red() < 60 && pixel.green() < 60 && pixel.blue() < 60) ++c.dark;
        }
    }
    return c;
}

TEST(CardLibrary, ReportsTheCardSize)
{
    int width = 0, height = 0;
    EXPECT_TRUE(cdtInit(&width, &height));
    EXPECT_EQ(width, 71);
    EXPECT_EQ(height, 96);
    EXPECT_TRUE(cdtInit(nullptr, nullptr));
}

TEST(CardLibrary, EveryPictureTheTableUsesDrawsInsideTheCard)
{
    struct Use {
        int card, mode;
    };
    std::vector<Use> uses;
    for (int code = 0; code <= 52; ++code) uses.push_back({code, 0});
    for (int code : {57, 59, 60, 61, 62, 63, 64, 65, 67}) uses.push_back({code, 1});
    for (const Use& use : uses) {
        SCOPED_TRACE(u"card %1 mode %2"_s.arg(use.card).arg(use.mode).toStdString());
        const Coverage c = Measure(Draw(use.card, use.mode));
        EXPECT_GT(c.inside, 71 * 96 / 2);
        EXPECT_EQ(c.outside, 0);
    }
}

TEST(CardLibrary, FacesAreAllDifferentAndRedOrBlackBySuit)
{
    QSet<QByteArray> seen;
    for (int code = 0; code < 52; ++code) {
        SCOPED_TRACE(code);
        const QImage image = Draw(code, 0);
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes));
        seen.insert(bytes);
        // Suit code mod 4: 0 clubs, 1 diamonds, 2 hearts, 3 spades. Court
        // cards carry some of both colours, so only the number cards count.
        if (code / 4 + 1 > 10) continue;
        const Coverage c = Measure(image);
        const bool red = code % 4 == 1 || code % 4 == 2;
        if (red) {
            EXPECT_GT(c.red, 100);
            EXPECT_EQ(c.dark, 0);
        } else {
            EXPECT_GT(c.dark, 100);
            EXPECT_EQ(c.red, 0);
        }
    }
}

TEST(CardLibrary, ModesChooseFaceBackOrInvertedFace)
{
    const QImage face = Draw(10, 0);
    EXPECT_EQ(Draw(10, 1), Draw(57, 1));  // a face code in back mode lies face down
    EXPECT_EQ(Draw(57, 0), Draw(57, 1));  // a design is the same picture in either mode
    const QImage inverted = Draw(10, 2);
    EXPECT_NE(inverted, face);
    EXPECT_EQ(Measure(inverted).inside, Measure(face).inside);
    EXPECT_GT(Measure(inverted).dark, Measure(face).dark);  // the white card turns black
}

TEST(CardLibrary, UnknownCardsAndModesDrawNothing)
{
    const QImage blank = Draw(-1, 0);
    EXPECT_EQ(Measure(blank).inside + Measure(blank).outside, 0);
    for (int card : {-100, -1, 53, 54, 55, 56, 58, 66, 68, 69, 1000}) {
        for (int mode : {0, 1, 2}) EXPECT_EQ(Draw(card, mode), blank) << card << " mode " << mode;
    }
    for (int mode : {-1, 3, 7}) EXPECT_EQ(Draw(0, mode), blank) << "mode " << mode;
}

TEST(CardLibrary, HighDensityTargetsGetCardsOfTheSameSize)
{
    // Twice the pixels, the same place and size in the target's coordinates.
    for (int card : {0, 52, 57, 67}) {
        const Coverage c = Measure(Draw(card, card < 53 ? 0 : 1, 2.0));
        EXPECT_EQ(c.outside, 0) << card;
        EXPECT_GT(c.inside, 4 * 71 * 96 / 2) << card;
    }
}

}  // namespace
}  // namespace quizorb
