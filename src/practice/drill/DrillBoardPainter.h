// Draws the drill's screen picture: the squared background, the worksheet
// with the entered or expected digits, the large tick or cross, the header
// and the score.
#pragma once

#include <QImage>
#include <string_view>

#include "practice/board/RunHeader.h"
#include "practice/drill/Worksheet.h"

namespace quizorb {

// Everything the picture shows of the current question and the run.
struct DrillBoardView {
    const Worksheet* worksheet = nullptr;
    std::u16string_view status;    // of the current question
    std::u16string_view entered;   // its entered cells
    std::u16string_view expected;  // its expected cells
    RunCounts counts;
};

// The rectangles that Redraw repaints.
inline constexpr int kHeaderLeft = 750;
inline constexpr int kHeaderTop = 20;
inline constexpr int kHeaderRight = 970;
inline constexpr int kHeaderBottom = 140;

class DrillBoardPainter {
public:
    DrillBoardPainter();

    // Draws the whole picture into `surface` (which takes the background's
    // size, or `fallbackSize` without a background).
    void Paint(QImage& surface, QSize fallbackSize, const DrillBoardView& view) const;

    // Colours of the digits in answer cells.
    static QColor EnteredColour() { return QColor(0, 0, 255); }
    static QColor WrongDigitColour() { return QColor(255, 0, 0); }

private:
    void PaintWorksheet(QPainter& painter, const DrillBoardView& view) const;
    void PaintMarks(QPainter& painter, std::u16string_view status) const;

    QImage background_;
    QImage bracket_;
    QImage scorePicture_;
};

}  // namespace quizorb
