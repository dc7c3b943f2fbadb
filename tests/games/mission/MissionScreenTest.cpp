/*
 * These tests drive a MissionScreen launched through a ShellTestHarness, which records the sounds
 * played, the message boxes asked with their scripted answers, and the pacer's waits. Clicks are
 * sent with QTest at pixel positions worked out from the board geometry. The assertions read the
 * game state, the region of the last repaint (a four-flag MissionRedrawRegion mask), timers fired
 * by hand, and pixels of the offscreen image. Open loads a known board and clears the launch
 * sounds first, so each test sees only the sounds its own actions cause.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "controls/SkinButton.h"
#include "games/mission/KnownBoards.h"
#include "games/mission/MissionRedraw.h"
#include "games/mission/MissionRenderer.h"
#include "games/mission/MissionScreen.h"
#include "games/mission/MissionTexts.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

const QString kSlipCome = QStringLiteral("./wav/slipcome.wav");
const QString kSelect = QStringLiteral("./wav/select.wav");
const QString kReady = QStringLiteral("./wav/exp_ready.wav");
const QString kError = QStringLiteral("./wav/error.wav");
const QString kHover = QStringLiteral("./wav/hover.wav");
const QString kWrong = QStringLiteral("./wav/wrong.wav");
const QString kClear = QStringLiteral("./wav/clear2.wav");
const QString kWin = QStringLiteral("./wav/win.wav");

// The centre of the board square at col, row.
QPoint SquareCentre(int col, int row)
{
    // The board starts 8 px in from the screen's corner, with squares 60 px wide, and row 10 is
    // the top visible row; col 0, row 19 gives (38, 578).
    return QPoint(8 + col * 60 + 30, 8 + (row - 10) * 60 + 30);
}

// Dark pixels inside the square at col, row (its outline left out): the ink
// of a black digit.
int DarkPixels(const QImage& image, int col, int row)
{
    int dark = 0;
    // Insetting 3 px on every side keeps the square's outline out of the count; for row 10 this
    // scans y from 11 up to 64.
    for (int y = 8 + (row - 10) * 60 + 3; y < 8 + (row - 9) * 60 - 3; ++y) {
        for (int x = 8 + col * 60 + 3; x < 8 + (col + 1) * 60 - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as ink only when all three channels are below 100, so grey digits add
            // nothing.
            if (c.red() < 100 && c.green() < 100 && c.blue() < 100) ++dark;
        }
    }
    return dark;
}

// Sevens everywhere (no equation) and 2, 3, 6 in the bottom row's first
// three columns, the 3 green when asked.
HintBoard SevensWithEquation(bool greenThree = false)
{
    HintBoard board = UniformBoard(7);
    PutSquare(board, 0, 19, 2);
    PutSquare(board, 1, 19, 3, greenThree);
    PutSquare(board, 2, 19, 6);
    return board;
}

class MissionScreenTest : public ::testing::Test {
protected:
    // Returns nullptr when the launch fails, so callers must ASSERT on the result. The full redraw
    // after LoadBoard makes the offscreen image show the loaded board, not the one the launch
    // drew.
    MissionScreen* Open(const HintBoard& board)
    {
        MissionScreen* screen = shell.Launch<MissionScreen>(kMissionIndex);
        if (screen == nullptr) return nullptr;
        screen->Game().LoadBoard(board);
        screen->Redraw(u"1111");
        // The launch's own sound is dropped here, so later expectations list only the test's
        // sounds.
        shell.sounds.played.clear();
        return screen;
    }
    void Click(MissionScreen* screen, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(screen, button, Qt::NoModifier, at);
    }

    testing::ShellTestHarness shell;
};

TEST_F(MissionScreenTest, OpensOnANewGameWithItsFourButtons)
{
    auto* screen = shell.Launch<MissionScreen>(kMissionIndex);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shell.window->currentScreen, kMissionIndex);
    // With no game in progress, the launch starts one without asking whether to restart.
    EXPECT_TRUE(shell.messageBoxes.asked.empty());  // the first game starts without a question
    EXPECT_EQ(shell.sounds.played, std::vector<QString>{kSlipCome});
    EXPECT_EQ(screen->Game().HealthPoints(), 200);
    EXPECT_EQ(screen->Game().MissionIndex(), 0);
    EXPECT_EQ(screen->Game().MessageText(), mission_text::kStart);
    const std::pair<int, QRect> buttons[] = {
        {MissionScreen::kBackButton, QRect(15, 648, 116, 34)},
        {MissionScreen::kRestartButton, QRect(482, 648, 116, 34)},
        {MissionScreen::kHintButton, QRect(744, 648, 116, 34)},
        {MissionScreen::kSubmitButton, QRect(224, 644, 170, 39)},
    };
    for (const auto& [id, place] : buttons) {
        ASSERT_NE(screen->Control(id), nullptr) << id;
        EXPECT_EQ(screen->Control(id)->geometry(), place) << id;
    }
    shell.Back();
    // Going back releases the screen, so its slot in the window is empty again.
    EXPECT_EQ(shell.window->ScreenSlot(kMissionIndex), nullptr);
}

TEST_F(MissionScreenTest, ClicksSelectWithTheirSoundsAndRepaintBoardEquationsAndMessage)
{
    auto* screen = Open(SevensWithEquation());
    ASSERT_NE(screen, nullptr);
    const struct {
        QPoint at;
        std::vector<QString> sounds;
        int selected;
    } clicks[] = {
        {SquareCentre(0, 19), {kSelect}, 1},
        {SquareCentre(0, 19), {kError}, 1},  // already selected
        {QPoint(700, 150), {}, 1},           // the status panel: nothing but the repaint
        {QPoint(4, 300), {}, 1},             // left of the board
        {SquareCentre(1, 19), {kSelect}, 2},
        {SquareCentre(2, 19), {kSelect, kReady}, 3},
    };
    // Each click, even one that misses the board, must repaint exactly region 1011. A click on a
    // square already selected plays the error sound and keeps the count. The third selection
    // completes 2×3 = 6 and adds the ready sound.
    for (const auto& c : clicks) {
        shell.sounds.played.clear();
        Click(screen, c.at);
        EXPECT_EQ(shell.sounds.played, c.sounds) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(screen->Game().SelectionCount(), c.selected);
        EXPECT_EQ(screen->LastRepaint(), MissionRedrawRegion(u"1011"));
    }
    EXPECT_EQ(screen->Game().EquationLine(0), u"2×3 = 6");
}

TEST_F(MissionScreenTest, AFailedSubmissionCostsAndItsChangeRisesForSixtyTicks)
{
    auto* screen = Open(SevensWithEquation());
    ASSERT_NE(screen, nullptr);
    Click(screen, SquareCentre(5, 12));
    Click(screen, SquareCentre(6, 12));
    shell.sounds.played.clear();
    // The right click lands outside the board on purpose: it still submits the two sevens, which
    // form no equation.
    Click(screen, QPoint(700, 600), Qt::RightButton);  // a right click anywhere submits
    EXPECT_EQ(shell.sounds.played, std::vector<QString>{kHover});
    EXPECT_EQ(screen->Game().HealthPoints(), 196);
    EXPECT_EQ(screen->Game().HpChangeText(), u"-4");
    // After 60 fires the change text is still shown with a rise of 60. The 61st fire clears the
    // text, resets the rise to 0 and stops the timer.
    EXPECT_EQ(screen->Timers().Period(MissionScreen::kRiseTimer), 5);
    for (int tick = 0; tick < 60; ++tick) screen->Timers().Fire(MissionScreen::kRiseTimer);
    EXPECT_EQ(screen->Game().Animation().hpTextRise, 60);
    EXPECT_EQ(screen->Game().HpChangeText(), u"-4");
    screen->Timers().Fire(MissionScreen::kRiseTimer);
    EXPECT_EQ(screen->Game().HpChangeText(), u"");
    EXPECT_EQ(screen->Game().Animation().hpTextRise, 0);
    EXPECT_FALSE(screen->Timers().IsRunning(MissionScreen::kRiseTimer));
    EXPECT_EQ(screen->LastRepaint(), MissionRedrawRegion(u"0110"));
}

TEST_F(MissionScreenTest, GameOverDropsItsCaptionGreysTheDigitsAndRestartsWithoutAQuestion)
{
    auto* screen = Open(SevensWithEquation());
    ASSERT_NE(screen, nullptr);
    // With 4 points left, the 4-point cost of "77" brings health to exactly 0, which ends the
    // game.
    screen->Game().SetHealthPoints(4);
    // Before the game ends, the square at col 0, row 10 shows a black digit.
    EXPECT_GT(DarkPixels(screen->OffscreenImage(), 0, 10), 20);
    Click(screen, SquareCentre(5, 12));
    Click(screen, SquareCentre(6, 12));
    shell.sounds.played.clear();
    screen->Control(MissionScreen::kSubmitButton)->click();
    EXPECT_EQ(shell.sounds.played, (std::vector<QString>{kHover, kWrong}));
    EXPECT_EQ(screen->Game().HealthPoints(), 0);
    EXPECT_EQ(screen->Game().Animation().gameOverDrop, 30);
    EXPECT_EQ(screen->Game().MessageText(), mission_text::kGameOver);
    // Every digit grey, none black.
    EXPECT_EQ(DarkPixels(screen->OffscreenImage(), 0, 10), 0);
    shell.sounds.played.clear();
    // Once the game is over, a square click is ignored without any sound and selects nothing.
    Click(screen, SquareCentre(0, 19));
    EXPECT_TRUE(shell.sounds.played.empty());
    EXPECT_EQ(screen->Game().SelectionCount(), 0);

    // After a game over, restart asks no question and resets both the health and the drop
    // animation.
    screen->Control(MissionScreen::kRestartButton)->click();
    EXPECT_TRUE(shell.messageBoxes.asked.empty());
    EXPECT_EQ(screen->Game().HealthPoints(), 200);
    EXPECT_EQ(screen->Game().Animation().gameOverDrop, 0);
}

TEST_F(MissionScreenTest, HealthPointsTurnRedAtOneHundredOrLess)
{
    auto* screen = Open(SevensWithEquation());
    ASSERT_NE(screen, nullptr);
    // Red and green ink in the health row of the status panel.
    auto inks = [&](int health) {
        screen->Game().SetHealthPoints(health);
        screen->Redraw(kMissionRedrawAll);
        int red = 0, green = 0;
        // Scans y 126 to 175 and x 760 to 964, the health row of the status panel; red and green
        // are told apart by strict channel thresholds.
        for (int y = 98 + 28; y < 98 + 78; ++y) {
            for (int x = 760; x < 965; ++x) {
                const QColor c = screen->OffscreenImage().pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
                green += c.green() > 100 && c.red() < 60 && c.blue() < 60 ? 1 : 0;
            }
        }
        return std::pair{red, green};
    };
    // The threshold is inclusive: 100 draws red, and 101 draws green.
    const auto [red100, green100] = inks(100);
    EXPECT_GT(red100, 20);
    EXPECT_EQ(green100, 0);
    const auto [red101, green101] = inks(101);
    EXPECT_EQ(red101, 0);
    EXPECT_GT(green101, 20);
}

TEST_F(MissionScreenTest, RestartAsksWhileAGameIsPlayed)
{
    auto* screen = Open(SevensWithEquation());
    ASSERT_NE(screen, nullptr);
    // One selected square makes the game count as being played, so restart asks first.
    Click(screen, SquareCentre(0, 19));
    shell.messageBoxes.Answer(MessageResult::No);
    screen->Control(MissionScreen::kRestartButton)->click();
    ASSERT_EQ(shell.messageBoxes.asked.size(), 1u);
    EXPECT_EQ(shell.messageBoxes.asked[0].text, QStringLiteral("Do you want to restart?"));
    EXPECT_EQ(shell.messageBoxes.asked[0].caption, QStringLiteral("Question"));
    EXPECT_EQ(screen->Game().SelectionCount(), 1);  // No changes nothing
    shell.messageBoxes.Answer(MessageResult::Yes);
    screen->Control(MissionScreen::kRestartButton)->click();
    EXPECT_EQ(screen->Game().SelectionCount(), 0);
    EXPECT_EQ(screen->LastRepaint(), MissionRedrawRegion(u"1111"));
}

TEST_F(MissionScreenTest, AnEliminationFadesFallsScrollsAndCompletesTheMission)
{
    auto* screen = Open(SevensWithEquation(true));
    ASSERT_NE(screen, nullptr);
    for (int col = 0; col < 3; ++col) Click(screen, SquareCentre(col, 19));
    shell.sounds.played.clear();
    // The waits are cleared as well, so that the fade frames of this submission start at index 0.
    shell.pacer.waits.clear();
    screen->Control(MissionScreen::kSubmitButton)->click();

    const MissionGame& game = screen->Game();
    // The whole animation has run by the time click() returns: every animation counter is back at
    // 0, and every square sits at its grid position again.
    EXPECT_EQ(game.HealthPoints(), 214);  // 2, green 3, 6: 14 points
    EXPECT_EQ(game.EquationLine(1), u"2×3 = 6");
    EXPECT_EQ(game.EquationLine(0), u"");
    EXPECT_EQ(game.MissionIndex(), 1);  // mission 1 asked for one green square
    EXPECT_EQ(game.Animation().completeFrames, 0);
    EXPECT_EQ(game.Animation().hpTextRise, 0);
    EXPECT_EQ(game.Animation().lineScroll, 0);
    for (const MissionSquare& s : game.Squares()) {
        EXPECT_EQ(s.state, kSquareNormal);
        EXPECT_EQ(s.yOffset, (s.row - 10) * 60);
        EXPECT_EQ(s.xOffset, s.col * 60);
    }
    // Sounds: three fades, the landings of the squares above (each at
    // most once per frame), then the mission.
    const auto& played = shell.sounds.played;
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ(std::vector<QString>(played.begin(), played.begin() + 3),
              (std::vector<QString>{kClear, kClear, kClear}));
    EXPECT_EQ(played.back(), kWin);
    // Between the three fade sounds and the final win, only the two landing sounds may appear.
    for (std::size_t i = 3; i + 1 < played.size(); ++i) {
        EXPECT_TRUE(played[i] == QStringLiteral("./wav/hit1.wav") ||
                    played[i] == QStringLiteral("./wav/hit2.wav"))
            << played[i].toStdString();
    }
    EXPECT_GE(played.size(), 5u);  // at least one landing heard
    // The waits: 18 fade frames of 3 ms, then 25 ms before the fall.
    const std::vector<int>& waits = shell.pacer.waits;
    ASSERT_GE(waits.size(), 19u);
    EXPECT_EQ(std::vector<int>(waits.begin(), waits.begin() + 18), std::vector<int>(18, 3));
    EXPECT_EQ(waits[18], 25);
    EXPECT_EQ(screen->LastRepaint(), MissionRedrawRegion(u"1100"));
}

TEST_F(MissionScreenTest, TheHintIsRefusedAtOneHundredAndOtherwiseLightsUpItsSquares)
{
    auto* screen = Open(SevensWithEquation());
    ASSERT_NE(screen, nullptr);
    // At exactly 100 points the hint is refused; the error sound plays and only the message region
    // (0001) is repainted.
    screen->Game().SetHealthPoints(100);
    screen->Control(MissionScreen::kHintButton)->click();
    EXPECT_EQ(shell.sounds.played, std::vector<QString>{kError});
    EXPECT_EQ(screen->LastRepaint(), MissionRedrawRegion(u"0001"));
    EXPECT_EQ(screen->Game().MessageText(), mission_text::kHintRefused);

    screen->Game().SetHealthPoints(150);
    shell.sounds.played.clear();
    // At 150 the hint costs 100 points. It selects 2, 3 and 6 one by one, each with the select
    // sound, and the completed equation then plays the ready sound.
    screen->Control(MissionScreen::kHintButton)->click();
    EXPECT_EQ(shell.sounds.played, (std::vector<QString>{kSelect, kSelect, kSelect, kReady}));
    EXPECT_EQ(screen->Game().HealthPoints(), 50);
    EXPECT_EQ(screen->Game().SelectedDigits(), u"236");
    EXPECT_EQ(screen->Game().EquationLine(0), u"2×3 = 6");
    EXPECT_EQ(screen->Game().Animation().hpTextRise, 0);
    EXPECT_EQ(screen->LastRepaint(), MissionRedrawRegion(u"1111"));
}

}  // namespace
}  // namespace quizorb
