/*
 * Paint builds the screen picture anew on each call. It starts from a copy of the background, or
 * from a pale fill of `fallbackSize` when there is no background. It then draws, in order, the
 * question's characters, the underlined blank with its answer text, the tick or cross for the
 * status, the run header, and the score when there is one. The background and score picture are
 * loaded once, in the constructor. DrawQuestionCharacters is a free function so that the board and
 * the printed sheet draw characters the same way.
 */
#include "practice/exercise/ExerciseBoardPainter.h"

#include <QPainter>

#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "platform/Fonts.h"
#include "practice/board/MarkDots.h"
#include "practice/board/QuestionStatus.h"
#include "practice/board/RunHeader.h"

namespace quizorb {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBackgroundFallback(250, 250, 240);
const QPoint kScorePictureAt(30, 375);
// "×" and "÷" get a little more room than their cell.
// The line under the blank: its two lowest pixel rows but one.
constexpr int kBlankLineRaise = 2;
// Example: a blank from top 300 with line height 32 has bottom 332 (exclusive). The line then
// fills rows 330 and 331.
constexpr int kBlankLineThickness = 2;

// The large tick and the two strokes of the cross on the board.
constexpr DottedCurve kTick{70.0f, 740.0f, 0.65f, -300.0f, 0.00002f, -0.001f, -1.3f, 470.0f};
// PaintMarks always draws both cross strokes together, and draws the tick on its own.
constexpr DottedCurve kCrossFirst{300.0f, 580.0f, 1.0f, -200.0f, 0.0f, 0.004f, -3.0f, 850.0f};
constexpr DottedCurve kCrossSecond{320.0f, 600.0f, 1.0f, -200.0f, 0.0f, -0.005f, 3.2f, -20.0f};

// Three header rectangles stacked 40 pixels apart with inclusive corners. Together they cover
// exactly kExerciseHeaderArea, which the screen repaints after every draw.
const RunHeaderLayout kHeaderLayout{QRect(QPoint(30, 120), QPoint(249, 159)),
                                    QRect(QPoint(30, 160), QPoint(249, 199)),
                                    QRect(QPoint(30, 200), QPoint(249, 239))};

// BoardRect's right and bottom edges are exclusive, so their differences are the width and height.
// A cell with left 45 and right 60 becomes a QRect 15 pixels wide, with the same pixels.
QRect ToQRect(const BoardRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// The background is converted to the same premultiplied format as the fallback surface. A null
// image here makes Paint use the fallback fill instead.
QImage Background()
{
    return ScaledArtBitmap(kArtExerciseBackground)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

ExerciseBoardPainter::ExerciseBoardPainter()
    : background_(Background()), scorePicture_(ScaledArtPng(kArtScoreSwoosh))
{
}

void ExerciseBoardPainter::Paint(QImage& surface, QSize fallbackSize, const ExerciseBoardView& view) const
{
    // copy() leaves background_ untouched for the next call. With a background, the surface takes
    // its size and fallbackSize is not used.
    if (!background_.isNull()) {
        surface = background_.copy();
    } else {
        surface = QImage(fallbackSize, QImage::Format_ARGB32_Premultiplied);
        surface.fill(kBackgroundFallback);
    }
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Later drawing covers earlier drawing, so the marks lie over the question, and the header and
    // score lie over both.
    PaintQuestion(painter, view);
    PaintMarks(painter, view.status);
    DrawRunHeader(painter, kHeaderLayout, view.counts);
    // A scorePercent of -1 means there is no score to show.
    if (view.counts.scorePercent != -1) {
        DrawScore(painter, kExerciseBoardArea, view.counts.scorePercent, scorePicture_, kScorePictureAt);
    }
}

// Each character is drawn in its own cell with the painter's current font and pen. Every '_' is
// skipped, because the blank is drawn as one wide rectangle. The × and ÷ signs are widened by 2
// pixels on each side, so a 15-pixel cell becomes 19 pixels.
void DrawQuestionCharacters(QPainter& painter, const ExerciseBoardLayout& layout, QChar decimalMark)
{
    // The signs × and ÷ are wider than their cells: they get a little room on
    // both sides.
    constexpr double kOperatorWidening = 2;
    for (const BoardCharacter& character : layout.characters) {
        QRectF cell(character.cell.left, character.cell.top, character.cell.right - character.cell.left,
                    character.cell.bottom - character.cell.top);
        QChar shown(character.ch);
        switch (character.ch) {
            case u'_':
                continue;  // the blank is drawn by the caller
            case u'*':
                shown = QChar(0x00D7);
                cell.adjust(-kOperatorWidening, 0, kOperatorWidening, 0);
                break;
            case u'/':
                shown = QChar(0x00F7);
                cell.adjust(-kOperatorWidening, 0, kOperatorWidening, 0);
                break;
            case u'.':
                shown = decimalMark;
                break;
            default:
                break;
        }
        painter.drawText(cell, kQuestionCharacterAlignment, QString(shown));
    }
}

// The font size comes from the layout's tier, so the glyphs match the cell widths the layout used.
// The answer text is drawn across the whole blank with the same alignment as a single character,
// so it is centred in the blank.
void ExerciseBoardPainter::PaintQuestion(QPainter& painter, const ExerciseBoardView& view) const
{
    if (!view.layout) return;
    const ExerciseBoardLayout& layout = *view.layout;
    painter.setFont(ProgramFont(QStringLiteral("Arial"), layout.fontPoints));
    painter.setPen(kBlack);
    DrawQuestionCharacters(painter, layout, view.decimalMark);
    // A question text without '?' has no blank, so there is nothing more to draw.
    if (!layout.hasBlank) return;
    const QRect blank = ToQRect(layout.blank);
    painter.fillRect(
        QRect(blank.left(), layout.blank.bottom - kBlankLineRaise, blank.width(), kBlankLineThickness),
        kBlack);
    // The pen changes only after the characters are drawn, so only the answer text in the blank is
    // blue.
    painter.setPen(AnswerColour());
    painter.drawText(
        blank, kQuestionCharacterAlignment,
        QString::fromUtf16(view.blankText.data(), static_cast<qsizetype>(view.blankText.size())));
}

void ExerciseBoardPainter::PaintMarks(QPainter& painter, std::u16string_view status) const
{
    // Any status other than right, wrong or shown, such as an unanswered question, gets no mark.
    if (status == kStatusRight) {
        DrawDottedCurve(painter, kTick);
    } else if (status == kStatusWrong || status == kStatusShown) {
        DrawDottedCurve(painter, kCrossFirst);
        DrawDottedCurve(painter, kCrossSecond);
    }
}

}  // namespace quizorb
