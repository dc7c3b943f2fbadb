/*
 * Drives the elimination screen through the shell test harness with synthetic mouse events, button
 * clicks and directly fired timers. It then checks what the screen leaves in the harness's
 * recorders: sounds played, pacer waits, message boxes, repaint regions and the off-screen image.
 * Open launches the screen from the menu, restarts it on known squares and clears the recorded
 * sounds and waits, so that each expectation sees only what follows. The mouse helpers place
 * events at square centres taken from the board layout and mirror Qt's event order for clicks and
 * double-clicks. The last test calls BoardRenderer's static text formatters directly, without a
 * screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <vector>

#include "assets/Art.h"
#include "assets/ProgramResources.h"
#include "controls/SkinButton.h"
#include "games/elimination/BoardHelp.h"
#include "games/elimination/BoardLayout.h"
#include "games/elimination/BoardRenderer.h"
#include "games/elimination/EliminationScreen.h"
#include "platform/Random.h"
#include "screens/RelaxedClock.h"
#include "support/ShellTestHarness.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace quizorb {
namespace {

using testing::ShellTestHarness;

// The screen reports sounds by these file paths, and the tests compare them against the harness's
// played list.
const QString kSelect = QStringLiteral("./wav/select.wav");
const QString kClear = QStringLiteral("./wav/clear.wav");
const QString kReturn = QStringLiteral("./wav/return.wav");
const QString kAdd = QStringLiteral("./wav/add.wav");
const QString kWin = QStringLiteral("./wav/win.wav");

// The screen opened from the menu on known squares.
class EliminationScreenTest : public ::testing::Test {
protected:
    // The picture number is passed to RestartWith along with the squares.
    void Open(std::u16string_view squares, int picture = 0)
    {
        screen = shell.Launch<EliminationScreen>(kEliminationIndex);
        ASSERT_NE(screen, nullptr);
        screen->RestartWith(squares, picture);
        shell.sounds.played.clear();
        shell.pacer.waits.clear();
    }

    static QPoint Centre(int index) { return board_layout::SquareCentre(index); }

    // The same point is given in widget coordinates and, through mapToGlobal, in global
    // coordinates, as a real Qt mouse event carries both.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), screen->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(screen, &event);
    }
    // The release reports no buttons held, because the button has just been let go.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, at, button, button);
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // This follows Qt's order of press, release, double-click and release. The screen therefore
    // sees two releases, which is what lets one double-click select and deselect a filled square.
    void DoubleClick(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Click(at, button);
        Send(QEvent::MouseButtonDblClick, at, button, button);
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Hover(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // The off-screen image drawn again without the hint pointers.
    QImage OffscreenWithoutPointer(const QRect& area) const
    {
        EqualBoard board = screen->Board();
        board.EndHint();
        QImage plain;
        BoardRenderer().Render(plain, board, screen->HelpTextShown());
        return plain.copy(area);
    }
    QString Text(Side side) const { return QString::fromStdU16String(screen->Board().Expression(side).text); }
    int Count(const QString& sound) const
    {
        return static_cast<int>(std::count(shell.sounds.played.begin(), shell.sounds.played.end(), sound));
    }

    ShellTestHarness shell;
    EliminationScreen* screen = nullptr;
};

TEST_F(EliminationScreenTest, OpensFromTheMenuWithAFullBoard)
{
    auto* opened = shell.Launch<EliminationScreen>(kEliminationIndex);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(shell.window->ScreenSlot(kEliminationIndex), opened);
    EXPECT_EQ(shell.window->currentScreen, kEliminationIndex);
    // Opening plays only the slide-in sound.
    EXPECT_EQ(shell.sounds.played, std::vector<QString>{QStringLiteral("./wav/slipcome.wav")});
    // The game clock ticks once every 1000 ms.
    EXPECT_EQ(opened->Timers().Period(EliminationScreen::kClockTimer), 1000);
    for (int index = 0; index < kSquareCount; ++index)
        EXPECT_NE(opened->Board().At(index).character, kEmptySquare);
    EXPECT_EQ(opened->OffscreenImage().size(), QSize(982, 700));
    EXPECT_TRUE(opened->hasMouseTracking());

    // Buttons at their template places (71 x 18 units), each as large as the mask 1061.
    const std::pair<int, QPoint> buttons[] = {
        {EliminationScreen::kBackButton, QPoint(15, 648)},
        {EliminationScreen::kRestartButton, QPoint(171, 648)},
        {EliminationScreen::kAddButton, QPoint(327, 648)},
        {EliminationScreen::kHintButton, QPoint(483, 648)},
    };
    for (const auto& [id, place] : buttons) {
        ASSERT_NE(opened->Control(id), nullptr) << id;
        // Every button has the same 116 x 34 pixel size at its own top-left place.
        EXPECT_EQ(opened->Control(id)->geometry(), QRect(place, QSize(116, 34))) << id;
    }

    opened->Timers().Fire(EliminationScreen::kClockTimer);
    EXPECT_EQ(opened->Board().Seconds(), 1);
    // One tick repaints only the panel, not the board.
    EXPECT_EQ(opened->LastRepaint(), QRegion(board_layout::Panel()));

    shell.Back();
    // Going back releases the screen's slot and plays the slide-out sound.
    EXPECT_EQ(shell.window->ScreenSlot(kEliminationIndex), nullptr);
    EXPECT_EQ(shell.sounds.played.back(), QStringLiteral("./wav/slipgo.wav"));
}

// A relaxed clock leaves out the time and its label; the clicks stay where
// they were, and the game clock runs on.
TEST_F(EliminationScreenTest, ARelaxedClockLeavesOutTheTime)
{
    // This counts the pixels darker than gray level 160 in an area whose right and bottom edges
    // are included, as QRect's bottom() and right() are.
    auto inkOf = [](const QImage& image, const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) ink += qGray(image.pixel(x, y)) < 160;
        return ink;
    };
    const QRect panel = board_layout::Panel();
    // The time is taken as the panel's left 150 pixels in its top half. The clicks part starts 20
    // pixels further right, so nothing drawn in the gap affects either check.
    const QRect timePart(panel.left(), panel.top(), 150, panel.height() / 2);
    const QRect clicksPart(panel.left() + 170, panel.top(), panel.width() - 170, panel.height());
    // A squares string shorter than the board leaves the remaining squares empty, so with an empty
    // string only the panel text differs between the two images.
    Open(u"");
    const QImage withClock = screen->OffscreenImage();
    shell.Back();

    // The relaxed setting is global. It is switched off again right after the image is taken, so
    // later tests see the normal clock.
    SetClockRelaxed(true);
    Open(u"");
    screen->Timers().Fire(EliminationScreen::kClockTimer);
    EXPECT_EQ(screen->Board().Seconds(), 1);
    const QImage relaxed = screen->OffscreenImage();
    SetClockRelaxed(false);
    EXPECT_GT(inkOf(withClock, timePart), 0);
    EXPECT_EQ(inkOf(relaxed, timePart), 0);
    // The clicks column must be pixel for pixel the same in both images.
    EXPECT_EQ(relaxed.copy(clicksPart), withClock.copy(clicksPart));
}

TEST_F(EliminationScreenTest, ClicksBuildBothExpressionsAndEliminateThem)
{
    // Square indices are 0 "2", 1 "*", 2 "3", 3 "6", 4 "+", 5 "7".
    Open(u"2*36+7");
    Click(Centre(0));
    // A left selection repaints the left expression's region together with the 630 x 630 board
    // area.
    EXPECT_EQ(screen->LastRepaint(),
              board_layout::RedrawRegion(kRedrawLeftSide) + QRegion(QRect(0, 0, 630, 630)));
    Click(Centre(1));
    Click(Centre(2));
    EXPECT_EQ(Text(Side::Left), QStringLiteral("2*3"));
    // A press alone selects nothing: selection happens on release.
    Send(QEvent::MouseButtonPress, Centre(3), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(Text(Side::Right), QString());
    Send(QEvent::MouseButtonRelease, Centre(3), Qt::RightButton, Qt::NoButton);

    // Four selection sounds come before the clearing sound of the elimination.
    EXPECT_EQ(shell.sounds.played, (std::vector<QString>{kSelect, kSelect, kSelect, kSelect, kClear}));
    // The single pause sits between the completing click and the removal of the squares.
    EXPECT_EQ(shell.pacer.waits, std::vector<int>{kEliminationPauseMs});
    EXPECT_EQ(screen->Board().EquationText(), u"2*3 = 6");
    // Four clicks cost 4 points, and 40 is ten for each of the four cleared squares.
    EXPECT_EQ(screen->Board().Score(), -4 + 9 + 40);
    for (int index = 0; index < 4; ++index) EXPECT_EQ(screen->Board().At(index).character, kEmptySquare);
    EXPECT_FALSE(screen->Timers().IsRunning(EliminationScreen::kWinTimer));  // the "7" remains
}

TEST_F(EliminationScreenTest, ADoubleClickBesideTheSquaresClearsOneSide)
{
    // Square indices are 0 "1", 1 "+", 2 "2", 3 empty, 4 "4".
    Open(u"1+2.4");
    Click(Centre(0));
    Click(Centre(1));
    Click(Centre(4), Qt::RightButton);
    shell.sounds.played.clear();

    // On a filled square the two releases select and deselect it.
    DoubleClick(Centre(2));
    EXPECT_EQ(Text(Side::Left), QStringLiteral("1+"));
    EXPECT_EQ(shell.sounds.played, (std::vector<QString>{kSelect, kSelect}));

    // On an empty square, and in the margin, it deselects the expression.
    shell.sounds.played.clear();
    DoubleClick(Centre(3));
    // Only the side of the button used is deselected, so the right "4" stays.
    EXPECT_EQ(Text(Side::Left), QString());
    EXPECT_EQ(Text(Side::Right), QStringLiteral("4"));
    EXPECT_EQ(shell.sounds.played, std::vector<QString>{kReturn});
    EXPECT_EQ(screen->LastRepaint(),
              board_layout::RedrawRegion(kRedrawLeftSide) + QRegion(QRect(0, 0, 630, 630)));
    // A right double-click away from any filled square deselects the right expression in the same
    // way.
    DoubleClick(QPoint(700, 650), Qt::RightButton);
    EXPECT_EQ(Text(Side::Right), QString());
    // The count is 8: three clicks, the two releases on square 2, then one per deselected square,
    // which is two for "1+" and one for "4".
    EXPECT_EQ(screen->Board().Clicks(), 8);
}

TEST_F(EliminationScreenTest, AHintIsPlayedAsClicksToItsElimination)
{
    const std::u16string squares = u"123456789+-*123456789+-*0000";
    constexpr int kSelected = 9;  // a "+" the player selected, which the hint takes away first
    constexpr std::uint32_t kSeed = 3;
    // The pair the board will find, worked out on a board of its own.
    EqualBoard model;
    model.RestartWith(squares);
    model.Select(Side::Left, SquareColumn(kSelected), SquareRow(kSelected));
    SeedRandom(kSeed);
    const HintStart expected = model.RequestHint();
    ASSERT_TRUE(expected.found);

    Open(squares);
    Click(Centre(kSelected));
    shell.sounds.played.clear();
    int pointerFrames = 0;
    // The callback runs at every pacer wait. During each hint click pause it checks that the hint
    // is still playing, and it counts the frames that show the pointer.
    shell.pacer.onWait = [&](int ms) {
        if (ms != kHintClickPauseMs) return;
        EXPECT_TRUE(screen->PlayingHint());
        EXPECT_TRUE(screen->Board().HintShowing());
        // The pointer over the last square the hint clicked.
        const int last =
            std::max(screen->Board().LastSquare(Side::Left), screen->Board().LastSquare(Side::Right));
        // Before the hint has clicked any square, both last squares are -1, and there is no
        // pointer to look for.
        if (last < 0) return;
        const QImage pointer = LoadArtPng(kLeftHintPointer);
        const QRect drawn(BoardRenderer::HintPointerCorner(last), pointer.size());
        if (screen->OffscreenImage().copy(drawn) != OffscreenWithoutPointer(drawn)) ++pointerFrames;
    };
    // The screen must draw the same random numbers as the model, so the seed is set again right
    // before the click.
    SeedRandom(kSeed);
    screen->Control(EliminationScreen::kHintButton)->click();

    EXPECT_FALSE(screen->PlayingHint());
    EXPECT_FALSE(screen->Board().HintShowing());
    EXPECT_EQ(screen->Board().HintsPaid(), 1);
    EXPECT_GT(pointerFrames, 0);
    // The deselection first with its sound and pause, then a pause after each click.
    const int played = static_cast<int>(expected.pair.first.size() + expected.pair.second.size());
    std::vector<int> waits{kEliminationPauseMs};
    waits.insert(waits.end(), static_cast<std::size_t>(played), kHintClickPauseMs);
    // The elimination's own pause comes right after the click that makes it.
    std::vector<int> got = shell.pacer.waits;
    // The search starts one past the front so that it skips the deselection's own pause. The wait
    // it finds, which is the elimination's, is then removed, and the rest must be exactly the
    // expected list.
    const auto elimination = std::find(got.begin() + 1, got.end(), kEliminationPauseMs);
    ASSERT_NE(elimination, got.end());
    got.erase(elimination);
    EXPECT_EQ(got, waits);
    ASSERT_FALSE(shell.sounds.played.empty());
    // The first sound is the return of the player's selected "+".
    EXPECT_EQ(shell.sounds.played.front(), kReturn);
    EXPECT_EQ(Count(kClear), 1);
    EXPECT_EQ(Count(kSelect), played);
    // The count is one for the player's click, one for the deselected "+", and one for each played
    // square.
    EXPECT_EQ(screen->Board().Clicks(), 1 + 1 + played);
    const QString equation = QString::fromStdU16String(screen->Board().EquationText());
    EXPECT_TRUE(equation.startsWith(QString::fromStdU16String(expected.pair.first + u" = ")))
        << equation.toStdString();
    // The model's score already holds everything up to the hint request. Adding one point off per
    // played click, plus the bonus and ten per cleared square, gives the screen's final score.
    EXPECT_EQ(screen->Board().Score(),
              model.Score() - played + screen->Board().EliminationBonus() + 10 * screen->Board().Cleared());
}

TEST_F(EliminationScreenTest, HintMessagesAreShownWithTheirExactTexts)
{
    // No pair can be found on these squares, so the board answers with a message instead of a
    // hint.
    Open(u"1234567890//");
    screen->Control(EliminationScreen::kHintButton)->click();
    ASSERT_EQ(shell.messageBoxes.asked.size(), 1u);
    EXPECT_EQ(
        shell.messageBoxes.asked[0].text,
        QStringLiteral("No hint any more. It's up to you now!\n\rTry to add some squares to continue."));
    EXPECT_EQ(shell.messageBoxes.asked[0].caption, QStringLiteral("Message"));
    EXPECT_EQ(shell.messageBoxes.asked[0].icon, MessageIcon::Information);
    EXPECT_FALSE(screen->Board().HintShowing());
    // A hint that is not found costs nothing.
    EXPECT_EQ(screen->Board().Score(), 0);
}

TEST_F(EliminationScreenTest, TheLastEliminationWinsAndShowsThePictureWhole)
{
    Open(u"2*36+", 5);
    const QPoint inPicture(400, 400);  // on an empty square, where only the picture is drawn
    // This pixel is read before the win, while the picture is still covered.
    const QRgb veiled = screen->OffscreenImage().pixel(inPicture);
    for (int index : {0, 1, 2}) Click(Centre(index));
    Click(Centre(3), Qt::RightButton);
    // The final elimination only arms the win timer, so no message appears until the timer fires.
    EXPECT_EQ(screen->Timers().Period(EliminationScreen::kWinTimer), kWinDelayMs);
    EXPECT_TRUE(shell.messageBoxes.asked.empty());

    screen->Timers().Fire(EliminationScreen::kWinTimer);
    EXPECT_FALSE(screen->Timers().IsRunning(EliminationScreen::kWinTimer));
    // The win stops the game clock as well as its own one-shot timer.
    EXPECT_FALSE(screen->Timers().IsRunning(EliminationScreen::kClockTimer));
    EXPECT_EQ(shell.sounds.played.back(), kWin);
    ASSERT_EQ(shell.messageBoxes.asked.size(), 1u);
    EXPECT_EQ(shell.messageBoxes.asked[0].text, QStringLiteral("Congratulations! You won!"));
    EXPECT_EQ(shell.messageBoxes.asked[0].caption, QStringLiteral("Message"));
    EXPECT_EQ(shell.messageBoxes.asked[0].icon, MessageIcon::Information);
    EXPECT_EQ(screen->Board().At(4).character, kEmptySquare);  // the "+" went too

    const QImage picture = LoadArtJpg(kFirstBoardPicture + 5).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    // The off-screen pixel at (400, 400) matches the picture's pixel at (385, 385), so the picture
    // is drawn 15 pixels right of and below the image's corner.
    const QRgb opaque = picture.pixel(inPicture - QPoint(15, 15));
    EXPECT_EQ(screen->OffscreenImage().pixel(inPicture), opaque);
    EXPECT_NE(veiled, opaque);

    // Nothing more to add or hint until a restart.
    shell.sounds.played.clear();
    screen->Control(EliminationScreen::kAddButton)->click();
    screen->Control(EliminationScreen::kHintButton)->click();
    // After a win, Add and Hint make no sound and show no new message.
    EXPECT_TRUE(shell.sounds.played.empty());
    EXPECT_EQ(shell.messageBoxes.asked.size(), 1u);
}

TEST_F(EliminationScreenTest, RestartAsksOnlyAfterAClick)
{
    Open(u"12");
    screen->Control(EliminationScreen::kRestartButton)->click();
    EXPECT_TRUE(shell.messageBoxes.asked.empty());
    // With no click yet, the restart happens without a question and fills all the squares at
    // random. Square 50 lies well beyond the two given squares.
    EXPECT_NE(screen->Board().At(50).character, kEmptySquare);  // a full random board

    screen->RestartWith(u"12");
    Click(Centre(0));
    // The answer is queued before the button press because the box is answered as it opens.
    shell.messageBoxes.Answer(MessageResult::No);
    screen->Control(EliminationScreen::kRestartButton)->click();
    ASSERT_EQ(shell.messageBoxes.asked.size(), 1u);
    EXPECT_EQ(shell.messageBoxes.asked[0].text, QStringLiteral("Do you want to restart?"));
    EXPECT_EQ(shell.messageBoxes.asked[0].caption, QStringLiteral("Question"));
    EXPECT_EQ(shell.messageBoxes.asked[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(shell.messageBoxes.asked[0].defaultButton, MessageResult::No);
    EXPECT_EQ(Text(Side::Left), QStringLiteral("1"));  // No changes nothing

    shell.messageBoxes.Answer(MessageResult::Yes);
    screen->Control(EliminationScreen::kRestartButton)->click();
    EXPECT_EQ(screen->Board().Clicks(), 0);
    EXPECT_EQ(Text(Side::Left), QString());
}

TEST_F(EliminationScreenTest, AddingSquaresFillsTheGaps)
{
    // The whole board holds "+" except squares 1 and 3, which stay empty.
    std::u16string squares(kSquareCount, u'+');
    squares[1] = squares[3] = u'.';
    Open(squares);
    screen->Control(EliminationScreen::kAddButton)->click();
    EXPECT_EQ(shell.sounds.played, std::vector<QString>{kAdd});
    EXPECT_NE(screen->Board().At(1).character, kEmptySquare);
    EXPECT_NE(screen->Board().At(3).character, kEmptySquare);
    // Each filled square costs 10, so filling two costs 20.
    EXPECT_EQ(screen->Board().Score(), -2 * 10);
    EXPECT_EQ(screen->LastRepaint(),
              board_layout::RedrawRegion(kRedrawAdded) + QRegion(QRect(0, 0, 630, 630)));
}

TEST_F(EliminationScreenTest, HelpTextAndCursorFollowThePointer)
{
    // Square 0 holds a "1" and square 1 is empty, so the two centres test the filled and empty
    // cases.
    Open(u"1.");
    struct Case {
        QPoint at;
        int area;
        int cursor;
    };
    const Case cases[] = {
        {Centre(0), kBoardHelpSquare, kCursorPoint}, {Centre(1), kBoardHelpEmptySquare, 0},
        {QPoint(10, 100), kBoardHelpNone, 0},  // the margin left of the board
        {QPoint(100, 10), kBoardHelpNone, 0},  // and above it
        {QPoint(700, 150), kBoardHelpPanel, 0},      {QPoint(700, 220), kBoardHelpDigits, 0},
        {QPoint(700, 270), kBoardHelpSymbols, 0},    {QPoint(700, 350), kBoardHelpEquation, 0},
        {QPoint(700, 480), kBoardHelpLeft, 0},       {QPoint(700, 570), kBoardHelpRight, 0},
        {QPoint(700, 650), kBoardHelpRules, 0},      {QPoint(960, 10), kBoardHelpNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        Hover(c.at);
        EXPECT_EQ(screen->HelpChoice(), c.area);
        EXPECT_EQ(screen->HelpTextShown(), BoardHelpText(c.area));
        EXPECT_EQ(screen->CursorId(), c.cursor);
    }
    Hover(QPoint(700, 655));  // the same area again: nothing is repainted
    EXPECT_EQ(screen->LastRepaint(), QRegion(board_layout::HelpArea()));
    // The text is compared exactly, including its "\r\n" breaks and the fullwidth comma.
    EXPECT_EQ(
        BoardHelpText(kBoardHelpEmptySquare),
        QStringLiteral("Double-click the left / right mouse button\r\non the blank area\uFF0C\r\nyou can "
                       "deselect all the squares."));
}

TEST(EliminationPanel, TextsFollowTheirFormats)
{
    // The time is minutes and seconds, both padded to two digits, so 65 seconds reads 01:05. The
    // padding around the fields is fixed.
    EXPECT_EQ(BoardRenderer::TimeAndClicksLine(65, 7),
              QStringLiteral("               01:05                    7"));
    EXPECT_EQ(BoardRenderer::TimeAndClicksLine(59 * 60 + 10, 0),
              QStringLiteral("               59:10                    0"));
    // 5999 seconds is 99:59, the largest time the clock reaches.
    EXPECT_EQ(BoardRenderer::TimeAndClicksLine(5999, 12),
              QStringLiteral("               99:59                    12"));
    EXPECT_EQ(BoardRenderer::TimeAndClicksLine(600 + 3, 1),
              QStringLiteral("               10:03                    1"));
    EXPECT_EQ(BoardRenderer::ScoreLine(-45), QStringLiteral("               -45"));
    EXPECT_EQ(BoardRenderer::ClearedLine(4), QString(43, QLatin1Char(' ')) + QStringLiteral("4"));

    EqualBoard board;
    // Squares past the thirteenth stay empty, so only these thirteen are counted.
    board.RestartWith(u"000000000000+");  // twelve "0" squares and a "+"
    // The first column counts the twelve "0" squares and the digits 1 to 9 read zero.
    EXPECT_EQ(BoardRenderer::DigitStatisticsLine(board),
              QStringLiteral(" 12   0   0   0   0   0   0   0   0   0     12"));
    EXPECT_EQ(BoardRenderer::SymbolStatisticsLine(board),
              QStringLiteral("       1    0    0    0    0    0  "));

    struct EquationCase {
        const char* equation;
        const char* drawn;
    };
    const EquationCase equations[] = {
        {"12+34+5 = 60-9", "12+34+5 = 60-9"},
        {"1+2+3+4+5 = 10+5", "1+2+3+4+5 = 10+5"},
        {"1+2+3+4+5+6 = 20+1", "1+2+3+4+5+6 = 20+1"},  // 19 characters
        {"1+2+3+4+5+6 = 20+1+0", "\n1+2+3+4+5+6 =\n 20+1+0"},
    };
    for (const EquationCase& e : equations) {
        EXPECT_EQ(BoardRenderer::EquationLines(QString::fromUtf8(e.equation)), QString::fromUtf8(e.drawn));
    }
}

}  // namespace
}  // namespace quizorb
