/*
 * Maps the table's slots, areas, question rows and solution rows to pixel rectangles on a fixed
 * layout scaled only by the card width and height given at construction, and maps points back to
 * slots and rows. Home cards stand in a row spaced by card width plus 5, while expression and
 * palette positions are spaced by card width plus 1. Keyboard cursor steps move through three
 * rows, and the home row ends with the deck place while cards are left. RedrawRegion turns a text
 * request of area flags and a slot character into the region to repaint.
 */
#include "games/cards24/CardTableLayout.h"

#include <cstdlib>
#include <utility>

#include "games/cards24/CardTable.h"

namespace quizorb {

namespace {

// A rectangle given by its edges; right and bottom lie just outside.
QRect Edges(int left, int top, int right, int bottom)
{
    // Width and height are differences of the edges, so Edges(5, 105, 235, 295) is 230 by 190
    // pixels.
    return QRect(left, top, right - left, bottom - top);
}

constexpr int kDeckLeft = 575;
constexpr int kDeckTop = 155;
constexpr int kHomeLeft = 250;
constexpr int kHomeTop = 155;
constexpr int kHomeGap = 5;
constexpr int kExpressionLeft = 22;
constexpr int kExpressionTop = 310;
constexpr int kPaletteLeft = 252;
constexpr int kPaletteTop = 537;
constexpr int kLabelDrop = 100;
constexpr int kRowLeft = 705;
constexpr int kRowRight = 800;
constexpr int kRowTop = 15;
constexpr int kRowHeight = 20;

}  // namespace

CardTableLayout::CardTableLayout(int cardWidth, int cardHeight) : w_(cardWidth), h_(cardHeight) {}

QRect CardTableLayout::Deck() const
{
    return QRect(kDeckLeft, kDeckTop, w_, h_);
}

QRect CardTableLayout::DeckTopCard(int cardsLeft) const
{
    // The top card shifts one pixel right and down per four cards left: 52 cards give an offset of
    // 13, and 3 cards give 0.
    const int n = cardsLeft / 4;
    return Deck().translated(n, n);
}

QRect CardTableLayout::DealPrompt() const
{
    const QRect deck = Deck();
    // A band reaching 50 pixels beyond the deck on the left, the right and above, and ending at
    // the deck's top edge.
    return Edges(deck.left() - 50, deck.top() - 50, deck.left() + w_ + 50, deck.top());
}

QRect CardTableLayout::Slot(int slot) const
{
    if (IsHomeSlot(slot)) {
        const int i = slot - kFirstHomeSlot;
        return QRect(kHomeLeft + i * (w_ + kHomeGap), kHomeTop, w_, h_);
    }
    if (IsExpressionSlot(slot)) {
        const int j = slot - kFirstExpressionSlot;
        // With a card width of 71, position j = 2 starts at 22 + 2 * 72 = 166.
        return QRect(kExpressionLeft + j * (w_ + 1), kExpressionTop, w_, h_);
    }
    if (IsPaletteSlot(slot)) {
        const int k = slot - kFirstPaletteSlot;
        return QRect(kPaletteLeft + k * (w_ + 1), kPaletteTop, w_, h_);
    }
    return {};
}

QRect CardTableLayout::EqualSlot() const
{
    // Column 11 holds the equal sign, just after the last expression position (column 10); the
    // result follows in column 12.
    return QRect(kExpressionLeft + kExpressionCount * (w_ + 1), kExpressionTop, w_, h_);
}

QRect CardTableLayout::ResultSlot() const
{
    return QRect(kExpressionLeft + (kExpressionCount + 1) * (w_ + 1), kExpressionTop, w_, h_);
}

QRect CardTableLayout::Label(int column) const
{
    // Label columns use the expression spacing, 100 pixels below the expression row.
    return QRect(kExpressionLeft + column * (w_ + 1), kExpressionTop + kLabelDrop, w_, h_);
}

QRect CardTableLayout::QuestionRow(int question) const
{
    return Edges(kRowLeft, kRowTop + kRowHeight * question, kRowRight, kRowTop + kRowHeight * (question + 1));
}

QRect CardTableLayout::SolutionArea() const
{
    return Edges(800, 15, 970, 275);
}

QRect CardTableLayout::SolutionRow(int row) const
{
    return Edges(800, kRowTop + kRowHeight * row, 965, kRowTop + kRowHeight * (row + 1));
}

QPoint CardTableLayout::SmallMark(int question) const
{
    return QPoint(kRowLeft - 22, kRowTop + kRowHeight * question);
}

QRect CardTableLayout::Panel()
{
    return Edges(5, 105, 235, 295);
}
QRect CardTableLayout::HomeArea()
{
    return Edges(245, 5, 665, 285);
}
QRect CardTableLayout::ListArea()
{
    return Edges(675, 5, 975, 285);
}
QRect CardTableLayout::ExpressionArea()
{
    return Edges(5, 295, 975, 515);
}
QRect CardTableLayout::HelpArea()
{
    return Edges(5, 525, 235, 645);
}

int CardTableLayout::SlotAt(QPoint point) const
{
    // Where rectangles overlap, the lowest slot number wins.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (Slot(slot).contains(point)) return slot;
    }
    return kNoSlot;
}

