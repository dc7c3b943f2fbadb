/*
 * Tests the drill screen and its settings dialog by opening the screen in a test shell and driving
 * it with real key and mouse events. Each test builds its own DrillScreenFixture, which writes the
 * chosen settings into a scratch folder. OpenAndStart fires the settings timer while the scripted
 * dialog answers OK, so a run is already under way. Timers are fired by hand rather than waited
 * on, so the order of calls matters: after a right check, kMoveOnTimer must be fired before the
 * next question becomes current. Played sounds and asked message boxes are recorded by the shell
 * and inspected after each action.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <set>

#include "DrillScreenTestSupport.h"
#include "practice/board/RunTexts.h"
#include "practice/drill/DrillScreen.h"
#include "practice/drill/DrillSettingsDialog.h"

namespace quizorb {
namespace {

using testing::DrillScreenFixture;

// Voice files that may follow a right check. The test accepts any one of them, so it does not
// depend on which one the screen picks.
const std::set<QString> kPraise = {
    QStringLiteral("./wav/voice/good.wav"), QStringLiteral("./wav/voice/goodjob.wav"),
    QStringLiteral("./wav/voice/verygood.wav"), QStringLiteral("./wav/voice/great.wav"),
    QStringLiteral("./wav/voice/excellent.wav")};
// Voice files that may follow a wrong check; membership is tested the same way as for kPraise.
const std::set<QString> kEncouragement = {QStringLiteral("./wav/voice/comeon.wav"),
                                          QStringLiteral("./wav/voice/oh.wav")};

// Turns off addition, subtraction, division and multiple addition, and leaves useMultiplication at
// its DrillSettings default. Both digit counts are set so the worksheet shape is fixed;
// questionCount defaults to 10 to match the other tests.
DrillSettings OnlyMultiplication(int digitsA, int digitsB, int count = 10)
{
    DrillSettings s;
    s.questionCount = count;
    s.useAddition = s.useSubtraction = s.useDivision = s.useMultiAddition = 0;
    s.mulDigitsA = digitsA;
    s.mulDigitsB = digitsB;
    return s;
}

// Returns an empty QString when nothing has played, so a set lookup simply fails instead of
// reading back() from an empty vector.
QString LastSound(const DrillScreenFixture& f)
{
    const auto& played = f.shell->sounds.played;
    return played.empty() ? QString() : played.back();
}

TEST(DrillScreen, OpensItsSettingsAfter50msAndCancelLeavesAnEmptyList)
{
    DrillScreenFixture f;
    DrillScreen* screen = f.Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(f.shell->window->currentScreen, kDrillIndex);
    // The period is checked before the timer fires, and dialogs.shown is still empty, which shows
    // that opening the screen only schedules the dialog.
    EXPECT_EQ(screen->Timers().Period(DrillScreen::kSettingsTimer), 50);
    EXPECT_TRUE(f.dialogs.shown.empty());

    screen->Timers().Fire(DrillScreen::kSettingsTimer);  // answered with Cancel
    EXPECT_EQ(f.dialogs.shown, std::vector<QString>{QStringLiteral("Settings")});
    // Firing stops the timer, so a second tick could not reopen the dialog.
    EXPECT_FALSE(screen->Timers().IsRunning(DrillScreen::kSettingsTimer)) << "opens the dialog once";
    // After Cancel, no questions are made and the state stays Start, so the run button still has a
    // run to begin.
    EXPECT_EQ(screen->State(), RunState::Start);
    EXPECT_EQ(screen->List()->RowCount(), 0);
    EXPECT_FALSE(screen->InputBox()->isVisible());

    // Check, show answer and the keypad do nothing outside a run.
    f.Click(DrillScreen::kButtonIds.check);
    f.Click(DrillScreen::kButtonIds.showAnswer);
    f.Click(1104);
    // No message box appears, not even the "Can't see answer." box that Check raises during a run
    // once an answer is shown.
    EXPECT_TRUE(f.shell->messageBoxes.asked.empty());

    f.Click(DrillScreen::kButtonIds.run);  // start with the settings as they are
    // The state names what the run button does next: Finish during a run and Again after it.
    // Starting from Start with the default settings gives 10 rows.
    EXPECT_EQ(screen->State(), RunState::Finish);
    EXPECT_EQ(screen->List()->RowCount(), 10);
    EXPECT_EQ(screen->List()->SelectedRow(), 0);
    EXPECT_EQ(screen->CurrentItem(), 0);
    EXPECT_TRUE(screen->InputBox()->isVisible());
    EXPECT_FALSE(screen->InputBox()->isReadOnly());
    EXPECT_EQ(screen->Timers().Period(DrillScreen::kClockTimer), 1000);
    // Rows are 0-based but the number column is 1-based: row 0 shows "1" and row 9 shows "10".
    EXPECT_EQ(screen->Cell(0, DrillScreen::kNumberColumn), u"1");
    EXPECT_EQ(screen->Cell(9, DrillScreen::kNumberColumn), u"10");
    // An unanswered entered cell holds EmptyCellString(), not an empty string.
    EXPECT_EQ(screen->Cell(3, DrillScreen::kEnteredColumn), EmptyCellString());
}

TEST(DrillScreen, ARightCheckPraisesHidesTheBoxAndMovesOnAfterOneSecond)
{
    DrillScreenFixture f;
    DrillScreen* screen = f.OpenAndStart();
    ASSERT_EQ(screen->State(), RunState::Finish);
    // The box sits on the current cell, shrunk into it.
    const WorksheetCell& cell =
        screen->CurrentWorksheet().cells[static_cast<std::size_t>(screen->CurrentCell())];
    // The box is inset from the cell by 3 px on the left, right and bottom edges and 2 px on the
    // top. For a cell spanning (10,20)-(40,50), the box spans (13,22)-(37,47).
    EXPECT_EQ(screen->InputBox()->geometry(),
              QRect(QPoint(cell.left + 3, cell.top + 2), QPoint(cell.right - 3, cell.bottom - 3)));

    f.Answer();
    EXPECT_EQ(f.Entered(), f.Expected());
    f.Click(DrillScreen::kButtonIds.check);
    // The streamed path shows which sound actually played when the set lookup fails.
    EXPECT_TRUE(kPraise.count(LastSound(f))) << LastSound(f).toStdString();
    EXPECT_FALSE(screen->InputBox()->isVisible());
    EXPECT_EQ(screen->RightCount(), 1);
    EXPECT_EQ(f.Status(0), u"1");
    EXPECT_EQ(f.Mark(0), u"\u221A");
    // The first text colour of a right row is pure red.
    EXPECT_EQ(screen->List()->Colours(0)->textColours[0], QColor(255, 0, 0));
    // A right check does not move on at once; the move-on timer is armed at 1000 ms and the
    // current item stays 0 until it fires.
    EXPECT_EQ(screen->Timers().Period(DrillScreen::kMoveOnTimer), 1000);

    // Clicks on the board of a right question change nothing.
    const int current = screen->CurrentCell();
    // While the move-on timer is pending, a click on an answer cell must not move the box to that
    // cell.
    f.ClickAt(f.CellCentre(f.AnswerCells().front()));
    EXPECT_EQ(screen->CurrentCell(), current);

    // Firing the timer by hand stands in for the one-second wait; it then stops, so it moves on
    // only once.
    screen->Timers().Fire(DrillScreen::kMoveOnTimer);
    EXPECT_FALSE(screen->Timers().IsRunning(DrillScreen::kMoveOnTimer));
    EXPECT_EQ(screen->CurrentItem(), 1);
    EXPECT_EQ(screen->List()->SelectedRow(), 1);
    EXPECT_TRUE(screen->InputBox()->isVisible());
}

TEST(DrillScreen, AWrongEntryCountsOnceUntilADigitChanges)
{
    DrillScreenFixture f;
    DrillScreen* screen = f.OpenAndStart();
    // Nothing typed: the check is ignored.
    f.Click(DrillScreen::kButtonIds.check);
    EXPECT_EQ(screen->WrongCount(), 0);
    EXPECT_TRUE(f.shell->sounds.played.size() <= 1);

    // Answer(true) raises the first answer cell's digit by one, with 9 becoming 1, so the entry is
    // wrong in exactly one cell.
    f.Answer(true);
    f.Click(DrillScreen::kButtonIds.check);
    EXPECT_TRUE(kEncouragement.count(LastSound(f)));
    EXPECT_EQ(screen->WrongCount(), 1);
    // "-1" marks a question checked wrong. "-2" marks one whose answer was shown or left open at
    // the finish.
    EXPECT_EQ(f.Status(0), u"-1");
    EXPECT_EQ(f.Mark(0), u"\u00D7");
    EXPECT_TRUE(screen->InputBox()->isVisible());

    const std::size_t sounds = f.shell->sounds.played.size();
    // A repeated check on an unchanged entry neither counts again nor plays a sound.
    f.Click(DrillScreen::kButtonIds.check);  // the same entry again
    EXPECT_EQ(screen->WrongCount(), 1);
    EXPECT_EQ(f.shell->sounds.played.size(), sounds);

    // Typing the digit that is already there changes nothing.
    const int first = f.AnswerCells().front();
    // Retyping the digit already in the cell is not a change, so the cross stays.
    f.TypeInto(first, f.Entered()[static_cast<std::size_t>(first)]);
    EXPECT_EQ(f.Status(0), u"-1");

    // A different digit clears the cross; the next wrong check counts again.
    const char16_t other = f.Entered()[static_cast<std::size_t>(first)] == u'1' ? u'2' : u'1';
    // The replacement digit must differ from both the entered and the right digit. For example,
    // with right '1' and entered '2', other is '1', which equals right, so '0' is typed instead.
    const char16_t right = f.Expected()[static_cast<std::size_t>(first)];
    f.TypeInto(first, other == right ? u'0' + (right == u'0' ? 3 : 0) : other);
    // Any real digit change clears the status and the cross, which reopens the question for
    // counting.
    EXPECT_EQ(f.Status(0), u"");
    EXPECT_EQ(f.Mark(0), u"");
    f.Click(DrillScreen::kButtonIds.check);
    EXPECT_EQ(screen->WrongCount(), 2);

    // Enter checks as the default button does: the right entry now.
    f.TypeInto(first, right);
    // Return is routed to Check, and the now-right entry counts as right.
    f.Key(Qt::Key_Return);
    EXPECT_EQ(screen->RightCount(), 1);
}

TEST(DrillScreen, ShowAnswerDrawsTheExpectedDigitsWithTheWrongOnesInRed)
{
    DrillScreenFixture f;
    DrillScreen* screen = f.OpenAndStart();
    f.Answer(true);
    f.Click(DrillScreen::kButtonIds.showAnswer);
    // Showing the answer counts the question wrong once and marks it "-2" with a cross, even
    // though no check preceded it.
    EXPECT_EQ(f.Status(0), u"-2");
    EXPECT_EQ(f.Mark(0), u"\u00D7");
    EXPECT_EQ(screen->WrongCount(), 1);
    EXPECT_FALSE(screen->InputBox()->isVisible());
    // The box is both hidden and read-only, so digits can no longer reach the shown answer.
    EXPECT_TRUE(screen->InputBox()->isReadOnly());

    // The wrong cell is drawn in red, a right one in blue.
    const auto cells = f.AnswerCells();
    // Scans the cell's interior, inset 2 px on every side so grid lines are skipped. It returns
    // true at the first pixel that passes `test`.
    const auto colourIn = [&](int cell, auto test) {
        const WorksheetCell& c = screen->CurrentWorksheet().cells[static_cast<std::size_t>(cell)];
        for (int y = c.top + 2; y < c.bottom - 2; ++y) {
            for (int x = c.left + 2; x < c.right - 2; ++x) {
                if (test(screen->Surface().pixelColor(x, y))) return true;
            }
        }
        return false;
    };
    // Loose thresholds let anti-aliased glyph pixels count, while mixed colours do not.
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    EXPECT_TRUE(colourIn(cells.front(), red));
    EXPECT_FALSE(colourIn(cells.front(), blue));
    // Only the first answer cell was made wrong. With more than one answer cell, the last one
    // holds a right digit and should be drawn in blue.
    if (cells.size() > 1) {
        EXPECT_TRUE(colourIn(cells.back(), blue));
    }

    f.Click(DrillScreen::kButtonIds.check);
    // Check after the answer is shown raises exactly one information box and does not count a
    // second wrong.
    ASSERT_EQ(f.shell->messageBoxes.asked.size(), 1u);
    EXPECT_EQ(f.shell->messageBoxes.asked[0].text, QStringLiteral("Can't see answer."));
    EXPECT_EQ(f.shell->messageBoxes.asked[0].caption, QStringLiteral("Message"));
    EXPECT_EQ(f.shell->messageBoxes.asked[0].icon, MessageIcon::Information);
    EXPECT_EQ(screen->WrongCount(), 1);

    // Showing the answer of a right entry counts it right, silently.
    f.Key(Qt::Key_PageDown);
    // Page Down moves to question 2, which is still open, so it can be answered.
    ASSERT_EQ(screen->CurrentItem(), 1);
    const std::size_t sounds = f.shell->sounds.played.size();
    f.Answer();
    f.Click(DrillScreen::kButtonIds.showAnswer);
    // Question 1 was wrong, so this right count of 1 comes from question 2 alone. Showing a right
    // entry plays no sound but still arms the move-on timer, as a right check does.
    EXPECT_EQ(f.Status(1), u"1");
    EXPECT_EQ(screen->RightCount(), 1);
    EXPECT_EQ(f.shell->sounds.played.size(), sounds);
    EXPECT_TRUE(screen->Timers().IsRunning(DrillScreen::kMoveOnTimer));
}

TEST(DrillScreen, FinishingEarlyCountsEveryOpenQuestionWrong)
{
    DrillScreenFixture f;
    DrillScreen* screen = f.OpenAndStart();
    f.Answer();
    f.Click(DrillScreen::kButtonIds.check);
    screen->Timers().Fire(DrillScreen::kMoveOnTimer);
    f.Answer(true);
    f.Click(DrillScreen::kButtonIds.check);  // question 2 wrong once
    // Question 1 is right and question 2 has been checked wrong once before the run is finished.
    ASSERT_EQ(screen->WrongCount(), 1);

    f.Click(DrillScreen::kButtonIds.run);  // finish
    EXPECT_EQ(screen->State(), RunState::Again);
    EXPECT_EQ(screen->WrongCount(), 1 + 9) << "the nine open questions, the one checked wrong included";
    // 1 right out of 10 questions gives 10 percent.
    EXPECT_EQ(screen->ScorePercent(), 10);
    EXPECT_FALSE(screen->Timers().IsRunning(DrillScreen::kClockTimer));
    EXPECT_FALSE(screen->InputBox()->isVisible());
    // Every question not right at the finish, including question 2, is marked "-2".
    for (int row = 1; row < 10; ++row) EXPECT_EQ(f.Status(row), u"-2") << row;
    EXPECT_EQ(f.Status(0), u"1");

    // Again: the same questions, everything open again.
    const std::u16string question = screen->Cell(4, DrillScreen::kQuestionColumn);
    // Again keeps the same question set, so row 4's question text is compared before and after.
    f.Click(DrillScreen::kButtonIds.run);
    EXPECT_EQ(screen->State(), RunState::Finish);
    EXPECT_EQ(screen->Cell(4, DrillScreen::kQuestionColumn), question);
    EXPECT_EQ(screen->CurrentItem(), 0);
    EXPECT_EQ(screen->RightCount() + screen->WrongCount(), 0);
    // -1 stands for no score yet, as right and wrong both restart at zero.
    EXPECT_EQ(screen->ScorePercent(), -1);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(f.Status(row), u"");
        EXPECT_EQ(f.Mark(row), u"");
        EXPECT_EQ(screen->Cell(row, DrillScreen::kEnteredColumn), EmptyCellString());
    }
    EXPECT_TRUE(screen->InputBox()->isVisible());
    EXPECT_EQ(screen->InputBox()->text(), QString());
}

TEST(DrillScreen, TheRunEndsWithTheScoreWhenTheLastOpenQuestionIsRight)
{
    DrillScreenFixture f;
    DrillScreen* screen = f.OpenAndStart();
    // Start on question 2 and answer question 1 last; three answers shown.
    f.Key(Qt::Key_PageDown);
    // Starting from index 1, row follows (answered + 1) % 10, which gives 1, 2, …, 9, 0. Rows 4 to
    // 6 get wrong entries with their answers shown, and Page Down skips them. Every other row is
    // checked right and moved past by the move-on timer, which wraps from row 9 back to open row
    // 0.
    for (int answered = 0; answered < 10; ++answered) {
        const int row = screen->CurrentItem();
        ASSERT_EQ(row, (answered + 1) % 10);
        if (row >= 4 && row <= 6) {
            f.Answer(true);
            f.Click(DrillScreen::kButtonIds.showAnswer);
            f.Key(Qt::Key_PageDown);
            continue;
        }
        f.Answer();
        f.Click(DrillScreen::kButtonIds.check);
        ASSERT_EQ(f.Status(row), u"1");
        screen->Timers().Fire(DrillScreen::kMoveOnTimer);
    }
    // The right check on row 0 leaves no open question, so the run ends by itself: 7 right and 3
    // shown gives 70 percent.
    EXPECT_EQ(screen->State(), RunState::Again);
    EXPECT_EQ(screen->RightCount(), 7);
    EXPECT_EQ(screen->WrongCount(), 3);
    EXPECT_EQ(screen->ScorePercent(), 70);
    EXPECT_FALSE(screen->Timers().IsRunning(DrillScreen::kClockTimer));
    EXPECT_FALSE(screen->InputBox()->isVisible());
}

TEST(DrillScreen, KeysAndKeypadMoveBetweenAnswerCells)
{
    DrillScreenFixture f(OnlyMultiplication(3, 2));
    DrillScreen* screen = f.OpenAndStart();
    const auto cells = f.AnswerCells();
    const auto& sheet = screen->CurrentWorksheet().cells;
    const int start = screen->CurrentCell();
    // The box starts on an answer cell, never on a given digit of the worksheet.
    ASSERT_TRUE(IsAnswerCell(sheet[static_cast<std::size_t>(start)]));

    // Down stays in the column, wrapping around.
    std::set<int> visited{start};
    // The loop stops after 10 visits, so a Down key that never returns to the start fails the test
    // instead of hanging it.
    int cell = start;
    do {
        f.Key(Qt::Key_Down);
        ASSERT_EQ(sheet[static_cast<std::size_t>(screen->CurrentCell())].left,
                  sheet[static_cast<std::size_t>(start)].left);
        cell = screen->CurrentCell();
        visited.insert(cell);
    } while (cell != start && visited.size() < 10);
    EXPECT_EQ(cell, start);
    EXPECT_GE(visited.size(), 2u) << "a units column with a partial product and the product";

    // Right through every answer cell comes back to the start.
    for (std::size_t i = 0; i < cells.size(); ++i) f.Key(Qt::Key_Right);
    // Pressing Right once per answer cell makes a full cycle, so Right visits every answer cell
    // exactly once before wrapping.
    EXPECT_EQ(screen->CurrentCell(), start);
    f.Key(Qt::Key_Left);
    const int before = screen->CurrentCell();
    EXPECT_NE(before, start);

    // A digit goes into the cell under the box; moving away and back shows it.
    f.Key(Qt::Key_7);
    // The typed digit goes into the entered string at the index of the cell under the box.
    EXPECT_EQ(f.Entered()[static_cast<std::size_t>(before)], u'7');
    f.Key(Qt::Key_Right);
    EXPECT_EQ(screen->CurrentCell(), start);
    EXPECT_EQ(f.Entered()[static_cast<std::size_t>(before)], u'7')
        << "moving keeps the digit where it was typed";
    // The box shows the digit of the cell it now sits on, and the start cell is still empty.
    EXPECT_EQ(screen->InputBox()->text(), QString());
    // The keypad arrow moves like the key does. The box then shows the 7 stored for that cell.
    f.Click(1102);  // keypad left
    EXPECT_EQ(screen->CurrentCell(), before);
    EXPECT_EQ(screen->InputBox()->text(), QStringLiteral("7"));
    // A keypad digit overwrites the cell's single digit rather than appending to it.
    f.Click(1110);  // keypad 1 replaces the 7
    EXPECT_EQ(f.Entered()[static_cast<std::size_t>(before)], u'1');
    f.Key(Qt::Key_4);  // so does a typed digit
    EXPECT_EQ(f.Entered()[static_cast<std::size_t>(before)], u'4');
    EXPECT_EQ(screen->InputBox()->text(), QStringLiteral("4"));
    f.Click(1114);  // keypad down
    // Keypad down keeps the column, like the Down key.
    EXPECT_EQ(sheet[static_cast<std::size_t>(screen->CurrentCell())].left,
              sheet[static_cast<std::size_t>(before)].left);

    // A letter does not get in.
    f.Key(Qt::Key_A);
    // Only digits reach the box; a letter key leaves it without "a".
    EXPECT_NE(screen->InputBox()->text(), QStringLiteral("a"));

    // Page Up from the first question goes to the last, Page Down back.
    f.Key(Qt::Key_PageUp);
    // Page Up wraps from question 1 to question 10, and the list selection follows.
    EXPECT_EQ(screen->CurrentItem(), 9);
    EXPECT_EQ(screen->List()->SelectedRow(), 9);
    f.Key(Qt::Key_PageDown);
    EXPECT_EQ(screen->CurrentItem(), 0);
    // Each question keeps its own entered digits across changes of question.
    EXPECT_EQ(f.Entered()[static_cast<std::size_t>(before)], u'4')
        << "a question shown again keeps its digits";
}

TEST(DrillScreen, TheClockCountsSecondsAndStopsAt9959)
{
    DrillScreenFixture f;
    DrillScreen* screen = f.OpenAndStart();
    // Each fired tick adds one second.
    for (int i = 0; i < 5; ++i) screen->Timers().Fire(DrillScreen::kClockTimer);
    EXPECT_EQ(screen->ElapsedSeconds(), 5);
    // ClockText pads to seven spaces followed by mm:ss.
    EXPECT_EQ(ClockText(screen->ElapsedSeconds()), u"       00:05");
    // 5999 seconds is 99*60 + 59, the 99:59 limit. The clock stops itself there, so no tick past
    // it can fire.
    for (int i = 5; i < 5999; ++i) screen->Timers().Fire(DrillScreen::kClockTimer);
    EXPECT_EQ(screen->ElapsedSeconds(), 5999);
    EXPECT_FALSE(screen->Timers().IsRunning(DrillScreen::kClockTimer));
}

TEST(DrillScreen, SettingsFromTheDialogStartANewSetAndAreSavedOnLeaving)
{
    DrillScreenFixture f;
    DrillScreen* screen = f.Open();
    // This one scripted answer changes the dialog: Home takes the count to 1 and two Right presses
    // take it to 3. Unticking addition and pressing OK then starts a new set of 3 questions.
    f.dialogs.Answer([](QDialog& dialog) {
        auto& settings = dynamic_cast<DrillSettingsDialog&>(dialog);
        QSlider* count = settings.Trackbar(DrillSettingsDialog::kQuestionCount);
        count->setFocus();
        QTest::keyClick(count, Qt::Key_Home);  // 1
        for (int i = 0; i < 2; ++i) QTest::keyClick(count, Qt::Key_Right);
        QTest::mouseClick(settings.CheckBox(DrillSettingsDialog::kUseAddition), Qt::LeftButton);
        QTest::mouseClick(settings.Button(DrillSettingsDialog::kOk), Qt::LeftButton);
    });
    screen->Timers().Fire(DrillScreen::kSettingsTimer);
    EXPECT_EQ(screen->Settings().questionCount, 3);
    EXPECT_EQ(screen->Settings().useAddition, 0);
    EXPECT_EQ(screen->State(), RunState::Finish);
    EXPECT_EQ(screen->List()->RowCount(), 3);

    // The settings button during a run; Cancel changes nothing.
    f.Click(DrillScreen::kButtonIds.settings);
    // The second dialog falls back to the scripted default, Cancel, so the running set of 3 stays.
    EXPECT_EQ(f.dialogs.shown.size(), 2u);
    EXPECT_EQ(screen->List()->RowCount(), 3);
    EXPECT_EQ(screen->State(), RunState::Finish);

    f.Click(DrillScreen::kButtonIds.back);
    // Leaving deletes the screen with a deferred delete, so posted deletions must be processed
    // before the shell's slot reads null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.shell->window->ScreenSlot(kDrillIndex), nullptr);
    EXPECT_EQ(f.shell->sounds.played.back(), QStringLiteral("./wav/slipgo.wav"));
    // The dialog's values are written to the settings file in the scratch folder when the screen
    // closes.
    const DrillSettings saved = LoadDrillSettings(kDrillSettingsFileName);
    EXPECT_EQ(saved.questionCount, 3);
    EXPECT_EQ(saved.useAddition, 0);
}

// After a click on a question's number or text, a digit typed on the list
// is the child's answer for the current cell: the list does not jump to a
// question whose number or text starts with it, and the cell is not emptied.
TEST(DrillScreen, ADigitTypedOnTheListGoesIntoTheCurrentCell)
{
    // The same check runs for a click on the number column and on the question column, each with a
    // fresh fixture.
    for (const int column : {DrillScreen::kNumberColumn, DrillScreen::kQuestionColumn}) {
        SCOPED_TRACE(column);
        DrillScreenFixture f(OnlyMultiplication(2, 1));
        DrillScreen* screen = f.OpenAndStart();
        // A digit that another question's cell in this column starts with.
        const char16_t digit = testing::OtherRowsFirstCharacter(*screen->List(), column);
        // A zero would mean no other row starts with a digit, and the test would then prove
        // nothing.
        ASSERT_NE(digit, 0);

        testing::ClickQuestionList(*screen->List(), 0, column);
        // Focus is checked only when the window is active, since an inactive window may not give
        // the list focus.
        ASSERT_TRUE(screen->List()->hasFocus() || !screen->isActiveWindow());
        // Maps the digit character to its key code: '7' becomes Qt::Key_0 + 7.
        QTest::keyClick(screen->List(), static_cast<Qt::Key>(Qt::Key_0 + (digit - u'0')));
        EXPECT_EQ(screen->CurrentItem(), 0);
        EXPECT_EQ(screen->List()->SelectedRow(), 0);
        EXPECT_EQ(screen->InputBox()->text(), QString(QChar(digit)));
        EXPECT_EQ(f.Entered()[static_cast<std::size_t>(screen->CurrentCell())], digit);
        // Focus moves from the list to the box, so the next typed digit follows the same path.
        EXPECT_EQ(screen->focusWidget(), screen->InputBox()) << "the next digit goes there too";
    }
}

// Neither a click below the rows nor a Ctrl+click leaves the run without a
// selected question, and Again shows question 1 afresh with its box.
TEST(DrillScreen, Question1StaysSelectedAndAgainShowsItsBox)
{
    // row -1 stands for a click below the last row.
    struct Case {
        const char* what;
        int row;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{"below the rows", -1, Qt::NoModifier},
                          Case{"Ctrl+click on question 1", 0, Qt::ControlModifier}}) {
        SCOPED_TRACE(c.what);
        DrillScreenFixture f(OnlyMultiplication(2, 1, 3));
        DrillScreen* screen = f.OpenAndStart();
        testing::ClickQuestionList(*screen->List(), c.row, DrillScreen::kNumberColumn, c.modifiers);
        // Neither click may clear the selection, which stays on question 1.
        EXPECT_EQ(screen->List()->SelectedRow(), 0);

        f.Click(DrillScreen::kButtonIds.run);  // finish
        ASSERT_EQ(screen->State(), RunState::Again);
        // isVisibleTo(screen) checks the box relative to the screen, so the result does not depend
        // on whether the test window is shown.
        ASSERT_FALSE(screen->InputBox()->isVisibleTo(screen));
        f.Click(DrillScreen::kButtonIds.run);  // again
        EXPECT_EQ(screen->List()->SelectedRow(), 0);
        EXPECT_TRUE(screen->InputBox()->isVisibleTo(screen));
        EXPECT_FALSE(screen->InputBox()->isReadOnly());
        f.Answer();
        f.Click(DrillScreen::kButtonIds.check);
        // A successful check proves Again left question 1 writable and not read-only.
        EXPECT_EQ(f.Status(0), kStatusRight) << "question 1 can be answered";
    }
}

TEST(DrillScreen, EscapeOnTheInputBoxLeavesTheScreen)
{
    DrillScreenFixture f;
    DrillScreen* screen = f.OpenAndStart();
    ASSERT_TRUE(screen->InputBox()->isVisible());
    f.Key(Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.shell->window->ScreenSlot(kDrillIndex), nullptr);
    // Leaving sets the shell's current screen to -1 and plays the same sound as Back.
    EXPECT_EQ(f.shell->window->currentScreen, -1);
    EXPECT_EQ(f.shell->sounds.played.back(), QStringLiteral("./wav/slipgo.wav"));
}

// The rules of the settings dialog, worked through its controls.
TEST(DrillSettingsDialog, TrackbarsCheckBoxesAndButtonsKeepTheRules)
{
    using Keys = std::vector<Qt::Key>;
    // Each case opens a fresh dialog from the same starting settings, presses the keys on one
    // trackbar, and checks each listed trackbar position and its value label. For example,
    // subtraction starts at 3 and 3, two Right presses take the subtrahend to 5, and the minuend
    // is pulled to 5 with it.
    const struct {
        const char* what;
        int trackbar;
        Keys keys;
        std::vector<std::pair<int, int>> after;  // trackbar, position
    } cases[] = {
        {"multiplier 1 -> 5 with multiplicand 9",
         DrillSettingsDialog::kMulB,
         {Qt::Key_End},
         {{DrillSettingsDialog::kMulA, 7}, {DrillSettingsDialog::kMulB, 3}}},
        {"subtrahend above minuend drags it up",
         DrillSettingsDialog::kSubB,
         {Qt::Key_Right, Qt::Key_Right},
         {{DrillSettingsDialog::kSubA, 5}, {DrillSettingsDialog::kSubB, 5}}},
        {"first addend above the second drags it up",
         DrillSettingsDialog::kAddA,
         {Qt::Key_End},
         {{DrillSettingsDialog::kAddA, 9}, {DrillSettingsDialog::kAddB, 9}}},
        {"second addend below the first drags it down",
         DrillSettingsDialog::kAddB,
         {Qt::Key_Home},
         {{DrillSettingsDialog::kAddA, 1}, {DrillSettingsDialog::kAddB, 1}}},
        {"divisor above dividend",
         DrillSettingsDialog::kDivB,
         {Qt::Key_End},
         {{DrillSettingsDialog::kDivA, 5}, {DrillSettingsDialog::kDivB, 5}}},
        {"dividend below divisor",
         DrillSettingsDialog::kDivA,
         {Qt::Key_Home},
         {{DrillSettingsDialog::kDivA, 1}, {DrillSettingsDialog::kDivB, 1}}},
        {"multiplicand below multiplier",
         DrillSettingsDialog::kMulA,
         {Qt::Key_Home},
         {{DrillSettingsDialog::kMulA, 1}, {DrillSettingsDialog::kMulB, 1}}},
        {"steps have no partner",
         DrillSettingsDialog::kMultiAddSteps,
         {Qt::Key_End},
         {{DrillSettingsDialog::kMultiAddSteps, 9}, {DrillSettingsDialog::kMultiAddDigits, 4}}},
    };
    // A fresh settings record each time keeps one case's dragging from affecting the next.
    for (const auto& c : cases) {
        DrillSettings settings;
        settings.subDigitsA = 3;
        settings.subDigitsB = 3;
        settings.mulDigitsA = 9;
        settings.mulDigitsB = 1;
        settings.addDigitsA = 4;
        settings.addDigitsB = 6;
        DrillSettingsDialog dialog(settings);
        dialog.show();
        QSlider* trackbar = dialog.Trackbar(c.trackbar);
        for (Qt::Key key : c.keys) QTest::keyClick(trackbar, key);
        for (const auto& [id, position] : c.after) {
            EXPECT_EQ(dialog.Trackbar(id)->value(), position) << c.what << " (" << id << ")";
            // The value label must follow each trackbar moved by the rule, not just the one
            // pressed.
            EXPECT_EQ(dialog.ValueLabel(id)->text(), QString::number(position)) << c.what;
        }
    }
}

TEST(DrillSettingsDialog, CheckBoxesOkAndCancel)
{
    DrillSettings settings;
    // Division is left at its default while the other four kinds are turned off, so it is the only
    // kind ticked.
    settings.useAddition = settings.useSubtraction = settings.useMultiplication = settings.useMultiAddition =
        0;
    {
        DrillSettingsDialog dialog(settings);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
        EXPECT_EQ(dialog.CheckBox(DrillSettingsDialog::kUseMultiAddition)->text(),
                  QStringLiteral("Multiple Addition:"));
        QCheckBox* division = dialog.CheckBox(DrillSettingsDialog::kUseDivision);
        QTest::mouseClick(division, Qt::LeftButton);
        // Clicking the only ticked kind leaves it ticked.
        EXPECT_TRUE(division->isChecked()) << "the last kind stays checked";

        QCheckBox* random = dialog.CheckBox(DrillSettingsDialog::kRandomDigits);
        QTest::mouseClick(random, Qt::LeftButton);
        for (int id : {DrillSettingsDialog::kAddA, DrillSettingsDialog::kAddB,
                       DrillSettingsDialog::kMultiAddSteps, DrillSettingsDialog::kMultiAddDigits,
                       DrillSettingsDialog::kSubA, DrillSettingsDialog::kSubB, DrillSettingsDialog::kMulA,
                       DrillSettingsDialog::kMulB, DrillSettingsDialog::kDivA, DrillSettingsDialog::kDivB}) {
            // Random digits disables every digit trackbar and its value label, but not the
            // question count.
            EXPECT_FALSE(dialog.Trackbar(id)->isEnabled()) << id;
            EXPECT_FALSE(dialog.ValueLabel(id)->isEnabled()) << id;
        }
        EXPECT_TRUE(dialog.Trackbar(DrillSettingsDialog::kQuestionCount)->isEnabled());
        QTest::keyClick(dialog.Trackbar(DrillSettingsDialog::kQuestionCount), Qt::Key_End);
        QTest::mouseClick(dialog.Button(DrillSettingsDialog::kCancel), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // The dialog writes into the record it was given only on OK. After Cancel, the count stays 10
    // despite End being pressed.
    EXPECT_EQ(settings.questionCount, 10) << "Cancel keeps the record";
    EXPECT_EQ(settings.randomDigits, 0);
    {
        DrillSettingsDialog dialog(settings);
        dialog.show();
        QTest::mouseClick(dialog.CheckBox(DrillSettingsDialog::kRandomDigits), Qt::LeftButton);
        QTest::mouseClick(dialog.CheckBox(DrillSettingsDialog::kUseSubtraction), Qt::LeftButton);
        QTest::keyClick(dialog.Trackbar(DrillSettingsDialog::kQuestionCount), Qt::Key_End);
        QTest::mouseClick(dialog.Button(DrillSettingsDialog::kOk), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // End puts the question count at 100, and OK copies it and the two ticked boxes into the
    // record.
    EXPECT_EQ(settings.questionCount, 100);
    EXPECT_EQ(settings.randomDigits, 1);
    EXPECT_EQ(settings.useSubtraction, 1);
    EXPECT_EQ(settings.useDivision, 1);
    EXPECT_EQ(settings.useAddition, 0);
}

}  // namespace
}  // namespace quizorb

namespace quizorb::testing {
namespace {

// A child without a mouse: Tab goes round the screen as it reads, and every
// action (an answer, the answer shown, another question, the end of the
// run) is a key away.
TEST(DrillScreen, TheKeyboardAloneReachesEveryControlInReadingOrder)
{
    DrillScreenFixture f(OnlyMultiplication(3, 2));
    DrillScreen* screen = f.OpenAndStart();
    // The window must be active for QApplication::focusWidget() to report the box.
    Activate(f.shell->window.get());
    ASSERT_EQ(QApplication::focusWidget(), screen->InputBox());

    const std::vector<QWidget*> cycle = TabCycle();
    ASSERT_GE(cycle.size(), 2u);
    // The cycle starts at the box and goes to the list next, before the buttons.
    EXPECT_EQ(cycle[0], screen->InputBox());
    EXPECT_EQ(cycle[1], screen->List());
    std::vector<int> ids;
    for (std::size_t i = 2; i < cycle.size(); ++i) ids.push_back(ControlIdOf(cycle[i]));
    // The keypad row by row, then Settings, Finish, Show Answer, Submit, Back.
    EXPECT_EQ(ids, (std::vector<int>{1104, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1101, 1113, 1102,
                                     1114, 1103, 1097, 1098, 1096, 1100, 1095}));
    // Tab navigation shows the focus ring.
    EXPECT_TRUE(KeyboardFocus::Instance().IsShown());

    // Shift+Tab three times from the answer reaches Show Answer; Space presses it.
    ASSERT_EQ(QApplication::focusWidget(), screen->InputBox());
    // Backtab from the box wraps to the end of the cycle. It passes 1095 and 1100, and the third
    // press lands on 1096.
    for (int i = 0; i < 3; ++i) PressKey(Qt::Key_Backtab);
    ASSERT_EQ(ControlIdOf(QApplication::focusWidget()), 1096);
    ASSERT_NE(KeyboardFocus::Instance().Ring(), nullptr);
    // The ring follows the focused control.
    EXPECT_EQ(KeyboardFocus::Instance().Ring()->Target(), QApplication::focusWidget());
    PressKey(Qt::Key_Space);
    // Space presses Show Answer, so question 1 is marked kStatusShown.
    EXPECT_EQ(f.Status(0), kStatusShown);

    // The list: its arrow keys choose another question.
    screen->List()->setFocus(Qt::TabFocusReason);
    // Down on the focused list selects question 2 and makes it current.
    PressKey(Qt::Key_Down);
    EXPECT_EQ(screen->CurrentItem(), 1);

    // Finish, by Tab and Space, ends the run.
    while (ControlIdOf(QApplication::focusWidget()) != 1098) PressKey(Qt::Key_Tab);
    // Tab moves round the cycle until 1098 is focused, and Space on it finishes the run.
    PressKey(Qt::Key_Space);
    EXPECT_EQ(screen->State(), RunState::Again);

    // A click hides the ring; the keyboard brings it back.
    f.ClickAt(QPoint(100, 100));
    // A mouse click removes the ring entirely, not just hiding it, so Ring() returns null.
    EXPECT_FALSE(KeyboardFocus::Instance().IsShown());
    EXPECT_EQ(KeyboardFocus::Instance().Ring(), nullptr);
}

}  // namespace
}  // namespace quizorb::testing
