// Texts painted into a box that must hold them. A translation may run longer
// than the English text a box was made for; every text the program paints
// goes through DrawFittedText, which keeps a fitting text exactly as
// QPainter::drawText draws it and makes room for one that does not.
#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

namespace quizorb {

// Draws `text` in `box` with `flags` (Qt::AlignmentFlag and Qt::TextFlag) as
// QPainter::drawText(box, flags, text) does when it fits: within the box's
// width, and its height unless the flags let it run (Qt::TextDontClip). A
// text that does not fit is wrapped at its spaces when the box has room for
// more lines and the flags allow more than one, else drawn in a smaller size
// of the painter's font, down to kSmallestFitScale of it. A text that fits
// none of these ways is drawn anyway and reported to the TextFitWatch.
void DrawFittedText(QPainter& painter, const QRect& box, int flags, const QString& text);
// The same in a box of fractional coordinates (printed pages).
void DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text);

inline constexpr double kSmallestFitScale = 0.7;

// `font` at `scale` times its size, in pixels or points as it is sized.
QFont ScaledFont(const QFont& font, double scale);

// Draws the labels of a panel whose English `layout` places its words with
// spaces and line breaks (drawn left aligned in `box`, at its top or, with
// Qt::AlignBottom in `flags`, at its bottom): the k-th label where the k-th
// word of `layout` is, right-aligned to where that word ends and fitted into
// the room after the word before it on its line. When every label is its
// English word, `layout` itself is drawn with `flags`, exactly as before.
void DrawLabelsInPlace(QPainter& painter, const QRect& box, int flags, const QString& layout,
                       const QStringList& labels);

// Makes room for a control's translated text at its fixed place. When the
// text needs more width than `widget` has, the widget grows to the left (its
// right edge stays, where its box or its neighbour is) as far as
// `leftLimit`; then its font takes a slightly smaller size; then a label or
// check box breaks its text into two lines where it can grow taller without
// touching another control; then the font shrinks, down to
// kSmallestFitScale. A text that fits leaves the widget as it is; one that
// still does not fit is reported to the TextFitWatch.
void FitControlText(QWidget* widget, int leftLimit);

// The same for every label, check box and push button of a dialog laid out
// at fixed places for English, when the program speaks another language
// (in English nothing moves): labels and check boxes may grow as far left as
// `leftMargin`, push buttons only shrink their text.
void FitTranslatedControls(QWidget* dialog, int leftMargin);

// Sees every text DrawFittedText paints (tests check that each is
// translated) and each one that did not fit its box.
class TextFitWatch {
public:
    virtual ~TextFitWatch() = default;
    virtual void Drawn(const QString& text) = 0;
    virtual void Overflowed(const QString& text, const QRect& box, const QRect& needed) = 0;
};

// Installs `watch` (nullptr: none, the default).
void SetTextFitWatch(TextFitWatch* watch);

}  // namespace quizorb
