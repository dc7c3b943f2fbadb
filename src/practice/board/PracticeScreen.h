#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/ProgressLog.h"
#include "platform/QtText.h"
#include "practice/board/Keypad.h"
#include "practice/board/QuestionStatus.h"
#include "practice/board/RunHeader.h"
#include "practice/board/StoredSettings.h"
#include "screens/ModeScreen.h"

class QKeyEvent;
class QWidget;

namespace quizorb {

class QuestionList;
class SkinButton;

// The buttons every practice screen has beside its keypad.
enum class PracticeButton { Back, Settings, Run, ShowAnswer, Check };

// Their control ids.
struct PracticeButtonIds {
    int back;
    int showAnswer;
    int settings;
    int run;
    int check;
};

// Where one of them sits: the top left corner of its template place in
// dialog units. Check is 113 × 24 units, the others 71 × 18.
struct PracticeButtonPlace {
    PracticeButton role;
    int x;
    int y;
};

// Where a practice screen's shared controls go. The buttons are created in
// the order given, then the keypad, then the screen's own answer controls,
// then the question list.
struct PracticeScreenLayout {
    PracticeButtonIds buttonIds;
    std::span<const PracticeButtonPlace> buttons;
    std::span<const KeypadButton> keypad;
    QRect listUnits;          // the question list, in dialog units
    int markWidth;            // pixels
    int numberWidth;          // pixels
    int questionWidthFactor;  // the question column: this many times the list's client width
};

// What a redraw repaints after the surface is drawn again.
enum class PracticeRedraw { All, Header, Board };

// A digit key without Ctrl, Alt or Meta: a digit of the child's answer.
bool IsDigitKey(const QKeyEvent& key);

// A rectangle of a dialog template (x, y, width, height in dialog units) in
// pixels.
QRect DialogUnitsRect(int x, int y, int width, int height);

// The run life cycle that the drill and the exercise share: the question
// list, the start / finish / again button, the settings dialog, the three
// timers (settings after opening, moving on after a right answer, the
// clock), the counters and score, Page Up / Page Down / Enter from any
// control, and the run as one session of the progress history. A screen
// adds its board, its answer controls and its check rules through the
// hooks below.
class PracticeScreen : public ModeScreen {
    Q_OBJECT
public:
    // Timers.
    static constexpr int kSettingsTimer = 0;  // once, 50 ms after opening: the settings dialog
    static constexpr int kMoveOnTimer = 1;    // once, after a right answer: the next open question
    static constexpr int kClockTimer = 2;     // every second while a run goes on

    // Columns of the question list that both screens use; 3 and 4 are each
    // screen's own hidden columns.
    static constexpr int kMarkColumn = 0;
    static constexpr int kNumberColumn = 1;
    static constexpr int kQuestionColumn = 2;
    static constexpr int kStatusColumn = 5;
    static constexpr int kColumnCount = 6;

    // `historyMode` names the screen's runs in the progress history.
    PracticeScreen(int index, ScreenHost* host, const PracticeScreenLayout& layout,
                   std::u16string_view historyMode);

    // Leaving ends a run still going for the progress history.
    void OnCancel() override;

    // A question given to ask again, with its right answer as the run that
    // first asked it showed it.
    struct GivenQuestion {
        std::u16string question;
        std::u16string rightAnswer;
    };
    // Starts a review run of `questions` instead of the settings dialog and
    // new questions: they are asked in this order, checked, marked and
    // recorded as in any run (as a review run of the kind `kind`); Again
    // asks them again. Settings... and a new set leave the review.
    void StartReviewRun(std::vector<GivenQuestion> questions,
                        history::ReviewRun kind = history::ReviewRun::Mistakes);
    bool IsReviewRun() const { return !givenQuestions_.empty(); }

