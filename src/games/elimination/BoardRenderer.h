#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <array>

#include "assets/ArtIds.h"
#include "assets/SpriteCache.h"
#include "games/elimination/EqualBoard.h"

namespace quizorb {

// Picture ids of the elimination screen in the picture library.
inline constexpr int kEliminationBackground = kArtEliminationBackground;  // bitmap, the whole screen
inline constexpr int kFirstBoardPicture = kArtScene0;  // "JPG", this + picture number, behind the board
inline constexpr int kLeftHintPointer =
    kArtHintPointerLeft;  // "PNG", over the last left square while a hint plays
inline constexpr int kRightHintPointer = kArtHintPointerRight;  // "PNG", over the last right square

// Opacity of the picture behind the board while digit squares remain, and
// of the hint pointers.
inline constexpr int kVeiledPictureOpacity = 80;
inline constexpr int kHintPointerOpacity = 200;

// The square index Render() takes when no square shows the keyboard's
// highlight.
inline constexpr int kNoHighlightedSquare = -1;

// How many drawn squares the renderer keeps before it starts over (60 x 60
// pixels each). A board's squares never move, so one board needs at most
// its cells times three fills and two inks.
inline constexpr int kBoardSquareSprites = 1024;

// Draws the elimination screen's scene into its off-screen image, always
// whole, starting from the background picture. Holds the pictures, fonts
// and brushes of the screen.
class BoardRenderer {
public:
    BoardRenderer();

    // A new off-screen image showing the bare background (982 x 700 when
    // the picture is missing).
    QImage NewImage() const { return background_.copy(); }

    // Background, picture, squares, the keyboard's highlight around square
    // `highlightedSquare` (none for kNoHighlightedSquare), hint pointers,
    // panel, statistics, expressions, equation and help text. `helpText` has
    // "\r\n" line breaks.
    void Render(QImage& image, const EqualBoard& board, const QString& helpText,
                int highlightedSquare = kNoHighlightedSquare);

    // One square as the board shows it: its rounded outline filled with
    // `fill`, and its character in `ink`. It stays inside `r`, which lets
    // the board copy squares instead of drawing them again.
    void DrawSquare(QPainter& p, const QRect& r, const QColor& fill, const QColor& ink, QChar shown) const;
    // The top-left corner of the hint pointer over a square.
    static QPoint HintPointerCorner(int squareIndex);

    // --- The texts of the side panel (tests look at them) -------------------
    static QString PanelLabelsTop();
    static QString PanelLabelsBottom();
    // Time and clicks: "               0%d:0%d                    %d" and its
    // variants without the zeros from 10 minutes or 10 seconds on.
    static QString TimeAndClicksLine(int seconds, int clicks);
    static QString ScoreLine(int score);
    static QString ClearedLine(int cleared);
    static QString DigitStatisticsHeader();
    static QString SymbolStatisticsHeader();
    static QString DigitStatisticsLine(const EqualBoard& board);
    static QString SymbolStatisticsLine(const EqualBoard& board);
    // The equation as drawn: one line below 20 characters; otherwise an
    // empty first line, the left text with " =", then the rest.
    static QString EquationLines(const QString& equation);

private:
    // The background with the board's picture over it, veiled or whole, as
    // every frame starts; drawn again only when the picture or its veil
    // changes.
    const QImage& Base(const EqualBoard& board);
    void DrawPicture(QPainter& p, int number, bool veiled);
    void DrawSquares(QPainter& p, const EqualBoard& board, int highlightedSquare);

    void DrawTexts(QPainter& p, const EqualBoard& board, const QString& helpText) const;

    QImage background_;
    std::array<QImage, kPictureCount> pictures_;  // loaded when first shown
    QImage base_;
    int basePicture_ = -1;
    bool baseVeiled_ = false;
    SpriteCache squares_{kBoardSquareSprites};  // squares as drawn over the base
    QImage leftPointer_;
    QImage rightPointer_;
    QFont squareFont_;
    QFont panelFont_;
    QFont expressionFont_;
    QFont helpFont_;
};

}  // namespace quizorb
