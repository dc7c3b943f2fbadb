#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "games/SquareHighlightPixels.h"
#include "games/elimination/BoardCharacters.h"
#include "games/elimination/BoardLayout.h"
#include "games/elimination/BoardRenderer.h"
#include "games/elimination/EqualBoard.h"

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

// The keyboard's highlight glows along a square's edge: it shows, it stays
// within its area, and it leaves every digit and sign whole, its own
// square's and its neighbours', whatever character the square holds.
TEST(BoardRenderer, TheHighlightLeavesEveryCharacterWhole)
{
    BoardRenderer renderer;
    std::u16string squares;
    while (squares.size() < kSquareCount)
        squares.append(kStatisticCharacters.begin(), kStatisticCharacters.end());
    squares.resize(kSquareCount);
    EqualBoard board;
    board.RestartWith(squares);
    QImage plain;
    renderer.Render(plain, board, QString());
    for (int index = 0; index < kStatisticCount; ++index) {
        QImage highlighted;
        renderer.Render(highlighted, board, QString(), index);
        const testing::HighlightChange change =
            testing::CompareHighlight(plain, highlighted, board_layout::Board(),
                                      board_layout::SquareRect(index), QColor(220, 220, 220));
        EXPECT_GT(change.changed, 0) << "square " << index;
        EXPECT_EQ(change.outsideItsArea, 0) << "square " << index;
        EXPECT_EQ(change.inkChanged, 0) << "square " << index;
    }
    QImage none;
    renderer.Render(none, board, QString(), kNoHighlightedSquare);
    EXPECT_EQ(none, plain);
}

}  // namespace
}  // namespace quizorb
