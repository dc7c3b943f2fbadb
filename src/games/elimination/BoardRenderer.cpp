/*
 * Paints every frame of the elimination screen into an off-screen image, always whole. Each frame
 * starts from a cached base: the background with the board's picture over it, veiled or whole.
 * Non-empty squares are then copied from a sprite cache, followed by the keyboard highlight, the
 * hint pointers and the texts. The base is rebuilt only when the picture number or its veil
 * changes, and rebuilding empties the sprite cache. The panel and statistics strings come from
 * static methods that line values up under their labels with runs of spaces.
 */
#include "games/elimination/BoardRenderer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include "assets/Art.h"
#include "games/SquareHighlight.h"
#include "games/elimination/BoardLayout.h"
#include "games/elimination/EqualBoard.h"
#include "platform/FittedText.h"
#include "platform/Fonts.h"
#include "screens/RelaxedClock.h"

namespace quizorb {

namespace {

// Size of the plain image used when the background picture cannot be loaded.
constexpr QSize kFallbackSize(982, 700);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLeftSquare(220, 0, 0);
const QColor kRightSquare(220, 200, 0);
const QColor kPlainSquare(220, 220, 220);
const QColor kPanelLabel(0, 150, 0);
const QColor kStatisticsHeader(0, 180, 0);
const QColor kHelpGreen(64, 165, 80);

constexpr QPainter::RenderHints kFrameHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

constexpr int kSquareCorner = 5;           // rounded corners 5 x 5
constexpr int kPointerOffsetX = 5;         // hint pointer: right of the square's left side
constexpr int kPointerOffsetY = -80;       // and above its top
// EquationLines leaves an equation on one line while it has fewer characters than this.
constexpr int kOneLineEquationLimit = 20;  // characters

// The pictures behind the board have consecutive ids, one per picture number.
static_assert(kArtScene20 == kArtScene0 + kPictureCount - 1);

QString Spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Line breaks as QPainter reads them.
QString Lines(const QString& text)
{
    // Help texts arrive with "\r\n" breaks, and each pair becomes a single "\n" for drawing.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

QString Shown(const std::u16string& text)
{
    return QString::fromStdU16String(ShownText(text));
}

}  // namespace

BoardRenderer::BoardRenderer()
    : leftPointer_(ScaledArtPng(kLeftHintPointer)),
      rightPointer_(ScaledArtPng(kRightHintPointer)),
      squareFont_(ProgramFont(QStringLiteral("Lucida Handwriting"), 39)),
      panelFont_(ProgramFont(QStringLiteral("Arial"), 13)),
      expressionFont_(ProgramFont(QStringLiteral("Lucida Handwriting"), 17)),
      helpFont_(ProgramFont(QStringLiteral("Arial"), 10))
{
    // The panel and statistics line their values up under their labels with
    // runs of spaces, which needs whole-pixel advances as on the screens
    // those texts were laid out for (a space of 5 pixels at this size).
    panelFont_.setHintingPreference(QFont::PreferFullHinting);
    // The background is converted to the same premultiplied format as the fallback, so every copy
    // of it has one pixel format.
    background_ = ScaledArtBitmap(kEliminationBackground)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // With no background picture, the screen is a plain fill of the fallback size.
    if (background_.isNull()) {
        background_ = QImage(kFallbackSize, QImage::Format_ARGB32_Premultiplied);
        background_.fill(QColor(0xf0, 0xe8, 0xd0));
    }
}

QPoint BoardRenderer::HintPointerCorner(int squareIndex)
{
    // For example, a square whose top-left corner is (135, 195) puts the pointer's corner at (140,
    // 115).
    return board_layout::SquareRect(squareIndex).topLeft() + QPoint(kPointerOffsetX, kPointerOffsetY);
}

void BoardRenderer::Render(QImage& image, const EqualBoard& board, const QString& helpText,
                           int highlightedSquare)
{
    // Every frame starts from the background with the board's picture.
    StartFrameFrom(image, Base(board));
    QPainter p(&image);
    p.setRenderHints(kFrameHints);
    DrawSquares(p, board, highlightedSquare);
    DrawTexts(p, board, helpText);
}

const QImage& BoardRenderer::Base(const EqualBoard& board)
{
    // The cached base is reused while the picture number and the veil match. The veil stays on for
    // as long as any digit square remains.
    const int number = board.PictureNumber();
    const bool veiled = board.RemainingDigits() > 0;
    if (!base_.isNull() && number == basePicture_ && veiled == baseVeiled_) return base_;
    // A fresh copy of the background keeps the old picture's pixels out of the new base.
    base_ = background_.copy();
    {
        QPainter p(&base_);
        p.setRenderHints(kFrameHints);
        DrawPicture(p, number, veiled);
    }
    basePicture_ = number;
    baseVeiled_ = veiled;
    // Cached squares hold base pixels around their rounded corners, so they cannot be reused over
    // a new base.
    squares_.Clear();
    return base_;
}

void BoardRenderer::DrawPicture(QPainter& p, int number, bool veiled)
{
    // The number must lie from 0 to kPictureCount - 1, the size of the array.
    QImage& picture = pictures_[static_cast<std::size_t>(number)];
    // Each picture loads on first use. A failed load leaves it null, so it is tried again the next
    // time the base is built.
    if (picture.isNull()) picture = ScaledArtJpg(kFirstBoardPicture + number);
    // If the picture is missing, the base is the bare background.
    if (picture.isNull()) return;
    // Veiled while digit squares remain, shown whole once the board is won.
    p.save();
    // 80 / 255 makes the picture about 31% opaque while it is veiled.
    p.setOpacity(veiled ? kVeiledPictureOpacity / 255.0 : 1.0);
    p.drawImage(QPoint(board_layout::kOrigin, board_layout::kOrigin), picture);
    p.restore();
}

void BoardRenderer::DrawSquares(QPainter& p, const EqualBoard& board, int highlightedSquare)
{
    const int lastLeft = board.LastSquare(Side::Left);
    const int lastRight = board.LastSquare(Side::Right);
    // Each square keeps inside its own cell of the grid, over the base: a
    // copy of it as drawn once is exactly what drawing it again would give,
    // and copying needs no smoothing.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int index = 0; index < kSquareCount; ++index) {
        const Square& square = board.At(index);
        // Empty squares draw nothing, so the base shows through.
        if (square.character == kEmptySquare) continue;
        const QRect r = board_layout::SquareRect(index);
        const QColor fill = square.side == Side::Left    ? kLeftSquare
                            : square.side == Side::Right ? kRightSquare
                                                         : kPlainSquare;
        // The last square selected on each side is lettered in white; every other square is
        // lettered in black.
        const QColor ink = index == lastLeft || index == lastRight ? kWhite : kBlack;
        const QChar shown(ShownCharacter(square.character));
        // The key includes the square's position because the base under each cell differs, so two
        // squares that look alike in different cells are kept apart.
        const SpriteKey key{r.topLeft(), fill.rgba(), ink.rgba(), shown.unicode()};
        p.drawImage(r.topLeft(), squares_.Sprite(key, base_, r, kFrameHints,
                                                 [&](QPainter& q) { DrawSquare(q, r, fill, ink, shown); }));
    }
    // Smoothing comes back on for the highlight and the pointer art.
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The keyboard's square, empty or not, under the hint pointers.
    if (highlightedSquare != kNoHighlightedSquare)
        DrawSquareHighlight(p, board_layout::SquareRect(highlightedSquare));
    // The pointers are drawn only while a hint is showing. Each one needs a selected square on its
    // side and a loaded pointer image.
    if (!board.HintShowing()) return;
    if (lastLeft >= 0 && !leftPointer_.isNull()) {
        DrawArtPng(p, QRect(HintPointerCorner(lastLeft), DesignSize(leftPointer_)), leftPointer_,
                   kHintPointerOpacity);
    }
    if (lastRight >= 0 && !rightPointer_.isNull()) {
        DrawArtPng(p, QRect(HintPointerCorner(lastRight), DesignSize(rightPointer_)), rightPointer_,
                   kHintPointerOpacity);
    }
}

void BoardRenderer::DrawSquare(QPainter& p, const QRect& r, const QColor& fill, const QColor& ink,
                               QChar shown) const
{
    p.setFont(squareFont_);
    p.setPen(QPen(kBlack, 1));
    p.setBrush(fill);
    // The half-pixel inset puts the 1-pixel outline on pixel centres inside r, which keeps the
    // square within its own cell. The corner radius is 2.5.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), kSquareCorner / 2.0, kSquareCorner / 2.0);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString(shown));
}

void BoardRenderer::DrawTexts(QPainter& p, const EqualBoard& board, const QString& helpText) const
{
    const int top = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const int bottom = Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine;

    p.setFont(panelFont_);
    const QRect panel = board_layout::Panel();
    p.setPen(kPanelLabel);
    // A relaxed clock hides the time with its label: the top line is drawn
    // as always but without the part before the clicks' label (which a
    // translation only ever moves further right). The game clock runs on.
    p.save();
    if (IsClockRelaxed()) {
        // The cut is measured on the untranslated top labels, up to "CLICK:".
        const QString beforeClicks =
            PanelLabelsTop().left(PanelLabelsTop().indexOf(QStringLiteral("CLICK:")));
        const int clicksLabelAt = QFontMetrics(p.font(), p.device()).horizontalAdvance(beforeClicks);
        // The hidden part is the top half of the panel: for a panel 60 pixels high, a band 30
        // pixels high from the panel's left edge to the clicks label.
        const QRect timePart(panel.left(), panel.top(), clicksLabelAt, panel.height() / 2);
        p.setClipRegion(QRegion(p.window()).subtracted(timePart));
    }
    DrawLabelsInPlace(p, panel, top, PanelLabelsTop(),
                      {QCoreApplication::translate("Elimination", "TIME:"),
                       QCoreApplication::translate("Elimination", "CLICK:")});
    DrawLabelsInPlace(p, panel, bottom, PanelLabelsBottom(),
                      {QCoreApplication::translate("Elimination", "SCORE:"),
                       QCoreApplication::translate("Elimination", "CLEAR:")});
    p.setPen(kBlack);
    p.drawText(panel, top, TimeAndClicksLine(board.Seconds(), board.Clicks()));
    // This lifts the clip, so the score and cleared lines are drawn whole.
    p.restore();
    p.drawText(panel, bottom, ScoreLine(board.Score()));
    // The score and cleared values share one rectangle and alignment. They are kept apart only by
    // their leading spaces: 15 before the score and 43 before the cleared count.
    p.drawText(panel, bottom, ClearedLine(board.Cleared()));

    p.setPen(kStatisticsHeader);
    QStringList digitHeadings;
    // The headings are the digits 0 to 9 followed by TOTAL, placed under the header string's own
    // labels.
    for (int digit = 0; digit <= 9; ++digit) digitHeadings.push_back(QString::number(digit));
    digitHeadings.push_back(QCoreApplication::translate("Elimination", "TOTAL"));
    DrawLabelsInPlace(p, board_layout::DigitStatistics(), top, DigitStatisticsHeader(), digitHeadings);
    p.drawText(board_layout::SymbolStatistics(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
               SymbolStatisticsHeader());
    p.setPen(kBlack);
    p.drawText(board_layout::DigitStatistics(), bottom, DigitStatisticsLine(board));
    p.drawText(board_layout::SymbolStatistics(), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
               SymbolStatisticsLine(board));

    p.setFont(expressionFont_);
    const int oneLine = Qt::AlignCenter | Qt::TextSingleLine;
    p.drawText(board_layout::LeftExpression(), oneLine, Shown(board.Expression(Side::Left).text));
    p.drawText(board_layout::RightExpression(), oneLine, Shown(board.Expression(Side::Right).text));
    const QString equation = EquationLines(Shown(board.EquationText()));
    p.drawText(board_layout::Equation(),
               equation.contains(QLatin1Char('\n')) ? (Qt::AlignHCenter | Qt::AlignTop) : oneLine, equation);

    p.setFont(helpFont_);
    p.setPen(kHelpGreen);
    DrawFittedText(p, board_layout::HelpArea(), Qt::AlignHCenter | Qt::AlignTop, Lines(helpText));
}

QString BoardRenderer::PanelLabelsTop()
{
    return QStringLiteral("      TIME:                 CLICK:");
}

QString BoardRenderer::PanelLabelsBottom()
{
    return QStringLiteral("  SCORE:                CLEAR:");
}

QString BoardRenderer::TimeAndClicksLine(int seconds, int clicks)
{
    // For example, 125 seconds gives m = 2 and s = 5, which shows as "02:05". From 10 minutes on,
    // the minutes are printed as they are, such as "125" for 7500 seconds.
    const int m = seconds / 60;
    const int s = seconds % 60;
    const QString mm = m < 10 ? QStringLiteral("0%1").arg(m) : QString::number(m);
    const QString ss = s < 10 ? QStringLiteral("0%1").arg(s) : QString::number(s);
    return Spaces(15) + mm + QLatin1Char(':') + ss + Spaces(20) + QString::number(clicks);
}

QString BoardRenderer::ScoreLine(int score)
{
    return Spaces(15) + QString::number(score);
}

QString BoardRenderer::ClearedLine(int cleared)
{
    return Spaces(43) + QString::number(cleared);
}

QString BoardRenderer::DigitStatisticsHeader()
{
    return QStringLiteral("  0   1   2   3   4   5   6   7   8   9   TOTAL");
}

QString BoardRenderer::SymbolStatisticsHeader()
{
    return QStringLiteral("     +    -    \u00d7    \u00f7    (    )");
}

QString BoardRenderer::DigitStatisticsLine(const EqualBoard& board)
{
    QString line;
    for (int i = 0; i < kDigitStatisticCount; ++i) {
        const int count = board.Statistics()[static_cast<std::size_t>(i)];
        // Counts below 10 get two leading spaces and the rest get one, so each column is 4
        // characters wide up to 99. For example, 7 gives "  7 " and 12 gives " 12 ".
        line += (count < 10 ? Spaces(2) : Spaces(1)) + QString::number(count) + QLatin1Char(' ');
    }
    // The digit total follows the last count after four more spaces.
    return line + Spaces(4) + QString::number(board.DigitTotal());
}

QString BoardRenderer::SymbolStatisticsLine(const EqualBoard& board)
{
    QString line = Spaces(5);
    // Symbol counts are the statistics entries from kDigitStatisticCount up to kStatisticCount -
    // 1.
    for (int i = kDigitStatisticCount; i < kStatisticCount; ++i) {
        const int count = board.Statistics()[static_cast<std::size_t>(i)];
        // Each symbol count takes 5 characters: 3 gives "  3  " and 12 gives " 12  ".
        line += count < 10 ? Spaces(2) + QString::number(count) + Spaces(2)
                           : Spaces(1) + QString::number(count) + Spaces(1);
    }
    return line;
}

QString BoardRenderer::EquationLines(const QString& equation)
{
    if (equation.size() < kOneLineEquationLimit) return equation;
    const qsizetype equals = equation.indexOf(QLatin1Char('='));
    // An equation with no '=' still gets the leading empty line.
    if (equals < 0) return QLatin1Char('\n') + equation;
    // For example, "10+20+30 = 40+15+5-0" has 20 characters and becomes "\n10+20+30 =\n
    // 40+15+5-0". The space after '=' stays at the start of the last line.
    return QLatin1Char('\n') + equation.left(equals + 1) + QLatin1Char('\n') + equation.mid(equals + 1);
}

}  // namespace quizorb
