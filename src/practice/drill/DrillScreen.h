#pragma once

#include <QImage>
#include <string>

#include "practice/board/PracticeScreen.h"
#include "practice/drill/DrillBoardPainter.h"
#include "practice/drill/DrillSettings.h"
#include "practice/drill/Worksheet.h"

class QLineEdit;

namespace quizorb {

class DrillSettingsDialog;

// The drill's menu index: its launch timer and `currentScreen` while it
// is open (its record: DrillMode.h).
inline constexpr int kDrillIndex = 5;

// The column arithmetic drill: a run of generated questions in a list, the
// selected one laid out as a written sum on the board, answered digit by
// digit through a one-character box that sits on the current answer cell,
// with the keyboard, the keypad or the mouse; checks, counters, a clock,
// spoken praise and a score at the end. Settings come from "prac2.cfg" when
// the screen opens and go back there when it closes.
class DrillScreen : public PracticeScreen {
    Q_OBJECT
public:
    explicit DrillScreen(ScreenHost* host);
    ~DrillScreen() override;

    // Control ids of the buttons.
    static constexpr PracticeButtonIds kButtonIds{
        .back = 1095, .showAnswer = 1096, .settings = 1097, .run = 1098, .check = 1100};

    // The drill's own hidden columns of the question list.
    static constexpr int kExpectedColumn = 3;
    static constexpr int kEnteredColumn = 4;

    // What tests and the screenshot tool look at.
    int CurrentCell() const { return currentCell_; }
    const Worksheet& CurrentWorksheet() const { return worksheet_; }
    const DrillSettings& Settings() const { return settings_.Value(); }
    QLineEdit* InputBox() const { return inputBox_; }
    const QImage& Surface() const { return surface_; }

protected:
    void RedrawScreenPicture() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The run's questions and the worksheet of the current one.
    PracticeSettingsStore& SettingsStore() override;
    void WriteNewQuestion(int row) override;
    void WriteGivenQuestion(int row, const GivenQuestion& question) override;
    void ClearAnswer(int row) override;
    void ShowQuestion(int row) override;
    history::ItemReport QuestionReport(int row, std::u16string_view entry, history::ItemResult result,
                                       double seconds) const override;

    // The one-digit box on the current answer cell.
    void CreateAnswerControls() override;
    QWidget* AnswerEntry() const override;
    void CloseAnswerEntry() override;
    void OnInputChanged(const QString& text);
    void TypeDigit(QChar digit);
    void MoveToCell(int cell);
    void PlaceInputBox();
    void HideInputBox();

    // The keypad, Check and Show answer.
    void OnKeypad(KeypadKey key) override;
    void OnCheck() override;
    void OnShowAnswer() override;

    void Redraw(PracticeRedraw area) override;

    StoredSettings<DrillSettings, DrillSettingsDialog> settings_;
    DrillBoardPainter painter_;
    QImage surface_;
    QLineEdit* inputBox_ = nullptr;
    Worksheet worksheet_;
    int currentCell_ = 0;
    std::u16string lastChecked_ = u"N";
};

}  // namespace quizorb
