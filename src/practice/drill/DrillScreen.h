#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "history/ProgressLog.h"
#include "practice/board/QuestionStatus.h"
#include "practice/drill/DrillBoardPainter.h"
#include "practice/drill/DrillSettings.h"
#include "practice/drill/Worksheet.h"
#include "screens/ModeScreen.h"

class QLineEdit;

namespace quizorb {

class QuestionList;
class SkinButton;
class Keypad;
enum class KeypadKey;

// The column arithmetic drill: a run of generated questions in a list, the
// selected one laid out as a written sum on the board, answered digit by
// digit through a one-character box that sits on the current answer cell,
// with the keyboard, the keypad or the mouse; checks, counters, a clock,
// spoken praise and a score at the end. Settings come from "prac2.cfg" when
// the screen opens and go back there when it closes.
class DrillScreen : public ModeScreen {
    Q_OBJECT
public:
    explicit DrillScreen(ScreenHost* host);
    ~DrillScreen() override;

    // Leaving ends a run still going for the progress history.
    void OnCancel() override;

    // Control ids.
    static constexpr int kBackButton = 1095;
    static constexpr int kShowAnswerButton = 1096;
    static constexpr int kSettingsButton = 1097;
    static constexpr int kRunButton = 1098;
    static constexpr int kCheckButton = 1100;

    // Timers.
    static constexpr int kSettingsTimer = 0;
    static constexpr int kMoveOnTimer = 1;
    static constexpr int kClockTimer = 2;

    // Columns of the question list.
    static constexpr int kMarkColumn = 0;
    static constexpr int kNumberColumn = 1;
    static constexpr int kQuestionColumn = 2;
    static constexpr int kExpectedColumn = 3;
    static constexpr int kEnteredColumn = 4;
    static constexpr int kStatusColumn = 5;

    // What tests and the screenshot tool look at.
    RunState State() const { return runState_; }
    int CurrentItem() const { return currentItem_; }
    int CurrentCell() const { return currentCell_; }
    const Worksheet& CurrentWorksheet() const { return worksheet_; }
    int ElapsedSeconds() const { return elapsedSeconds_; }
    int RightCount() const { return rightCount_; }
    int WrongCount() const { return wrongCount_; }
    int ScorePercent() const { return scorePercent_; }
    const DrillSettings& Settings() const { return settings_; }
    QuestionList* List() const { return list_; }
    QLineEdit* InputBox() const { return inputBox_; }
    const QImage& Surface() const { return surface_; }
    // A column of a question as text.
    std::u16string Cell(int row, int column) const;

protected:
    void InitScreen() override;
    void OnTimer(int id) override;
    void RedrawScreenPicture() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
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
    void OnInputChanged(const QString& text);
    bool HandleKey(int key);
    void OnKeypad(KeypadKey key);
    void TypeDigit(QChar digit);
    void MoveToCell(int cell);
    void OnCheck();
    void OnShowAnswer();
    void MoveOn();
    void OnClock();
    void Redraw(int mode);
    void PlaceInputBox();
    void HideInputBox();
    void SetRunState(RunState state);
    void SetCell(int row, int column, std::u16string_view text);
    std::u16string CurrentStatus() const;
    bool HasCurrentQuestion() const;
    // The progress history: a run is one session, each check, shown answer
    // or question given up at the run's end one item.
    void StartHistorySession();
    void EndHistorySession();
    void ReportQuestion(int row, history::ItemResult result);

    DrillSettings settings_;
    DrillBoardPainter painter_;
    QImage surface_;
    QuestionList* list_ = nullptr;
    QLineEdit* inputBox_ = nullptr;
    SkinButton* runButton_ = nullptr;
    Keypad* keypad_ = nullptr;
    Worksheet worksheet_;
    RunState runState_ = RunState::Start;
    int currentItem_ = 0;
    int currentCell_ = 0;
    int elapsedSeconds_ = 0;
    int rightCount_ = 0;
    int wrongCount_ = 0;
    int scorePercent_ = -1;
    std::u16string lastChecked_ = u"N";
    bool sessionOpen_ = false;
    // The question the clock of an item runs for, and when it began: when
    // the question became current or was last checked.
    int trackedItem_ = -1;
    int itemStartSeconds_ = 0;
};

}  // namespace quizorb
