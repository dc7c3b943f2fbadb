#pragma once

// Support for the card game screen tests: the screen opened in the headless
// shell, decks with known hands, and mouse events sent to the screen's own
// handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <array>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "controls/SkinButton.h"
#include "games/cards24/CardGameScreen.h"
#include "games/cards24/KnownDeck.h"
#include "support/ShellTestHarness.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace quizorb::testing {

// Four cards of the given values, in hand order, each of a different suit
// where values repeat.
inline std::array<int, 4> Hand(int a, int b, int c, int d)
{
    const int values[4] = {a, b, c, d};
    std::array<int, 4> hand{};
    for (int i = 0; i < 4; ++i) {
        int suit = 0;
        for (int j = 0; j < i; ++j) {
            if (values[j] == values[i]) ++suit;
        }
        hand[i] = CardCode(values[i], suit);
    }
    return hand;
}

constexpr int Home(int i)
{
    return HomeSlot(i);
}
constexpr int Expr(int j)
{
    return ExpressionSlot(j);
}
constexpr int Tile(char c)
{
    return PaletteSlotOf(c);
}

// The screen opened from the menu with a known deck.
class CardScreenTest : public ::testing::Test {
protected:
    void Open(const std::vector<std::array<int, 4>>& hands)
    {
        screen = shell.Launch<CardGameScreen>(kCards24Index);
        ASSERT_NE(screen, nullptr);
        screen->RestartWithDeck(DeckWithHands(hands));
        shell.sounds.played.clear();
        shell.pacer.waits.clear();
    }

    QPoint Centre(int slot) const { return screen->Layout().Slot(slot).center(); }
    QPoint DeckTop() const { return screen->Layout().DeckTopCard(screen->Table().CardsLeft()).center(); }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), screen->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(screen, &event);
    }
    void Press(QPoint at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }
    // A move with the left button held while something is carried.
    void Drag(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void Hover(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void RightClick(QPoint at)
    {
        Send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }
    void RightDoubleClick(QPoint at)
    {
        RightClick(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::RightButton, Qt::RightButton);
        Send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }
    // A full drag from one slot to another through a few moves.
    void DragSlot(int from, int to)
    {
        const QPoint a = Centre(from);
        const QPoint b = Centre(to);
        Press(a);
        for (int i = 1; i <= 4; ++i) Drag(a + (b - a) * i / 4);
        Release(b);
    }
    // Right-clicks in turn: home cards and palette tiles go to the next free
    // expression position.
    void Build(std::initializer_list<int> sequence)
    {
        for (int slot : sequence) RightClick(Centre(slot));
    }
    // Fires the celebration timer until a card has bounced off a side.
    void BounceUntil(int atLeast)
    {
        for (int i = 0; i < 5000 && screen->BounceCount() < atLeast; ++i) {
            screen->Timers().Fire(CardGameScreen::kCelebrationTimer);
        }
    }
    std::vector<QString> Played() const { return shell.sounds.played; }
    bool ButtonsVisible() const
    {
        for (int id : {CardGameScreen::kBackButton, CardGameScreen::kRestartButton,
                       CardGameScreen::kNoSolutionButton, CardGameScreen::kAnswerButton}) {
            if (!screen->Control(id)->isVisible()) return false;
        }
        return true;
    }
    QString Result() const { return QString::fromStdU16String(screen->Table().ResultText()); }

    ShellTestHarness shell;
    CardGameScreen* screen = nullptr;
};

}  // namespace quizorb::testing
