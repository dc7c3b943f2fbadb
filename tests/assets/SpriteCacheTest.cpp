#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "assets/SpriteCache.h"

namespace quizorb {
namespace {

// A base with a different colour at almost every pixel, so that a copy
// taken from the wrong place, or drawn over the wrong pixels, shows.
QImage Base()
{
    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, 2 * y, (x * 7 + y * 3) % 256));
    }
    return image;
}

// A board square: an antialiased rounded outline and a character.
void DrawSquare(QPainter& p, const QRect& r)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 200, 0));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    QFont font;
    font.setPixelSize(r.height() / 2);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("7"));
}

// A copy of a square from the cache gives the very pixels that drawing the
// square in place gives, wherever the square sits and with or without
// smoothing asked for.
TEST(SpriteCache, ACopiedSquareEqualsTheSquareDrawnInPlace)
{
    const QImage base = Base();
    const QPainter::RenderHints plain = QPainter::Antialiasing | QPainter::TextAntialiasing;
    const struct {
        QRect area;
        QPainter::RenderHints hints;
    } cases[] = {
        {QRect(0, 0, 60, 60), plain},
        {QRect(37, 21, 60, 60), plain},
        {QRect(37, 21, 60, 60), plain | QPainter::SmoothPixmapTransform},
        {QRect(140, 59, 45, 45), plain},
    };
    SpriteCache cache(8);
    for (const auto& c : cases) {
        QImage drawn = base.copy();
        {
            QPainter p(&drawn);
            p.setRenderHints(c.hints);
            DrawSquare(p, c.area);
        }
        QImage copied = base.copy();
        {
            QPainter p(&copied);
            p.setRenderHints(c.hints);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            const SpriteKey key{c.area.topLeft(), 1, static_cast<QRgb>(c.hints.toInt()), u'7'};
            p.drawImage(c.area.topLeft(), cache.Sprite(key, base, c.area, c.hints,
                                                       [&](QPainter& q) { DrawSquare(q, c.area); }));
        }
        EXPECT_EQ(copied, drawn) << c.area.x() << "," << c.area.y();
    }
}

TEST(SpriteCache, DrawsEachKeyOnceAndStartsOverWhenFull)
{
    const QImage base = Base();
    SpriteCache cache(2);
    int draws = 0;
    auto sprite = [&](char16_t shown) -> const QImage& {
        const QRect area(10, 10, 20, 20);
        return cache.Sprite(SpriteKey{area.topLeft(), 0, 0, shown}, base, area, {}, [&](QPainter& p) {
            ++draws;
            p.fillRect(area, Qt::red);
        });
    };
    const qint64 first = sprite(u'1').cacheKey();
    EXPECT_EQ(sprite(u'1').cacheKey(), first);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(sprite(u'1').pixelColor(0, 0), QColor(Qt::red));

    sprite(u'2');
    EXPECT_EQ(cache.Size(), 2);
    sprite(u'3');  // the cache is full: it starts over with this one
    EXPECT_EQ(cache.Size(), 1);
    sprite(u'1');
    EXPECT_EQ(draws, 4);

    cache.Clear();
    EXPECT_EQ(cache.Size(), 0);
}

}  // namespace
}  // namespace quizorb
