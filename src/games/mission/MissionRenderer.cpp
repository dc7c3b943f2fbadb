/*
 * Draws each frame of the mission game into an off-screen image, layer by layer over a copy of the
 * background, so that each later layer covers the earlier ones. Render paints the squares, the
 * keyboard highlight, the captions, the status panel, the equation panel and the message, in that
 * order. MissionRedrawRegion turns a four-character request into the part of that image that goes
 * to the window, and MissionCellRect turns a board cell into screen pixels. The renderer owns the
 * background and the fonts, and it fills its caches of digit layouts and resting-square sprites
 * lazily inside const methods through mutable members. It only reads MissionGame and never changes
 * it.
 */
#include "games/mission/MissionRenderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSet>
#include <utility>

#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "games/SquareHighlight.h"
#include "games/mission/MissionGame.h"
#include "platform/FittedText.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"

namespace quizorb {
namespace {

// Used only when the background picture fails to load.
constexpr QSize kFallbackSize(982, 700);
constexpr int kBoardLeft = 8;  // the board's top-left corner on the screen
constexpr int kBoardTop = 8;
constexpr int kCaptionDrop = 170;    // the mission-complete caption starts this far below the board's top
constexpr int kHealthWarning = 100;  // health points shown red at or below this

const QColor kBlack(0, 0, 0);
const QColor kPanelGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBrightGreen(0, 255, 0);
const QColor kGreenDigit(0, 178, 0);
const QColor kGameOverDigit(200, 200, 200);
const QColor kOldEquation(100, 100, 100);
const QColor kCaptionRed(250, 0, 0);
const QColor kNormalSquare(220, 220, 220);
const QColor kEquationSquare(255, 89, 0);   // selected, and the selection is an equation
const QColor kSelectedSquare(220, 200, 0);  // selected, no equation yet
// Fill of the fade steps 4..8 of an eliminated square.
const QColor kFadeSquare[] = {QColor(255, 89, 0), QColor(255, 130, 47), QColor(255, 159, 96),
                              QColor(255, 187, 142), QColor(255, 222, 200)};

// Rows of the panels' texts, from the panel's top edge.
constexpr int kHealthTop = 28, kHealthBottom = 78;
constexpr int kMissionTop = 0, kMissionBottom = 33, kMissionIndent = 48;
constexpr int kProgressTop = 63, kProgressBottom = 113;
constexpr int kLineHeight = 28;     // selected digits and each equation line
constexpr int kChangeIndent = 200;  // the health-point change starts this far right of the panel's edge

// Game text arrives with CRLF line ends, and this turns each one into the single LF that Qt uses.
QString Text(const std::u16string& text)
{
    QString s = QString::fromStdU16String(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// The rectangle runs from panel.top()+top to panel.top()+bottom-1, so `bottom` is exclusive. For
// the health row on the status panel (top 98), that gives y 126..175, from left+indent to the
// panel's right edge.
QRect PanelRows(const QRect& panel, int top, int bottom, int indent = 0)
{
    return QRect(QPoint(panel.left() + indent, panel.top() + top),
                 QPoint(panel.right(), panel.top() + bottom - 1));
}

}  // namespace

QRegion MissionRedrawRegion(QStringView request)
{
    const QRect areas[] = {kMissionBoardArea, kMissionStatusArea, kMissionEquationArea, kMissionMessageArea};
    QRegion region;
    // Characters past the fourth are ignored, a short request leaves the later areas out, and any
    // character but '1' skips its area. For example, "0110" gives the status and equation panels.
    for (qsizetype i = 0; i < request.size() && i < 4; ++i) {
        if (request[i] == u'1') region += areas[i];
    }
    return region;
}

QRect MissionCellRect(MissionCell cell)
{
    // Rows are counted from kTopRow, so a cell at row kTopRow+1, column 2 starts at (8 +
    // 2*kSquarePixels, 8 + kSquarePixels).
    return QRect(kBoardLeft + cell.x() * kSquarePixels, kBoardTop + (cell.y() - kTopRow) * kSquarePixels,
                 kSquarePixels, kSquarePixels);
}

MissionRenderer::MissionRenderer()
    : background_(ScaledArtBitmap(kArtMissionBackground)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      digitFont_(ProgramFont(QStringLiteral("Lucida Handwriting"), 40)),
      panelFont_(ProgramFont(QStringLiteral("Lucida Handwriting"), 18)),
      captionFont_(ProgramFont(QStringLiteral("Lucida Handwriting"), 66)),
      messageFont_(ProgramFont(QStringLiteral("Arial"), 16))
{
    // With the art missing, a flat fill of the fallback size stands in, so NewImage and every
    // frame still start from an image that is not null.
    if (background_.isNull()) {
        background_ = QImage(kFallbackSize, QImage::Format_ARGB32_Premultiplied);
        background_.fill(QColor(250, 240, 210));
    }
}

QImage MissionRenderer::NewImage() const
{
    // A copy, so drawing into the returned image leaves background_ as it is.
    return background_.copy();
}

void MissionRenderer::Render(QImage& image, const MissionGame& game, MissionCell highlightedCell) const
{
    StartFrameFrom(image, background_);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    DrawSquares(p, game);
    // The keyboard's cell, over whatever square is in it; the captions go
    // over it.
    if (highlightedCell != kNoHighlightedCell) DrawSquareHighlight(p, MissionCellRect(highlightedCell));
    // Captions go after the highlight so that they are drawn over it.
    DrawCaptions(p, game);
    DrawStatus(p, game);
    DrawEquations(p, game);
    DrawMessage(p, game.MessageText());
}

namespace {

// True when every square on show rests in a cell of its own, none falling
// or shaking: each then draws over the bare background, and the copy of a
// square drawn once over the background is exactly what drawing it again
// would give.
bool SquaresRestApart(const MissionGame& game, bool shaking)
{
    // During the shake, squares are drawn at their xOffset rather than in their cells, so no copy
    // matches.
    if (shaking) return false;
    QSet<std::pair<int, int>> cells;
    for (const MissionSquare& s : game.Squares()) {
        if (s.state == kSquareEliminated) continue;
        if (s.state == kSquareFalling) return false;
        const bool fading = s.state >= kFirstFadeStep && s.state <= kLastFadeStep;
        // Fading squares sit at their yOffset; normal and selected squares sit at their row.
        const int y = fading ? s.yOffset : (s.row - kTopRow) * kSquarePixels;
        // An offset that is not a whole number of squares means the square lies between cells.
        if (y % kSquarePixels != 0) return false;
        // Two squares in one spot overlap, and a copy of one would hide the other.
        if (cells.contains({s.col, y})) return false;
        cells.insert({s.col, y});
    }
    return true;
}

}  // namespace

void MissionRenderer::DrawSquares(QPainter& p, const MissionGame& game) const
{
    p.save();
    p.setFont(digitFont_);
    // Once health reaches 0 or below, every digit turns grey.
    const bool over = game.HealthPoints() <= 0;
    const bool shaking = game.Animation().completeFrames > 0;
    // A non-empty first equation line means the selection already forms an equation, so selected
    // squares turn orange instead of yellow.
    const bool equation = !game.EquationLine(0).empty();
    const bool copies = SquaresRestApart(game, shaking);
    for (const MissionSquare& s : game.Squares()) {
        if (s.state == kSquareEliminated) continue;
        QColor fill = kNormalSquare;
        QColor ink = over ? kGameOverDigit : s.green ? kGreenDigit : kBlack;
        // Falling squares, and any state not handled below, keep this yOffset position.
        QPoint at(kBoardLeft + s.col * kSquarePixels, kBoardTop + s.yOffset);
        if (s.state == kSquareNormal || s.state == kSquareSelected) {
            if (s.state == kSquareSelected) fill = equation ? kEquationSquare : kSelectedSquare;
            at = shaking ? QPoint(kBoardLeft + s.xOffset, kBoardTop + s.yOffset)
                         : QPoint(kBoardLeft + s.col * kSquarePixels,
                                  kBoardTop + (s.row - kTopRow) * kSquarePixels);
        } else if (s.state >= kFirstFadeStep && s.state <= kLastFadeStep) {
            // The fade step indexes the fill table from kFirstFadeStep, and the ink greys 30
            // levels per step, so both lighten together.
            fill = kFadeSquare[s.state - kFirstFadeStep];
            const int grey = 30 * s.state;
            ink = QColor(grey, grey, grey);
        }
        const QRect square(at, QSize(kSquarePixels, kSquarePixels));
        // A sprite is used only where the whole square lies on the background, since the copy
        // includes the background beneath it.
        if (copies && background_.rect().contains(square)) {
            // The position is part of the key because the background under each spot differs.
            const SpriteKey key{at, fill.rgba(), ink.rgba(), static_cast<char16_t>(u'0' + s.value)};
            const QImage& sprite =
                squares_.Sprite(key, background_, square, p.renderHints(),
                                [&](QPainter& q) { DrawSquare(q, square, fill, ink, s.value); });
            // An earlier falling square may have left clipping on, which would cut off this copy.
            p.setClipping(false);
            p.drawImage(at, sprite);
            continue;
        }
        // New squares wait above the board and come into sight as they fall in.
        p.setClipRect(kMissionBoardArea);
        // Only falling squares are clipped to the board, which hides the part still above it.
        p.setClipping(s.state == kSquareFalling);
        DrawSquare(p, square, fill, ink, s.value);
    }
    p.restore();
}

void MissionRenderer::DrawSquare(QPainter& p, const QRect& square, const QColor& fill, const QColor& ink,
                                 int digit) const
{
    p.setFont(digitFont_);
    p.setPen(QPen(kBlack, 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    p.setPen(ink);
    // The laid-out digits cover only 0..9 at the board's square width; anything else goes through
    // drawText.
    if (digit < 0 || digit > 9 || square.width() != kSquarePixels) {
        p.drawText(square, Qt::AlignCenter | Qt::TextSingleLine, QString::number(digit));
        return;
    }
    // Centred down the square as drawText centres a single line.
    const QTextLayout& layout = DigitLayout(digit);
    // Horizontal centring comes from the layout's AlignCenter over a line kSquarePixels wide; the
    // vertical centring is done here.
    const qreal top = (square.height() - layout.lineAt(0).height()) / 2;
    layout.draw(&p, QPointF(square.x(), square.y() + top));
}

const QTextLayout& MissionRenderer::DigitLayout(int digit) const
{
    // DrawSquare has already checked that the digit is 0..9, so the index stays in range.
    std::unique_ptr<QTextLayout>& layout = digitLayouts_[static_cast<std::size_t>(digit)];
    if (layout) return *layout;
    layout = std::make_unique<QTextLayout>(QString::number(digit), digitFont_);
    layout->setCacheEnabled(true);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::ManualWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(kSquarePixels);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return *layout;
}

void MissionRenderer::DrawCaptions(QPainter& p, const MissionGame& game) const
{
    const MissionAnimation& animation = game.Animation();
    if (animation.completeFrames > 0) {
        p.setPen(kCaptionRed);
        const QRect area = kMissionBoardArea.adjusted(0, kCaptionDrop, 0, 0);
        // The last mission shows "CONGRATULATIONS" in the smaller digit font instead of a mission
        // number.
        if (game.MissionIndex() >= kMissionCount - 1) {
            p.setFont(digitFont_);
            DrawFittedText(p, area, Qt::AlignHCenter | Qt::AlignTop,
                           QCoreApplication::translate("Mission", "CONGRATULATIONS"));
        } else {
            p.setFont(captionFont_);
            DrawFittedText(
                p, area, Qt::AlignHCenter | Qt::AlignTop,
                QCoreApplication::translate("Mission", "MISSION %1 \nCOMPLETE").arg(game.MissionIndex() + 1));
        }
    }
    if (animation.gameOverDrop > 0) {
        p.setPen(kBlack);
        p.setFont(captionFont_);
        // The caption's box grows 20 pixels per drop frame. At drop 10, bottom is 180 and the box
        // covers y 8..179, with the text centred in it, so the caption slides down. At drop 1 the
        // box ends above the board's top, and normalized() turns it the right way up.
        const int bottom = 20 * animation.gameOverDrop - 20;
        const QRect area(QPoint(kMissionBoardArea.left(), kMissionBoardArea.top()),
                         QPoint(kMissionBoardArea.right(), bottom - 1));
        // TextDontClip lets the caption show even while its box is still too short for it.
        DrawFittedText(p, area.normalized(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                       QCoreApplication::translate("Mission", "GAME OVER"));
    }
}

void MissionRenderer::DrawStatus(QPainter& p, const MissionGame& game) const
{
    const QRect& panel = kMissionStatusArea;
    p.setFont(panelFont_);
    const int health = game.HealthPoints();
    p.setPen(health > kHealthWarning ? kPanelGreen : kRed);
    p.drawText(PanelRows(panel, kHealthTop, kHealthBottom),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::number(health));
    p.setPen(kPanelGreen);
    // After the twentieth mission the panel keeps showing it, completed.
    const int mission = std::min(game.MissionIndex() + 1, kMissionCount);
    p.drawText(PanelRows(panel, kMissionTop, kMissionBottom, kMissionIndent),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::number(mission));
    p.drawText(PanelRows(panel, kProgressTop, kProgressBottom),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QStringLiteral("%1/%2").arg(game.GreensEliminated()).arg(game.Mission().goal));
}

void MissionRenderer::DrawEquations(QPainter& p, const MissionGame& game) const
{
    const QRect& panel = kMissionEquationArea;
    const MissionAnimation& animation = game.Animation();
    p.setFont(panelFont_);
    p.save();
    // The clip keeps scrolling lines inside the equation panel.
    p.setClipRect(panel);
    p.setPen(kPanelGreen);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    p.drawText(PanelRows(panel, 0, kLineHeight), flags, Text(game.SelectedDigits()));
    for (int k = 0; k < kEquationLineCount; ++k) {
        // The scroll pushes the lines down 2 pixels per step. With k=1 and lineScroll 5, top = 28
        // + 10 + 28 = 66.
        const int top = kLineHeight + 2 * animation.lineScroll + kLineHeight * k;
        p.setPen(k == 0 ? kPanelGreen : kOldEquation);
        p.drawText(PanelRows(panel, top, top + kLineHeight), flags, Text(game.EquationLine(k)));
    }
    p.restore();

    if (animation.hpTextRise > 0) {
        const QString change = Text(game.HpChangeText());
        p.setPen(change.startsWith(u'-') ? kRed : kBrightGreen);
        // The change text rises 2 pixels per tick from the first equation line while its bottom
        // stays at row 55. At rise 10, the top is panel.top() + 8.
        const QRect area(
            QPoint(panel.left() + kChangeIndent, panel.top() + kLineHeight - 2 * animation.hpTextRise),
            QPoint(panel.right(), panel.top() + 2 * kLineHeight - 1));
        // Only a signed change is drawn; any other text leaves the area empty.
        if (change.startsWith(u'-') || change.startsWith(u'+')) p.drawText(area, flags, change);
    }
}

void MissionRenderer::DrawMessage(QPainter& p, std::u16string_view message) const
{
    p.setFont(messageFont_);
    p.setPen(kPanelGreen);
    // The game's messages are in English; they show in the program's
    // language.
    QString shown = TranslatedText("Mission", message);
    // The translated text may bring CRLF back, so it is replaced again before drawing.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    DrawFittedText(p, kMissionMessageArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, shown);
}

}  // namespace quizorb
