/*
 * Drives the 24 card game screen through the test shell with presses, drags, releases, right
 * clicks, hovers, key presses and button clicks at points of the table layout. Timers are fired by
 * hand and the shell's pacer records each wait, where a test can also hook in to act during a
 * slide or a playback. Each test then checks the table (items at slots, moves, question status,
 * counts), the sounds in the order played, the cursor and help chosen, and the last repainted
 * region compared with the layout's redraw regions. Open deals the given hands and Build places
 * items, so later steps start from a known expression.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "CardScreenTestSupport.h"
#include "app/MainMenu.h"
#include "assets/ProgramResources.h"
#include "controls/SkinButton.h"
#include "games/cards24/HelpAreas.h"
#include "screens/RelaxedClock.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

using testing::CardScreenTest;
using testing::Expr;
using testing::Hand;
using testing::Home;
using testing::Tile;

// Paths of the sounds, compared with what the shell's sound player recorded.
const QString kDown = QStringLiteral("./wav/down.wav");
const QString kDropRight = QStringLiteral("./wav/dropright.wav");
const QString kDropWrong = QStringLiteral("./wav/dropwrong.wav");
const QString kOutCard = QStringLiteral("./wav/outcard.wav");
const QString kReturn = QStringLiteral("./wav/return.wav");
const QString kWrong = QStringLiteral("./wav/wrong.wav");

// 8 / ( 3 - 8 / 3 ) with the hand 3, 3, 8, 8 by right clicks.
constexpr std::initializer_list<int> kEightThirds = {Home(2), Tile('/'), Tile('('), Home(0),  Tile('-'),
                                                     Home(3), Tile('/'), Home(1),   Tile(')')};

using CardScreen = CardScreenTest;

TEST_F(CardScreen, OpensFromTheMenuReadyToPlay)
{
    // Launch opens a screen by its menu index; a null result means no screen opened.
    auto* opened = shell.Launch<CardGameScreen>(kCards24Index);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(shell.window->ScreenSlot(kCards24Index), opened);
    EXPECT_EQ(shell.window->currentScreen, 1);
    // The first deal of a game is silent: only the slide sound.
    EXPECT_EQ(shell.sounds.played, std::vector<QString>{QStringLiteral("./wav/slipcome.wav")});
    EXPECT_EQ(opened->Timers().Period(CardGameScreen::kClockTimer), 1000);
    // Each deal takes four cards: 48 are left after the first, and 13 deals empty the deck.
    EXPECT_EQ(opened->Table().CardsLeft(), 48);
    EXPECT_EQ(opened->Table().CurrentQuestion(), 0);

    // Buttons at their template places, each as large as the mask 1061.
    const std::pair<int, QRect> buttons[] = {
        {CardGameScreen::kBackButton, QRect(62, 660, 116, 34)},
        {CardGameScreen::kRestartButton, QRect(435, 660, 116, 34)},
        {CardGameScreen::kNoSolutionButton, QRect(779, 660, 116, 34)},
        {CardGameScreen::kAnswerButton, QRect(779, 587, 116, 34)},
    };
    // The ASSERT keeps a missing button from being dereferenced in the lines after it.
    for (const auto& [id, place] : buttons) {
        ASSERT_NE(opened->Control(id), nullptr) << id;
        EXPECT_EQ(opened->Control(id)->geometry(), place) << id;
        EXPECT_TRUE(opened->Control(id)->isVisible()) << id;
    }
    // The drag window waits hidden on home position 0.
    EXPECT_FALSE(opened->DragWindow()->isVisible());
    EXPECT_EQ(opened->DragWindow()->geometry(), QRect(250, 155, 71, 96));
    EXPECT_EQ(opened->OffscreenImage().size(), QSize(982, 700));
    EXPECT_EQ(opened->HelpChoice(), kHelpNone);
    EXPECT_EQ(opened->HelpTextShown(), HelpText(kHelpNone));
    // Mouse tracking sends moves without a pressed button, which the hover tests need so that help
    // text and cursor can change.
    EXPECT_TRUE(opened->hasMouseTracking());
}

// A relaxed clock leaves the panel's time line empty while the game clock
// runs on; the other lines stay as they are.
TEST_F(CardScreen, ARelaxedClockHidesTheTimeLine)
{
    // Counts pixels darker than gray 128, as a measure of drawn text.
    auto inkOf = [](const QImage& image, const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    const QRect panel = CardTableLayout::Panel();
    // The time line is taken as the panel's top 30 pixels and the other lines as everything from
    // 40 pixels down.
    const QRect timeLine(panel.left(), panel.top(), panel.width(), 30);
    const QRect otherLines = panel.adjusted(0, 40, 0, 0);
    auto* shown = shell.Launch<CardGameScreen>(kCards24Index);
    ASSERT_NE(shown, nullptr);
    const QImage withClock = shown->OffscreenImage();
    // The first screen is left so that the relaxed setting is read by a fresh launch.
    shell.Back();

    SetClockRelaxed(true);
    auto* relaxed = shell.Launch<CardGameScreen>(kCards24Index);
    ASSERT_NE(relaxed, nullptr);
    // One tick gives the clock a value to show: Seconds is 1, so the clock ran even though its
    // line stays empty.
    relaxed->Timers().Fire(CardGameScreen::kClockTimer);
    EXPECT_EQ(relaxed->Table().Seconds(), 1);
    const QImage without = relaxed->OffscreenImage();
    // Reset here so that the tests after this one draw the clock again.
    SetClockRelaxed(false);
    EXPECT_GT(inkOf(withClock, timeLine), inkOf(without, timeLine));
    EXPECT_EQ(inkOf(without, otherLines), inkOf(withClock, otherLines));
}

TEST_F(CardScreen, BackButtonMidGameSlidesOutAndGivesTheMenuBack)
{
    Open({Hand(3, 3, 8, 8)});
    Build({Home(0), Tile('+')});
    Press(Centre(Home(1)));  // carrying a card when leaving
    ASSERT_TRUE(screen->Table().IsCarrying());

    SkinButton* back = screen->Control(CardGameScreen::kBackButton);
    // (58, 17) lies inside the 116 by 34 button.
    QTest::mouseClick(back, Qt::LeftButton, Qt::NoModifier, QPoint(58, 17));
    // Delivers the posted deferred deletions, so the screen's removal has happened before the slot
    // is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(shell.window->ScreenSlot(kCards24Index), nullptr);
    EXPECT_EQ(shell.window->currentScreen, -1);
    EXPECT_TRUE(shell.Menu()->isVisible());
    EXPECT_TRUE(shell.Menu()->isEnabled());
    EXPECT_TRUE(shell.Menu()->Button(kCards24Index)->isEnabled());
    EXPECT_EQ(shell.sounds.played.back(), QStringLiteral("./wav/slipgo.wav"));
    // Slid out to the right with the accelerating profile: 68 steps of 10 ms.
    EXPECT_EQ(shell.pacer.waits, std::vector<int>(68, 10));

    // A new visit starts a new game.
    auto* again = shell.Launch<CardGameScreen>(kCards24Index);
    ASSERT_NE(again, nullptr);
    // A new visit starts with no moves and a fresh deck.
    EXPECT_EQ(again->Table().Moves(), 0);
    EXPECT_EQ(again->Table().CardsLeft(), 48);
}

TEST_F(CardScreen, DragsACardFromHomeToTheExpressionAndBack)
{
    Open({Hand(3, 3, 8, 8)});
    const CardTableLayout& layout = screen->Layout();

    Hover(Centre(Home(0)));
    EXPECT_EQ(screen->CursorId(), kCursorOpenHand);
    Press(Centre(Home(0)));
    ASSERT_TRUE(screen->Table().IsCarrying());
    EXPECT_EQ(Played(), std::vector<QString>{kDown});
    EXPECT_EQ(screen->CursorId(), kCursorGrab);
    EXPECT_TRUE(screen->DragWindow()->isVisible());
    // The drag window sits 2 pixels inside the slot's top left corner and keeps that offset from
    // the pointer.
    EXPECT_EQ(screen->DragWindow()->pos(), layout.Slot(Home(0)).topLeft() + QPoint(2, 2));

    // The drag window follows the pointer's movement.
    const QPoint target = Centre(Expr(0));
    Drag(Centre(Home(0)) + QPoint(0, 60));
    // Moving the pointer 60 pixels down moves the window by the same 60, from (2, 2) to (2, 62).
    EXPECT_EQ(screen->DragWindow()->pos(), layout.Slot(Home(0)).topLeft() + QPoint(2, 62));
    EXPECT_EQ(screen->DropTarget(), kNoSlot);
    Drag(target);
    EXPECT_EQ(screen->DropTarget(), Expr(0));
    EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"000005"));

    Release(target);
    EXPECT_FALSE(screen->Table().IsCarrying());
    EXPECT_FALSE(screen->DragWindow()->isVisible());
    EXPECT_EQ(screen->DropTarget(), kNoSlot);
    // The second argument of CardCode tells equal values apart: in the hand 3, 3, 8, 8, home 0
    // holds CardCode(3, 0), home 1 CardCode(3, 1), home 2 CardCode(8, 0) and home 3 CardCode(8,
    // 1).
    EXPECT_EQ(screen->Table().ItemAt(Expr(0)), CardCode(3, 0));
    EXPECT_EQ(screen->Table().ItemAt(Home(0)), kEmptyItem);
    EXPECT_EQ(screen->Table().Moves(), 1);
    // A lone card is its own result, and an empty expression gives "0".
    EXPECT_EQ(Result(), QStringLiteral("3"));
    EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"111100"));

    // And back home.
    DragSlot(Expr(0), Home(0));
    EXPECT_EQ(screen->Table().ItemAt(Home(0)), CardCode(3, 0));
    EXPECT_EQ(screen->Table().ItemAt(Expr(0)), kEmptyItem);
    EXPECT_EQ(screen->Table().Moves(), 2);
    EXPECT_EQ(Result(), QStringLiteral("0"));
    // Each drag plays the down sound on the press and the drop-right sound on a drop that is
    // accepted.
    EXPECT_EQ(Played(), (std::vector<QString>{kDown, kDropRight, kDown, kDropRight}));
}

TEST_F(CardScreen, DropOutsideSendsACardBackAndThrowsATokenAway)
{
    Open({Hand(3, 3, 8, 8)});
    Build({Tile('+')});
    const int movesBefore = screen->Table().Moves();

    // A drop on an occupied home counts no move and plays the drop-wrong sound.
    DragSlot(Home(1), Home(2));  // occupied: back to its home
    EXPECT_EQ(screen->Table().ItemAt(Home(1)), CardCode(3, 1));
    EXPECT_EQ(screen->Table().Moves(), movesBefore);
    EXPECT_EQ(shell.sounds.played.back(), kDropWrong);

    // A token dropped on the felt is thrown away, not returned, and that still counts as one move.
    Press(Centre(Expr(0)));  // the "+" out of the expression, dropped on the felt
    Drag(QPoint(600, 470));
    Release(QPoint(600, 470));
    EXPECT_EQ(screen->Table().ItemAt(Expr(0)), kEmptyItem);
    EXPECT_EQ(screen->Table().Moves(), movesBefore + 1);
}

TEST_F(CardScreen, HighlightFollowsTheCarriedCardBetweenNeighbours)
{
    Open({Hand(3, 3, 8, 8)});
    const CardTableLayout& layout = screen->Layout();
    Build({Home(2)});  // home 2 is empty now

    Press(Centre(Home(1)));
    // Moving only 1 pixel keeps the card's own emptied home as its drop target.
    Drag(Centre(Home(1)) + QPoint(1, 0));
    EXPECT_EQ(screen->DropTarget(), Home(1));
    // Straight from home 1 to home 2: the repaint covers both, so the old
    // highlight disappears.
    Drag(Centre(Home(2)));
    EXPECT_EQ(screen->DropTarget(), Home(2));
    EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"000003"));
    EXPECT_TRUE(screen->LastRepaint().contains(layout.Slot(Home(1))));

    // Leaving every target clears the highlight where it was.
    Drag(QPoint(600, 470));
    EXPECT_EQ(screen->DropTarget(), kNoSlot);
    EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"000003"));

    // A jump past the neighbours still wipes the old highlight.
    Drag(Centre(Expr(1)));  // Expr(0) holds the 8
    EXPECT_EQ(screen->DropTarget(), Expr(1));
    Drag(Centre(Expr(5)));
    EXPECT_EQ(screen->DropTarget(), Expr(5));
    // The repaint after the jump covers the old target Expr(1) as well as Expr(6), next to the new
    // one.
    EXPECT_TRUE(screen->LastRepaint().contains(layout.Slot(Expr(1))));
    EXPECT_TRUE(screen->LastRepaint().contains(layout.Slot(Expr(6))));
    Release(Centre(Expr(5)));
    // A card may be dropped on Expr(5) with empty positions before it.
    EXPECT_EQ(screen->Table().ItemAt(Expr(5)), CardCode(3, 1));
}

TEST_F(CardScreen, RightClicksMoveQuicklyAndADoubleRightClickReturnsAll)
{
    Open({Hand(3, 3, 8, 8)});
    const CardTableLayout& layout = screen->Layout();
    // A right click on a home card sends it to the first free expression position.
    RightClick(Centre(Home(3)));
    EXPECT_EQ(screen->Table().ItemAt(Expr(0)), CardCode(8, 1));
    EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"111100"));
    RightClick(Centre(Tile('*')));
    RightClick(Centre(Home(0)));
    // The expression is 8 * 3, which gives 24.
    EXPECT_EQ(Result(), QStringLiteral("24"));
    EXPECT_EQ(screen->Table().Moves(), 3);

    // A right click on the felt hits nothing and repaints nothing.
    screen->Timers().Fire(CardGameScreen::kClockTimer);
    RightClick(QPoint(600, 470));
    EXPECT_EQ(screen->Table().Moves(), 3);
    EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"100000"));

    // A double right click on a home position does nothing more than its
    // right clicks; on blank table it gathers every card home.
    RightDoubleClick(Centre(Home(1)));
    // The hand's second 3 follows 8, * and 3, so it lands at Expr(3).
    EXPECT_EQ(screen->Table().ItemAt(Expr(3)), CardCode(3, 1));
    shell.sounds.played.clear();
    RightDoubleClick(QPoint(600, 470));
    for (int i = 0; i < 4; ++i) EXPECT_NE(screen->Table().ItemAt(Home(i)), kEmptyItem) << i;
    for (int j = 0; j < kExpressionCount; ++j) EXPECT_EQ(screen->Table().ItemAt(Expr(j)), kEmptyItem) << j;
    EXPECT_EQ(Played(), std::vector<QString>{kReturn});
    // Four placements, then one move for each of the four items gathered home, all under a single
    // return sound.
    EXPECT_EQ(screen->Table().Moves(), 4 + 4);
    EXPECT_EQ(Result(), QStringLiteral("0"));
}

TEST_F(CardScreen, ARightAnswerStartsTheCelebrationAndStopsTheClock)
{
    Open({Hand(3, 3, 8, 8)});
    // 8 / (3 - 8 / 3) = 8 / (1 / 3) = 24.
    Build(kEightThirds);
    const CardQuestion& question = screen->Table().Question(0);
    EXPECT_EQ(question.status, QuestionStatus::Right);
    // The solution is stored with a division sign and spaces, while the expression text uses '/'.
    EXPECT_EQ(question.solutions, std::vector<std::u16string>{u"8 ÷ ( 3 - 8 ÷ 3 ) = 24"});
    EXPECT_EQ(screen->Table().RightCount(), 1);
    EXPECT_EQ(screen->Timers().Period(CardGameScreen::kCelebrationTimer), 10);
    EXPECT_FALSE(screen->Timers().IsRunning(CardGameScreen::kClockTimer));
    // The buttons stay hidden for as long as the cards bounce.
    EXPECT_FALSE(ButtonsVisible());
    EXPECT_EQ(screen->BounceCount(), 0);

    // A click before the first bounce does not end it.
    Click(QPoint(600, 470));
    EXPECT_TRUE(screen->IsCelebrating());

    // A bounce plays its sound; moves end it only after the third bounce.
    shell.sounds.played.clear();
    // BounceUntil fires the celebration timer until the bounce count reaches its argument,
    // possibly past it.
    BounceUntil(1);
    ASSERT_GE(screen->BounceCount(), 1);
    EXPECT_FALSE(shell.sounds.played.empty());
    for (const QString& sound : shell.sounds.played) {
        EXPECT_TRUE(sound == u"./wav/rebound1.wav"_s || sound == u"./wav/rebound2.wav"_s)
            << sound.toStdString();
    }
    // The bounce count may already be past 2, in which case this hover would end the celebration
    // and is skipped.
    if (screen->BounceCount() <= 2) {
        Hover(QPoint(600, 470));
        EXPECT_TRUE(screen->IsCelebrating());
    }
    BounceUntil(3);
    // The trail: the bouncing card is drawn straight into the image and only
    // its rectangle is repainted.
    EXPECT_EQ(screen->LastRepaint().boundingRect().size(), QSize(71, 96));
    // After the third bounce a move ends the celebration: the bounce count goes back to 0, the
    // buttons return and the clock runs again.
    Hover(QPoint(600, 470));
    EXPECT_FALSE(screen->IsCelebrating());
    EXPECT_EQ(screen->BounceCount(), 0);
    EXPECT_TRUE(ButtonsVisible());
    EXPECT_TRUE(screen->Timers().IsRunning(CardGameScreen::kClockTimer));
    // Cards are left: the deal prompt blinks.
    EXPECT_EQ(screen->Timers().Period(CardGameScreen::kDealPromptTimer), 500);
}

// Leaving with Escape while the cards bounce: the slide's sound is the last
// one, no bounce cuts it off.
TEST_F(CardScreen, LeavingDuringTheCelebrationEndsWithTheSlideSound)
{
    Open({Hand(3, 3, 8, 8)});
    Build(kEightThirds);
    ASSERT_TRUE(screen->IsCelebrating());
    // Every wait of the slide fires the celebration timer, so bounces happen while the screen
    // slides out.
    shell.pacer.onWait = [&](int) { screen->Timers().Fire(CardGameScreen::kCelebrationTimer); };
    QTest::keyClick(screen, Qt::Key_Escape);
    // Cleared so that later waits no longer touch the screen that is leaving.
    shell.pacer.onWait = nullptr;
    EXPECT_EQ(shell.sounds.played.back(), QStringLiteral("./wav/slipgo.wav"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.window->ScreenSlot(kCards24Index), nullptr);
}

TEST_F(CardScreen, RightClickEndsABouncedCelebration)
{
    Open({Hand(3, 3, 8, 8), Hand(1, 2, 3, 4)});
    Build(kEightThirds);
    BounceUntil(1);
    // The question is answered, so the right click moves nothing and only ends the celebration.
    RightClick(Centre(Home(0)));  // answered: nothing moves
    EXPECT_FALSE(screen->IsCelebrating());
    EXPECT_TRUE(ButtonsVisible());
    EXPECT_TRUE(screen->Timers().IsRunning(CardGameScreen::kClockTimer));
}

TEST_F(CardScreen, AWrongClaimStartsTheBlinkingDealPrompt)
{
    Open({Hand(3, 3, 8, 8)});
    const CardTableLayout& layout = screen->Layout();
    // 3, 3, 8, 8 has a solution, so claiming that there is none is a wrong answer.
    screen->Control(CardGameScreen::kNoSolutionButton)->click();

    EXPECT_EQ(Played(), std::vector<QString>{kWrong});
    EXPECT_EQ(screen->Table().Question(0).status, QuestionStatus::Wrong);
    EXPECT_EQ(screen->Table().WrongCount(), 1);
    EXPECT_EQ(screen->Table().Question(0).solutionCount, 1);
    EXPECT_FALSE(screen->IsCelebrating());
    // After a wrong answer the clock keeps running, unlike after a right one.
    EXPECT_TRUE(screen->Timers().IsRunning(CardGameScreen::kClockTimer));
    EXPECT_EQ(screen->Timers().Period(CardGameScreen::kDealPromptTimer), 500);

    // On, off, on: drawn straight into its rectangle, then erased by a
    // render of the home area.
    screen->Timers().Fire(CardGameScreen::kDealPromptTimer);
    EXPECT_EQ(screen->LastRepaint(), QRegion(layout.DealPrompt()));
    screen->Timers().Fire(CardGameScreen::kDealPromptTimer);
    EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"010000"));

    // Dealing stops it. A card sounds when fewer than 48 were left before
    // it was taken: the second deal's first card is still silent.
    shell.sounds.played.clear();
    Click(DeckTop());
    EXPECT_FALSE(screen->Timers().IsRunning(CardGameScreen::kDealPromptTimer));
    EXPECT_EQ(screen->Table().CurrentQuestion(), 1);
    // The deal starts with 48 cards left, so its first card is silent and the next three, taken
    // from 47, 46 and 45, each sound: three out-card sounds in all.
    EXPECT_EQ(Played(), std::vector<QString>(3, kOutCard));
    EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"011100"));
}

TEST_F(CardScreen, ARightClaimGathersTheCardsAndCelebrates)
{
    Open({Hand(1, 1, 1, 1)});
    Build({Home(0), Tile('+')});
    // 1, 1, 1, 1 cannot make 24, so the claim is right and no solution is listed.
    screen->OnNoSolution();
    EXPECT_EQ(screen->Table().Question(0).status, QuestionStatus::Right);
    EXPECT_EQ(screen->Table().Question(0).solutionCount, 0);
    // The placed card is gathered home when the claim is judged.
    EXPECT_EQ(screen->Table().ItemAt(Home(0)), CardCode(1, 0));
    EXPECT_EQ(screen->Table().ItemAt(Expr(0)), kEmptyItem);
    EXPECT_TRUE(screen->IsCelebrating());
    // The gathered cards are repainted with the list.
    EXPECT_EQ(screen->LastRepaint(), screen->Layout().RedrawRegion(u"111100"));
}

TEST_F(CardScreen, TheAnswerPlaysBackAsDragsAndEndsInARightAnswer)
{
    Open({Hand(3, 3, 8, 8)});
    Build({Home(1), Tile('+')});  // a start that the answer clears first
    shell.sounds.played.clear();
    int carriedDuringWaits = 0;
    // Counts pauses entered while a card is still carried; each playback drag must finish before
    // its pause.
    shell.pacer.onWait = [&](int) {
        if (screen->Table().IsCarrying()) ++carriedDuringWaits;
    };

    screen->Control(CardGameScreen::kAnswerButton)->click();

    const CardQuestion& question = screen->Table().Question(0);
    EXPECT_EQ(question.status, QuestionStatus::Right);
    EXPECT_TRUE(screen->IsCelebrating());
    EXPECT_EQ(QString::fromStdU16String(screen->Table().ExpressionText()), QStringLiteral("8/(3-8/3)"));
    // Nine drags, each followed by a 400 ms pause, nothing carried in between.
    EXPECT_EQ(shell.pacer.waits, std::vector<int>(9, 400));
    EXPECT_EQ(carriedDuringWaits, 0);
    // Two items gathered back, then nine drags.
    EXPECT_EQ(screen->Table().Moves(), 2 + 2 + 9);
    std::vector<QString> expected = {kReturn};
    for (int i = 0; i < 9; ++i) {
        expected.push_back(kDown);
        expected.push_back(kDropRight);
    }
    EXPECT_EQ(Played(), expected);
    EXPECT_FALSE(screen->DragWindow()->isVisible());
    EXPECT_EQ(screen->DropTarget(), kNoSlot);
}

TEST_F(CardScreen, AnAnswerForAnUnsolvableQuestionCountsAsSolved)
{
    Open({Hand(1, 1, 1, 1)});
    // With no solution there is nothing to play back: no pause and no move, yet the question
    // counts as right.
    screen->OnShowAnswer();
    EXPECT_TRUE(shell.pacer.waits.empty());
    EXPECT_EQ(screen->Table().Question(0).status, QuestionStatus::Right);
    EXPECT_EQ(screen->Table().Moves(), 0);
    EXPECT_TRUE(screen->IsCelebrating());
}

TEST_F(CardScreen, QuestionRowsSwitchTheCurrentQuestion)
{
    // Two hands, so that a second question can be dealt and then switched back from.
    Open({Hand(3, 3, 8, 8), Hand(1, 2, 3, 4)});
    Build({Home(0), Tile('*')});
    Click(DeckTop());
    ASSERT_EQ(screen->Table().CurrentQuestion(), 1);
    shell.sounds.played.clear();

    Click(screen->Layout().QuestionRow(0).center());
    EXPECT_EQ(screen->Table().CurrentQuestion(), 0);
    EXPECT_EQ(Played(), std::vector<QString>{kDown});
    EXPECT_EQ(screen->LastRepaint(), screen->Layout().RedrawRegion(u"011100"));
    // The half-built expression waited for us.
    EXPECT_EQ(QString::fromStdU16String(screen->Table().ExpressionText()), QStringLiteral("3*"));

    // The current row and undealt rows do nothing.
    shell.sounds.played.clear();
    Click(screen->Layout().QuestionRow(0).center());
    // Only two questions are dealt, so row 5 is undealt and does nothing when clicked.
    Click(screen->Layout().QuestionRow(5).center());
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(screen->Table().CurrentQuestion(), 0);
}

TEST_F(CardScreen, HelpTextAndCursorFollowThePointer)
{
    Open({Hand(3, 3, 8, 8)});
    Build({Home(0)});
    const CardTableLayout& layout = screen->Layout();
    struct Case {
        const char* name;
        QPoint at;
        int help;
        int cursor;
    };
    const Case cases[] = {
        {"panel", QPoint(100, 200), kHelpPanel, 0},
        {"home card", Centre(Home(1)), kHelpHomeCard, kCursorOpenHand},
        {"empty home position", Centre(Home(0)), kHelpNone, 0},
        {"solution area", layout.SolutionArea().center(), kHelpSolutions, 0},
        {"expression item", Centre(Expr(0)), kHelpExpressionItem, kCursorOpenHand},
        {"empty expression position", Centre(Expr(4)), kHelpNone, 0},
        {"palette tile", Centre(Tile('(')), kHelpPalette, kCursorOpenHand},
        {"question row", layout.QuestionRow(0).center(), kHelpQuestionRow, kCursorPoint},
        {"undealt row", layout.QuestionRow(3).center(), kHelpNone, 0},
        {"result slot", layout.ResultSlot().center(), kHelpResult, 0},
        {"deck", DeckTop(), kHelpDeck, kCursorPoint},
        {"felt", QPoint(600, 470), kHelpNone, 0},
    };
    // No two cases in a row share an area, so each hover gives a new help choice and repaints the
    // same region.
    for (const Case& c : cases) {
        Hover(c.at);
        EXPECT_EQ(screen->HelpChoice(), c.help) << c.name;
        EXPECT_EQ(screen->HelpTextShown(), HelpText(c.help)) << c.name;
        EXPECT_EQ(screen->CursorId(), c.cursor) << c.name;
        EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"000010")) << c.name;
    }

    // Staying in an area renders nothing more.
    screen->Timers().Fire(CardGameScreen::kClockTimer);
    Hover(QPoint(601, 471));
    EXPECT_EQ(screen->LastRepaint(), layout.RedrawRegion(u"100000"));

    // On an answered question items cannot be picked up: no open hand.
    Build({Home(1)});
    // The claim is wrong for this hand, which answers the question, so cards can no longer be
    // picked up.
    screen->Control(CardGameScreen::kNoSolutionButton)->click();
    Hover(Centre(Home(2)));
    EXPECT_EQ(screen->HelpChoice(), kHelpHomeCard);
    EXPECT_EQ(screen->CursorId(), 0);
}

TEST_F(CardScreen, CarryingOntoAButtonDropsTheCardBack)
{
    Open({Hand(3, 3, 8, 8)});
    Press(Centre(Home(2)));
    Drag(Centre(Home(2)) + QPoint(0, 200));
    shell.sounds.played.clear();
    const QRect restart = screen->Control(CardGameScreen::kRestartButton)->geometry();
    // Reaching the button while carrying drops the card back at once, before any release.
    Drag(restart.center());
    EXPECT_FALSE(screen->Table().IsCarrying());
    EXPECT_FALSE(screen->DragWindow()->isVisible());
    EXPECT_EQ(screen->Table().ItemAt(Home(2)), CardCode(8, 0));
    EXPECT_EQ(Played(), std::vector<QString>{kDropWrong});
    EXPECT_EQ(screen->CursorId(), kCursorPoint);
    // The release afterwards neither counts a move nor clicks the restart button.
    Release(restart.center());
    EXPECT_EQ(screen->Table().Moves(), 0);
    EXPECT_TRUE(shell.messageBoxes.asked.empty());
}

TEST_F(CardScreen, RestartAsksFirstAndNoKeepsTheGame)
{
    Open({Hand(3, 3, 8, 8)});
    Build({Home(0), Tile('+')});
    screen->Timers().Fire(CardGameScreen::kClockTimer);

    // The answer is queued before the click that asks for it.
    shell.messageBoxes.Answer(MessageResult::No);
    screen->Control(CardGameScreen::kRestartButton)->click();
    ASSERT_EQ(shell.messageBoxes.asked.size(), 1u);
    const MessageRequest& asked = shell.messageBoxes.asked[0];
    EXPECT_EQ(asked.text, QStringLiteral("Do you want to restart?"));
    EXPECT_EQ(asked.caption, QStringLiteral("Question"));
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.defaultButton, MessageResult::No);
    // Answering No keeps the moves, the time and the clock's last repaint.
    EXPECT_EQ(screen->Table().Moves(), 2);
    EXPECT_EQ(screen->Table().Seconds(), 1);
    EXPECT_EQ(screen->LastRepaint(), screen->Layout().RedrawRegion(u"100000"));

    // The hover sets a help choice first, so the Yes restart can be seen to clear it.
    Hover(QPoint(100, 200));
    shell.messageBoxes.Answer(MessageResult::Yes);
    screen->Control(CardGameScreen::kRestartButton)->click();
    EXPECT_EQ(screen->Table().Moves(), 0);
    EXPECT_EQ(screen->Table().Seconds(), 0);
    EXPECT_EQ(screen->Table().CardsLeft(), 48);
    EXPECT_EQ(screen->HelpChoice(), kHelpNone);
    EXPECT_TRUE(screen->Timers().IsRunning(CardGameScreen::kClockTimer));
}

TEST_F(CardScreen, ThirteenDealsEmptyTheDeckAndRestartNoLongerAsks)
{
    // With no hands given, every question is dealt as the shell's deck provides it.
    Open({});
    const CardTableLayout& layout = screen->Layout();
    for (int q = 0; q < kQuestionCount; ++q) {
        ASSERT_EQ(screen->Table().CurrentQuestion(), q);
        screen->OnNoSolution();  // right or wrong, the question is answered
        // A right claim celebrates; a click after the first bounce ends it, so the next deal can
        // happen.
        if (screen->IsCelebrating()) {
            BounceUntil(1);
            Click(QPoint(600, 470));
        }
        Click(DeckTop());
    }
    EXPECT_EQ(screen->Table().CardsLeft(), 0);
    EXPECT_EQ(screen->Table().RightCount() + screen->Table().WrongCount(), 13);
    // No pile, no deck help, no prompt, no clock.
    Hover(layout.Deck().center());
    EXPECT_EQ(screen->HelpChoice(), kHelpNone);
    EXPECT_FALSE(screen->Timers().IsRunning(CardGameScreen::kDealPromptTimer));
    EXPECT_FALSE(screen->Timers().IsRunning(CardGameScreen::kClockTimer));
    Click(layout.Deck().center());
    // The empty deck ignores the click: the last dealt question stays 12, the 13th counted from 0.
    EXPECT_EQ(screen->Table().LastDealtQuestion(), 12);

    // With the deck empty, restart starts again without asking.
    screen->Control(CardGameScreen::kRestartButton)->click();
    EXPECT_TRUE(shell.messageBoxes.asked.empty());
    EXPECT_EQ(screen->Table().CardsLeft(), 48);
    EXPECT_TRUE(screen->Timers().IsRunning(CardGameScreen::kClockTimer));
}

// The result label under the result slot, as drawn in the off-screen image.
class ResultLabel : public CardScreenTest {
protected:
    // Whether the whole row y of the label is dark (the fraction's line).
    bool RowIsDark(int y) const
    {
        // Position kExpressionCount + 1 of the labels is the result label under the result slot.
        const QRect label = screen->Layout().Label(kExpressionCount + 1);
        for (int x = label.left(); x <= label.right(); ++x) {
            // A pixel lighter than gray 60 means the row is not the fraction's line.
            if (qGray(screen->OffscreenImage().pixel(x, y)) > 60) return false;
        }
        return true;
    }
    // Whether any pixel of the label's rows [top, bottom) is dark.
    bool AnyInk(int top, int bottom) const
    {
        const QRect label = screen->Layout().Label(kExpressionCount + 1);
        for (int y = label.top() + top; y < label.top() + bottom; ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                if (qGray(screen->OffscreenImage().pixel(x, y)) < 60) return true;
            }
        }
        return false;
    }
    // The line lies (96 - 2) / 2 = 47 rows below the label's top; AnyInk(20, 46) looks above it
    // and AnyInk(49, 76) below it.
    int LineRow() const { return screen->Layout().Label(kExpressionCount + 1).top() + (96 - 2) / 2; }
};

TEST_F(ResultLabel, AFractionIsStackedOverAOnePixelLine)
{
    Open({Hand(5, 9, 2, 2)});
    // (5 * 9 + 2) / 2 = 47/2, which is not 24, so the question stays unanswered.
    Build({Tile('('), Home(0), Tile('*'), Home(1), Tile('+'), Home(2), Tile(')'), Tile('/'), Home(3)});
    EXPECT_EQ(Result(), QStringLiteral("47/2"));
    EXPECT_EQ(screen->Table().Question(0).status, QuestionStatus::Unanswered);
    EXPECT_TRUE(RowIsDark(LineRow()));
    EXPECT_FALSE(RowIsDark(LineRow() - 1));
    EXPECT_FALSE(RowIsDark(LineRow() + 1));
    EXPECT_TRUE(AnyInk(20, 46));  // numerator above the line
    EXPECT_TRUE(AnyInk(49, 76));  // denominator below it
}

TEST_F(ResultLabel, ABadExpressionShowsAQuestionMarkOnOneLine)
{
    Open({Hand(5, 9, 2, 2)});
    Build({Home(0), Tile('+')});
    EXPECT_EQ(Result(), QStringLiteral("?"));
    EXPECT_FALSE(RowIsDark(LineRow()));
    // Rows 30 to 65 straddle row 47, where a single-line question mark must have ink.
    EXPECT_TRUE(AnyInk(30, 66));
    // Two cards side by side are no number either.
    Build({Home(1), Home(2)});
    // The two adjacent cards are joined by '_' in the expression text, which gives no number.
    EXPECT_EQ(QString::fromStdU16String(screen->Table().ExpressionText()), QStringLiteral("5+9_2"));
    EXPECT_EQ(Result(), QStringLiteral("?"));
}

TEST_F(CardScreen, TheClockTicksIntoThePanel)
{
    Open({Hand(3, 3, 8, 8)});
    // 65 ticks make 65 seconds, and each tick repaints only the clock's region.
    for (int i = 0; i < 65; ++i) screen->Timers().Fire(CardGameScreen::kClockTimer);
    EXPECT_EQ(screen->Table().Seconds(), 65);
    EXPECT_EQ(screen->LastRepaint(), screen->Layout().RedrawRegion(u"100000"));
}

TEST_F(CardScreen, EscapeLeavesButNotDuringThePlayback)
{
    Open({Hand(3, 3, 8, 8)});
    bool stayed = false;
    // The screen is cancelled during the first 400 ms playback pause only; it must still be in its
    // slot afterwards.
    shell.pacer.onWait = [&](int ms) {
        if (ms != 400 || stayed) return;
        screen->OnCancel();  // e.g. the main window's close button
        stayed = shell.window->ScreenSlot(kCards24Index) == screen;
    };
    screen->OnShowAnswer();
    EXPECT_TRUE(stayed);
    shell.pacer.onWait = nullptr;
    EXPECT_EQ(screen->Table().Question(0).status, QuestionStatus::Right);

    // Once the playback is over, Escape leaves the screen and the window is left with no current
    // screen.
    QTest::keyClick(screen, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.window->ScreenSlot(kCards24Index), nullptr);
    EXPECT_EQ(shell.window->currentScreen, -1);
}

}  // namespace
}  // namespace quizorb
