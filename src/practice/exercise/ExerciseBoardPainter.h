// Draws the exercise's screen picture: the background, the current question
// in large type with the answer in its blank, the large tick or cross, the
// header and the score.
#pragma once

#include <QImage>
#include <QRect>
#include <string_view>

class QPainter;

#include "practice/board/RunHeader.h"
#include "practice/exercise/ExerciseBoard.h"

namespace quizorb {

// Everything the picture shows of the current question and the run.
struct ExerciseBoardView {
    const ExerciseBoardLayout* layout = nullptr;  // nullptr: no question
    std::u16string_view status;                   // of the current question
    QChar decimalMark = QLatin1Char('.');         // how the question shows a decimal point
    std::u16string_view blankText;                // drawn in the blank
    RunCounts counts;
};

// The rectangles the screen repaints after drawing (right and bottom edges
// exclusive in the arithmetic, as QRect(QPoint, QPoint) is inclusive).
inline const QRect kExerciseBoardArea(QPoint(30, 275), QPoint(779, 599));
inline const QRect kExerciseHeaderArea(QPoint(30, 120), QPoint(249, 239));

// How each character of a question sits in its cell.
inline constexpr int kQuestionCharacterAlignment =
    Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

// Draws the characters of a laid-out question in its cells (board pixels)
// with the painter's font and pen: * and / as × and ÷, the decimal point as
// `decimalMark`, the blank left out for the caller. The board and the
// printed sheet share it.
void DrawQuestionCharacters(QPainter& painter, const ExerciseBoardLayout& layout, QChar decimalMark);

class ExerciseBoardPainter {
public:
    ExerciseBoardPainter();

    // Draws the whole picture into `surface` (which takes the background's
    // size, or `fallbackSize` without a background).
    void Paint(QImage& surface, QSize fallbackSize, const ExerciseBoardView& view) const;

    // Colour of the answer in the blank.
    static QColor AnswerColour() { return QColor(0, 0, 255); }

private:
    void PaintQuestion(QPainter& painter, const ExerciseBoardView& view) const;
    void PaintMarks(QPainter& painter, std::u16string_view status) const;

    QImage background_;
    QImage scorePicture_;
};

}  // namespace quizorb
