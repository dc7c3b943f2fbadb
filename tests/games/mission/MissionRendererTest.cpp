#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "games/mission/MissionGame.h"
#include "games/mission/MissionRenderer.h"

namespace quizorb {
namespace {

// Every digit a square can show stays inside the square. The board copies
// resting squares from pictures of their own cell, so anything a square drew
// past its cell would be lost from the screen.
TEST(MissionRenderer, EverySquareStaysInsideItsCell)
{
    const MissionRenderer renderer;
    const QRect cell(kSquarePixels, kSquarePixels, kSquarePixels, kSquarePixels);
    for (int digit = 0; digit <= 9; ++digit) {
        QImage canvas(3 * kSquarePixels, 3 * kSquarePixels, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter p(&canvas);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            renderer.DrawSquare(p, cell, QColor(220, 220, 220), Qt::black, QString::number(digit));
        }
        int outside = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                if (!cell.contains(x, y) && qAlpha(canvas.pixel(x, y)) != 0) ++outside;
            }
        }
        EXPECT_EQ(outside, 0) << "digit " << digit;
    }
}

}  // namespace
}  // namespace quizorb
