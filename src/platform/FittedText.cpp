/*
 * Fits translated text into boxes made for English, both when painting and when laying out
 * widgets. DrawFitted tries the text as given, then word-wrapped, then at shrinking sizes of the
 * painter's font, measuring each try against the painter's device. FitControlText works on live
 * widgets: it widens them leftwards, breaks their text in two with extra height, and shrinks their
 * font. Every try is measured afresh because each step changes the font, the text or the geometry.
 * Both report to the one TextFitWatch held in a file-level pointer; with none installed, nothing
 * is reported.
 */
#include "platform/FittedText.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "platform/Language.h"

namespace quizorb {

namespace {

TextFitWatch* g_watch = nullptr;

// The integer and fractional overloads let the template measure with the metrics that match its
// box type.
QRect Measure(const QFont& font, const QPaintDevice* device, const QRect& box, int flags, const QString& text)
{
    return QFontMetrics(font, device).boundingRect(box, flags, text);
}

QRectF Measure(const QFont& font, const QPaintDevice* device, const QRectF& box, int flags,
               const QString& text)
{
    return QFontMetricsF(font, device).boundingRect(box, flags, text);
}

template <typename Box>
bool Fits(const QFont& font, const QPaintDevice* device, const Box& box, int flags, const QString& text,
          Box* needed)
{
    const Box measured = Measure(font, device, box, flags, text);
    *needed = measured;
    // With TextDontClip only the width must fit, and the height may run past the box.
    const bool heightFree = (flags & Qt::TextDontClip) != 0;
    return measured.width() <= box.width() && (heightFree || measured.height() <= box.height());
}

QRect Reported(const QRect& box)
{
    return box;
}

QRect Reported(const QRectF& box)
{
    return box.toAlignedRect();
}

template <typename Box>
void DrawFitted(QPainter& painter, const Box& box, int flags, const QString& text)
{
    // Every text is reported as drawn before any fitting, whether or not it fits.
    if (g_watch) g_watch->Drawn(text);
    Box needed;
    const QFont original = painter.font();
    if (Fits(original, painter.device(), box, flags, text, &needed)) {
        painter.drawText(box, flags, text);
        return;
    }
    // More lines where the box and the flags allow them.
    if ((flags & Qt::TextSingleLine) == 0) {
        const int wrapped = flags | Qt::TextWordWrap;
        Box wrappedNeed;
        if (Fits(original, painter.device(), box, wrapped, text, &wrappedNeed)) {
            painter.drawText(box, wrapped, text);
            return;
        }
        // The wrapped flags stay on for the smaller sizes, so a shrunk text may also wrap.
        flags = wrapped;
    }
    // Then a smaller size of the same face.
    constexpr double kStep = 0.9;
    // This tries scales 0.9, 0.81 and 0.729, because the next one, 0.6561, is below 0.7. The
    // tolerance keeps a scale that lands a hair under 0.7 through rounding.
    for (double scale = kStep; scale >= kSmallestFitScale - 1e-9; scale *= kStep) {
        const QFont smaller = ScaledFont(original, scale);
        if (Fits(smaller, painter.device(), box, flags, text, &needed)) {
            painter.setFont(smaller);
            painter.drawText(box, flags, text);
            painter.setFont(original);
            return;
        }
    }
    // At this point `needed` holds the measurement at 0.729, and the text is drawn in the original
    // font.
    if (g_watch) g_watch->Overflowed(text, Reported(box), Reported(needed));
    painter.drawText(box, flags, text);
}

}  // namespace

QFont ScaledFont(const QFont& font, double scale)
{
    QFont scaled = font;
    if (font.pixelSize() > 0) {
        // Pixel sizes are truncated and kept at 1 or more, so 16 pixels at 0.9 becomes 14.
        scaled.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
    } else {
        scaled.setPointSizeF(font.pointSizeF() * scale);
    }
    return scaled;
}

void DrawFittedText(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    DrawFitted(painter, box, flags, text);
}

void DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    DrawFitted(painter, box, flags, text);
}

void DrawLabelsInPlace(QPainter& painter, const QRect& box, int flags, const QString& layout,
                       const QStringList& labels)
{
    const QStringList lines = layout.split(QLatin1Char('\n'));
    QStringList words;
    for (const QString& line : lines) words += line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Empty pieces are dropped when the lines are split at spaces, so extra spaces do not shift
    // the word count.
    if (labels == words) {
        for (const QString& label : labels) {
            if (g_watch) g_watch->Drawn(label);
        }
        painter.drawText(box, flags, layout);
        return;
    }
    const QFontMetrics metrics(painter.font(), painter.device());
    // Bottom-aligned lines start where the last one ends at the box bottom. Two lines of spacing
    // 20 in a box with bottom 99 start at 60.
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
            // A word's right edge is the advance of its line up to the word's end, which is where
            // the left-aligned layout would end it.
            const int right = box.left() + metrics.horizontalAdvance(line.left(end));
            const QRect room(QPoint(previousEnd, firstTop + row * metrics.lineSpacing()),
                             QPoint(right - 1, firstTop + (row + 1) * metrics.lineSpacing() - 1));
            // Words past the last label get no text but still advance the index. Labels past the
            // last word are not drawn.
            if (index < labels.size())
                DrawFittedText(painter, room, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                               labels[index]);
            ++index;
            previousEnd = right + kGap;
            at = end;
        }
    }
}

