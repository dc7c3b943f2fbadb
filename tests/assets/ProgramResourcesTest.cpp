// The program's own icon and cursors, compiled into the program.
#include <gtest/gtest.h>

#include <QPixmap>

#include "assets/ProgramResources.h"

namespace quizorb {
namespace {

TEST(ProgramResources, CursorsAreHandsWithTheirHotSpot)
{
    for (int id : {kCursorPoint, kCursorGrab, kCursorOpenHand}) {
        SCOPED_TRACE(id);
        const QCursor cursor = ProgramCursor(id);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        const QImage image = cursor.pixmap().toImage();
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(cursor.hotSpot(), QPoint(6, 0));
        EXPECT_TRUE(image.hasAlphaChannel());
        // Black outline on white: both colours are present, the rest is clear.
        int black = 0, white = 0, clear = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb c = image.pixel(x, y);
                if (qAlpha(c) == 0)
                    ++clear;
                else if (qAlpha(c) == 255 && qGray(c) < 40)
                    ++black;
                else if (qAlpha(c) == 255 && qGray(c) > 230)
                    ++white;
            }
        }
        EXPECT_GT(black, 40);
        EXPECT_GT(white, 100);
        EXPECT_GT(clear, 300);
    }
    // The pointing hand's fingertip is at the hot spot.
    const QImage point = ProgramCursor(kCursorPoint).pixmap().toImage();
    EXPECT_GT(qAlpha(point.pixel(6, 1)), 0);
}

TEST(ProgramResources, UnknownCursorIsTheArrow)
{
    EXPECT_EQ(ProgramCursor(999).shape(), Qt::ArrowCursor);
}

TEST(ProgramResources, IconHasAllSizes)
{
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 256}) {
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
    }
}

}  // namespace
}  // namespace quizorb
