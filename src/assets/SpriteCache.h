#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <functional>

namespace quizorb {

// What a board square shows: where, its fill and ink, and its character.
// Two squares with equal keys over the same base draw the same pixels.
struct SpriteKey {
    QPoint at;
    QRgb fill = 0;
    QRgb ink = 0;
    char16_t shown = 0;

    friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
    friend size_t qHash(const SpriteKey& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.at.x(), key.at.y(), key.fill, key.ink, key.shown);
    }
};

// Small pictures drawn once over a fixed base picture and then copied into
// frames. A square of a board that shows the same thing at the same place
// over the same base draws the same pixels every time, so a copy of those
// pixels stands in for drawing it again (shaping its text, filling its
// rounded outline).
//
// The copy equals the drawing only where the drawing stays inside its area
// and the frame still shows the base there; callers keep to that.
class SpriteCache {
public:
    // At most `capacity` pictures are kept; past that the cache starts over.
    explicit SpriteCache(int capacity) : capacity_(capacity) {}

    // `area` of `base` with `draw` painted over it, in the base's coordinates
    // (the painter is moved so that `area` lands on the picture), with the
    // render hints `hints`. The first request for `key` draws it; later ones
    // return the same picture. The key must stand for everything the drawing
    // shows besides the base.
    const QImage& Sprite(const SpriteKey& key, const QImage& base, const QRect& area,
                         QPainter::RenderHints hints, const std::function<void(QPainter&)>& draw);

    // Forgets every picture (when the base changes).
    void Clear() { sprites_.clear(); }

    int Size() const { return static_cast<int>(sprites_.size()); }

private:
    int capacity_;
    QHash<SpriteKey, QImage> sprites_;
};

}  // namespace quizorb
