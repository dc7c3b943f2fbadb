// The header of a practice board: the clock and the right and wrong
// counters, each a label in the 20-point face with its value in the
// seven-segment face, and the score in the handwriting face.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace quizorb {

// Where the three header lines start (each text is drawn single-line from
// the top-left corner of its rectangle).
struct RunHeaderLayout {
    QRect time;
    QRect right;
    QRect wrong;
};

// What the header and the score show of a run.
struct RunCounts {
    int elapsedSeconds = 0;
    int rightCount = 0;
    int questionCount = 0;
    int wrongCount = 0;
    int scorePercent = -1;   // -1: no score shown
    bool clockShown = true;  // false: a relaxed clock, the time line is left out
};

// "Time:", "Right:" and "Wrong:" in black, each followed by its value
// (see RunTexts.h); without the time line when the clock is not shown.
void DrawRunHeader(QPainter& painter, const RunHeaderLayout& layout, const RunCounts& counts);

// The score in percent, red, from the top-left corner of `area`, then
// `picture` at its own size with its top-left corner at `pictureAt`.
void DrawScore(QPainter& painter, const QRect& area, int scorePercent, const QImage& picture,
               QPoint pictureAt);

}  // namespace quizorb
