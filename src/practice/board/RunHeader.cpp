/*
 * Draws the practice header and the score with a QPainter. DrawRunHeader draws up to three
 * label-and-value lines through DrawLine, which places each value right of its label. DrawScore
 * draws the percentage and an optional picture. Both save and restore the painter, so the caller's
 * pen and font survive.
 */
#include "practice/board/RunHeader.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "assets/Art.h"
#include "platform/FittedText.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "practice/board/RunTexts.h"

namespace quizorb {

namespace {

constexpr int kLabelPoints = 20;
constexpr int kValuePoints = 22;
constexpr int kScorePoints = 85;
const QColor kBlack(0, 0, 0);
const QColor kScoreRed(255, 0, 0);
constexpr int kLabelGap = 12;  // pixels between a label and its value at least
constexpr int kSingleLineTopLeft = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// The value's leading spaces move it right of its label. Where the
// seven-segment face has narrow spaces, the value still starts a small gap
// after the label instead of running into it.
void DrawLine(QPainter& painter, const QRect& rect, const QString& label, const std::u16string& value)
{
    painter.setPen(kBlack);
    const QFont labelFont = ProgramFont(QStringLiteral("Arial"), kLabelPoints);
    painter.setFont(labelFont);
    DrawFittedText(painter, rect, kSingleLineTopLeft, label);
    const QFont valueFont = ProgramFont(QStringLiteral("digifacewide"), kValuePoints);
    painter.setFont(valueFont);
    const QString text = ToQString(value);
    const QString digits = text.trimmed();
    // indent is the width of the value's leading spaces in the seven-segment face, since
    // text.left(indexOf(digits)) is exactly those spaces. An all-space value trims to empty,
    // indexOf gives 0 and indent is 0.
    const int indent = QFontMetrics(valueFont).horizontalAdvance(text.left(text.indexOf(digits)));
    const int afterLabel = QFontMetrics(labelFont).horizontalAdvance(label) + kLabelGap;
    // The value starts at whichever is further right: its own indent, or the label's width plus
    // kLabelGap. This way it never overlaps the label.
    painter.drawText(rect.adjusted(std::max(indent, afterLabel), 0, 0, 0), kSingleLineTopLeft, digits);
}

}  // namespace

void DrawRunHeader(QPainter& painter, const RunHeaderLayout& layout, const RunCounts& counts)
{
    painter.save();
    // With a relaxed clock the time rectangle is left blank.
    if (counts.clockShown) {
        DrawLine(painter, layout.time, QCoreApplication::translate("Practice", "Time:"),
                 ClockText(counts.elapsedSeconds));
    }
    DrawLine(painter, layout.right, QCoreApplication::translate("Practice", "Right:"),
             RightText(counts.rightCount, counts.questionCount));
    DrawLine(painter, layout.wrong, QCoreApplication::translate("Practice", "Wrong:"),
             WrongText(counts.wrongCount));
    painter.restore();
}

void DrawScore(QPainter& painter, const QRect& area, int scorePercent, const QImage& picture,
               QPoint pictureAt)
{
    painter.save();
    painter.setPen(kScoreRed);
    painter.setFont(ProgramFont(QStringLiteral("bradley Hand ITC"), kScorePoints));
    painter.drawText(area, kSingleLineTopLeft, ToQString(ScoreText(scorePercent)));
    // A null picture is skipped, leaving only the score text.
    if (!picture.isNull()) DrawArtPng(painter, QRect(pictureAt, DesignSize(picture)), picture);
    painter.restore();
}

}  // namespace quizorb
