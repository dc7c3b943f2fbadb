/*
 * Paints the drill screen into a QImage. It starts from a copy of the background or a plain fill,
 * then draws the worksheet cells, the large tick or cross for the current status, the header and,
 * when a score exists, the score over the board area. The three pictures are scaled once in the
 * constructor and reused by every Paint. PaintWorksheet walks the cells by index, so the entered
 * and expected strings line up with the cells position for position.
 */
#include "practice/drill/DrillBoardPainter.h"

#include <QPainter>

#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "platform/Fonts.h"
#include "practice/board/MarkDots.h"
#include "practice/board/QuestionStatus.h"
#include "practice/board/RunHeader.h"

namespace quizorb {

namespace {

constexpr int kCellPoints = 20;
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kAnswerOutline(165, 165, 165);
const QColor kBackgroundFallback(250, 250, 240);

// Where the bracket picture sits in the "/" cell.
constexpr int kBracketOffsetX = 30;
constexpr int kBracketOffsetY = 3;
// The picture under the score.
const QPoint kScorePictureAt(10, 109);

// The large tick and the two strokes of the cross on the board.
constexpr DottedCurve kTick{40.0f, 520.0f, 0.65f, -205.0f, 0.00004f, -0.002f, -1.3f, 350.0f};
constexpr DottedCurve kCrossFirst{150.0f, 430.0f, 1.0f, -50.0f, 0.0f, 0.004f, -3.0f, 750.0f};
constexpr DottedCurve kCrossSecond{170.0f, 450.0f, 1.0f, -50.0f, 0.0f, -0.005f, 3.2f, -120.0f};

const RunHeaderLayout kHeaderLayout{QRect(QPoint(750, 20), QPoint(969, 59)),
                                    QRect(QPoint(750, 60), QPoint(969, 99)),
                                    QRect(QPoint(750, 100), QPoint(969, 139))};

QRect CellRect(const WorksheetCell& cell)
{
    // Cells store edges, and width and height are right minus left and bottom minus top, so right
    // and bottom are exclusive.
    return QRect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
}

QImage Background()
{
    return ScaledArtBitmap(kArtDrillBackground)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

char16_t At(std::u16string_view text, std::size_t index)
{
    // Indexes past the end of the string read as kEmptyPlace, so a short entry leaves the
    // remaining cells blank.
    return index < text.size() ? text[index] : kEmptyPlace;
}

}  // namespace

DrillBoardPainter::DrillBoardPainter()
    : background_(Background()),
      bracket_(ScaledArtPng(kArtDivisionBracket)),
      scorePicture_(ScaledArtPng(kArtScoreSwoosh))
{
}

void DrillBoardPainter::Paint(QImage& surface, QSize fallbackSize, const DrillBoardView& view) const
{
    if (!background_.isNull()) {
        // Each paint starts from a fresh copy, so marks and digits from an earlier paint never
        // remain.
        surface = background_.copy();
    } else {
        surface = QImage(fallbackSize, QImage::Format_ARGB32_Premultiplied);
        surface.fill(kBackgroundFallback);
    }
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(ProgramFont(QStringLiteral("Arial"), kCellPoints));
    PaintWorksheet(painter, view);
    PaintMarks(painter, view.status);
    DrawRunHeader(painter, kHeaderLayout, view.counts);
    // The score box spans the board. Its QPoint corners are inclusive, hence the minus one on the
    // right and bottom.
    if (view.counts.scorePercent != -1) {
        DrawScore(painter, QRect(QPoint(kBoardLeft, kBoardTop), QPoint(kBoardRight - 1, kBoardBottom - 1)),
                  view.counts.scorePercent, scorePicture_, kScorePictureAt);
    }
}

void DrillBoardPainter::PaintWorksheet(QPainter& painter, const DrillBoardView& view) const
{
    if (!view.worksheet) return;
    const bool shown = view.status == kStatusShown;
    const auto& cells = view.worksheet->cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const WorksheetCell& cell = cells[i];
        const QRect rect = CellRect(cell);
        // Rule lines are filled solid black and carry no character.
        if (IsRuleLine(cell)) {
            painter.fillRect(rect, kBlack);
            continue;
        }
        if (cell.kind == kPrintedCell) {
            if (cell.ch == kDivisionBracket) {
                if (!bracket_.isNull()) {
                    DrawArtPng(painter,
                               QRect(QPoint(cell.left + kBracketOffsetX, cell.top + kBracketOffsetY),
                                     DesignSize(bracket_)),
                               bracket_);
                }
                continue;
            }
            // The stored multiply sign is shown as the × character; other printed characters are
            // drawn as they are.
            const QChar shownChar = cell.ch == kMultiplySign ? QChar(0x00D7) : QChar(cell.ch);
            painter.setPen(kBlack);
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString(shownChar));
            continue;
        }
        // An answer cell: white inside a grey outline.
        painter.fillRect(rect, kWhite);
        painter.setPen(QPen(kAnswerOutline, 1));
        painter.setBrush(Qt::NoBrush);
        // Shrinking by one keeps the outline inside the cell, because drawRect with a 1-pixel pen
        // covers one pixel past the right and bottom edges.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        const char16_t entered = At(view.entered, i);
        char16_t digit = entered;
        QColor colour = EnteredColour();
        // Once the answer is shown, the expected digits replace the entry. Each expected digit
        // that differs from what was typed turns red.
        if (shown) {
            digit = At(view.expected, i);
            if (entered != digit) colour = WrongDigitColour();
        }
        // Empty places get only the white box.
        if (digit == kEmptyPlace) continue;
        painter.setPen(colour);
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString(QChar(digit)));
    }
}

void DrillBoardPainter::PaintMarks(QPainter& painter, std::u16string_view status) const
{
    // Unanswered and shown questions get no mark.
    if (status == kStatusRight) {
        DrawDottedCurve(painter, kTick);
    } else if (status == kStatusWrong) {
        DrawDottedCurve(painter, kCrossFirst);
        DrawDottedCurve(painter, kCrossSecond);
    }
}

}  // namespace quizorb
