/*
 * Tests the screen's windowless parts: the table layout's geometry, hit tests, redraw regions and
 * arrow-key steps, the side panel's text, and the bouncing card's motion. Every layout is built
 * from a card width and height alone, so each expected rectangle here is worked from 71 by 96 or
 * 50 by 70. The bounce test seeds the random source first, so its speed draws come out the same on
 * each run.
 */
#include <gtest/gtest.h>

#include "games/cards24/BouncingCard.h"
#include "games/cards24/CardTable.h"
#include "games/cards24/CardTableLayout.h"
#include "games/cards24/TableRenderer.h"
#include "platform/Random.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

// Edges as the layout is written: left, top, right, bottom (exclusive).
QRect Edges(int l, int t, int r, int b)
{
    // Turns exclusive right and bottom edges into a size: Edges(705, 255, 800, 275) is QRect(705,
    // 255, 95, 20).
    return QRect(l, t, r - l, b - t);
}

TEST(CardTableLayoutTest, FollowsTheCardSize)
{
    // With 71-pixel cards the homes step 76 pixels from x 250, a 5-pixel gap, while expression
    // slots and palette tiles step 72, a 1-pixel gap; expression slot 10 starts at 22 + 720 = 742.
    const CardTableLayout layout(71, 96);
    EXPECT_EQ(layout.Slot(0), QRect(250, 155, 71, 96));
    EXPECT_EQ(layout.Slot(3), QRect(250 + 3 * 76, 155, 71, 96));
    EXPECT_EQ(layout.Slot(kFirstExpressionSlot), QRect(22, 310, 71, 96));
    EXPECT_EQ(layout.Slot(kFirstExpressionSlot + 10), QRect(22 + 10 * 72, 310, 71, 96));
    EXPECT_EQ(layout.EqualSlot(), QRect(22 + 11 * 72, 310, 71, 96));
    EXPECT_EQ(layout.ResultSlot(), QRect(22 + 12 * 72, 310, 71, 96));
    EXPECT_EQ(layout.Slot(kFirstPaletteSlot + 5), QRect(252 + 5 * 72, 537, 71, 96));
    EXPECT_EQ(layout.Label(12), QRect(22 + 12 * 72, 410, 71, 96));
    EXPECT_EQ(layout.QuestionRow(12), Edges(705, 255, 800, 275));
    EXPECT_EQ(layout.SolutionRow(0), Edges(800, 15, 965, 35));
    EXPECT_EQ(layout.SmallMark(2), QPoint(683, 55));
    // The deck's top card depends on the cards left: with 48 it lies at (587, 167), with 3 at
    // (575, 155).
    EXPECT_EQ(layout.DeckTopCard(48), QRect(587, 167, 71, 96));
    EXPECT_EQ(layout.DeckTopCard(3), QRect(575, 155, 71, 96));
    EXPECT_EQ(layout.DealPrompt(), Edges(525, 105, 696, 155));

    // A smaller card library gives a different table.
    const CardTableLayout small(50, 70);
    // Steps follow the card width: homes 50 + 5 = 55 apart, so home 1 is at 305; expression slots
    // 51 apart.
    EXPECT_EQ(small.Slot(1), QRect(305, 155, 50, 70));
    EXPECT_EQ(small.ResultSlot(), QRect(22 + 12 * 51, 310, 50, 70));
}

TEST(CardTableLayoutTest, HitTestsSlotsAndRows)
{
    const CardTableLayout layout(71, 96);
    // Home 0 covers x 250 to 320 inclusive, so 321 is the first pixel of the gap; likewise
    // expression 0 ends at 92, 93 is its gap and 94 starts the next slot.
    EXPECT_EQ(layout.SlotAt(QPoint(250, 155)), 0);
    EXPECT_EQ(layout.SlotAt(QPoint(320, 250)), 0);
    EXPECT_EQ(layout.SlotAt(QPoint(321, 200)), kNoSlot);  // the gap between homes
    EXPECT_EQ(layout.SlotAt(QPoint(93, 320)), kNoSlot);   // the one-pixel gap in the row
    EXPECT_EQ(layout.SlotAt(QPoint(94, 320)), kFirstExpressionSlot + 1);
    EXPECT_EQ(layout.SlotAt(QPoint(300, 600)), kFirstPaletteSlot);
    // The result slot is drawn but never hit, even at its centre.
    EXPECT_EQ(layout.SlotAt(layout.ResultSlot().center()), kNoSlot);
    EXPECT_EQ(layout.QuestionRowAt(QPoint(750, 36), 1), 1);
    // The second argument limits the rows that count; the point at y 56 lies on a row past that
    // limit.
    EXPECT_EQ(layout.QuestionRowAt(QPoint(750, 56), 1), -1);  // not dealt yet
    EXPECT_EQ(layout.QuestionRowAt(QPoint(800, 20), 12), -1);
}