    // What tests and the screenshot tools look at.
    RunState State() const { return runState_; }
    int CurrentItem() const { return currentItem_; }
    int ElapsedSeconds() const { return elapsedSeconds_; }
    int RightCount() const { return rightCount_; }
    int WrongCount() const { return wrongCount_; }
    int ScorePercent() const { return scorePercent_; }
    // The clock, the counters and the score as the board's header shows them.
    RunCounts Counts();
    QuestionList* List() const { return list_; }
    Keypad* KeypadKeys() const { return keypad_; }
    // A column of a question as text.
    std::u16string Cell(int row, int column) const;

protected:
    // --- What each screen provides -------------------------------------
    // Creates the screen's own answer controls (between the keypad and the
    // list, so that the controls keep their order).
    virtual void CreateAnswerControls() = 0;
    // The control that takes the answer and gets the focus after the run
    // button; keys pressed on it reach the screen's key handling first.
    virtual QWidget* AnswerEntry() const = 0;
    // The screen's settings: read as the screen opens, edited before a
    // run, the number of questions a new run gets.
    virtual PracticeSettingsStore& SettingsStore() = 0;
    // Fills a new row's question and hidden columns (its number is set).
    virtual void WriteNewQuestion(int row) = 0;
    // The same with a question given for a review run.
    virtual void WriteGivenQuestion(int row, const GivenQuestion& question) = 0;
    // Empties what was entered for `row` when a run is played again.
    virtual void ClearAnswer(int row) = 0;
    // The answer controls as a run starts and as it ends.
    virtual void OpenAnswerEntry() {}
    virtual void CloseAnswerEntry() = 0;
    // After Finish gave up the open questions, before the last redraw.
    virtual void OnRunFinishedEarly() {}
    // Shows question `row`, which has just become the current one.
    virtual void ShowQuestion(int row) = 0;
    virtual void OnKeypad(KeypadKey key) = 0;
    virtual void OnCheck() = 0;
    virtual void OnShowAnswer() = 0;
    virtual void Redraw(PracticeRedraw area) = 0;
    // The history's record of question `row`; `entry` is the answer that
    // was checked (empty for a question given up).
    virtual history::ItemReport QuestionReport(int row, std::u16string_view entry, history::ItemResult result,
                                               double seconds) const = 0;

    // --- What the base gives the screens --------------------------------
    void InitScreen() override;
    // Once in place, the screen asks for its settings (50 ms later) and
    // draws its picture.
    void AfterSlideIn() override;
    void OnTimer(int id) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void SetCell(int row, int column, std::u16string_view text);
    bool HasCurrentQuestion() const;
    std::u16string CurrentStatus() const;
    // One more right answer in this run.
    void CountRight() { ++rightCount_; }
    // Moves on to the next open question after a second.
    void ScheduleMoveOn();
    // Carries out what a check of the current question came to. Ignored
    // does nothing and AnswerShown says `answerShownText`; both return
    // false. Wrong and Right are reported to the history with `entry`, turn
    // the marks red, sound encouragement or praise, count, set the
    // question's status and mark and draw the board again; a right answer
    // moves on after a second.
    bool ApplyCheck(CheckOutcome outcome, const QString& answerShownText, std::u16string_view entry);
    // Question `row` counts one more wrong, with its answer shown.
    void MarkAnswerShown(int row);
    // Reports question `row` to the progress history. Only the current
    // question has a clock running; the others given up at the end of the
    // run report no time.
    void ReportQuestion(int row, history::ItemResult result, std::u16string_view entry = {});

private:
    int ButtonId(PracticeButton role) const;
    void SetUpControls();
    void SetUpList();
    void OpenSettings();
    void OnRunButton();
    void StartRun(bool newSet);
    void EndRun();
    void OnRowSelected(int row);
    void MoveOn();
    void OnClock();
    bool HandleKey(int key);
    void SetRunState(RunState state);
    // A run is one session of the progress history.
    void StartHistorySession();
    void EndHistorySession();

    // The number of questions of a run.
    int QuestionCount();

    PracticeScreenLayout layout_;
    std::u16string_view historyMode_;
    std::vector<GivenQuestion> givenQuestions_;  // a review run's questions; empty otherwise
    history::ReviewRun reviewKind_ = history::ReviewRun::Mistakes;  // of the review run
    QuestionList* list_ = nullptr;
    SkinButton* runButton_ = nullptr;
    SkinButton* checkButton_ = nullptr;
    Keypad* keypad_ = nullptr;
    RunState runState_ = RunState::Start;
    int currentItem_ = 0;
    int elapsedSeconds_ = 0;
    int rightCount_ = 0;
    int wrongCount_ = 0;
    int scorePercent_ = -1;
    bool sessionOpen_ = false;
    // The question the clock of an item runs for, and when it began (the
    // pacing service's monotonic milliseconds): when the question became
    // current or was last checked.
    int trackedItem_ = -1;
    std::int64_t itemStartMs_ = 0;
};

}  // namespace quizorb