namespace {

// `text` broken at the space that makes its longer line shortest; empty
// when it has no space.
QString BrokenInTwo(const QString& text, const QFontMetrics& metrics)
{
    QString best;
    int bestWidth = 0;
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const int width =
            std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1)));
        // Only a strictly narrower longer half replaces the best, so ties keep the earliest break.
        if (best.isEmpty() || width < bestWidth) {
            best = text.left(at) + QLatin1Char('\n') + text.mid(at + 1);
            bestWidth = width;
        }
    }
    return best;
}

// The size a control needs for its text in its present font, measured
// afresh (a check box keeps its size hint from before a font change).
QSize NeededForText(QWidget* widget)
{
    const QString text = widget->property("text").toString();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // As QCheckBox::sizeHint measures it.
        const QSize textSize =
            box->style()->itemTextRect(box->fontMetrics(), QRect(), Qt::TextShowMnemonic, false, text).size();
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = text;
        return box->style()->sizeFromContents(QStyle::CT_CheckBox, &option, textSize, box);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QSize textSize = label->fontMetrics().size(Qt::TextShowMnemonic, text);
        const QMargins margins = label->contentsMargins();
        const int margin = 2 * label->margin();
        return textSize +
               QSize(margins.left() + margins.right() + margin, margins.top() + margins.bottom() + margin);
    }
    return widget->sizeHint();
}

// Makes `widget` as tall as its text needs, growing evenly up and down,
// when that keeps it inside its parent and clear of every other control (a
// frame drawn around it, such as a group box, is no obstacle).
bool GrowToTextHeight(QWidget* widget)
{
    const int wanted = NeededForText(widget).height();
    if (wanted <= widget->height()) return true;
    const QRect place = widget->geometry();
    // The extra height is split by integer division, so an odd extra puts one more pixel below.
    // Growing a height of 20 to 33 moves the top up 6 and the bottom down 7.
    const int top = place.top() - (wanted - place.height()) / 2;
    const QRect grown(place.left(), top, place.width(), wanted);
    QWidget* parent = widget->parentWidget();
    if (parent == nullptr || !parent->rect().contains(grown)) return false;
    for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        // A sibling whose rectangle holds the widget's old place, such as its frame, is not an
        // obstacle. Hidden siblings are ignored too.
        if (other == widget || other->isHidden() || there.contains(place)) continue;
        if (there.intersects(grown)) return false;
    }
    widget->setGeometry(grown);
    return true;
}

}  // namespace

void FitControlText(QWidget* widget, int leftLimit)
{
    // A push button's text needs its advance, the frame its style draws
    // around the text, and a little air.
    auto* button = qobject_cast<QPushButton*>(widget);
    constexpr int kButtonAir = 4;
    const auto needed = [widget, button] {
        if (button == nullptr) return NeededForText(widget).width();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The frame is the button's width less its contents rectangle. It is recomputed on each
        // call, as the font and width change.
        const int frame =
            button->width() -
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        return button->fontMetrics().horizontalAdvance(button->text()) + frame + kButtonAir;
    };
    if (needed() <= widget->width()) return;
    const QRect place = widget->geometry();
    // The left edge moves only as far as the text needs, and never past leftLimit. For example, a
    // widget spanning 100 to 199 that needs 130, with leftLimit 80, ends up spanning 80 to 199.
    const int left = std::max(leftLimit, place.right() + 1 - needed());
    if (left < place.left()) widget->setGeometry(QRect(QPoint(left, place.top()), place.bottomRight()));
    if (needed() <= widget->width()) return;

    const QFont original = widget->font();
    const QString text = widget->property("text").toString();
    const auto useScale = [widget, &original](double scale) { widget->setFont(ScaledFont(original, scale)); };
    // A slightly smaller size first, then two lines where the control has
    // room above and below, then smaller sizes down to the smallest.
    constexpr double kSlightlySmaller = 0.9;
    useScale(kSlightlySmaller);
    if (needed() <= widget->width()) return;
    if (button == nullptr) {
        // Each scale from full size down is tried with the text broken in two. The width must fit
        // and the widget must be able to grow taller; otherwise the text is put back.
        for (double scale = 1; scale >= kSmallestFitScale - 1e-9; scale *= kSlightlySmaller) {
            useScale(scale);
            const QString twoLines = BrokenInTwo(text, widget->fontMetrics());
            if (twoLines.isEmpty()) break;
            widget->setProperty("text", twoLines);
            if (needed() <= widget->width() && GrowToTextHeight(widget)) return;
            widget->setProperty("text", text);
        }
    }
    // Plain shrinking resumes at 0.81 since 0.9 was tried above. If nothing fits, the widget keeps
    // the last font applied, at 0.729.
    for (double scale = kSlightlySmaller * kSlightlySmaller; scale >= kSmallestFitScale - 1e-9;
         scale *= kSlightlySmaller) {
        useScale(scale);
        if (needed() <= widget->width()) return;
    }
    if (g_watch) {
        g_watch->Overflowed(text, widget->geometry(),
                            QRect(widget->pos(), QSize(needed(), widget->height())));
    }
}

void FitTranslatedControls(QWidget* dialog, int leftMargin)
{
    if (CurrentLanguage() == QLatin1String("en")) return;
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control)) {
            // A push button's own x as its left limit keeps it from widening, so only its font
            // shrinks.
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
