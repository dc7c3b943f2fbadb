#pragma once

#include <QDialog>
#include <map>

#include "practice/drill/DigitRules.h"
#include "practice/drill/DrillSettings.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace quizorb {

// The drill's modal "Settings" dialog: how many questions, which kinds and
// how many digits, as trackbars with their values on the left and check
// boxes. The digit trackbars of one row keep each other in step (DigitRules.h);
// at least one kind stays checked; "Random Digit:" disables every digit
// trackbar. Only OK writes the record. Show it with ShowModalDialog.
class DrillSettingsDialog : public QDialog {
    Q_OBJECT
public:
    DrillSettingsDialog(DrillSettings& settings, QWidget* parent = nullptr);

    // Control ids.
    static constexpr int kQuestionCount = 1119;
    static constexpr int kQuestionCountLabel = 1139;
    static constexpr int kRandomDigits = 1138;
    static constexpr int kUseAddition = 1114;
    static constexpr int kAddA = 1124;
    static constexpr int kAddB = 1125;
    static constexpr int kUseMultiAddition = 1118;
    static constexpr int kMultiAddSteps = 1038;
    static constexpr int kMultiAddDigits = 1037;
    static constexpr int kUseSubtraction = 1115;
    static constexpr int kSubA = 1127;
    static constexpr int kSubB = 1128;
    static constexpr int kUseMultiplication = 1116;
    static constexpr int kMulA = 1131;
    static constexpr int kMulB = 1132;
    static constexpr int kUseDivision = 1117;
    static constexpr int kDivA = 1135;
    static constexpr int kDivB = 1136;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kPrint = 3;

    QSlider* Trackbar(int id) const;
    QLabel* ValueLabel(int trackbarId) const;
    QCheckBox* CheckBox(int id) const;
    QPushButton* Button(int id) const;

    // The record as the trackbars and check boxes show it now.
    DrillSettings ShownSettings() const;

    // Copies the trackbars and check boxes into the record, then closes
    // with OK.
    void accept() override;

private:
    struct RowPartner {
        DigitRow row;
        MovedSide side;
        int partnerId;
    };

    QSlider* AddTrackbar(int id, int labelId, int x, int y, int low, int high, int value);
    QCheckBox* AddCheckBox(int id, const QString& text, int x, int y, int w, int h, bool checked);
    void AddGroupBox(int y, int h);
    void AddHeader(const QString& text, int x, int y, int w);
    void OnTrackbarMoved(int id, int value);
    void OnKindClicked(QCheckBox* box);
    void UpdateRandomDigits();

    DrillSettings& settings_;
    std::map<int, QSlider*> trackbars_;
    std::map<int, QLabel*> labels_;
    std::map<int, QCheckBox*> checkBoxes_;
    std::map<int, QPushButton*> buttons_;
    std::map<int, RowPartner> partners_;
};

}  // namespace quizorb
