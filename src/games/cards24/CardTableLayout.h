#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStringView>

#include "games/cards24/CardTable.h"

namespace quizorb {

// The places the keyboard cursor visits: the slots 0..20 of the table and,
// while cards are left, the deck.
inline constexpr int kDeckPlace = kSlotCount;

// A step of the keyboard cursor, one per arrow key.
enum class CursorStep { Left, Right, Up, Down };

// The pixel layout of the card table screen, worked out from the card size
// that the card library reports. Rectangles are in the screen's client
// pixels; an area written (left, top, right, bottom) holds the points with
// left <= x < right and top <= y < bottom.
class CardTableLayout {
public:
    CardTableLayout(int cardWidth, int cardHeight);

    int CardWidth() const { return w_; }
    int CardHeight() const { return h_; }

    // The deck's place (without the pile offset) and the top card of a pile
    // with `cardsLeft` cards: moved cardsLeft / 4 pixels right and down.
    QRect Deck() const;
    QRect DeckTopCard(int cardsLeft) const;
    // Where the "Click to / Deal Cards" prompt is written: 50 pixels around
    // the deck's sides, above it.
    QRect DealPrompt() const;

    // Slot numbers of the table: 0..3 home, 4..14 expression, 15..20 palette.
    QRect Slot(int slot) const;
    QRect EqualSlot() const;
    QRect ResultSlot() const;
    // The label under an expression position (0..10), the "=" slot (11) or
    // the result slot (12): the slot moved 100 pixels down.
    QRect Label(int column) const;

    QRect QuestionRow(int question) const;
    QRect SolutionArea() const;
    QRect SolutionRow(int row) const;
    QPoint SmallMark(int question) const;
    static QPoint BigRightMark() { return {345, 25}; }
    static QPoint BigWrongMark() { return {465, 25}; }

    static QRect Panel();
    static QRect HomeArea();
    static QRect ListArea();
    static QRect ExpressionArea();
    static QRect HelpArea();

    // The first slot whose rectangle holds the point, tested home positions,
    // expression positions, palette tiles; -1 for none.
    int SlotAt(QPoint point) const;
    // The question row (0..lastDealt) that holds the point, -1 for none.
    int QuestionRowAt(QPoint point, int lastDealt) const;

    // The keyboard cursor's places stand in three rows: the home positions
    // with the deck at their right, the expression positions, the palette.
    // The rectangle of a place: a slot, or the deck's top card.
    QRect PlaceRect(int place, int cardsLeft) const;
    // The place one step away: left and right along the row (stopping at
    // its ends), up and down to the place of the next row whose centre is
    // nearest across. The deck counts only while cards are left.
    int PlaceToward(int place, CursorStep step, int cardsLeft) const;

    // What a redraw request repaints: characters 1 to 5 name the panel, the
    // home area, the list area, the expression area and the help area;
    // character 6 is "0" or names slot k (home or expression) as the
    // character 49 + k, which repaints slot k and its neighbours of the same
    // group, plus for an expression slot the band where the labels are.
    QRegion RedrawRegion(QStringView request) const;
    // The slot part alone (character 6 of a request) for slot k.
    QRegion SlotRegion(int slot) const;

private:
    int w_;
    int h_;
};

// The slot character of a redraw request: '1' + slot ('1' .. '?').
inline char16_t SlotRequestChar(int slot)
{
    return static_cast<char16_t>(u'1' + slot);
}

}  // namespace quizorb