TEST(CardTableLayoutTest, RedrawRequestsRepaintWhatTheyName)
{
    const CardTableLayout layout(71, 96);
    // The first five characters of a request flag the panel, home, list, expression and help
    // areas; the sixth names a slot by its distance from '1', so '1' is slot 0, '5' slot 4
    // (expression 0) and '?' slot 14 (expression 10).
    const QRect panel = Edges(5, 105, 235, 295);
    const QRect home = Edges(245, 5, 665, 285);
    const QRect list = Edges(675, 5, 975, 285);
    const QRect expression = Edges(5, 295, 975, 515);
    const QRect help = Edges(5, 525, 235, 645);
    auto slot = [&](int s) { return layout.Slot(s); };
    // The band where the labels lie: 120 to H + 80 pixels below the slot's top.
    auto band = [&](int first, int last) {
        // The label band starts at y 310 + 120 = 430, is 56 high, and runs from the first slot's
        // left edge to the last slot's right edge.
        return QRect(slot(first).left(), 310 + 120, slot(last).right() - slot(first).left() + 1, 56);
    };
    struct Case {
        const char16_t* request;
        QRegion expected;
    };
    const Case cases[] = {
        {u"000000", QRegion()},
        {u"100000", panel},
        {u"011100", QRegion(home) + list + expression},
        {u"111100", QRegion(panel) + home + list + expression},
        {u"000010", help},
        {u"010000", home},
        // Home 0: itself and home 1 only.
        {u"000001", QRegion(slot(0)) + slot(1)},
        {u"000002", QRegion(slot(0)) + slot(1) + slot(2)},
        // Home 3 has no neighbour in the expression row.
        {u"000004", QRegion(slot(2)) + slot(3)},
        // Expression 0 ("5"): no neighbour among the homes; its band.
        {u"000005", QRegion(slot(4)) + slot(5) + band(4, 5)},
        {u"000008", QRegion(slot(6)) + slot(7) + slot(8) + band(6, 8)},
        // Expression 10 ("?"): no neighbour among the palette tiles.
        {u"00000?", QRegion(slot(13)) + slot(14) + band(13, 14)},
        {u"100001", QRegion(panel) + slot(0) + slot(1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout.RedrawRegion(QStringView(c.request)), c.expected)
            << QString::fromUtf16(c.request).toStdString();
    }
}

TEST(CardTableLayoutTest, ArrowsMoveTheKeyboardCursorAlongRowsAndToTheNearestPlaceAcross)
{
    const CardTableLayout layout(71, 96);
    const auto home = [](int i) { return HomeSlot(i); };
    const auto expr = [](int j) { return ExpressionSlot(j); };
    const auto tile = [](char c) { return PaletteSlotOf(c); };
    using enum CursorStep;
    struct Case {
        int from;
        CursorStep step;
        int cardsLeft;
        int to;
    };
    const Case cases[] = {
        // Along a row, stopping at its ends; the deck follows the home positions.
        {home(0), Left, 48, home(0)},
        {home(1), Right, 48, home(2)},
        {home(3), Right, 48, kDeckPlace},
        {kDeckPlace, Right, 48, kDeckPlace},
        {kDeckPlace, Left, 48, home(3)},
        {home(3), Right, 0, home(3)},  // no deck once it is dealt out
        {expr(0), Left, 48, expr(0)},
        {expr(10), Right, 48, expr(10)},
        {tile('+'), Left, 48, tile('+')},
        {tile(')'), Right, 48, tile(')')},
        // Across to the place whose centre is nearest.
        {home(0), Down, 48, expr(3)},
        {kDeckPlace, Down, 48, expr(8)},
        {expr(0), Up, 48, home(0)},
        {expr(10), Up, 48, kDeckPlace},
        {expr(10), Up, 0, home(3)},
        {expr(0), Down, 48, tile('+')},
        {expr(10), Down, 48, tile(')')},
        {tile('+'), Up, 48, expr(3)},
        {tile('/'), Up, 48, expr(6)},
        // Nothing above the home row or below the palette.
        {home(2), Up, 48, home(2)},
        {kDeckPlace, Up, 48, kDeckPlace},
        {tile('*'), Down, 48, tile('*')},
    };
    for (const Case& c : cases) {
        // The third argument is the cards left in the deck; with 0 the deck is no place, so steps
        // toward it stop at home 3 instead.
        EXPECT_EQ(layout.PlaceToward(c.from, c.step, c.cardsLeft), c.to)
            << "from " << c.from << " step " << static_cast<int>(c.step) << " with " << c.cardsLeft;
    }
    // The deck's place is its top card's rectangle, which moves with the count; every other place
    // is its slot.
    EXPECT_EQ(layout.PlaceRect(kDeckPlace, 48), layout.DeckTopCard(48));
    EXPECT_EQ(layout.PlaceRect(expr(2), 48), layout.Slot(expr(2)));
}

TEST(PanelTextTest, ClockLineFormats)
{
    // Each clock line is 18 spaces, then minutes and seconds in two digits: 754 seconds is 12:34,
    // and 5999 is 99:59.
    const QString indent(18, QLatin1Char(' '));
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {9, "00:09"}, {65, "01:05"}, {600, "10:00"}, {754, "12:34"}, {5999, "99:59"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TableRenderer::ClockLine(seconds), indent + QLatin1String(text)) << seconds;
    }
    // Values start with a blank line where the time's label sits, then score, right, wrong and
    // moves, each on a blank-line spacing that matches the labels.
    EXPECT_EQ(TableRenderer::PanelValues(-12, 1, 2, 212), QStringLiteral("\n\n") + indent + u"-12\n\n"_s +
                                                              indent + u"1\n\n"_s + indent + u"2\n\n"_s +
                                                              indent + u"212"_s);
    EXPECT_EQ(TableRenderer::PanelLabels(),
              QStringLiteral("        TIME:\n\n    SCORE:\n\n     RIGHT:\n\n  WRONG:\n\n     MOVE:"));
}

