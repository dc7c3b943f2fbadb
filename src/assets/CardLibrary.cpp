#include "assets/CardLibrary.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "assets/CardPainting.h"

namespace quizorb {

namespace {

enum Mode { kFace = 0, kBack = 1, kInverted = 2 };

constexpr int kDeckBack = 57;

// The picture a (card, mode) pair stands for, or -1 when there is none:
// faces 0..51 and the designs 52, 57, 59, 60..65 and 67, whichever mode asks
// for them; mode 1 on a face code shows the deck back (the card face down).
int PictureOf(int card, int mode)
{
    const bool face = card >= 0 && card <= 51;
    const bool design = card == 52 || card == 57 || card == 59 || (card >= 60 && card <= 65) || card == 67;
    if (!face && !design) return -1;
    switch (mode) {
        case kFace:
        case kInverted:
            return card;
        case kBack:
            return face ? kDeckBack : card;
        default:
            return -1;
    }
}

QImage Render(int picture, bool inverted, int scale)
{
    QImage image(kCardWidth * scale, kCardHeight * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        if (picture <= 51) {
            cards::PaintFace(p, picture);
        } else {
            cards::PaintDesign(p, picture);
        }
    }
    if (inverted) image.invertPixels(QImage::InvertRgb);  // colours only; transparency stays
    image.setDevicePixelRatio(scale);
    return image;
}

// Cards are drawn often and never change, so each one is rendered once per
// pixel density and kept.
const QImage& CachedCard(int picture, bool inverted, int scale)
{
    static QHash<int, QImage> cache;
    const int key = (scale * 2 + (inverted ? 1 : 0)) * 128 + picture;
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, Render(picture, inverted, scale));
    return it.value();
}

}  // namespace

bool cdtInit(int* width, int* height)
{
    if (width) *width = kCardWidth;
    if (height) *height = kCardHeight;
    return true;
}

void cdtDraw(QPainter& target, int x, int y, int card, int mode, unsigned /*colour*/)
{
    const int picture = PictureOf(card, mode);
    if (picture < 0 || !QGuiApplication::instance() || !target.isActive()) return;
    // Render at the target's pixel density (rounded up, at most 4) so cards
    // stay crisp on high-density screens and in scaled-up sheets.
    const qreal ratio = target.device() ? target.device()->devicePixelRatioF() : 1.0;
    const int scale = std::clamp(static_cast<int>(std::ceil(ratio - 0.01)), 1, 4);
    const QImage& image = CachedCard(picture, mode == kInverted, scale);
    const QRectF place(x, y, kCardWidth, kCardHeight);
    // A card placed pixel for pixel (no scaling, whole-pixel offsets) needs no
    // smoothing: with it off the painter copies the picture's rows directly
    // instead of resampling them, with the same pixels as a result.
    const QTransform& transform = target.deviceTransform();
    const bool pixelForPixel = scale == 1 && ratio == 1.0 && transform.type() <= QTransform::TxTranslate &&
                               transform.dx() == std::round(transform.dx()) &&
                               transform.dy() == std::round(transform.dy());
    if (!pixelForPixel || !target.testRenderHint(QPainter::SmoothPixmapTransform)) {
        target.drawImage(place, image);
        return;
    }
    target.setRenderHint(QPainter::SmoothPixmapTransform, false);
    target.drawImage(place, image);
    target.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace quizorb
