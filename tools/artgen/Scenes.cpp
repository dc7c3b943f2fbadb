#include <QPainter>

#include "Painters.h"
#include "Style.h"

namespace quizorb::artgen {

QImage DrawScene(int number, const QSize& size, QString*)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((number * 17) % 360, 120, 240));
    return image;
}

}  // namespace quizorb::artgen