TEST(BouncingCardTest, TurnsBackAtEachSideWithAFreshSpeed)
{
    SeedRandom(7);
    BouncingCard card;  // (0, 0) moving (8, 12)
    // A plain step adds the speed: (0, 0) plus (8, 12) gives (8, 12).
    EXPECT_FALSE(AdvanceBounce(card, 71, 96).bouncedX);
    EXPECT_EQ(card.x, 8);
    EXPECT_EQ(card.y, 12);

    // Moving first to x 913 and y -5 crosses both sides; each speed then turns round with a fresh
    // size between 5 and 19, and the card moves on from there by that new speed.
    card = {905, 10, 8, -15};  // past the right side and the top at once
    const BounceTick tick = AdvanceBounce(card, 71, 96);
    EXPECT_TRUE(tick.bouncedX);
    EXPECT_TRUE(tick.bouncedY);
    EXPECT_LE(card.vx, -5);
    EXPECT_GE(card.vx, -19);
    EXPECT_GE(card.vy, 5);
    EXPECT_LE(card.vy, 19);
    EXPECT_EQ(card.x, 913 + card.vx);
    EXPECT_EQ(card.y, -5 + card.vy);

    // Whatever the draws, the card stays near the field.
    for (int i = 0; i < 20000; ++i) {
        AdvanceBounce(card, 71, 96);
        ASSERT_GE(card.x, -19);
        ASSERT_LE(card.x + 71, kBounceRight + 19);
        ASSERT_GE(card.y, -19);
        ASSERT_LE(card.y + 96, kBounceBottom + 19);
    }
}

}  // namespace
}  // namespace quizorb
