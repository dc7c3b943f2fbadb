#pragma once

#include <QDialog>
#include <map>

#include "practice/exercise/ExerciseSettings.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace quizorb {

// The exercise's modal "Settings" dialog: question quantity, step count,
// integer and decimal digits and brackets level as trackbars with their
// values on the left, the four operators and equation mode as check boxes.
// At least one operator stays checked. Only OK writes the record; "Print..."
// prints worksheets of the settings shown without writing them. Show it
// with ShowModalDialog.
class ExerciseSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExerciseSettingsDialog(ExerciseSettings& settings, QWidget* parent = nullptr);

    // Control ids.
    static constexpr int kQuestionCount = 1032;
    static constexpr int kStepCount = 1035;
    static constexpr int kIntegerDigits = 1036;
    static constexpr int kDecimalDigits = 1037;
    static constexpr int kBracketLevel = 1038;
    static constexpr int kEquationMode = 1045;
    static constexpr int kUseAdd = 1043;
    static constexpr int kUseMul = 1044;
    static constexpr int kUseSub = 1047;
    static constexpr int kUseDiv = 1048;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kPrint = 3;

    QSlider* Trackbar(int id) const;
    QLabel* ValueLabel(int trackbarId) const;
    QCheckBox* CheckBox(int id) const;
    QPushButton* Button(int id) const;

    // The record as the trackbars and check boxes show it now.
    ExerciseSettings ShownSettings() const;

    // Copies the trackbars and check boxes into the record, then closes
    // with OK.
    void accept() override;

private:
    void AddTrackbar(int id, int labelId, const QString& caption, int captionX, int captionWidth, int y,
                     int low, int high, int value);
    void AddCheckBox(int id, const QString& text, int x, int y, int w, int h, bool checked);
    void OnOperatorClicked(QCheckBox* box);

    ExerciseSettings& settings_;
    std::map<int, QSlider*> trackbars_;
    std::map<int, QLabel*> labels_;
    std::map<int, QCheckBox*> checkBoxes_;
    std::map<int, QPushButton*> buttons_;
};

}  // namespace quizorb
