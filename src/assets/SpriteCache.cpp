#include "assets/SpriteCache.h"

namespace quizorb {

const QImage& SpriteCache::Sprite(const SpriteKey& key, const QImage& base, const QRect& area,
                                  QPainter::RenderHints hints, const std::function<void(QPainter&)>& draw)
{
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it.value();
    if (sprites_.size() >= capacity_) sprites_.clear();
    QImage sprite = base.copy(area);
    {
        QPainter p(&sprite);
        p.setRenderHints(hints);
        p.translate(-area.topLeft());
        draw(p);
    }
    return sprites_.insert(key, std::move(sprite)).value();
}

}  // namespace quizorb
