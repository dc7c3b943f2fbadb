// Texts painted into a box that must hold them. A translation may run longer
// than the English text a box was made for; every text the program paints
// goes through DrawFittedText, which keeps a fitting text exactly as
// QPainter::drawText draws it and makes room for one that does not.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace quizorb {

// Draws `text` in `box` with `flags` (Qt::AlignmentFlag and Qt::TextFlag) as
// QPainter::drawText(box, flags, text) does when it fits: within the box's
// width, and its height unless the flags let it run (Qt::TextDontClip). A
// text that does not fit is wrapped at its spaces when the box has room for
// more lines and the flags allow more than one, else drawn in a smaller size
// of the painter's font, down to kSmallestFitScale of it. A text that fits
// none of these ways is drawn anyway and reported to the TextFitWatch.
void DrawFittedText(QPainter& painter, const QRect& box, int flags, const QString& text);

inline constexpr double kSmallestFitScale = 0.7;

// Draws the labels of a panel whose English `layout` places its words with
// spaces and line breaks (drawn left aligned in `box`, at its top or, with
// Qt::AlignBottom in `flags`, at its bottom): the k-th label where the k-th
// word of `layout` is, right-aligned to where that word ends and fitted into
// the room after the word before it on its line. When every label is its
// English word, `layout` itself is drawn with `flags`, exactly as before.
void DrawLabelsInPlace(QPainter& painter, const QRect& box, int flags, const QString& layout,
                       const QStringList& labels);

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
