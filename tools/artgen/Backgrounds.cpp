#include <QPainter>

#include "Buttons.h"
#include "Painters.h"
#include "Style.h"

namespace quizorb::artgen {

QImage DrawBackground(const CatalogueEntry& entry, const Catalogue&, QString*)
{
    QImage image(entry.width, entry.height, QImage::Format_RGB32);
    image.fill(colours::kCream);
    return image;
}

}  // namespace quizorb::artgen
