/*
 * Checks a skinned button that draws one of several pictures through a mask and takes its
 * clickable shape from the mask's non-white pixels. The fixture places a 40 x 40 button at (50,
 * 30) on a one-colour Backdrop window. It gives the button solid red, green and blue pictures and
 * a circular mask, then waits until the window is exposed. Tests drive the window with QTest mouse
 * events in backdrop coordinates and read the button's centre pixel, so a colour tells which
 * picture is showing. The backdrop counts the presses that fall outside the shape.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "controls/SkinButton.h"

namespace quizorb {
namespace {

// Gives a one-colour pixmap, so that a single grabbed pixel tells which picture the button drew.
QPixmap Solid(QSize size, QColor colour)
{
    QPixmap p(size);
    p.fill(colour);
    return p;
}

// A 40 x 40 mask whose black pixels form a circle of radius 15 around
// (20, 20); everything else is white.
QImage CircleMask()
{
    QImage mask(40, 40, QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int dx = x - 20, dy = y - 20;
            // Pixels with dx² + dy² up to 225 turn black. For example, local (5, 20) gives 225 and
            // is in, while (4, 20) gives 256 and stays white; the shape test relies on this
            // boundary.
            if (dx * dx + dy * dy <= 15 * 15) mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return mask;
}

// A window painted in one colour holding one skinned button, so that what
// the button composes over is known.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QColor colour) : colour_(colour) {}
    // Counts the presses the button lets through; a press outside the mask shape must land here
    // and not on the button.
    int presses = 0;

protected:
    // Fills the whole window, so any pixel the button does not cover has the known colour
    // 0x306090.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }

private:
    QColor colour_;
};

class SkinButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The backdrop owns the button as its child, so the unique_ptr frees both, and the raw
        // button pointer stays valid for the whole test.
        backdrop = std::make_unique<Backdrop>(QColor(0x30, 0x60, 0x90));
        backdrop->resize(200, 100);
        button = new SkinButton(backdrop.get(), 1234);
        // The button's rectangle spans (50, 30) to (89, 69) in backdrop coordinates, so Centre()
        // at (70, 50) is its local (20, 20).
        button->move(50, 30);
        // The order the tests rely on is normal (red), pressed (green), hover (blue), no disabled
        // picture, then the circle mask.
        button->ApplySkinPictures(Solid({40, 40}, Qt::red), Solid({40, 40}, Qt::green),
                                  Solid({40, 40}, Qt::blue), QPixmap(), CircleMask());
        backdrop->show();
        // Mouse events sent to the window handle only take effect once the window is exposed; the
        // ASSERT stops the fixture if waiting fails.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop.get()));
        window = backdrop->windowHandle();
    }

    // Points in the backdrop's coordinates.
    QPoint Centre() const { return QPoint(70, 50); }
    // Local (2, 2) is inside the 40 x 40 rectangle, but 18² + 18² = 648 > 225 puts it outside the
    // circle.
    QPoint CornerInsideRectOutsideCircle() const { return QPoint(52, 32); }
    QPoint FarAway() const { return QPoint(150, 80); }

    // Reads the button's own rendering at a point inside the circle, so the colour names the
    // picture currently drawn.
    QColor Look() { return button->grab().toImage().pixelColor(20, 20); }

    std::unique_ptr<Backdrop> backdrop;
    SkinButton* button = nullptr;
    QWindow* window = nullptr;
};

TEST_F(SkinButtonTest, ShapeIsTheNonWhitePartOfTheMask)
{
    EXPECT_EQ(button->size(), QSize(40, 40));
    const QRegion shape = button->Shape();
    EXPECT_TRUE(shape.contains(QPoint(20, 20)));
    // Local (5, 20) and (35, 20) lie exactly 15 from the centre and are included; (4, 20) lies 16
    // away.
    EXPECT_TRUE(shape.contains(QPoint(5, 20)));
    EXPECT_TRUE(shape.contains(QPoint(35, 20)));
    EXPECT_FALSE(shape.contains(QPoint(4, 20)));
    EXPECT_FALSE(shape.contains(QPoint(2, 2)));
    EXPECT_FALSE(shape.contains(QPoint(37, 37)));
    // The shape is also installed as the widget mask, which keeps presses outside it from reaching
    // the button.
    EXPECT_EQ(button->mask(), shape);
}

TEST_F(SkinButtonTest, ShapeOfAMaskWithGapsHasOneRectanglePerRun)
{
    QImage mask(6, 2, QImage::Format_RGB32);
    mask.fill(Qt::white);
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    mask.setPixel(1, 0, qRgb(254, 255, 255));  // not pure white: part of the shape
    mask.setPixel(4, 0, qRgb(0, 0, 0));
    mask.setPixel(2, 1, qRgb(128, 128, 128));
    // Each horizontal run of non-white pixels becomes one rectangle: row 0 has runs at x 0..1 and
    // x 4, and row 1 has the single grey pixel at x 2.
    const QRegion shape = SkinButton::ShapeFromMask(mask);
    QRegion expected;
    expected += QRect(0, 0, 2, 1);
    expected += QRect(4, 0, 1, 1);
    expected += QRect(2, 1, 1, 1);
    EXPECT_EQ(shape, expected);
    // A null mask yields an empty region instead of failing.
    EXPECT_TRUE(SkinButton::ShapeFromMask(QImage()).isEmpty());
}

TEST_F(SkinButtonTest, ClickInsideTheShapeClicksOutsideGoesToTheParent)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, Centre());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(backdrop->presses, 0);

    // The corner is outside the circle but inside the rectangle, so the press goes to the parent:
    // clicks stay at 1 and the backdrop sees its first press.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, CornerInsideRectOutsideCircle());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(backdrop->presses, 1);
}

TEST_F(SkinButtonTest, DraggingOffBeforeReleaseGivesNoClickAndBackOnShowsPressed)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, Centre());
    EXPECT_TRUE(button->isDown());
    EXPECT_EQ(Look(), QColor(Qt::green));

    // Moving off the shape while held clears the down state, and moving back restores it along
    // with the pressed look.
    QTest::mouseMove(window, FarAway());
    EXPECT_FALSE(button->isDown());
    QTest::mouseMove(window, Centre());
    EXPECT_TRUE(button->isDown());
    EXPECT_EQ(Look(), QColor(Qt::green));

    QTest::mouseMove(window, FarAway());
    // Releasing away from the button ends the press without a click; the look returns to normal
    // red.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, FarAway());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(button->IsPressedByMouse());
    EXPECT_EQ(Look(), QColor(Qt::red));
}

TEST_F(SkinButtonTest, DoubleClickCountsAsTwoClicks)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    // A double click must emit two clicked signals, so the second click of a quick pair is not
    // lost.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, Centre());
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(SkinButtonTest, LosingTheFocusDuringAPressDropsIt)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, Centre());
    ASSERT_TRUE(button->IsPressedByMouse());
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // The focus-out event is delivered straight to the button; it alone must drop the mouse press.
    QApplication::sendEvent(button, &focusOut);
    EXPECT_FALSE(button->IsPressedByMouse());
    EXPECT_FALSE(button->isDown());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, Centre());
    // The later release finds no press pending, so no click is emitted.
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(SkinButtonTest, HoverLookUntilTheMouseLeavesOrPresses)
{
    // Starting far away makes the next move an entry into the shape, which brings the hover look
    // (blue).
    QTest::mouseMove(window, FarAway());
    QTest::mouseMove(window, Centre());
    EXPECT_TRUE(button->IsHovering());
    EXPECT_EQ(Look(), QColor(Qt::blue));

    // A press ends the hover; the hover look comes back with the next move.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, Centre());
    EXPECT_FALSE(button->IsHovering());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, Centre());
    // After release the look is red even though the cursor is still over the button, because hover
    // only returns with a move.
    EXPECT_EQ(Look(), QColor(Qt::red));
    QTest::mouseMove(window, Centre() + QPoint(1, 0));
    EXPECT_TRUE(button->IsHovering());

    QTest::mouseMove(window, FarAway());
    EXPECT_FALSE(button->IsHovering());
    EXPECT_EQ(Look(), QColor(Qt::red));
}

TEST_F(SkinButtonTest, DisabledLooksLikeNormalUnlessADisabledPictureIsGiven)
{
    button->setEnabled(false);
    // Without a disabled picture, a disabled button keeps its normal picture. Once a grey one is
    // supplied, that picture is drawn instead.
    EXPECT_EQ(Look(), QColor(Qt::red));
    button->ApplySkinPictures(Solid({40, 40}, Qt::red), Solid({40, 40}, Qt::green), Solid({40, 40}, Qt::blue),
                              Solid({40, 40}, Qt::gray), CircleMask());
    EXPECT_EQ(Look(), QColor(Qt::gray));
}

TEST_F(SkinButtonTest, MissingPictureFillsWithTheButtonFace)
{
    // The normal and pressed pictures are null, so the idle button fills with the palette's Button
    // colour.
    button->ApplySkinPictures(QPixmap(), QPixmap(), Solid({40, 40}, Qt::blue), QPixmap(), CircleMask());
    EXPECT_EQ(Look(), button->palette().color(QPalette::Button));
}

// ((what was there XOR picture) AND mask) XOR picture, bit by bit, also for
// grey mask pixels.
TEST_F(SkinButtonTest, PictureIsComposedThroughTheMaskBitByBit)
{
    // Matches the backdrop colour, which is what lies behind the button.
    const QRgb there = qRgb(0x30, 0x60, 0x90);
    const QRgb picture = qRgb(0xC5, 0x3A, 0x7E);
    QImage mask(3, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    // The mask pixel mixes set and clear bits, so the mixing must work per bit and not per pixel.
    mask.setPixel(1, 0, qRgb(0x0F, 0xF0, 0x55));
    mask.setPixel(2, 0, qRgb(255, 255, 255));
    button->ApplySkinPictures(Solid({3, 1}, QColor(picture)), QPixmap(), QPixmap(), QPixmap(), mask);
    // The white pixel is outside the shape; the backdrop shows there anyway.
    const QImage shown = backdrop->grab().toImage();
    const QPoint origin = button->pos();
    for (int x = 0; x < 3; ++x) {
        const QRgb m = mask.pixel(x, 0);
        // Black mask bits select the picture and white ones what was there. For the red channel of
        // pixel 1: (0x30 ^ 0xC5) & 0x0F = 0x05, then 0x05 ^ 0xC5 = 0xC0.
        const QRgb expected = (((there ^ picture) & m) ^ picture) | 0xff000000u;
        // Alpha is forced to 0xff on both sides, so only the colour bits are compared.
        EXPECT_EQ(shown.pixel(origin + QPoint(x, 0)) | 0xff000000u, expected) << "pixel " << x;
    }
}

TEST_F(SkinButtonTest, WithoutAMaskThePictureIsCopiedAndTheWholeRectangleClicks)
{
    button->resize(30, 20);
    button->ApplySkinPictures(Solid({30, 20}, Qt::red), QPixmap(), QPixmap(), QPixmap(), QImage());
    // With a null mask the widget mask is empty, so a press at local (1, 1), which the circle
    // would exclude, still clicks, and the picture is copied as is.
    EXPECT_TRUE(button->mask().isEmpty());
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, button->pos() + QPoint(1, 1));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->grab().toImage().pixelColor(1, 1), QColor(Qt::red));
}

}  // namespace
}  // namespace quizorb
