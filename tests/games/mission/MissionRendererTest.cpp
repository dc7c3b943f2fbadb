#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "games/SquareHighlightPixels.h"
#include "games/mission/KnownBoards.h"
#include "games/mission/MissionGame.h"
#include "games/mission/MissionRenderer.h"
#include "platform/Fonts.h"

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
            renderer.DrawSquare(p, cell, QColor(220, 220, 220), Qt::black, digit);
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

// A square's digit, drawn from its laid-out line, lands on the very pixels
// that drawText gives it, wherever the square is (a shaking board puts
// squares anywhere).
TEST(MissionRenderer, SquaresDrawTheirDigitsAsDrawTextDoes)
{
    const MissionRenderer renderer;
    const QFont font = ProgramFont(QStringLiteral("Lucida Handwriting"), 40);
    const QPainter::RenderHints hints = QPainter::Antialiasing | QPainter::TextAntialiasing;
    for (int digit = 0; digit <= 9; ++digit) {
        for (const QPoint& at : {QPoint(8, 8), QPoint(71, 133), QPoint(250, 3)}) {
            const QRect square(at, QSize(kSquarePixels, kSquarePixels));
            QImage expected(320, 200, QImage::Format_ARGB32_Premultiplied);
            expected.fill(QColor(250, 240, 210));
            QImage drawn = expected.copy();
            {
                QPainter p(&expected);
                p.setRenderHints(hints);
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(QColor(220, 200, 0));
                p.drawRoundedRect(QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
                p.setFont(font);
                p.setPen(QColor(0, 178, 0));
                p.drawText(square, Qt::AlignCenter | Qt::TextSingleLine, QString::number(digit));
            }
            {
                QPainter p(&drawn);
                p.setRenderHints(hints);
                renderer.DrawSquare(p, square, QColor(220, 200, 0), QColor(0, 178, 0), digit);
            }
            EXPECT_EQ(drawn, expected) << "digit " << digit << " at " << at.x() << "," << at.y();
        }
    }
}

// The keyboard's highlight glows along a cell's edge: it shows, it stays
// within its area, and it leaves every digit whole, its own cell's and its
// neighbours', whatever digit the cell holds and wherever it lies.
TEST(MissionRenderer, TheHighlightLeavesEveryDigitWhole)
{
    const MissionRenderer renderer;
    HintBoard board;
    for (int c = 0; c < kMissionColumns; ++c) {
        for (int r = kTopRow; r <= kBottomRow; ++r) PutSquare(board, c, r, (c + 2 * r) % 10);
    }
    MissionGame game;
    game.NewGame();
    game.LoadBoard(board);
    QImage plain = renderer.NewImage();
    renderer.Render(plain, game);
    // Ten cells, one of each digit, along the diagonal: the corners and
    // the middle of the board.
    for (int c = 0; c < kMissionColumns; ++c) {
        const MissionCell cell(c, kTopRow + c);
        QImage highlighted = renderer.NewImage();
        renderer.Render(highlighted, game, cell);
        const testing::HighlightChange change = testing::CompareHighlight(
            plain, highlighted, kMissionBoardArea, MissionCellRect(cell), QColor(220, 220, 220));
        EXPECT_GT(change.changed, 0) << "column " << c;
        EXPECT_EQ(change.outsideItsArea, 0) << "column " << c;
        EXPECT_EQ(change.inkChanged, 0) << "column " << c;
    }
}

}  // namespace
}  // namespace quizorb
