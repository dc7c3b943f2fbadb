/*
 * Drives the exercise screen through a test shell to check what a child sees and does. It covers
 * opening with the settings dialog, checking and showing answers, finishing and starting again,
 * the keypad, moving through the list, decimal commas, keyboard order, saving settings and the
 * relaxed clock. Each test launches the screen in a temporary folder, answers the settings dialog
 * with a script and fires the screen's timers by hand, so nothing waits on real time. Results are
 * read back from list cells, counters, the sounds and message boxes the shell records, and pixels
 * of the drawn surface.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "controls/QuestionList.h"
#include "controls/SkinButton.h"
#include "platform/Language.h"
#include "practice/board/Keypad.h"
#include "practice/exercise/ExerciseScreen.h"
#include "practice/exercise/ExerciseSettingsDialog.h"
#include "screens/RelaxedClock.h"
#include "support/KeyboardDriving.h"
#include "support/QuestionListClicks.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using Dlg = ExerciseScreen;

// Builds a QString from a cell's UTF-16 text using its explicit length.
QString Q(const std::u16string& text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The screen with its shell, settings and sounds, in a folder of its own so
// that "prac4.cfg" is read and written there.
class ExerciseScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        QDir::setCurrent(folder_.path());
    }
    void TearDown() override
    {
        // The shell goes first, so the file the screen saves when it closes still lands in the
        // temporary folder.
        shell_.reset();
        QDir::setCurrent(runtimeFolder_);
    }

    // Opens the screen; the settings dialog that opens by itself is
    // answered with `settingsAnswer` (nothing: Cancel).
    Dlg* Open(testing::ScriptedDialogs::Script settingsAnswer = {})
    {
        // Launch only creates the screen. The settings dialog appears when the 50 ms settings
        // timer fires, which is done here by hand after any answer script has been registered.
        screen_ = shell_->Launch<Dlg>(kExerciseIndex);
        EXPECT_NE(screen_, nullptr);
        if (!screen_) return nullptr;
        EXPECT_EQ(screen_->Timers().Period(Dlg::kSettingsTimer), 50);
        if (settingsAnswer) shell_->dialogs.Answer(std::move(settingsAnswer));
        screen_->Timers().Fire(Dlg::kSettingsTimer);
        return screen_;
    }

    // A settings answer that sets the step count and digits and clicks OK.
    static testing::ScriptedDialogs::Script Settings(int questions, int steps, int integerDigits,
                                                     int decimalDigits)
    {
        // The values are captured by copy because the script runs later, when the dialog opens.
        return [=](QDialog& dialog) {
            auto& settings = static_cast<ExerciseSettingsDialog&>(dialog);
            settings.Trackbar(ExerciseSettingsDialog::kQuestionCount)->setValue(questions);
            settings.Trackbar(ExerciseSettingsDialog::kStepCount)->setValue(steps);
            settings.Trackbar(ExerciseSettingsDialog::kIntegerDigits)->setValue(integerDigits);
            settings.Trackbar(ExerciseSettingsDialog::kDecimalDigits)->setValue(decimalDigits);
            settings.Button(ExerciseSettingsDialog::kOk)->click();
        };
    }

    void ClickButton(int id)
    {
        QAbstractButton* button = screen_->Control(id);
        ASSERT_NE(button, nullptr) << id;
        // Clicking at the button's centre sends the press through the button's own mouse handling.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    void ClickKey(KeypadKey key)
    {
        SkinButton* button = screen_->KeypadKeys()->Button(key);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    // Replaces the box's text by typing, as the player would.
    void Type(const QString& text)
    {
        QLineEdit* box = screen_->AnswerBox();
        box->setFocus();
        // Select-all followed by Delete empties the box, so the typed text replaces any earlier
        // entry.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Status is "" for an open question, "1" for right, "-1" for wrong and "-2" once the answer
    // was shown, as the tests below check.
    std::u16string Status(int row) const { return screen_->Cell(row, Dlg::kStatusColumn); }
    std::u16string Mark(int row) const { return screen_->Cell(row, Dlg::kMarkColumn); }
    QString Answer(int row) const { return Q(screen_->Cell(row, Dlg::kAnswerColumn)); }
    // Tests one pixel of the drawn board for pure red: (400, 410) lies on the cross and (400, 519)
    // on the tick.
    bool Red(int x, int y) const { return screen_->Surface().pixelColor(x, y) == QColor(255, 0, 0); }

    const QString runtimeFolder_ = QDir::currentPath();
    QTemporaryDir folder_;
    std::unique_ptr<testing::ShellTestHarness> shell_ = std::make_unique<testing::ShellTestHarness>();
    Dlg* screen_ = nullptr;
};

TEST_F(ExerciseScreenTest, CancelledSettingsLeaveAnEmptyListUntilStart)
{
    Dlg* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shell_->dialogs.shown, std::vector<QString>{QStringLiteral("Settings")});
    EXPECT_EQ(screen->State(), RunState::Start);
    // Cancelled settings start no run: the button reads Start and the list stays empty.
    EXPECT_EQ(screen->List()->RowCount(), 0);
    // The box is there and takes text from the start.
    EXPECT_TRUE(screen->AnswerBox()->isVisible());
    EXPECT_FALSE(screen->AnswerBox()->isReadOnly());

    // Outside a run, check and show answer do nothing.
    ClickButton(Dlg::kButtonIds.check);
    ClickButton(Dlg::kButtonIds.showAnswer);
    // The count staying at 0 shows that neither click did anything outside a run.
    EXPECT_EQ(screen->WrongCount(), 0);

    // Start then fills the list with the ten default questions, selects the first one and starts
    // the clock.
    ClickButton(Dlg::kButtonIds.run);
    EXPECT_EQ(screen->State(), RunState::Finish);
    EXPECT_EQ(screen->List()->RowCount(), 10);  // the defaults
    EXPECT_EQ(screen->List()->SelectedRow(), 0);
    EXPECT_TRUE(screen->Timers().IsRunning(Dlg::kClockTimer));
    EXPECT_FALSE(screen->AnswerBox()->isReadOnly());
    for (int row = 0; row < 10; ++row) {
        const std::u16string question = screen->Cell(row, Dlg::kQuestionColumn);
        // Every generated question ends with "= ? ", the blank that the answer fills.
        EXPECT_TRUE(question.ends_with(u"= ? ")) << Q(question).toStdString();
        EXPECT_EQ(Q(screen->Cell(row, Dlg::kNumberColumn)), QString::number(row + 1));
    }
}

TEST_F(ExerciseScreenTest, RightCheckPraisesShowsTheAnswerAndMovesOn)
{
    Dlg* screen = Open(Settings(3, 2, 2, 1));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->State(), RunState::Finish);
    EXPECT_EQ(screen->Settings().stepCount, 2);

    // Typing the answer cell's own text is always right, because checking compares texts exactly.
    Type(Answer(0));
    ClickButton(Dlg::kButtonIds.check);
    EXPECT_EQ(Status(0), u"1");
    EXPECT_EQ(Mark(0), u"\u221A");
    EXPECT_EQ(screen->RightCount(), 1);
    EXPECT_EQ(screen->AnswerLabel()->text(), Answer(0));
    ASSERT_FALSE(shell_->sounds.played.empty());
    // Praise is a voice file other than comeon.wav, which is one of the sounds used for wrong
    // entries.
    EXPECT_TRUE(shell_->sounds.played.back().startsWith(QStringLiteral("./wav/voice/")));
    EXPECT_FALSE(shell_->sounds.played.back().endsWith(QStringLiteral("comeon.wav")));
    EXPECT_TRUE(Red(400, 519)) << "the tick";
    // A right check starts the move-on timer. Firing it later moves to question 1 and clears both
    // the box and the shown answer.
    EXPECT_TRUE(screen->Timers().IsRunning(Dlg::kMoveOnTimer));

    // The same entry again: nothing more is counted.
    ClickButton(Dlg::kButtonIds.check);
    EXPECT_EQ(screen->RightCount(), 1);

    screen->Timers().Fire(Dlg::kMoveOnTimer);
    EXPECT_EQ(screen->CurrentItem(), 1);
    EXPECT_EQ(screen->AnswerBox()->text(), QString());
    EXPECT_EQ(screen->AnswerLabel()->text(), QString());
}

TEST_F(ExerciseScreenTest, WrongChecksCountEachNewEntryAndEmptyingClearsTheCross)
{
    Dlg* screen = Open(Settings(3, 2, 1, 0));
    ASSERT_NE(screen, nullptr);
    // The answer written otherwise ("05" for "5") is wrong: texts are compared.
    Type(QStringLiteral("0") + Answer(0));
    QTest::keyClick(screen->AnswerBox(), Qt::Key_Return);  // Enter checks
    EXPECT_EQ(Status(0), u"-1");
    EXPECT_EQ(Mark(0), u"\u00D7");
    EXPECT_EQ(screen->WrongCount(), 1);
    const QString sound = shell_->sounds.played.back();
    EXPECT_TRUE(sound == QStringLiteral("./wav/voice/comeon.wav") ||
                sound == QStringLiteral("./wav/voice/oh.wav"));
    // A wrong check draws the cross but shows no answer.
    EXPECT_TRUE(Red(400, 410)) << "the cross";
    EXPECT_EQ(screen->AnswerLabel()->text(), QString());

    ClickButton(Dlg::kButtonIds.check);  // the same entry
    EXPECT_EQ(screen->WrongCount(), 1);

    // Clear empties the box and also reopens the question: its status and mark are blanked and the
    // cross disappears.
    ClickKey(KeypadKey::Clear);
    EXPECT_EQ(Status(0), u"");
    EXPECT_EQ(Mark(0), u"");
    EXPECT_FALSE(Red(400, 410));

    Type(QStringLiteral("0") + Answer(0));  // the old entry counts again once the question was reopened
    ClickButton(Dlg::kButtonIds.check);
    Type(QStringLiteral("00") + Answer(0));
    ClickButton(Dlg::kButtonIds.check);
    // Three wrong counts in all: the first check, the same entry again after reopening, and the
    // new "00" entry. The repeated check before Clear added none.
    EXPECT_EQ(screen->WrongCount(), 3);
    EXPECT_TRUE(screen->Timers().IsRunning(Dlg::kClockTimer));
    // Wrong entries keep the question open, so the clock keeps running and nothing moves on.
    EXPECT_FALSE(screen->Timers().IsRunning(Dlg::kMoveOnTimer));
}

TEST_F(ExerciseScreenTest, ShowAnswerCountsEveryTimeAndRefusesLaterChecks)
{
    Dlg* screen = Open(Settings(2, 3, 1, 0));
    ASSERT_NE(screen, nullptr);
    const std::size_t sounds = shell_->sounds.played.size();
    // Each press of show answer counts a wrong answer, so two presses give 2 and the status
    // becomes "-2". No sound plays.
    ClickButton(Dlg::kButtonIds.showAnswer);
    ClickButton(Dlg::kButtonIds.showAnswer);
    EXPECT_EQ(screen->WrongCount(), 2);
    EXPECT_EQ(Status(0), u"-2");
    EXPECT_EQ(screen->AnswerLabel()->text(), Answer(0));
    EXPECT_EQ(shell_->sounds.played.size(), sounds) << "no sound";
    EXPECT_TRUE(Red(400, 410)) << "the cross";

    Type(Answer(0));
    ClickButton(Dlg::kButtonIds.check);
    // Once the answer has been shown, checking even the right entry only brings up a message box
    // and counts nothing.
    ASSERT_EQ(shell_->messageBoxes.asked.size(), 1u);
    EXPECT_EQ(shell_->messageBoxes.asked[0].text, QStringLiteral("Can't see answer!"));
    EXPECT_EQ(shell_->messageBoxes.asked[0].caption, QStringLiteral("Message"));
    EXPECT_EQ(screen->RightCount(), 0);

    // The move-on timer still moves on after a shown answer.
    screen->Timers().Fire(Dlg::kMoveOnTimer);
    EXPECT_EQ(screen->CurrentItem(), 1);
}

TEST_F(ExerciseScreenTest, FinishingEarlyCountsEveryOpenQuestionAndScores)
{
    Dlg* screen = Open(Settings(4, 1, 1, 0));
    ASSERT_NE(screen, nullptr);
    Type(Answer(0));
    ClickButton(Dlg::kButtonIds.check);  // right
    screen->Timers().Fire(Dlg::kMoveOnTimer);
    Type(QStringLiteral("x"));
    ClickButton(Dlg::kButtonIds.check);  // wrong, still open
    ASSERT_EQ(screen->WrongCount(), 1);

    // Finish resolves every open question. Row 1's wrong entry counts once more and rows 2 and 3
    // count once each, so 1 becomes 4.
    ClickButton(Dlg::kButtonIds.run);  // finish
    EXPECT_EQ(screen->State(), RunState::Again);
    EXPECT_EQ(screen->WrongCount(), 4);  // the wrong one counts again, two untouched ones once
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(Status(row), u"-2");
        EXPECT_EQ(Mark(row), u"\u00D7");
    }
    // One right answer out of four gives 25 percent.
    EXPECT_EQ(screen->ScorePercent(), 25);
    EXPECT_FALSE(screen->Timers().IsRunning(Dlg::kClockTimer));
    // After finishing, the box is read-only but stays visible, and the shown answer belongs to the
    // current question, row 1.
    EXPECT_TRUE(screen->AnswerBox()->isReadOnly());
    EXPECT_TRUE(screen->AnswerBox()->isVisible());
    EXPECT_EQ(screen->AnswerLabel()->text(), Answer(1));

    // Typing into the read-only box does nothing; clear still empties it.
    ClickKey(KeypadKey::Digit7);
    // The digit key is ignored in the read-only box, while Clear still empties it.
    EXPECT_EQ(screen->AnswerBox()->text(), QStringLiteral("x"));
    ClickKey(KeypadKey::Clear);
    EXPECT_EQ(screen->AnswerBox()->text(), QString());

    // Again: the same questions, every status reset.
    const std::u16string first = screen->Cell(0, Dlg::kQuestionColumn);
    // Again keeps the same questions but resets every status and the counters, and the score reads
    // -1 until the next finish.
    ClickButton(Dlg::kButtonIds.run);
    EXPECT_EQ(screen->State(), RunState::Finish);
    EXPECT_EQ(screen->Cell(0, Dlg::kQuestionColumn), first);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(Status(row), u"");
    EXPECT_EQ(screen->WrongCount(), 0);
    EXPECT_EQ(screen->ScorePercent(), -1);
}

TEST_F(ExerciseScreenTest, AnsweringEveryQuestionEndsTheRun)
{
    Dlg* screen = Open(Settings(3, 1, 1, 0));
    ASSERT_NE(screen, nullptr);
    // Question 2 and 3 first, then question 1.
    screen->List()->SelectRow(1);
    // Answering out of order: after each right answer the move-on timer goes to the next
    // unanswered row, wrapping round from row 2 to row 0.
    for (int row : {1, 2, 0}) {
        ASSERT_EQ(screen->CurrentItem(), row);
        Type(Answer(row));
        ClickButton(Dlg::kButtonIds.check);
        screen->Timers().Fire(Dlg::kMoveOnTimer);
    }
    // With every question right, the run ends by itself at 100 percent and the clock stops.
    EXPECT_EQ(screen->State(), RunState::Again);
    EXPECT_EQ(screen->ScorePercent(), 100);
    EXPECT_FALSE(screen->Timers().IsRunning(Dlg::kClockTimer));
}

TEST_F(ExerciseScreenTest, KeypadTypesPointBackspaceAndClear)
{
    Dlg* screen = Open(Settings(2, 1, 1, 0));
    ASSERT_NE(screen, nullptr);
    for (KeypadKey key : {KeypadKey::Digit1, KeypadKey::Point, KeypadKey::Digit5, KeypadKey::Digit0})
        ClickKey(key);
    // The keys add characters one by one, so the trailing zero stays in the text.
    EXPECT_EQ(screen->AnswerBox()->text(), QStringLiteral("1.50"));
    ClickKey(KeypadKey::Backspace);
    EXPECT_EQ(screen->AnswerBox()->text(), QStringLiteral("1.5"));
    // After a key press, focus returns to the box whenever the window is active.
    EXPECT_TRUE(screen->AnswerBox()->hasFocus() || !screen->isActiveWindow());
    ClickKey(KeypadKey::Clear);
    EXPECT_EQ(screen->AnswerBox()->text(), QString());

    // At most 15 characters.
    Type(QStringLiteral("12345678901234567890"));
    // Of the 20 characters typed, the box keeps only the first 15.
    EXPECT_EQ(screen->AnswerBox()->text().size(), 15);
}

// In a language that writes a decimal comma, the exercise shows its numbers
// with one (board, list, shown answer), the point key types one, and a
// child may type either mark; the checking is the same.
TEST_F(ExerciseScreenTest, InADecimalCommaLanguageNumbersShowAndTakeACommaOrAPoint)
{
    // The translations are in the runtime folder, not the test's own.
    QDir::setCurrent(runtimeFolder_);
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("de")));
    QDir::setCurrent(folder_.path());
    // Twenty questions with two integer and two decimal digits, so that some answers have
    // decimals.
    Dlg* screen = Open(Settings(20, 1, 2, 2));
    ASSERT_NE(screen, nullptr);
    ClickKey(KeypadKey::Digit1);
    ClickKey(KeypadKey::Point);
    // In this language the point key types a comma.
    EXPECT_EQ(screen->AnswerBox()->text(), QStringLiteral("1,"));

    const auto* list = screen->findChild<QTableWidget*>();
    ASSERT_NE(list, nullptr);
    int decimalAnswers = 0;
    // The loop stops after two answers with decimals have been checked, one typed with a comma and
    // one with a point.
    for (int row = 0; row < 20 && decimalAnswers < 2; ++row) {
        ASSERT_EQ(screen->CurrentItem(), row);
        const QString answer = Answer(row);  // kept with a point
        if (!answer.contains(QLatin1Char('.'))) {
            Type(answer);
        } else {
            // The first with a comma, the next with a point.
            Type(decimalAnswers++ == 0 ? QString(answer).replace(QLatin1Char('.'), QLatin1Char(','))
                                       : answer);
        }
        ClickButton(Dlg::kButtonIds.check);
        // Both marks are accepted as the same right answer.
        ASSERT_EQ(Status(row), u"1") << answer.toStdString();
        // The shown answer uses the language's comma.
        EXPECT_EQ(screen->AnswerLabel()->text(), QString(answer).replace(QLatin1Char('.'), QLatin1Char(',')));
        // The checked column never holds a comma, whichever mark was typed.
        EXPECT_FALSE(Q(screen->Cell(row, Dlg::kCheckedColumn)).contains(QLatin1Char(',')));
        const QString question = Q(screen->Cell(row, Dlg::kQuestionColumn));
        const auto* shown =
            qobject_cast<const QStyledItemDelegate*>(list->itemDelegateForColumn(Dlg::kQuestionColumn));
        ASSERT_NE(shown, nullptr);
        // The question cell keeps its points, and only the column's delegate shows them as commas.
        EXPECT_EQ(shown->displayText(question, QLocale()),
                  QString(question).replace(QLatin1Char('.'), QLatin1Char(',')));
        screen->Timers().Fire(Dlg::kMoveOnTimer);
    }
    EXPECT_EQ(decimalAnswers, 2) << "two answers with decimals among the questions";
    // English is restored so that later tests see points again.
    ApplyLanguage(QStringLiteral("en"));
}

TEST_F(ExerciseScreenTest, PageKeysAndClicksInTheListChangeTheQuestion)
{
    Dlg* screen = Open(Settings(3, 1, 1, 0));
    ASSERT_NE(screen, nullptr);
    // PageDown moves from row 0 to row 1. The two PageUp presses go to row 0 and then wrap round
    // to row 2.
    QTest::keyClick(screen->AnswerBox(), Qt::Key_PageDown);
    EXPECT_EQ(screen->CurrentItem(), 1);
    QTest::keyClick(screen->AnswerBox(), Qt::Key_PageUp);
    QTest::keyClick(screen->AnswerBox(), Qt::Key_PageUp);
    EXPECT_EQ(screen->CurrentItem(), 2);

    // A wrong entry on question 2, then a click on question 1 and back: the
    // box shows each question's entry last checked.
    Type(QStringLiteral("x"));
    ClickButton(Dlg::kButtonIds.check);
    QuestionList* list = screen->List();
    const QRect first = list->visualRect(list->model()->index(0, Dlg::kNumberColumn));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    EXPECT_EQ(screen->CurrentItem(), 0);
    // Row 0 has no checked entry, so the box is empty and no cross is drawn.
    EXPECT_EQ(screen->AnswerBox()->text(), QString());
    EXPECT_FALSE(Red(400, 410));
    const QRect third = list->visualRect(list->model()->index(2, Dlg::kNumberColumn));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    // Row 2's wrong entry and its cross come back when that row is selected again.
    EXPECT_EQ(screen->AnswerBox()->text(), QStringLiteral("x"));
    EXPECT_TRUE(Red(400, 410)) << "its cross";
}

// After a click on a question's number or text, a digit typed on the list
// is the child's answer: the list does not jump to a question whose number
// or text starts with it.
TEST_F(ExerciseScreenTest, ADigitTypedOnTheListGoesIntoTheAnswerBox)
{
    Dlg* screen = Open(Settings(10, 1, 1, 0));
    ASSERT_NE(screen, nullptr);
    for (const int column : {Dlg::kNumberColumn, Dlg::kQuestionColumn}) {
        SCOPED_TRACE(column);
        screen->AnswerBox()->clear();
        // A digit that another question's cell in this column starts with.
        const char16_t digit = testing::OtherRowsFirstCharacter(*screen->List(), column);
        ASSERT_NE(digit, 0);

        // The chosen digit starts another row's cell in this column, so a list that jumped on
        // typed keys would move away from row 0.
        testing::ClickQuestionList(*screen->List(), 0, column);
        // Qt::Key_0 plus the digit's offset from '0' gives the key for that digit.
        QTest::keyClick(screen->List(), static_cast<Qt::Key>(Qt::Key_0 + (digit - u'0')));
        EXPECT_EQ(screen->CurrentItem(), 0);
        EXPECT_EQ(screen->List()->SelectedRow(), 0);
        EXPECT_EQ(screen->AnswerBox()->text(), QString(QChar(digit)));
        EXPECT_EQ(screen->focusWidget(), screen->AnswerBox()) << "the next key goes there too";
    }
}

// Neither a click below the rows nor a Ctrl+click leaves the run without a
// selected question, and Again shows question 1 afresh: no answer from the
// last run stays on the board.
TEST_F(ExerciseScreenTest, Question1StaysSelectedAndAgainShowsItAfresh)
{
    struct Case {
        const char* what;
        int row;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{"below the rows", -1, Qt::NoModifier},
                          Case{"Ctrl+click on question 1", 0, Qt::ControlModifier}}) {
        SCOPED_TRACE(c.what);
        // The second case reuses the screen that the first case left in Again, so one click on run
        // starts a fresh run.
        Dlg* screen = screen_ ? screen_ : Open(Settings(3, 1, 1, 0));
        ASSERT_NE(screen, nullptr);
        if (screen->State() != RunState::Finish) ClickButton(Dlg::kButtonIds.run);
        ASSERT_EQ(screen->State(), RunState::Finish);
        Type(QStringLiteral("x"));
        ClickButton(Dlg::kButtonIds.check);  // wrong
        // A row of -1 clicks below the last row; each case must leave row 0 selected.
        testing::ClickQuestionList(*screen->List(), c.row, Dlg::kNumberColumn, c.modifiers);
        EXPECT_EQ(screen->List()->SelectedRow(), 0);

        ClickButton(Dlg::kButtonIds.run);  // finish: the answers are shown
        ASSERT_EQ(screen->State(), RunState::Again);
        ASSERT_FALSE(screen->AnswerLabel()->text().isEmpty());
        ClickButton(Dlg::kButtonIds.run);  // again
        EXPECT_EQ(screen->List()->SelectedRow(), 0);
        EXPECT_EQ(screen->AnswerLabel()->text(), QString());
        EXPECT_EQ(screen->AnswerBox()->text(), QString());
        ClickButton(Dlg::kButtonIds.run);  // finish for the next case
    }
}

TEST_F(ExerciseScreenTest, EscapeOnTheAnswerBoxLeavesTheScreen)
{
    Dlg* screen = Open(Settings(3, 1, 1, 0));
    ASSERT_NE(screen, nullptr);
    QTest::keyClick(screen->AnswerBox(), Qt::Key_Escape);
    // The screen is deleted later, so the posted deletions are delivered before its slot is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell_->window->ScreenSlot(kExerciseIndex), nullptr);
    // No screen is current after leaving.
    EXPECT_EQ(shell_->window->currentScreen, -1);
    EXPECT_EQ(shell_->sounds.played.back(), QStringLiteral("./wav/slipgo.wav"));
}

// Typing shows in the blank at once; a long expression gets the small font.
TEST_F(ExerciseScreenTest, BoardShowsTheEntryInTheBlankAndLongQuestionsSmall)
{
    // The largest step and digit counts give a long expression, which is drawn at the small
    // 13-point size.
    Dlg* screen = Open(Settings(1, 100, 8, 8));
    ASSERT_NE(screen, nullptr);
    const ExerciseBoardLayout& layout = screen->BoardLayout();
    EXPECT_EQ(layout.fontPoints, 13);
    // The blank is ten cells wide for these settings.
    EXPECT_EQ(layout.blank.right - layout.blank.left, 10 * layout.cellWidth);

    const QRect blank(layout.blank.left, layout.blank.top, layout.blank.right - layout.blank.left,
                      layout.blank.bottom - layout.blank.top - 2);
    const auto blueInBlank = [&] {
        for (int y = blank.top(); y < blank.bottom(); ++y) {
            for (int x = blank.left(); x < blank.right(); ++x) {
                const QColor c = screen->Surface().pixelColor(x, y);
                // A strongly blue pixel is taken as part of the drawn entry.
                if (c.blue() > 200 && c.red() < 80 && c.green() < 80) return true;
            }
        }
        return false;
    };
    // The blank holds no blue before typing, and the typed 8 shows in it before any check.
    EXPECT_FALSE(blueInBlank());
    Type(QStringLiteral("8"));
    EXPECT_TRUE(blueInBlank());
}

TEST_F(ExerciseScreenTest, LeavingSavesTheSettings)
{
    Dlg* screen = Open(Settings(7, 9, 3, 2));
    ASSERT_NE(screen, nullptr);
    // Back closes the screen, which writes prac4.cfg in the temporary folder; loading that file
    // returns the values chosen in the dialog.
    shell_->Back();
    const ExerciseSettings saved =
        LoadExerciseSettings(QDir(folder_.path()).filePath(QStringLiteral("prac4.cfg")).toStdString());
    EXPECT_EQ(saved.questionCount, 7);
    EXPECT_EQ(saved.stepCount, 9);
    EXPECT_EQ(saved.integerDigits, 3);
    EXPECT_EQ(saved.decimalDigits, 2);
}

// A child without a mouse: Tab goes round the screen as it reads (the
// answer, the list, the keypad row by row, the buttons), and a question is
// answered with keys alone.
TEST_F(ExerciseScreenTest, TheKeyboardAloneReachesEveryControlInReadingOrder)
{
    Dlg* screen = Open(Settings(3, 1, 1, 0));
    ASSERT_NE(screen, nullptr);
    // The window has to be active for focus and the Tab order to behave as they do for a real
    // user.
    testing::Activate(shell_->window.get());
    ASSERT_EQ(QApplication::focusWidget(), screen->AnswerBox());
    // The cycle starts at the answer box, where focus is, and the list comes next.
    const std::vector<QWidget*> cycle = testing::TabCycle();
    ASSERT_GE(cycle.size(), 2u);
    EXPECT_EQ(cycle[0], screen->AnswerBox());
    EXPECT_EQ(cycle[1], screen->List());
    std::vector<int> ids;
    for (std::size_t i = 2; i < cycle.size(); ++i) ids.push_back(testing::ControlIdOf(cycle[i]));
    EXPECT_EQ(ids, (std::vector<int>{1083, 1084, 1078, 1079, 1080, 1075, 1076, 1077, 1072, 1073, 1074, 1082,
                                     1081, 1046, 1023, 1024, 1027, 1026}));

    ASSERT_EQ(QApplication::focusWidget(), screen->AnswerBox());
    QTest::keyClicks(QApplication::focusWidget(), Answer(0));
    // Return on the focused box checks the answer typed there, with no mouse involved.
    testing::PressKey(Qt::Key_Return);
    EXPECT_EQ(Status(0), u"1");
}

// A relaxed clock hides the time and keeps counting it for the history.
TEST_F(ExerciseScreenTest, ARelaxedClockHidesTheTimeButKeepsCounting)
{
    // The board area where the elapsed time is drawn; the first launch shows black ink there.
    const QRect timeLine(30, 120, 220, 40);
    auto inkIn = [this](const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += screen_->Surface().pixelColor(x, y) == Qt::black;
        return ink;
    };
    Dlg* screen = Open(Settings(3, 1, 1, 0));
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(inkIn(timeLine), 0) << "the clock shows by default";
    // The relaxed setting is turned on before a new shell is made, so the screen is launched
    // afresh with it.
    shell_.reset();

    SetClockRelaxed(true);
    shell_ = std::make_unique<testing::ShellTestHarness>();
    screen = Open(Settings(3, 1, 1, 0));
    ASSERT_NE(screen, nullptr);
    // Two clock ticks count two seconds even though no time is drawn.
    screen->Timers().Fire(Dlg::kClockTimer);
    screen->Timers().Fire(Dlg::kClockTimer);
    EXPECT_EQ(screen->ElapsedSeconds(), 2);
    EXPECT_EQ(inkIn(timeLine), 0);
    EXPECT_TRUE(screen->Timers().IsRunning(Dlg::kClockTimer));
    // The setting is turned back off so it does not carry into other tests.
    SetClockRelaxed(false);
}

}  // namespace
}  // namespace quizorb
