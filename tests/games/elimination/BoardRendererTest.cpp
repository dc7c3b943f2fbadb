#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "games/elimination/BoardCharacters.h"
#include "games/elimination/BoardLayout.h"
#include "games/elimination/BoardRenderer.h"

namespace quizorb {
namespace {

// Every character a square can hold stays inside the square, in either ink.
// The board copies squares from pictures of their own cell, so anything a
// square drew past its cell would be lost from the screen.
TEST(BoardRenderer, EverySquareStaysInsideItsCell)
{
    const BoardRenderer renderer;
    const int size = board_layout::kSquareSize;
    const QRect cell(size, size, size, size);
    for (char16_t character : kStatisticCharacters) {
        for (const QColor& ink : {QColor(Qt::black), QColor(Qt::white)}) {
            QImage canvas(3 * size, 3 * size, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            {
                QPainter p(&canvas);
                p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                 QPainter::SmoothPixmapTransform);
                renderer.DrawSquare(p, cell, QColor(220, 0, 0), ink, QChar(ShownCharacter(character)));
            }
            int outside = 0;
            for (int y = 0; y < canvas.height(); ++y) {
                for (int x = 0; x < canvas.width(); ++x) {
                    if (!cell.contains(x, y) && qAlpha(canvas.pixel(x, y)) != 0) ++outside;
                }
            }
            EXPECT_EQ(outside, 0) << "character " << static_cast<int>(character);
        }
    }
}

}  // namespace
}  // namespace quizorb
