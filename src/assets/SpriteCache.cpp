#include "assets/SpriteCache.h"

#include "platform/ContentScale.h"

namespace quizorb {

const QImage& SpriteCache::Sprite(const SpriteKey& key, const QImage& base, const QRect& area,
                                  QPainter::RenderHints hints, const std::function<void(QPainter&)>& draw)
{
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it.value();
    if (sprites_.size() >= capacity_) sprites_.clear();
    // The base may be drawn at a higher resolution than its design size:
    // the copy takes the same area in its pixels.
    const double ratio = base.devicePixelRatio();
    QImage sprite = ratio == 1 ? base.copy(area) : base.copy(ScaledRect(area, ratio).toAlignedRect());
    sprite.setDevicePixelRatio(ratio);
    {
        QPainter p(&sprite);
        p.setRenderHints(hints);
        p.translate(-area.topLeft());
        draw(p);
    }
    return sprites_.insert(key, std::move(sprite)).value();
}

}  // namespace quizorb
