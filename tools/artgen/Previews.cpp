#include <QPainter>

#include "Painters.h"
#include "Style.h"

namespace quizorb::artgen {

QImage DrawPreview(const CatalogueEntry& entry, QString*)
{
    QImage image(entry.width, entry.height, QImage::Format_RGB32);
    image.fill(QColor(0x8f, 0xd3, 0xff));
    return image;
}

}  // namespace quizorb::artgen