int CardTableLayout::QuestionRowAt(QPoint point, int lastDealt) const
{
    // Only dealt rows can be hit; with lastDealt at -1 the result is always -1.
    for (int q = 0; q <= lastDealt && q < kQuestionCount; ++q) {
        if (QuestionRow(q).contains(point)) return q;
    }
    return -1;
}

namespace {

// The keyboard cursor's rows, top to bottom: each place's row and the
// first and last place of a row.
constexpr int kHomeRow = 0;
constexpr int kExpressionRow = 1;
constexpr int kPaletteRow = 2;

int RowOfPlace(int place)
{
    if (IsExpressionSlot(place)) return kExpressionRow;
    if (IsPaletteSlot(place)) return kPaletteRow;
    // Every other place, the deck place included, counts as the home row.
    return kHomeRow;
}

std::pair<int, int> PlacesOfRow(int row, int cardsLeft)
{
    switch (row) {
        case kExpressionRow:
            return {kFirstExpressionSlot, kFirstPaletteSlot - 1};
        case kPaletteRow:
            return {kFirstPaletteSlot, kSlotCount - 1};
        default:
            // The deck place closes the home row only while cards are left; otherwise the row ends
            // at the last home slot.
            return {kFirstHomeSlot, cardsLeft > 0 ? kDeckPlace : kFirstExpressionSlot - 1};
    }
}

// The row's places in order: the deck follows the last home position.
int NextInRow(int place, int step)
{
    // From the deck, a step left goes to the last home position, and a step right stays on the
    // deck.
    if (place == kDeckPlace) return step < 0 ? kFirstExpressionSlot - 1 : kDeckPlace;
    if (place == kFirstExpressionSlot - 1 && step > 0) return kDeckPlace;
    return place + step;
}

}  // namespace

QRect CardTableLayout::PlaceRect(int place, int cardsLeft) const
{
    return place == kDeckPlace ? DeckTopCard(cardsLeft) : Slot(place);
}

int CardTableLayout::PlaceToward(int place, CursorStep step, int cardsLeft) const
{
    const int row = RowOfPlace(place);
    const auto [first, last] = PlacesOfRow(row, cardsLeft);
    switch (step) {
        case CursorStep::Left:
            // At a row's first or last place the cursor stays put.
            return place == first ? place : NextInRow(place, -1);
        case CursorStep::Right:
            return place == last ? place : NextInRow(place, +1);
        case CursorStep::Up:
        case CursorStep::Down:
            break;
    }
    // Up from the home row or down from the palette row leaves the place unchanged.
    const int toRow = row + (step == CursorStep::Up ? -1 : +1);
    if (toRow < kHomeRow || toRow > kPaletteRow) return place;
    const int across = PlaceRect(place, cardsLeft).center().x();
    const auto [from, to] = PlacesOfRow(toRow, cardsLeft);
    int nearest = from;
    // Walks the target row with NextInRow so the deck place is included, and keeps the place whose
    // center x is nearest to the current one; the strict comparison leaves ties with the earlier
    // place.
    for (int candidate = from;; candidate = NextInRow(candidate, +1)) {
        const int distance = std::abs(PlaceRect(candidate, cardsLeft).center().x() - across);
        if (distance < std::abs(PlaceRect(nearest, cardsLeft).center().x() - across)) nearest = candidate;
        if (candidate == to) break;
    }
    return nearest;
}

QRegion CardTableLayout::SlotRegion(int slot) const
{
    QRegion region;
    int first = 0;
    int last = -1;
    if (IsHomeSlot(slot)) {
        first = kFirstHomeSlot;
        last = kFirstExpressionSlot - 1;
    } else if (IsExpressionSlot(slot)) {
        first = kFirstExpressionSlot;
        last = kFirstPaletteSlot - 1;
    } else {
        return region;
    }
    QRect span;
    // Covers the slot and its neighbours within the same row, so home slot 0 covers slots 0 and 1
    // only.
    for (int k = slot - 1; k <= slot + 1; ++k) {
        if (k < first || k > last) continue;
        region += Slot(k);
        span = span.united(Slot(k));
    }
    // The label band spans the same neighbours as the slots above it.
    if (IsExpressionSlot(slot)) {
        // The label text lies in the band from 120 to H + 80 pixels below the slot's top.
        const int top = Slot(slot).top();
        region += QRect(span.left(), top + 120, span.width(), h_ + 80 - 120);
    }
    return region;
}

QRegion CardTableLayout::RedrawRegion(QStringView request) const
{
    QRegion region;
    const QRect areas[] = {Panel(), HomeArea(), ListArea(), ExpressionArea(), HelpArea()};
    // Characters 0 to 4 flag Panel, HomeArea, ListArea, ExpressionArea and HelpArea when they are
    // '1'; a shorter request flags fewer areas.
    for (int i = 0; i < 5 && i < request.size(); ++i) {
        if (request[i] == u'1') region += areas[i];
    }
    // A sixth character other than '0' names a slot as its code minus '1': '9' gives slot 8,
    // expression position 4. Palette or out-of-range slots add nothing.
    if (request.size() >= 6 && request[5] != u'0') region += SlotRegion(request[5].unicode() - u'1');
    return region;
}

}  // namespace quizorb
