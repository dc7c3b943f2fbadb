// cardshots: opens the 24-point screen in the main window on an offscreen
// 1024 x 768 screen, plays it into known states with mouse events and saves
// a picture of the whole window for each:
//
//   cd build/runtime && ../tools/cardshots/cardshots OUTDIR
//
// writes OUTDIR/cards-table.png (mid-game), cards-solved.png (a solved
// question with its solutions), cards-no-solution.png, cards-fraction.png
// (47/2 as a stacked fraction), cards-celebration.png and keyboard-cards.png
// (the keyboard cursor's glow around a card, the expression built by keys). It needs the
// picture library of the runtime folder. Sounds are not played; waits return
// at once.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "controls/SkinButton.h"
#include "games/cards24/CardGameScreen.h"
#include "games/cards24/KnownDeck.h"
#include "shots/ShotSession.h"

namespace {

using namespace quizorb;

void Send(CardGameScreen* screen, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), screen->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(screen, &event);
}

QPoint Centre(CardGameScreen* screen, int slot)
{
    return screen->Layout().Slot(slot).center();
}

void RightClick(CardGameScreen* screen, int slot)
{
    const QPoint at = Centre(screen, slot);
    Send(screen, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    Send(screen, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
}

void LeftClick(CardGameScreen* screen, QPoint at)
{
    Send(screen, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(screen, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void Hover(CardGameScreen* screen, QPoint at)
{
    Send(screen, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// Right-clicks the slots in turn: home cards and palette tiles go to the
// next free expression position.
void Build(CardGameScreen* screen, std::initializer_list<int> sequence)
{
    for (int slot : sequence) RightClick(screen, slot);
}

constexpr int Home(int i)
{
    return HomeSlot(i);
}
constexpr int Tile(char c)
{
    return PaletteSlotOf(c);
}

// Ends a celebration the way the player does: a click once a card has bounced.
void EndCelebration(CardGameScreen* screen)
{
    for (int i = 0; i < 2000 && screen->IsCelebrating() && screen->BounceCount() == 0; ++i) {
        screen->Timers().Fire(CardGameScreen::kCelebrationTimer);
    }
    LeftClick(screen, QPoint(120, 470));
}

// A key pressed and let go on the widget with the focus.
void PressKey(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QApplication::sendEvent(focus, &event);
    }
}

// Walks the keyboard cursor to `place` with the arrow keys: up or down to
// its row, then along it.
void WalkTo(CardGameScreen* screen, int place)
{
    const auto row = [](int p) { return IsExpressionSlot(p) ? 1 : IsPaletteSlot(p) ? 2 : 0; };
    for (int i = 0; i < 30 && screen->KeyCursor() != place; ++i) {
        const int here = screen->KeyCursor();
        const int cardsLeft = screen->Table().CardsLeft();
        if (row(here) != row(place)) {
            PressKey(row(here) < row(place) ? Qt::Key_Down : Qt::Key_Up);
        } else {
            const bool right = screen->Layout().PlaceRect(here, cardsLeft).x() <
                               screen->Layout().PlaceRect(place, cardsLeft).x();
            PressKey(right ? Qt::Key_Right : Qt::Key_Left);
        }
    }
}

// Carries an item with Space from one place to another.
void KeyMove(CardGameScreen* screen, int from, int to)
{
    WalkTo(screen, from);
    PressKey(Qt::Key_Space);
    WalkTo(screen, to);
    PressKey(Qt::Key_Space);
}

// Puts the screen into each state and saves its picture.
bool TakeShots(shots::ShotSession& session, CardGameScreen* screen)
{
    bool ok = true;
    const std::array<int, 4> solvable = {CardCode(3, 0), CardCode(3, 2), CardCode(8, 1), CardCode(8, 3)};
    const std::array<int, 4> wide = {CardCode(2, 1), CardCode(4, 3), CardCode(8, 2), CardCode(10, 0)};
    const std::array<int, 4> ones = {CardCode(1, 0), CardCode(1, 1), CardCode(1, 2), CardCode(1, 3)};
    const std::array<int, 4> fraction = {CardCode(5, 2), CardCode(9, 3), CardCode(2, 0), CardCode(2, 2)};
    const std::array<int, 4> royal = {CardCode(12, 1), CardCode(11, 0), CardCode(6, 3), CardCode(13, 2)};

    // Mid-game: a right and a wrong question in the list, a half-built
    // expression and a card carried over the expression row.
    screen->RestartWithDeck(DeckWithHands({wide, solvable, royal, fraction}));
    Build(screen, {Home(0), Tile('*'), Home(3), Tile('+'), Home(2), Tile('-'), Home(1)});  // 2*10+8-4
    EndCelebration(screen);
    LeftClick(screen, screen->Layout().DeckTopCard(screen->Table().CardsLeft()).center());
    screen->OnNoSolution();  // 3 3 8 8 has a solution: a wrong claim
    LeftClick(screen, screen->Layout().DeckTopCard(screen->Table().CardsLeft()).center());
    for (int i = 0; i < 83; ++i) screen->Timers().Fire(CardGameScreen::kClockTimer);
    Build(screen, {Tile('('), Home(0), Tile('-')});
    const QPoint from = Centre(screen, Home(2));
    Hover(screen, from);
    Send(screen, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPoint to = Centre(screen, kFirstExpressionSlot + 3) + QPoint(6, 10);
    for (int i = 1; i <= 10; ++i) {
        Send(screen, QEvent::MouseMove, from + (to - from) * i / 10, Qt::NoButton, Qt::LeftButton);
    }
    ok &= session.Save(QStringLiteral("cards-table.png"));
    Send(screen, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);

    // A solved question: every solution listed, the big right mark.
    screen->RestartWithDeck(DeckWithHands({wide}));
    Build(screen,
          {Tile('('), Home(3), Tile('-'), Home(1), Tile(')'), Tile('*'), Home(2), Tile('/'), Home(0)});
    EndCelebration(screen);
    Hover(screen, screen->Layout().SolutionArea().center());
    ok &= session.Save(QStringLiteral("cards-solved.png"));

    // A right "no solution" claim.
    screen->RestartWithDeck(DeckWithHands({ones}));
    screen->OnNoSolution();
    EndCelebration(screen);
    Hover(screen, screen->Layout().SolutionArea().center());
    ok &= session.Save(QStringLiteral("cards-no-solution.png"));

    // ( 5 × 9 + 2 ) ÷ 2 = 47/2, not 24.
    screen->RestartWithDeck(DeckWithHands({fraction}));
    Build(screen,
          {Tile('('), Home(0), Tile('*'), Home(1), Tile('+'), Home(2), Tile(')'), Tile('/'), Home(3)});
    Hover(screen, screen->Layout().ResultSlot().center());
    ok &= session.Save(QStringLiteral("cards-fraction.png"));

    // The celebration after a right answer: 8 ÷ ( 3 - 8 ÷ 3 ).
    screen->RestartWithDeck(DeckWithHands({solvable}));
    Build(screen,
          {Home(2), Tile('/'), Tile('('), Home(0), Tile('-'), Home(3), Tile('/'), Home(1), Tile(')')});
    for (int i = 0; i < 150; ++i) screen->Timers().Fire(CardGameScreen::kCelebrationTimer);
    ok &= session.Save(QStringLiteral("cards-celebration.png"));

    // Played with the keys: Tab to the table, "8 ÷ (" built with the arrows
    // and Space, and the cursor on the next card to take.
    screen->RestartWithDeck(DeckWithHands({solvable}));
    screen->window()->activateWindow();
    QApplication::processEvents();
    PressKey(Qt::Key_Tab);
    KeyMove(screen, Home(2), kFirstExpressionSlot);
    KeyMove(screen, Tile('/'), kFirstExpressionSlot + 1);
    KeyMove(screen, Tile('('), kFirstExpressionSlot + 2);
    WalkTo(screen, Home(0));
    ok &= session.Save(QStringLiteral("keyboard-cards.png"));

    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    return shots::RunShots<CardGameScreen>(argc, argv, "cardshots", kCards24Index, "the card game screen",
                                           TakeShots);
}
