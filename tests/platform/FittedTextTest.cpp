// Texts painted into boxes: a text that fits is drawn exactly as QPainter
// draws it; a longer one (a translation) wraps or shrinks into its box; one
// that cannot fit is reported.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/FittedText.h"

namespace quizorb {
namespace {

// One report from the watch: the text, the box it was given and the rectangle it would have
// needed.
struct Overflow {
    QString text;
    QRect box;
    QRect needed;
};

// Registers itself as the global fit watch for its lifetime, so a test sees every draw and
// overflow made while it exists.
class RecordingWatch : public TextFitWatch {
public:
    RecordingWatch() { SetTextFitWatch(this); }
    // Unregisters so that later drawing never calls into a destroyed watch.
    ~RecordingWatch() override { SetTextFitWatch(nullptr); }
    // Copies are forbidden because each copy's destructor would unregister the watch while the
    // original still expects reports.
    RecordingWatch(const RecordingWatch&) = delete;
    RecordingWatch& operator=(const RecordingWatch&) = delete;
    void Drawn(const QString& text) override { drawn.push_back(text); }
    void Overflowed(const QString& text, const QRect& box, const QRect& needed) override
    {
        overflows.push_back({text, box, needed});
    }
    std::vector<QString> drawn;
    std::vector<Overflow> overflows;
};

// A fixed family and a pixel size rather than a point size keep the measurements of fitted and
// plain drawings identical, whatever the screen's resolution.
QFont TestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    return font;
}

// `draw` on a white 300 x 120 picture with the test font in black.
template <class Draw>
QImage Painted(Draw draw)
{
    // RGB32 has no alpha, so untouched pixels compare equal to qRgb(255, 255, 255) in Inked.
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(TestFont());
    painter.setPen(Qt::black);
    draw(painter);
    return image;
}

// The smallest rectangle holding every non-white pixel.
QRect Inked(const QImage& image)
{
    // Starts as a null rectangle and grows by uniting one-pixel rectangles; it stays empty when
    // nothing was drawn.
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

TEST(FittedText, ATextThatFitsIsDrawnExactlyAsQtDrawsIt)
{
    RecordingWatch watch;
    const QRect box(10, 10, 280, 40);
    // One centred layout that may wrap and one single-line top-left layout, both with a text that
    // fits.
    for (int flags : {int(Qt::AlignCenter), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine)}) {
        const QImage fitted =
            Painted([&](QPainter& p) { DrawFittedText(p, box, flags, QStringLiteral("Time:")); });
        const QImage plain = Painted([&](QPainter& p) { p.drawText(box, flags, QStringLiteral("Time:")); });
        // The images must match pixel for pixel, so fitting must not move or rescale a text that
        // already fits.
        EXPECT_EQ(fitted, plain) << flags;
    }
    EXPECT_TRUE(watch.overflows.empty());
    // Drawn is reported once per DrawFittedText call, in call order.
    EXPECT_EQ(watch.drawn, (std::vector<QString>{u"Time:"_qs, u"Time:"_qs}));
}

TEST(FittedText, ALongerTextWrapsOrShrinksIntoItsBox)
{
    RecordingWatch watch;
    const QString text = QStringLiteral("Klick hier zum Kartengeben");
    const struct {
        const char* what;
        QRect box;
        int flags;
    } cases[] = {
        {"wrapped in a tall box", QRect(20, 10, 150, 100), Qt::AlignCenter},
        {"smaller on its one line", QRect(20, 10, 230, 30),
         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage fitted = Painted([&](QPainter& p) { DrawFittedText(p, c.box, c.flags, text); });
        EXPECT_TRUE(c.box.contains(Inked(fitted))) << "the ink stays in the box";
        // Qt alone would have run past the box.
        const QImage plain =
            Painted([&](QPainter& p) { p.drawText(c.box, c.flags | Qt::TextDontClip, text); });
        EXPECT_FALSE(c.box.contains(Inked(plain)));
    }
    // Wrapping or shrinking into the box counts as fitting, so neither case reports an overflow.
    EXPECT_TRUE(watch.overflows.empty());
}

TEST(FittedText, ATextThatCannotFitIsDrawnAndReported)
{
    RecordingWatch watch;
    // A 40 x 20 box is far narrower than the single-line text at any usable size.
    const QRect box(10, 10, 40, 20);
    const QString text = QStringLiteral("Ausgezeichnet gemacht");
    const QImage fitted = Painted([&](QPainter& p) {
        DrawFittedText(p, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    });
    // Even a text that cannot fit is still painted.
    EXPECT_FALSE(Inked(fitted).isEmpty());
    ASSERT_EQ(watch.overflows.size(), 1u);
    EXPECT_EQ(watch.overflows[0].text, text);
    EXPECT_EQ(watch.overflows[0].box, box);
    // The reported need is wider than the box, which tells how much room the text lacks.
    EXPECT_GT(watch.overflows[0].needed.width(), box.width());
}

}  // namespace
}  // namespace quizorb
