#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

namespace quizorb::artgen {

// The house style: one small palette, a dark ink for every outline, cream
// panels, rounded shapes and bold lettering.
namespace colours {
inline const QColor kInk{0x26, 0x2f, 0x5a};     // outlines, dark text
inline const QColor kCream{0xff, 0xf8, 0xe6};   // panels
inline const QColor kPaper{0xff, 0xff, 0xff};   // boards
inline const QColor kShadow{0x10, 0x18, 0x40};  // soft shadows (used translucent)
inline const QColor kFelt{0x2f, 0x9a, 0x5c};    // card table
inline const QColor kFeltDark{0x1e, 0x74, 0x45};
}  // namespace colours

// A named colour of the palette with its lighter and darker shades.
struct Swatch {
    QColor base;
    QColor light;
    QColor dark;
};
// blue, green, orange, coral, purple, yellow, teal, pink, sky; unknown
// names give blue.
Swatch SwatchNamed(const QString& name);
QColor Mix(const QColor& a, const QColor& b, double t);

// Fonts come from font files of the Debian font packages, so the pictures are
// the same on every machine. LoadFonts fails when a file is missing.
bool LoadFonts(QString* error);
QFont BoldFont(double pixelSize);       // DejaVu Sans Bold
QFont CondensedFont(double pixelSize);  // DejaVu Sans Condensed Bold
QFont PlainFont(double pixelSize);      // DejaVu Sans
// The bold font at `pixelSize`, or the condensed one, shrunk until `text`
// fits into `width`.
QFont FitFont(const QString& text, double pixelSize, double width);

// Text filled with `fill` and outlined with `outline` (drawn behind, so the
// letters keep their shape), aligned in `box` by `flags` (Qt::Align...).
void OutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                  const QColor& outline, double outlineWidth, int flags = 0x84 /* AlignCenter */);
QPainterPath TextPath(const QRectF& box, const QString& text, const QFont& font, int flags);

QPainterPath RoundedRect(const QRectF& rect, double radius);

// Every picture is designed in catalogue pixels ("design pixels") and drawn
// `scale` times finer (1, 2 or 3) for the program's enlarged windows. A
// canvas holds scale * size image pixels and carries `scale` as its device
// pixel ratio, so every painter opened on it works in design pixels and the
// shapes, outlines, gradients and letters come out at the finer resolution.
QImage Canvas(const QSize& size, int scale, QImage::Format format);
// Image pixels per design pixel of a canvas (1 for an ordinary image).
int CanvasScale(const QImage& image);
// The canvas's own rectangle in design pixels.
QRect DesignRect(const QImage& image);

// Blurs an ARGB32 premultiplied image (three box blur passes of `radius`
// image pixels, a close match of a Gaussian).
void BlurImage(QImage& image, int radius);
// A soft shadow of `shape`, moved by (dx, dy), drawn with `painter`. The
// blur is `blur` design pixels wide, so a canvas drawn finer gets the same
// soft edge at its own resolution.
void SoftShadow(QPainter& p, const QPainterPath& shape, double dx, double dy, int blur, int alpha);

// A cream panel with an ink outline, rounded corners and a soft shadow.
void Panel(QPainter& p, const QRectF& rect, double radius = 14, const QColor& fill = colours::kCream,
           double outline = 3);
// A five-pointed star.
QPainterPath StarPath(const QPointF& centre, double outer, double inner, double rotationDeg = -90);
// A heading: coloured letters with a thick ink outline and a soft shadow.
void Heading(QPainter& p, const QRectF& box, const QString& text, double pixelSize, const QColor& fill,
             int flags = 0x84);

// A round coloured badge with an icon (none for an empty name).
void Badge(QPainter& p, const QPointF& centre, double r, const QString& colour, const QString& icon);
// Bold letters without outline, fitted into `box`.
void Label(QPainter& p, const QRectF& box, const QString& text, double size, int flags,
           const QColor& colour = colours::kInk);

// Small deterministic generator for the decorations (same on every machine).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    std::uint32_t Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * (Next() % 1000000) / 1000000.0; }
    int Int(int lo, int hi)
    {
        return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
    }

private:
    std::uint32_t state_;
};

// Icons: white shapes with an ink outline, fitted into `box`. Names: back,
// restart, nosolution, bulb, plus, play, gear, eye, flag, check, column,
// brackets, rocket, equal, cards, globe, heart, star, pencil.
void DrawIcon(QPainter& p, const QString& name, const QRectF& box, const QColor& fill = Qt::white,
              const QColor& ink = colours::kInk);

}  // namespace quizorb::artgen
