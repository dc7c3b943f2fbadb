#pragma once

#include <QImage>
#include <string>

#include "practice/board/PracticeScreen.h"
#include "practice/exercise/ExerciseBoard.h"
#include "practice/exercise/ExerciseBoardPainter.h"
#include "practice/exercise/ExerciseSettings.h"

class QLabel;
class QLineEdit;

namespace quizorb {

class ExerciseSettingsDialog;

// The exercise's menu index: its launch timer and `currentScreen` while it
// is open (its record: ExerciseMode.h).
inline constexpr int kExerciseIndex = 0;

// The mixed-expression exercise: a run of generated expressions in a list,
// the selected one in large type on the board with a blank where the answer
// goes, answered as text through an answer box (keyboard or keypad with
// digits, point, backspace and clear); checks by exact text, counters, a
// clock, spoken praise and a score at the end. Settings come from
// "prac4.cfg" when the screen opens and go back there when it closes.
class ExerciseScreen : public PracticeScreen {
    Q_OBJECT
public:
    explicit ExerciseScreen(ScreenHost* host);
    ~ExerciseScreen() override;

    // Control ids of the buttons.
    static constexpr PracticeButtonIds kButtonIds{
        .back = 1023, .showAnswer = 1024, .settings = 1026, .run = 1027, .check = 1046};

    // The exercise's own hidden columns of the question list.
    static constexpr int kAnswerColumn = 3;
    static constexpr int kCheckedColumn = 4;  // the entry last checked

    // What tests and the screenshot tool look at.
    const ExerciseSettings& Settings() const { return settings_.Value(); }
    const ExerciseBoardLayout& BoardLayout() const { return layout_; }
    QLineEdit* AnswerBox() const { return answerBox_; }
    QLabel* AnswerLabel() const { return answerLabel_; }
    const QImage& Surface() const { return surface_; }

protected:
    void RedrawScreenPicture() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The answer box, and the label that shows the right answer.
    void CreateAnswerControls() override;
    QWidget* AnswerEntry() const override;
    void OpenAnswerEntry() override;
    void CloseAnswerEntry() override;
    void OnRunFinishedEarly() override;
    void OnAnswerChanged();
    void ShowAnswerText(bool shown);

    // The keypad, Check and Show answer.
    void OnKeypad(KeypadKey key) override;
    void OnCheck() override;
    void OnShowAnswer() override;

    // The run's questions; showing one lays out and draws its board.
    PracticeSettingsStore& SettingsStore() override;
    void WriteNewQuestion(int row) override;
    void WriteGivenQuestion(int row, const GivenQuestion& question) override;
    void ClearAnswer(int row) override;
    history::ItemReport QuestionReport(int row, std::u16string_view entry, history::ItemResult result,
                                       double seconds) const override;
    void ShowQuestion(int row) override;
    void Redraw(PracticeRedraw area) override;

    StoredSettings<ExerciseSettings, ExerciseSettingsDialog> settings_;
    ExerciseBoardPainter painter_;
    ExerciseBoardLayout layout_;
    QImage surface_;
    QLineEdit* answerBox_ = nullptr;
    QLabel* answerLabel_ = nullptr;
};

}  // namespace quizorb
