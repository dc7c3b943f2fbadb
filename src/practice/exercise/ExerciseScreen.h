#pragma once

#include <QImage>
#include <string>

#include "history/ProgressLog.h"
#include "practice/board/QuestionStatus.h"
#include "practice/exercise/ExerciseBoard.h"
#include "practice/exercise/ExerciseBoardPainter.h"
#include "practice/exercise/ExerciseSettings.h"
#include "screens/ModeScreen.h"

class QLabel;
class QLineEdit;

namespace quizorb {

class QuestionList;
class SkinButton;
class Keypad;
enum class KeypadKey;

// The mixed-expression exercise: a run of generated expressions in a list,
// the selected one in large type on the board with a blank where the answer
// goes, answered as text through an answer box (keyboard or keypad with
// digits, point, backspace and clear); checks by exact text, counters, a
// clock, spoken praise and a score at the end. Settings come from
// "prac4.cfg" when the screen opens and go back there when it closes.
class ExerciseScreen : public ModeScreen {
    Q_OBJECT
public:
    explicit ExerciseScreen(ScreenHost* host);
    ~ExerciseScreen() override;

    // Leaving ends a run still going for the progress history.
    void OnCancel() override;

    // Control ids.
    static constexpr int kBackButton = 1023;
    static constexpr int kShowAnswerButton = 1024;
    static constexpr int kRunButton = 1027;
    static constexpr int kSettingsButton = 1026;
    static constexpr int kCheckButton = 1046;

    // Timers.
    static constexpr int kSettingsTimer = 0;
    static constexpr int kMoveOnTimer = 1;
    static constexpr int kClockTimer = 2;

    // Columns of the question list.
    static constexpr int kMarkColumn = 0;
    static constexpr int kNumberColumn = 1;
    static constexpr int kQuestionColumn = 2;
    static constexpr int kAnswerColumn = 3;
    static constexpr int kCheckedColumn = 4;  // the entry last checked
    static constexpr int kStatusColumn = 5;

    // What tests and the screenshot tool look at.
    RunState State() const { return runState_; }
    int CurrentItem() const { return currentItem_; }
    int ElapsedSeconds() const { return elapsedSeconds_; }
    int RightCount() const { return rightCount_; }
    int WrongCount() const { return wrongCount_; }
    int ScorePercent() const { return scorePercent_; }
    const ExerciseSettings& Settings() const { return settings_; }
    const ExerciseBoardLayout& BoardLayout() const { return layout_; }
    QuestionList* List() const { return list_; }
    QLineEdit* AnswerBox() const { return answerBox_; }
    QLabel* AnswerLabel() const { return answerLabel_; }
    Keypad* KeypadKeys() const { return keypad_; }
    const QImage& Surface() const { return surface_; }
    // A column of a question as text.
    std::u16string Cell(int row, int column) const;

protected:
    void InitScreen() override;
    void OnTimer(int id) override;
    void RedrawScreenPicture() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpControls();
    void SetUpList();
    void OpenSettings();
    void OnRunButton();
    void StartRun(bool newSet);
    void EndRun();
    void OnRowSelected(int row);
    void OnAnswerChanged();
    bool HandleKey(int key);
    void OnKeypad(KeypadKey key);
    void OnCheck();
    void OnShowAnswer();
    void MoveOn();
    void OnClock();
    void Redraw(int mode);
    void ShowAnswerText(bool shown);
    void SetRunState(RunState state);
    void SetCell(int row, int column, std::u16string_view text);
    std::u16string CurrentStatus() const;
    bool HasCurrentQuestion() const;
    // The progress history: a run is one session, each check, shown answer
    // or question given up at the run's end one item.
    void StartHistorySession();
    void EndHistorySession();
    void ReportQuestion(int row, std::u16string_view entry, history::ItemResult result);

    ExerciseSettings settings_;
    ExerciseBoardPainter painter_;
    ExerciseBoardLayout layout_;
    QImage surface_;
    QuestionList* list_ = nullptr;
    QLineEdit* answerBox_ = nullptr;
    QLabel* answerLabel_ = nullptr;
    SkinButton* runButton_ = nullptr;
    Keypad* keypad_ = nullptr;
    RunState runState_ = RunState::Start;
    int currentItem_ = 0;
    int elapsedSeconds_ = 0;
    int rightCount_ = 0;
    int wrongCount_ = 0;
    int scorePercent_ = -1;
    bool sessionOpen_ = false;
    // The question the clock of an item runs for, and when it began: when
    // the question became current or was last checked.
    int trackedItem_ = -1;
    int itemStartSeconds_ = 0;
};

}  // namespace quizorb
