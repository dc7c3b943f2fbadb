#include "platform/FittedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace quizorb {

namespace {

TextFitWatch* g_watch = nullptr;

bool Fits(const QFont& font, const QPaintDevice* device, const QRect& box, int flags, const QString& text,
          QRect* needed)
{
    const QRect measured = QFontMetrics(font, device).boundingRect(box, flags, text);
    *needed = measured;
    const bool heightFree = (flags & Qt::TextDontClip) != 0;
    return measured.width() <= box.width() && (heightFree || measured.height() <= box.height());
}

}  // namespace

void DrawFittedText(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    if (g_watch) g_watch->Drawn(text);
    QRect needed;
    const QFont original = painter.font();
    if (Fits(original, painter.device(), box, flags, text, &needed)) {
        painter.drawText(box, flags, text);
        return;
    }
    // More lines where the box and the flags allow them.
    if ((flags & Qt::TextSingleLine) == 0) {
        const int wrapped = flags | Qt::TextWordWrap;
        QRect wrappedNeed;
        if (Fits(original, painter.device(), box, wrapped, text, &wrappedNeed)) {
            painter.drawText(box, wrapped, text);
            return;
        }
        flags = wrapped;
    }
    // Then a smaller size of the same face.
    constexpr double kStep = 0.9;
    QFont smaller = original;
    const bool pixelSized = original.pixelSize() > 0;
    const double start = pixelSized ? original.pixelSize() : original.pointSizeF();
    for (double scale = kStep; scale >= kSmallestFitScale - 1e-9; scale *= kStep) {
        if (pixelSized) {
            smaller.setPixelSize(std::max(1, static_cast<int>(start * scale)));
        } else {
            smaller.setPointSizeF(start * scale);
        }
        if (Fits(smaller, painter.device(), box, flags, text, &needed)) {
            painter.setFont(smaller);
            painter.drawText(box, flags, text);
            painter.setFont(original);
            return;
        }
    }
    if (g_watch) g_watch->Overflowed(text, box, needed);
    painter.drawText(box, flags, text);
}

void SetTextFitWatch(TextFitWatch* watch)
{
    g_watch = watch;
}

}  // namespace quizorb
