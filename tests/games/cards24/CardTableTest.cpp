/*
 * Checks the table model of the twenty-four card game without a screen: deals from known or seeded
 * decks, expression text and its exact result, drag-and-drop and right-click moves, returning
 * cards, claims, shown answers, the clock and item labels. Each test drives one CardTable through
 * its public calls and reads back reports, slot contents and counters. Known hands are put at the
 * top of the deck by DeckWithHands, so the first listed hand becomes question 0 and later ones
 * follow deal by deal. A move is a PickUp followed by a Drop, and the tests expect moves, deals,
 * claims and answer requests to be refused while an item is carried.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "games/cards24/CardTable.h"
#include "games/cards24/KnownDeck.h"
#include "platform/Random.h"
#include "platform/Utf8.h"

namespace quizorb {
namespace {

// Slot numbers for the i-th home position and the j-th expression position, kept as short local
// names so the case tables below read as places on the table.
constexpr int Home(int i)
{
    return HomeSlot(i);
}
constexpr int Expr(int j)
{
    return ExpressionSlot(j);
}
// Palette slots follow token order from kTokenPlus, so a token's slot is its offset from
// kTokenPlus added to kFirstPaletteSlot; this needs the token constants to run in the same order
// as the palette.
constexpr int Tile(int token)
{
    return kFirstPaletteSlot + (token - kTokenPlus);
}

// Two 3s and two 8s on distinct suits, so each home card has its own code; the solver tests list 8
// / ( 3 - 8 / 3 ) as this hand's only answer.
constexpr std::array<int, 4> k3388 = {CardCode(3, 2), CardCode(3, 3), CardCode(8, 2), CardCode(8, 3)};
// All four 1s: the solver finds no answer for this hand, so claiming no solution is right.
constexpr std::array<int, 4> k1111 = {CardCode(1, 0), CardCode(1, 1), CardCode(1, 2), CardCode(1, 3)};
// Four different values in the order 1, 2, 3, 8, for tests that need cards told apart by value.
constexpr std::array<int, 4> k1238 = {CardCode(1), CardCode(2), CardCode(3), CardCode(8)};

class CardTableTest : public testing::Test {
protected:
    // Restarts with a deck whose first hands are the given ones, so the first becomes question 0
    // and later ones come out of DealNext in order.
    void Deal(std::initializer_list<std::array<int, 4>> hands)
    {
        table.RestartWithDeck(DeckWithHands(hands));
    }

    // One drag from `from` to `to`; returns its report.
    TableReport Drag(int from, int to)
    {
        // EXPECT is not fatal, so a refused pick up fails the test but the drop is still attempted
        // and the later expectations show what the table did.
        EXPECT_TRUE(table.PickUp(from).done) << "pick up slot " << from;
        return table.Drop(to);
    }

    // Drags items into expression positions 0, 1, ...: a home slot, or a
    // palette slot for a token.
    void Build(std::initializer_list<int> sources)
    {
        // Positions are filled left to right from 0 with no gaps, one drag per source, so
        // Build({Home(0), Tile(kTokenPlus)}) puts the first home card at position 0 and a plus at
        // position 1.
        int position = 0;
        for (int source : sources) Drag(source, Expr(position++));
    }

    // A fresh table with nothing dealt, one per test.
    CardTable table;
};

// ---------------------------------------------------------------------------
// Deals

TEST_F(CardTableTest, NewTableShowsResultZeroAndNoQuestion)
{
    // Before any deal there is no current question (-1), the result shows 0, the clock is stopped
    // and the table refuses picks and claims.
    EXPECT_EQ(table.CurrentQuestion(), -1);
    EXPECT_EQ(Utf16ToUtf8(table.ResultText()), "0");
    EXPECT_FALSE(table.ClockRunning());
    EXPECT_FALSE(table.PickUp(Tile(kTokenPlus)).done);
    EXPECT_FALSE(table.ClaimNoSolution().done);
    EXPECT_EQ(table.Question(0).home, (std::array<int, 4>{kEmptyItem, kEmptyItem, kEmptyItem, kEmptyItem}));
    EXPECT_EQ(table.DeckCard(0), kEmptyItem) << "no deck yet";
}

TEST_F(CardTableTest, DealLeavesAnEmptyExpressionWithResultZero)
{
    const TableReport report = table.RestartWithDeck(DeckWithHands({k3388}));
    EXPECT_TRUE(report.done);
    // A first deal reports no sound, unlike the DealNext calls below.
    EXPECT_TRUE(report.sounds.empty()) << "the first deal is silent";
    EXPECT_EQ(table.CurrentQuestion(), 0);
    // One hand of four from the 52-card deck leaves 48.
    EXPECT_EQ(table.CardsLeft(), 48);
    EXPECT_EQ(table.Question(0).home, k3388);
    EXPECT_EQ(table.Question(0).values, (std::array<int, 4>{3, 3, 8, 8}));
    // The solution count stays -1 after a deal; the tests below see it filled once a question is
    // answered, claimed or asked for its answer.
    EXPECT_EQ(table.Question(0).solutionCount, -1);
    for (int j = 0; j < kExpressionCount; ++j) EXPECT_EQ(table.ItemAt(Expr(j)), kEmptyItem);
    EXPECT_EQ(Utf16ToUtf8(table.ExpressionText()), "");
    EXPECT_EQ(Utf16ToUtf8(table.ResultText()), "0");
    EXPECT_TRUE(table.ClockRunning());
    // Each value is padded to three characters, so one-digit values carry two leading spaces ("
    // 3") and two-digit ones none ("10").
    EXPECT_EQ(Utf16ToUtf8(table.QuestionRowText(0)), "  3,  3,  8,  8");
}

TEST_F(CardTableTest, LaterDealsSoundForCardsTakenBelow48)
{
    Deal({k3388, {CardCode(10), CardCode(11), CardCode(2), CardCode(13)}});
    const TableReport second = table.DealNext();
    EXPECT_TRUE(second.done);
    // DealNext from 48 cards left reports three OutCard sounds, and the next deal, from 44,
    // reports four.
    EXPECT_EQ(second.sounds, std::vector<TableSound>(3, TableSound::OutCard));
    EXPECT_EQ(table.CurrentQuestion(), 1);
    EXPECT_EQ(table.LastDealtQuestion(), 1);
    EXPECT_EQ(Utf16ToUtf8(table.QuestionRowText(1)), "10,11,  2,13");
    EXPECT_EQ(table.DealNext().sounds, std::vector<TableSound>(4, TableSound::OutCard));
}

TEST_F(CardTableTest, ThirteenDealsEmptyTheDeck)
{
    // No hands are given, and thirteen deals of four cards take all 52 cards.
    table.RestartWithDeck(DeckWithHands({}));
    // The loop starts at 1 because RestartWithDeck already dealt question 0.
    for (int q = 1; q < kQuestionCount; ++q) EXPECT_TRUE(table.DealNext().done);
    EXPECT_EQ(table.CardsLeft(), 0);
    EXPECT_EQ(table.LastDealtQuestion(), 12);
    // A fourteenth deal finds no cards: it is refused, silent, and the current question stays 12.
    const TableReport none = table.DealNext();
    EXPECT_FALSE(none.done);
    EXPECT_TRUE(none.sounds.empty());
    EXPECT_EQ(table.CurrentQuestion(), 12);
    for (int q = 0; q < kQuestionCount; ++q) {
        // Nothing was moved, so each question's home positions still hold the cards DealtCard
        // records for it.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(table.Question(q).home[i], table.DealtCard(q, i));
    }
}

TEST_F(CardTableTest, SeededRestartDealsAKnownHand)
{
    // A fixed seed makes Restart's shuffle repeatable, so the expected card codes and values below
    // stay the same from run to run.
    SeedRandom(12345);
    const TableReport report = table.Restart();
    EXPECT_TRUE(report.done);
    EXPECT_EQ(table.Question(0).home, (std::array<int, 4>{29, 7, 14, 36}));
    EXPECT_EQ(table.Question(0).values, (std::array<int, 4>{8, 2, 4, 10}));
    for (int q = 1; q < kQuestionCount; ++q) table.DealNext();
    EXPECT_EQ(table.Question(12).home, (std::array<int, 4>{23, 43, 47, 42}));

    // The deck is a permutation of the 52 cards.
    std::array<int, kDeckSize> order{};
    // Sorting the 52 deck places and comparing them with 0..51 checks that each card code appears
    // exactly once.
    for (int place = 0; place < kDeckSize; ++place) order[place] = table.DeckCard(place);
    std::sort(order.begin(), order.end());
    for (int card = 0; card < kDeckSize; ++card) EXPECT_EQ(order[card], card);
}

TEST_F(CardTableTest, RestartClearsCountersAndQuestions)
{
    // The setup leaves every counter non-zero: the drags add moves, the wrong claim on solvable
    // 3388 adds a wrong answer and changes the score, DealNext makes question 1 the last dealt,
    // and Tick adds a second.
    Deal({k3388, k1111});
    Build({Home(0), Tile(kTokenPlus)});
    table.ClaimNoSolution();
    table.DealNext();
    table.Tick();
    ASSERT_NE(table.Moves(), 0);
    ASSERT_TRUE(table.RestartNeedsConfirmation());

    // The new deck's first hand replaces the old question 0, and question 1, not yet dealt, goes
    // back to a -1 solution count.
    table.RestartWithDeck(DeckWithHands({k1238}));
    EXPECT_EQ(table.Moves(), 0);
    EXPECT_EQ(table.WrongCount(), 0);
    EXPECT_EQ(table.Seconds(), 0);
    EXPECT_EQ(table.Score(), 0);
    EXPECT_EQ(table.LastDealtQuestion(), 0);
    EXPECT_EQ(table.Question(0).status, QuestionStatus::Unanswered);
    EXPECT_EQ(table.Question(0).solutionCount, -1);
    EXPECT_EQ(table.Question(1).solutionCount, -1);
    EXPECT_EQ(table.ItemAt(Expr(0)), kEmptyItem);
    EXPECT_EQ(table.Question(0).home, k1238);
}

TEST_F(CardTableTest, SwitchingQuestionsKeepsEachHalfBuiltExpression)
{
    Deal({k3388, k1238});
    // Leaves "3*" half built on question 0; DealNext then makes question 1 current, and its
    // expression starts empty.
    Build({Home(0), Tile(kTokenTimes)});
    table.DealNext();
    EXPECT_EQ(Utf16ToUtf8(table.ExpressionText()), "");

    const TableReport report = table.SelectQuestion(0);
    EXPECT_TRUE(report.done);
    EXPECT_EQ(report.sounds, std::vector<TableSound>{TableSound::Down});
    // Selecting question 0 again brings back its expression; the result is "?" because "3*" does
    // not evaluate.
    EXPECT_EQ(Utf16ToUtf8(table.ExpressionText()), "3*");
    EXPECT_EQ(Utf16ToUtf8(table.ResultText()), "?");
    // Selection is refused for the current question and for any question not yet dealt.
    EXPECT_FALSE(table.SelectQuestion(0).done) << "already current";
    EXPECT_FALSE(table.SelectQuestion(2).done) << "not dealt";
}

// ---------------------------------------------------------------------------
// The expression text and its result

struct ExpressionCase {
    // The name is the test-name suffix; drags are applied in order, and text and result are the
    // expected ExpressionText and ResultText in UTF-8.
    const char* name;
    std::vector<std::pair<int, int>> drags;  // (source slot, expression position)
    const char* text;
    const char* result;
};

void PrintTo(const ExpressionCase& c, std::ostream* out)
{
    *out << c.name;
}

// Runs each ExpressionCase on its own CardTableTest fixture.
class ExpressionTextTest : public CardTableTest, public testing::WithParamInterface<ExpressionCase> {};

TEST_P(ExpressionTextTest, BuildsTextAndResult)
{
    Deal({k1238});  // 1, 2, 3, 8 on home positions 0..3
    for (const auto& [source, position] : GetParam().drags) Drag(source, Expr(position));
    EXPECT_EQ(Utf16ToUtf8(table.ExpressionText()), GetParam().text);
    EXPECT_EQ(Utf16ToUtf8(table.ResultText()), GetParam().result);
    // No case answers the question: either a card stays home or the text is not exactly 24, so the
    // right count stays 0.
    EXPECT_EQ(table.RightCount(), 0);
}

// Cards next to each other without an operator join as "1_2", and empty positions between items
// drop out, so positions 0 and 5 give the same text. Text that does not evaluate, including a
// division by zero (3-2-1 is 0), shows "?", and a quotient shows as an exact fraction such as 3/8.
// 8*3 is 24 but leaves two cards home, which is not an answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionTextTest,
    testing::Values(
        ExpressionCase{"AdjacentCards", {{Home(0), 0}, {Home(1), 1}}, "1_2", "?"},
        ExpressionCase{"CardsAcrossAGap", {{Home(0), 0}, {Home(1), 5}}, "1_2", "?"},
        ExpressionCase{"SumOfTwo", {{Home(0), 0}, {Tile(kTokenPlus), 1}, {Home(1), 2}}, "1+2", "3"},
        ExpressionCase{"Fraction", {{Home(2), 0}, {Tile(kTokenDivide), 1}, {Home(3), 2}}, "3/8", "3/8"},
        ExpressionCase{"DivideByZero",
                       {{Home(3), 0},
                        {Tile(kTokenDivide), 1},
                        {Tile(kTokenOpen), 2},
                        {Home(2), 3},
                        {Tile(kTokenMinus), 4},
                        {Home(1), 5},
                        {Tile(kTokenMinus), 6},
                        {Home(0), 7},
                        {Tile(kTokenClose), 8}},
                       "8/(3-2-1)",
                       "?"},
        ExpressionCase{"OperatorAlone", {{Tile(kTokenTimes), 3}}, "*", "?"},
        ExpressionCase{"TwentyFourWithACardLeftHome",
                       {{Home(3), 0}, {Tile(kTokenTimes), 1}, {Home(2), 2}},
                       "8*3",
                       "24"}),
    [](const testing::TestParamInfo<ExpressionCase>& test) { return std::string(test.param.name); });

TEST_F(CardTableTest, AllFourCardsMakingTwentyFourAnswerTheQuestion)
{
    Deal({k3388});
    // Positions 0 to 6 hold 8 / ( 3 - 8 /, taking the first 8 and the first 3 from home.
    Build({Home(2), Tile(kTokenDivide), Tile(kTokenOpen), Home(0), Tile(kTokenMinus), Home(3),
           Tile(kTokenDivide)});
    // The last 3 goes to position 7; every card is used, but the open bracket leaves the text
    // invalid, so nothing is decided yet.
    const TableReport open = Drag(Home(1), Expr(7));
    EXPECT_EQ(open.outcome, TableOutcome::Nothing) << "all four cards, but the bracket is still open";
    EXPECT_EQ(Utf16ToUtf8(table.ResultText()), "?");

    const TableReport last = Drag(Tile(kTokenClose), Expr(8));
    EXPECT_EQ(Utf16ToUtf8(table.ExpressionText()), "8/(3-8/3)");
    EXPECT_EQ(Utf16ToUtf8(table.ResultText()), "24");
    EXPECT_EQ(last.outcome, TableOutcome::RightAnswer);
    EXPECT_EQ(last.sounds, std::vector<TableSound>{TableSound::DropRight}) << "no sound of its own";
    EXPECT_EQ(table.Question(0).status, QuestionStatus::Right);
    EXPECT_EQ(table.RightCount(), 1);
    // Nine drags, one move each; the score of 91 is 100 less the nine moves.
    EXPECT_EQ(table.Moves(), 9);
    EXPECT_EQ(table.Score(), 91);
    EXPECT_FALSE(table.ClockRunning()) << "the celebration stops the clock";
    ASSERT_EQ(table.Question(0).solutions.size(), 1u);
    // Stored solutions are in display form, with ÷ and a trailing " = 24".
    EXPECT_EQ(Utf16ToUtf8(table.Question(0).solutions[0]), "8 ÷ ( 3 - 8 ÷ 3 ) = 24");
    EXPECT_EQ(table.Question(0).solutionCount, 1);

    // An answered question accepts no more moves, claims or answer requests.
    EXPECT_FALSE(table.PickUp(Expr(0)).done);
    EXPECT_FALSE(table.QuickMove(Expr(0)).done);
    EXPECT_FALSE(table.ReturnAll().done);
    EXPECT_FALSE(table.ClaimNoSolution().done);
    EXPECT_FALSE(table.PlanAnswer().report.done);
    // Refused requests change neither the move count nor the right count.
    EXPECT_EQ(table.Moves(), 9);
    EXPECT_EQ(table.RightCount(), 1);

    // Ending the celebration starts the clock again while questions remain.
    table.EndCelebration();
    EXPECT_TRUE(table.ClockRunning());
}

TEST_F(CardTableTest, FractionNearTwentyFourIsNotRight)
{
    // 8 * 3 - 1 / 2 = 47/2
    Deal({k1238});
    // Multiplication and division bind before subtraction: 8*3 - 1/2 = 24 - 1/2 = 47/2. It is
    // shown as an exact fraction and is not taken as 24.
    Build({Home(3), Tile(kTokenTimes), Home(2), Tile(kTokenMinus), Home(0), Tile(kTokenDivide), Home(1)});
    EXPECT_EQ(Utf16ToUtf8(table.ResultText()), "47/2");
    EXPECT_EQ(table.Question(0).status, QuestionStatus::Unanswered);
}

// ---------------------------------------------------------------------------
// Drag and drop

struct DropCase {
    const char* name;
    std::vector<std::pair<int, int>> before;  // drags that set the table up
    int pickUp;
    int dropOn;
    std::vector<TableSound> sounds;
    int moves;     // moves of the drop itself
    int atSource;  // item on the source slot afterwards
    int atTarget;  // item on the drop slot afterwards (kEmptyItem for none)
};

void PrintTo(const DropCase& c, std::ostream* out)
{
    *out << c.name;
}

class DropTest : public CardTableTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, PlacesOrRefuses)
{
    const DropCase& c = GetParam();
    Deal({k1238});
    for (const auto& [from, to] : c.before) Drag(from, to);
    // The before drags count their own moves, so only the difference across this pick up and drop
    // is compared with the case's moves.
    const int movesBefore = table.Moves();
    const TableReport pick = table.PickUp(c.pickUp);
    ASSERT_TRUE(pick.done);
    EXPECT_EQ(pick.sounds, std::vector<TableSound>{TableSound::Down});
    EXPECT_TRUE(table.IsCarrying());
    const TableReport drop = table.Drop(c.dropOn);
    EXPECT_TRUE(drop.done);
    EXPECT_EQ(drop.sounds, c.sounds);
    EXPECT_EQ(table.Moves() - movesBefore, c.moves);
    EXPECT_FALSE(table.IsCarrying());
    EXPECT_EQ(table.ItemAt(c.pickUp), c.atSource);
    // kNoSlot stands for a drop outside every slot, so there is no target item to read.
    if (c.dropOn != kNoSlot) {
        EXPECT_EQ(table.ItemAt(c.dropOn), c.atTarget);
    }
}

// A refused card goes back to its source with DropWrong and costs no move, and a card dropped back
// on its own source costs no move either. A palette token is copied rather than taken, so the
// palette keeps it, and a drop that places nothing is silent and free. A token taken from the
// expression vanishes unless it lands on an empty expression position: thrown away or dropped on a
// card, it is silently discarded but still counts one move.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropTest,
    testing::Values(
        DropCase{
            "CardToExpression", {}, Home(0), Expr(4), {TableSound::DropRight}, 1, kEmptyItem, CardCode(1)},
        DropCase{"CardBackOnItsSource",
                 {},
                 Home(0),
                 Home(0),
                 {TableSound::DropRight},
                 0,
                 CardCode(1),
                 CardCode(1)},
        DropCase{
            "CardOnOccupiedHome", {}, Home(0), Home(1), {TableSound::DropWrong}, 0, CardCode(1), CardCode(2)},
        DropCase{"CardOnOccupiedExpression",
                 {{Home(1), Expr(0)}},
                 Home(0),
                 Expr(0),
                 {TableSound::DropWrong},
                 0,
                 CardCode(1),
                 CardCode(2)},
        DropCase{"CardFromExpressionOnNothing",
                 {{Home(1), Expr(3)}},
                 Expr(3),
                 kNoSlot,
                 {TableSound::DropWrong},
                 0,
                 CardCode(2),
                 kEmptyItem},
        DropCase{"CardFromExpressionToEmptyHome",
                 {{Home(1), Expr(3)}},
                 Expr(3),
                 Home(1),
                 {TableSound::DropRight},
                 1,
                 kEmptyItem,
                 CardCode(2)},
        DropCase{"CardOnPaletteTile",
                 {},
                 Home(2),
                 Tile(kTokenPlus),
                 {TableSound::DropWrong},
                 0,
                 CardCode(3),
                 kTokenPlus},
        DropCase{"TokenFromPaletteOnNothing", {}, Tile(kTokenOpen), kNoSlot, {}, 0, kTokenOpen, kEmptyItem},
        DropCase{"TokenFromPaletteOnEmptyHome",
                 {{Home(0), Expr(0)}},
                 Tile(kTokenPlus),
                 Home(0),
                 {},
                 0,
                 kTokenPlus,
                 kEmptyItem},
        DropCase{"TokenThrownAwayFromExpression",
                 {{Tile(kTokenMinus), Expr(2)}},
                 Expr(2),
                 kNoSlot,
                 {},
                 1,
                 kEmptyItem,
                 kEmptyItem},
        DropCase{"TokenFromExpressionOnOccupiedPosition",
                 {{Tile(kTokenMinus), Expr(2)}, {Home(3), Expr(5)}},
                 Expr(2),
                 Expr(5),
                 {},
                 1,
                 kEmptyItem,
                 CardCode(8)},
        DropCase{"TokenMovedWithinExpression",
                 {{Tile(kTokenMinus), Expr(2)}},
                 Expr(2),
                 Expr(9),
                 {TableSound::DropRight},
                 1,
                 kEmptyItem,
                 kTokenMinus}),
    [](const testing::TestParamInfo<DropCase>& test) { return std::string(test.param.name); });

TEST_F(CardTableTest, PickUpRefusals)
{
    Deal({k1238});
    EXPECT_FALSE(table.PickUp(Expr(0)).done) << "empty expression position";
    EXPECT_FALSE(table.PickUp(kNoSlot).done);
    ASSERT_TRUE(table.PickUp(Home(0)).done);
    // A second pick up while carrying is refused silently and changes neither the carried item,
    // its source, nor the slot it was aimed at.
    const TableReport second = table.PickUp(Home(1));
    EXPECT_FALSE(second.done) << "already carrying";
    EXPECT_TRUE(second.sounds.empty());
    EXPECT_EQ(table.CarriedItem(), CardCode(1));
    EXPECT_EQ(table.CarrySource(), Home(0));
    EXPECT_EQ(table.ItemAt(Home(1)), CardCode(2));
}

TEST_F(CardTableTest, DropTargets)
{
    Deal({k1238});
    EXPECT_FALSE(table.AcceptsDrop(Expr(0))) << "nothing carried";
    table.PickUp(Tile(kTokenPlus));
    EXPECT_TRUE(table.AcceptsDrop(Expr(0)));
    EXPECT_FALSE(table.AcceptsDrop(Home(0))) << "occupied";
    table.Drop(Expr(0));
    table.PickUp(Home(0));
    // Card 1 has left Home(0), so that empty home accepts it back, while position 0, holding the
    // plus, does not.
    EXPECT_TRUE(table.AcceptsDrop(Home(0)));
    EXPECT_FALSE(table.AcceptsDrop(Expr(0)));
    EXPECT_TRUE(table.AcceptsDrop(Expr(1)));
    // A palette tile never accepts a drop.
    EXPECT_FALSE(table.AcceptsDrop(Tile(kTokenPlus)));
    table.Drop(Expr(1));
    table.PickUp(Tile(kTokenMinus));
    EXPECT_FALSE(table.AcceptsDrop(Home(0))) << "a token never goes home";
}

// ---------------------------------------------------------------------------
// Right-click moves

struct QuickMoveCase {
    // The slot is the one right-clicked; done, sounds and moves are the expected report and move
    // count.
    const char* name;
    std::vector<std::pair<int, int>> before;
    int slot;
    bool done;
    std::vector<TableSound> sounds;
    int moves;
    std::vector<std::pair<int, int>> after;  // (slot, item) expected afterwards
};

void PrintTo(const QuickMoveCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuickMoveTest : public CardTableTest, public testing::WithParamInterface<QuickMoveCase> {};

TEST_P(QuickMoveTest, MovesOneItem)
{
    const QuickMoveCase& c = GetParam();
    Deal({k1238});
    for (const auto& [from, to] : c.before) Drag(from, to);
    const int movesBefore = table.Moves();
    const TableReport report = table.QuickMove(c.slot);
    EXPECT_EQ(report.done, c.done);
    EXPECT_EQ(report.sounds, c.sounds);
    EXPECT_EQ(table.Moves() - movesBefore, c.moves);
    for (const auto& [slot, item] : c.after) EXPECT_EQ(table.ItemAt(slot), item) << "slot " << slot;
}

// A home card goes to the first empty expression position, skipping position 0 held by a bracket.
// An expression token is removed silently. An expression card goes to the first empty home
// position, here Home(1) rather than Home(3) where the 8 was dealt. A palette token is copied to
// the first free position. An empty position and kNoSlot are no hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuickMoveTest,
    testing::Values(QuickMoveCase{"HomeCardToFirstEmptyPosition",
                                  {{Tile(kTokenOpen), Expr(0)}},
                                  Home(2),
                                  true,
                                  {TableSound::DropRight},
                                  1,
                                  {{Home(2), kEmptyItem}, {Expr(1), CardCode(3)}}},
                    QuickMoveCase{"ExpressionTokenRemoved",
                                  {{Tile(kTokenOpen), Expr(4)}},
                                  Expr(4),
                                  true,
                                  {},
                                  1,
                                  {{Expr(4), kEmptyItem}}},
                    QuickMoveCase{"ExpressionCardToFirstEmptyHome",
                                  {{Home(1), Expr(0)}, {Home(3), Expr(1)}},
                                  Expr(1),
                                  true,
                                  {TableSound::DropRight},
                                  1,
                                  {{Home(1), CardCode(8)}, {Home(3), kEmptyItem}, {Expr(1), kEmptyItem}}},
                    QuickMoveCase{"PaletteTokenCopied",
                                  {{Home(0), Expr(0)}},
                                  Tile(kTokenDivide),
                                  true,
                                  {TableSound::DropRight},
                                  1,
                                  {{Expr(1), kTokenDivide}, {Tile(kTokenDivide), kTokenDivide}}},
                    QuickMoveCase{"EmptyPositionIsNoHit", {}, Expr(3), false, {}, 0, {}},
                    QuickMoveCase{"NoSlotIsNoHit", {}, kNoSlot, false, {}, 0, {}}),
    [](const testing::TestParamInfo<QuickMoveCase>& test) { return std::string(test.param.name); });

TEST_F(CardTableTest, QuickMoveWithAFullExpressionMovesNothingButCountsAMove)
{
    Deal({k1238});
    // Plus tokens fill every expression position, one move each, which is why 11 moves are
    // asserted.
    for (int j = 0; j < kExpressionCount; ++j) Drag(Tile(kTokenPlus), Expr(j));
    ASSERT_EQ(table.Moves(), 11);
    // A quick move with no free position still reports done and counts a move, but places nothing
    // and plays no sound.
    const TableReport card = table.QuickMove(Home(0));
    EXPECT_TRUE(card.done);
    EXPECT_TRUE(card.sounds.empty());
    EXPECT_EQ(table.ItemAt(Home(0)), CardCode(1));
    const TableReport tile = table.QuickMove(Tile(kTokenMinus));
    EXPECT_TRUE(tile.done);
    EXPECT_TRUE(tile.sounds.empty());
    // Two quick moves took the count from 11 to 13.
    EXPECT_EQ(table.Moves(), 13);
    for (int j = 0; j < kExpressionCount; ++j) EXPECT_EQ(table.ItemAt(Expr(j)), kTokenPlus);
}

TEST_F(CardTableTest, NothingElseMovesWhileAnItemIsCarried)
{
    // A right click during a drag must not fill the carried card's source:
    // the card would have nowhere to go back to.
    Deal({k1238});
    Drag(Home(1), Expr(0));
    ASSERT_TRUE(table.PickUp(Home(0)).done);
    // Each request below is refused while card 1 is in hand.
    EXPECT_FALSE(table.QuickMove(Expr(0)).done);
    EXPECT_FALSE(table.ReturnAll().done);
    EXPECT_FALSE(table.DealNext().done);
    EXPECT_FALSE(table.ClaimNoSolution().done);
    EXPECT_FALSE(table.PlanAnswer().report.done);
    // While the card is carried, its source stays empty.
    EXPECT_EQ(table.ItemAt(Home(0)), kEmptyItem);
    table.Drop(Home(2));  // occupied: back to its source
    EXPECT_EQ(table.ItemAt(Home(0)), CardCode(1));
    EXPECT_EQ(table.ItemAt(Expr(0)), CardCode(2));
}

// ---------------------------------------------------------------------------
// Return all

TEST_F(CardTableTest, ReturnAllGathersTheDealtCards)
{
    Deal({k1238});
    // Card 2, a plus and card 1 fill positions 0 to 2.
    Build({Home(1), Tile(kTokenPlus), Home(0)});
    Drag(Expr(0), Home(0));  // card 2 home on the first position
    // Three Build drags and the drag home make four moves.
    ASSERT_EQ(table.Moves(), 4);
    const TableReport report = table.ReturnAll();
    EXPECT_TRUE(report.done);
    EXPECT_EQ(report.sounds, std::vector<TableSound>{TableSound::Return});
    EXPECT_EQ(table.Moves(), 6) << "one move per expression item removed";
    // Home is back in dealt order, so card 2 moved from Home(0) to Home(1); that rearranging adds
    // no moves, only the plus and card 1 taken from the expression do.
    EXPECT_EQ(table.Question(0).home, k1238);
    for (int j = 0; j < kExpressionCount; ++j) EXPECT_EQ(table.ItemAt(Expr(j)), kEmptyItem);
    // An empty expression shows result 0 again.
    EXPECT_EQ(Utf16ToUtf8(table.ResultText()), "0");

    // Everything home already: silent and free.
    const TableReport again = table.ReturnAll();
    EXPECT_TRUE(again.done);
    EXPECT_TRUE(again.sounds.empty());
    EXPECT_EQ(table.Moves(), 6);
}

// ---------------------------------------------------------------------------
// Claims and shown answers

TEST_F(CardTableTest, ClaimingNoSolutionFor3388IsWrong)
{
    Deal({k3388, k1238});
    // One drag is made before the claim, so the score of -101 below is reached with one move on
    // the table.
    Drag(Home(0), Expr(0));
    const TableReport report = table.ClaimNoSolution();
    EXPECT_TRUE(report.done);
    EXPECT_EQ(report.outcome, TableOutcome::WrongAnswer);
    EXPECT_EQ(report.sounds, std::vector<TableSound>{TableSound::Wrong});
    EXPECT_EQ(table.Question(0).status, QuestionStatus::Wrong);
    EXPECT_EQ(table.WrongCount(), 1);
    EXPECT_EQ(table.Score(), -101);
    // A wrong claim fills in the solutions so that the answer can be shown.
    ASSERT_EQ(table.Question(0).solutionCount, 1);
    EXPECT_EQ(Utf16ToUtf8(table.Question(0).solutions.at(0)), "8 ÷ ( 3 - 8 ÷ 3 ) = 24");
    EXPECT_EQ(table.ItemAt(Expr(0)), k3388[0]) << "the cards stay where they are";
    // A wrong claim starts no celebration, so the clock keeps running.
    EXPECT_TRUE(table.ClockRunning());
    EXPECT_FALSE(table.ClaimNoSolution().done) << "answered";
    EXPECT_EQ(table.WrongCount(), 1);
}

TEST_F(CardTableTest, ClaimingNoSolutionFor1111IsRight)
{
    Deal({k1111});
    Build({Home(0), Tile(kTokenPlus)});
    const TableReport report = table.ClaimNoSolution();
    EXPECT_TRUE(report.done);
    EXPECT_EQ(report.outcome, TableOutcome::RightAnswer);
    // A right no-solution claim plays Return because it also sends the card and the plus back,
    // each counted as a move.
    EXPECT_EQ(report.sounds, std::vector<TableSound>{TableSound::Return});
    EXPECT_EQ(table.Question(0).status, QuestionStatus::Right);
    EXPECT_EQ(table.Question(0).solutionCount, 0);
    EXPECT_EQ(table.Question(0).home, k1111);
    EXPECT_EQ(table.ItemAt(Expr(0)), kEmptyItem);
    EXPECT_EQ(table.RightCount(), 1);
    EXPECT_EQ(table.Score(), 100 - 2 - 2) << "two drags and two items returned";
    // The right claim starts a celebration, which stops the clock.
    EXPECT_FALSE(table.ClockRunning());
}

TEST_F(CardTableTest, AnswerOf1111CountsAsRightWithoutMoves)
{
    Deal({k1111});
    const AnswerPlan plan = table.PlanAnswer();
    EXPECT_TRUE(plan.report.done);
    EXPECT_EQ(plan.report.outcome, TableOutcome::RightAnswer);
    // With no solution there are no moves to play, and asking for the answer of 1111 answers the
    // question right at no cost, leaving the score at 100.
    EXPECT_TRUE(plan.moves.empty());
    EXPECT_EQ(table.Question(0).solutionCount, 0);
    EXPECT_EQ(table.Question(0).status, QuestionStatus::Right);
    EXPECT_EQ(table.Moves(), 0);
    EXPECT_EQ(table.Score(), 100);
    EXPECT_FALSE(table.ClockRunning());
}

TEST_F(CardTableTest, AnswerOf3388PlaysNineMoves)
{
    Deal({k3388});
    Build({Home(3), Tile(kTokenPlus)});  // two moves, then two more to clear them
    const AnswerPlan plan = table.PlanAnswer();
    EXPECT_TRUE(plan.report.done);
    // PlanAnswer only clears the expression and hands back the moves; it does not answer the
    // question itself.
    EXPECT_EQ(plan.report.outcome, TableOutcome::Nothing);
    EXPECT_EQ(plan.report.sounds, std::vector<TableSound>{TableSound::Return});
    // The two Build drags and the two items cleared make four moves.
    EXPECT_EQ(table.Moves(), 4);

    // 8 / ( 3 - 8 / 3 ): cards of one value come from the first home
    // position holding it, then the next.
    const std::vector<std::pair<int, int>> expected = {{Home(2), Expr(0)},
                                                       {Tile(kTokenDivide), Expr(1)},
                                                       {Tile(kTokenOpen), Expr(2)},
                                                       {Home(0), Expr(3)},
                                                       {Tile(kTokenMinus), Expr(4)},
                                                       {Home(3), Expr(5)},
                                                       {Tile(kTokenDivide), Expr(6)},
                                                       {Home(1), Expr(7)},
                                                       {Tile(kTokenClose), Expr(8)}};
    ASSERT_EQ(plan.moves.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(plan.moves[k].source, expected[k].first) << "move " << k;
        EXPECT_EQ(plan.moves[k].target, expected[k].second) << "move " << k;
    }

    // Each check reads the report of the previous drag, starting from a default report, so it
    // shows that only the ninth move answers the question.
    TableReport last;
    for (const AnswerMove& move : plan.moves) {
        EXPECT_EQ(last.outcome, TableOutcome::Nothing);
        last = Drag(move.source, move.target);
    }
    EXPECT_EQ(last.outcome, TableOutcome::RightAnswer);
    EXPECT_EQ(table.RightCount(), 1);
    EXPECT_EQ(table.Moves(), 4 + 9);
    // 100 less the thirteen moves: nine from the plan and four before it.
    EXPECT_EQ(table.Score(), 100 - 9 - 4);
    EXPECT_EQ(Utf16ToUtf8(table.Question(0).solutions.at(0)), "8 ÷ ( 3 - 8 ÷ 3 ) = 24");
}

TEST_F(CardTableTest, AnswerWithTwoDigitCardsUsesOnePositionPerCard)
{
    // 2, 4, 8, 10: the first answer is 2 + 4 + 8 + 10.
    Deal({{CardCode(2), CardCode(4), CardCode(8), CardCode(10)}});
    // Four cards and three pluses make seven moves.
    const AnswerPlan plan = table.PlanAnswer();
    ASSERT_EQ(plan.moves.size(), 7u);
    // The 10 is one item on one position, so the last card goes to position 6.
    EXPECT_EQ(plan.moves[6].source, Home(3));
    EXPECT_EQ(plan.moves[6].target, Expr(6));
    TableReport last;
    for (const AnswerMove& move : plan.moves) last = Drag(move.source, move.target);
    EXPECT_EQ(Utf16ToUtf8(table.ExpressionText()), "2+4+8+10");
    EXPECT_EQ(last.outcome, TableOutcome::RightAnswer);
    // Eleven solutions, the longest list the solver gives for hands of 1 to 13.
    EXPECT_EQ(table.Question(0).solutionCount, 11);
}

// ---------------------------------------------------------------------------
// Clock

TEST_F(CardTableTest, ClockStopsAt9959)
{
    Deal({k1238});
    EXPECT_EQ(Utf16ToUtf8(table.ClockText()), "00:00");
    // 609 ticks are 10 minutes and 9 seconds (10 * 60 + 9), shown as 10:09.
    for (int i = 0; i < 609; ++i) table.Tick();
    EXPECT_EQ(Utf16ToUtf8(table.ClockText()), "10:09");
    // Each tick adds a second, so kClockLimit ticks reach 5999 seconds, 99:59, and stop the clock;
    // one tick before that it is still running.
    for (int i = 609; i < kClockLimit - 1; ++i) table.Tick();
    EXPECT_TRUE(table.ClockRunning());
    table.Tick();
    EXPECT_EQ(table.Seconds(), 5999);
    EXPECT_EQ(Utf16ToUtf8(table.ClockText()), "99:59");
    EXPECT_FALSE(table.ClockRunning());
    // Neither more ticks nor the end of a celebration move the clock past its limit.
    table.Tick();
    table.EndCelebration();
    table.Tick();
    EXPECT_EQ(table.Seconds(), 5999);
    EXPECT_EQ(Utf16ToUtf8(table.ClockText()), "99:59");
}

TEST_F(CardTableTest, ClockRunsOnlyWhileQuestionsAreLeftToAnswer)
{
    Deal({k1111});
    table.Tick();
    // StopClock halts counting, so the tick after it leaves the count at one second.
    table.StopClock();
    table.Tick();
    EXPECT_EQ(table.Seconds(), 1);
    EXPECT_FALSE(table.ClockRunning());

    // Thirteen answered questions: the celebration's end leaves it stopped.
    table.RestartWithDeck(DeckWithHands({}));
    // Claims on hands that are not known in advance may be right or wrong, but each one answers
    // its question; after each celebration ends, the clock runs again while questions remain.
    for (int q = 0; q < kQuestionCount; ++q) {
        if (q > 0) table.DealNext();
        table.ClaimNoSolution();
        table.EndCelebration();
        if (table.RightCount() + table.WrongCount() < kQuestionCount) {
            EXPECT_TRUE(table.ClockRunning());
        }
    }
    EXPECT_EQ(table.RightCount() + table.WrongCount(), 13);
    // With all thirteen questions answered, a restart needs no confirmation and the clock stays
    // stopped.
    EXPECT_FALSE(table.RestartNeedsConfirmation());
    EXPECT_FALSE(table.ClockRunning());
}

// ---------------------------------------------------------------------------
// Texts

TEST(CardTexts, ItemLabelsAndSolutionDisplay)
{
    // A card's label is its value alone, whatever its suit.
    EXPECT_EQ(Utf16ToUtf8(ItemLabel(CardCode(1, 3))), "1");
    EXPECT_EQ(Utf16ToUtf8(ItemLabel(CardCode(13, 2))), "13");
    // Operators are labelled with the signs × and ÷, and an empty item with empty text.
    EXPECT_EQ(Utf16ToUtf8(ItemLabel(kTokenTimes)), "×");
    EXPECT_EQ(Utf16ToUtf8(ItemLabel(kTokenDivide)), "÷");
    EXPECT_EQ(Utf16ToUtf8(ItemLabel(kTokenClose)), ")");
    EXPECT_EQ(Utf16ToUtf8(ItemLabel(kEmptyItem)), "");
    // Solver text becomes display text by swapping / and * for ÷ and ×, then adding " = " and the
    // target.
    EXPECT_EQ(Utf16ToUtf8(SolutionDisplayText(u"( 10 - 8 / 2 ) * 4", 24)), "( 10 - 8 ÷ 2 ) × 4 = 24");
    // Sound files are given as relative paths under the wav folder, with backslash separators.
    EXPECT_EQ(Utf16ToUtf8(TableSoundPath(TableSound::DropWrong)), ".\\wav\\dropwrong.wav");
}

}  // namespace
}  // namespace quizorb
