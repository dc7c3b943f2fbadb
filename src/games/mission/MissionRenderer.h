#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStringView>
#include <QTextLayout>
#include <array>
#include <memory>
#include <string_view>

#include "assets/SpriteCache.h"

namespace quizorb {

class MissionGame;

// How many drawn squares the renderer keeps before it starts over (60 x 60
// pixels each); a game in play meets a few hundred.
inline constexpr int kMissionSquareSprites = 1024;

// The four areas of the screen that a redraw request names, in its order.
inline constexpr QRect kMissionBoardArea{QPoint(8, 8), QPoint(607, 607)};
inline constexpr QRect kMissionStatusArea{QPoint(760, 98), QPoint(964, 220)};
inline constexpr QRect kMissionEquationArea{QPoint(618, 213), QPoint(972, 492)};
inline constexpr QRect kMissionMessageArea{QPoint(618, 500), QPoint(972, 607)};

// A cell of the board, column 0..9 and row 10..19 as the game counts them,
// and the cell Render() takes when no cell shows the keyboard's highlight.
using MissionCell = QPoint;
inline constexpr MissionCell kNoHighlightedCell{-1, -1};
// Where the cell lies on the screen.
QRect MissionCellRect(MissionCell cell);

// The region that a four-character request of "0" and "1" names, board,
// status panel, equation panel and message area in that order ("1011").
QRegion MissionRedrawRegion(QStringView request);

// Draws the mission game into the screen's off-screen image: background,
// squares, the mission-complete and game-over captions, the status panel,
// the selected digits and equation lines, the rising health-point change
// and the message. Holds the screen's background picture and fonts.
class MissionRenderer {
public:
    MissionRenderer();

    // A new off-screen image showing the bare background (982 x 700 when the
    // picture is missing).
    QImage NewImage() const;
    // Draws the whole scene, starting from a fresh copy of the background,
    // with the keyboard's highlight around `highlightedCell` (none for
    // kNoHighlightedCell).
    void Render(QImage& image, const MissionGame& game,
                MissionCell highlightedCell = kNoHighlightedCell) const;

    // One square as the board shows it: its rounded outline filled with
    // `fill`, and its digit in `ink`, centred. It stays inside `square`,
    // which lets the board copy resting squares instead of drawing them
    // again.
    void DrawSquare(QPainter& p, const QRect& square, const QColor& fill, const QColor& ink, int digit) const;

    // One of the game's messages (mission_text), in the program's language,
    // in the message area.
    void DrawMessage(QPainter& p, std::u16string_view message) const;

private:
    void DrawSquares(QPainter& p, const MissionGame& game) const;

    void DrawCaptions(QPainter& p, const MissionGame& game) const;
    void DrawStatus(QPainter& p, const MissionGame& game) const;
    void DrawEquations(QPainter& p, const MissionGame& game) const;

    // The digits 0 to 9 laid out once in the digit font, centred across a
    // square. Drawing a laid-out line puts the glyphs exactly where drawText
    // puts them, without shaping the digit again for every square of every
    // frame (a shaking board draws each square anew each frame).
    const QTextLayout& DigitLayout(int digit) const;

    QImage background_;
    mutable std::array<std::unique_ptr<QTextLayout>, 10> digitLayouts_;
    // Squares resting in their cells, as drawn over the background.
    mutable SpriteCache squares_{kMissionSquareSprites};
    QFont digitFont_;    // "Lucida Handwriting" 40: digits, "CONGRATULATIONS"
    QFont panelFont_;    // "Lucida Handwriting" 18: status, digits, equations, change
    QFont captionFont_;  // "Lucida Handwriting" 66: "MISSION n COMPLETE", "GAME OVER"
    QFont messageFont_;  // "Arial" 16: the message
};

}  // namespace quizorb
