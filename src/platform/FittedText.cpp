#include "platform/FittedText.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "platform/Language.h"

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

void DrawLabelsInPlace(QPainter& painter, const QRect& box, int flags, const QString& layout,
                       const QStringList& labels)
{
    const QStringList lines = layout.split(QLatin1Char('\n'));
    QStringList words;
    for (const QString& line : lines) words += line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (labels == words) {
        for (const QString& label : labels) {
            if (g_watch) g_watch->Drawn(label);
        }
        painter.drawText(box, flags, layout);
        return;
    }
    const QFontMetrics metrics(painter.font(), painter.device());
    const int firstTop = (flags & Qt::AlignBottom) != 0
                             ? box.bottom() + 1 - static_cast<int>(lines.size()) * metrics.lineSpacing()
                             : box.top();
    constexpr int kGap = 4;  // pixels between a label and the word before it
    int index = 0;
    for (int row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        int previousEnd = box.left();
        for (qsizetype at = 0; at < line.size();) {
            if (line[at] == QLatin1Char(' ')) {
                ++at;
                continue;
            }
            qsizetype end = line.indexOf(QLatin1Char(' '), at);
            if (end < 0) end = line.size();
            const int right = box.left() + metrics.horizontalAdvance(line.left(end));
            const QRect room(QPoint(previousEnd, firstTop + row * metrics.lineSpacing()),
                             QPoint(right - 1, firstTop + (row + 1) * metrics.lineSpacing() - 1));
            if (index < labels.size())
                DrawFittedText(painter, room, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                               labels[index]);
            ++index;
            previousEnd = right + kGap;
            at = end;
        }
    }
}

void FitControlText(QWidget* widget, int leftLimit)
{
    // A push button's style asks for a minimum width of its own; its text
    // needs its advance and a little margin.
    auto* button = qobject_cast<QPushButton*>(widget);
    constexpr int kButtonMargin = 12;
    const auto needed = [widget, button] {
        return button ? button->fontMetrics().horizontalAdvance(button->text()) + kButtonMargin
                      : widget->sizeHint().width();
    };
    if (needed() <= widget->width()) return;
    const QRect place = widget->geometry();
    const int left = std::max(leftLimit, place.right() + 1 - needed());
    if (left < place.left()) widget->setGeometry(QRect(QPoint(left, place.top()), place.bottomRight()));
    constexpr double kStep = 0.9;
    const QFont original = widget->font();
    QFont smaller = original;
    for (double scale = kStep; needed() > widget->width() && scale >= kSmallestFitScale - 1e-9;
         scale *= kStep) {
        smaller.setPointSizeF(original.pointSizeF() * scale);
        widget->setFont(smaller);
    }
    if (needed() > widget->width() && g_watch) {
        const QString text = widget->property("text").toString();
        g_watch->Overflowed(text, widget->geometry(),
                            QRect(widget->pos(), QSize(needed(), widget->height())));
    }
}

void FitTranslatedControls(QWidget* dialog, int leftMargin)
{
    if (CurrentLanguage() == QLatin1String("en")) return;
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control)) {
            FitControlText(control, control->x());
        } else if (qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control)) {
            FitControlText(control, leftMargin);
        }
    }
}

void SetTextFitWatch(TextFitWatch* watch)
{
    g_watch = watch;
}

}  // namespace quizorb
