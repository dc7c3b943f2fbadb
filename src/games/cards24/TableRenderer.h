#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>

#include "assets/ArtIds.h"
#include "games/cards24/CardTable.h"
#include "games/cards24/CardTableLayout.h"

namespace quizorb {

// Picture ids of the card table screen in the picture library.
inline constexpr int kTableBackground = kArtCardsBackground;  // bitmap, the whole table
inline constexpr int kDragSurface = kArtDragFelt;             // bitmap, card-sized felt under a carried item
inline constexpr int kBigRightMark = kArtMarkRightBig;        // "PNG"
inline constexpr int kSmallRightMark = kArtMarkRightSmall;    // "PNG"
inline constexpr int kBigWrongMark = kArtMarkWrongBig;        // "PNG"
inline constexpr int kSmallWrongMark = kArtMarkWrongSmall;    // "PNG"

// Card library numbers and modes the table uses besides the faces 0..51.
inline constexpr int kCardEmptySlot = 52;  // mode 0
inline constexpr int kCardDeckBack = 57;   // mode 1
inline constexpr int kCardEqualBack = 59;  // mode 1, the "=" and result slots
inline constexpr int kCardHighlight = 67;  // mode 1, the drop target

// What a frame shows besides the table itself.
struct TableFrame {
    int dropTarget = -1;  // highlighted slot, -1 for none
    QString helpText;     // "\n" separates lines
    // The card, tile or deck the keyboard cursor is on, outlined by a glow;
    // empty while the cursor is hidden.
    QRect keyCursor;
};

// Draws the card table into the screen's off-screen image. Holds the
// pictures and fonts of the screen; every frame is drawn whole, starting
// from the background picture with the table's fixed places.
class TableRenderer {
public:
    explicit TableRenderer(const CardTableLayout& layout);

    // The size of the off-screen image: the background picture's size
    // (982 x 700 when the picture is missing).
    QSize ImageSize() const { return background_.size(); }
    // A new off-screen image showing the bare background.
    QImage NewImage() const;

    // Draws the whole scene: background, big mark, deck pile, home and
    // expression positions, "=" and result slots, palette, drop target,
    // labels, question rows, solution list, panel and help text.
    void Render(QImage& image, const CardTable& table, const TableFrame& frame) const;

    // The blinking "Click to / Deal Cards" above the deck.
    void DrawDealPrompt(QImage& image) const;
    // One face of the celebration, drawn over whatever the image shows.
    void DrawBouncingCard(QImage& image, int card, QPoint topLeft) const;
    // A carried item on a drag surface: a card face or an operator tile.
    void DrawCarriedItem(QImage& surface, int item) const;
    // A fresh card-sized drag surface (kArtDragFelt).
    QImage NewDragSurface() const;

    // The area the keyboard cursor's glow covers around `place` (a slot's
    // or the deck's rectangle).
    static QRect KeyCursorArea(const QRect& place);

    // The texts of the score panel.
    static QString PanelLabels();
    static QString ClockLine(int seconds);
    static QString PanelValues(int score, int right, int wrong, int moves);

    const CardTableLayout& Layout() const { return layout_; }

private:
    // The background with the places that never move drawn over it: the
    // empty home and expression places, the "=" and result cards and the
    // palette. Drawn again only when the target or the palette changes.
    const QImage& Base(const CardTable& table) const;
    void DrawPlaces(QPainter& p, const CardTable& table) const;
    void DrawCards(QPainter& p, const CardTable& table, const TableFrame& frame) const;
    void DrawLabels(QPainter& p, const CardTable& table) const;
    void DrawResultLabel(QPainter& p, const QString& result) const;
    void DrawList(QPainter& p, const CardTable& table) const;
    void DrawPanel(QPainter& p, const CardTable& table) const;
    void DrawHelp(QPainter& p, const QString& text) const;
    void DrawKeyCursor(QPainter& p, const QRect& place) const;

    const CardTableLayout& layout_;
    QImage background_;
    mutable QImage base_;
    mutable int baseTarget_ = 0;
    mutable std::array<int, kPaletteCount> basePalette_{};
    mutable QImage keyCursorGlow_;  // the glow around a card, made at first use
    QImage dragSurface_;
    QImage bigRight_;
    QImage bigWrong_;
    QImage smallRight_;
    QImage smallWrong_;
    QFont arial10_;
    QFont times12_;
    QFont arial16_;
    QFont arial30_;
};

}  // namespace quizorb
