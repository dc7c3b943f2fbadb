/*
 * Builds the exercise settings dialog at fixed dialog-unit positions and keeps its controls in
 * maps keyed by control id, which the accessors and ShownSettings look up. Each trackbar gets a
 * caption, a range, ticks when its range is short, and a value label that follows valueChanged.
 * ShownSettings reads the controls into a copy of the bound record, and only accept copies that
 * into the caller's record. A click that would leave no operator checked is undone by checking
 * that box again.
 */
#include "practice/exercise/ExerciseSettingsDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "platform/DialogUnits.h"
#include "platform/FittedText.h"
#include "platform/Fonts.h"
#include "print/PracticePrinting.h"

namespace quizorb {

namespace {

// The dialog's size in dialog units.
constexpr int kWidthUnits = 252;  // room for Print... beside OK and Cancel
constexpr int kHeightUnits = 189;
constexpr int kFontPoints = 8;
// Trackbars and their value labels, one row every 16 units.
constexpr int kTrackbarX = 95;
constexpr int kTrackbarWidth = 100;
constexpr int kTrackbarHeight = 15;
constexpr int kLabelX = 81;
constexpr int kLabelWidth = 14;
constexpr int kLabelHeight = 8;
constexpr int kLabelOffsetY = 3;  // the value and caption labels sit a little lower than their trackbar
// Ranges of up to this many positions show a tick at each one.
constexpr int kMaxTickedRange = 20;

// Converts each edge separately and then takes differences, so after rounding, rectangles that
// touch in units still share their pixel edges; converting only the width could leave a gap or an
// overlap.
QRect Units(int x, int y, int w, int h)
{
    const int left = DialogUnitsToPixelsX(x);
    const int top = DialogUnitsToPixelsY(y);
    return QRect(left, top, DialogUnitsToPixelsX(x + w) - left, DialogUnitsToPixelsY(y + h) - top);
}

std::uint8_t Flag(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

}  // namespace

ExerciseSettingsDialog::ExerciseSettingsDialog(ExerciseSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setWindowTitle(tr("Settings"));
    setFont(ProgramFont(QStringLiteral("MS Shell Dlg"), kFontPoints));
    // The size is fixed because every control is placed at an absolute unit position rather than
    // in a layout.
    setFixedSize(DialogUnitsToPixelsX(kWidthUnits), DialogUnitsToPixelsY(kHeightUnits));

    // The group box first, so that it lies under the other controls.
    auto* group = new QGroupBox(tr("Settings"), this);
    group->setGeometry(Units(6, 3, 234, 160));

    // Equation mode is the inverse of noEquation, so the box is checked when the stored byte is 0.
    AddCheckBox(kEquationMode, tr("Equation Mode:"), 25, 23, 66, 10, settings.noEquation == 0);
    // A stored nonzero byte of any value shows as checked; ShownSettings writes it back as 1.
    AddCheckBox(kUseAdd, QStringLiteral("+"), 115, 17, 21, 10, settings.useAdd != 0);
    AddCheckBox(kUseMul, QStringLiteral("\u00D7"), 177, 17, 21, 10, settings.useMul != 0);
    AddCheckBox(kUseSub, QStringLiteral("-"), 117, 32, 19, 10, settings.useSub != 0);
    AddCheckBox(kUseDiv, QStringLiteral("\u00F7"), 177, 31, 21, 10, settings.useDiv != 0);

    // The numbers after the caption are caption x, caption width and row y, all in dialog units.
    // The question quantity row is at y 63, so its caption and value sit at y 66 and its trackbar
    // spans x 95 to 195.
    AddTrackbar(kQuestionCount, 1033, tr("Question Quantity:"), 15, 62, 63,
                ExerciseSettings::kMinQuestionCount, ExerciseSettings::kMaxQuestionCount,
                settings.questionCount);
    AddTrackbar(kStepCount, 1034, tr("Step:"), 59, 18, 79, ExerciseSettings::kMinStepCount,
                ExerciseSettings::kMaxStepCount, settings.stepCount);
    AddTrackbar(kIntegerDigits, 1039, tr("Integer Digit:"), 34, 44, 95, ExerciseSettings::kMinIntegerDigits,
                ExerciseSettings::kMaxIntegerDigits, settings.integerDigits);
    AddTrackbar(kDecimalDigits, 1040, tr("Decimal Digit:"), 34, 44, 111, ExerciseSettings::kMinDecimalDigits,
                ExerciseSettings::kMaxDecimalDigits, settings.decimalDigits);
    AddTrackbar(kBracketLevel, 1041, tr("Brackets Level:"), 28, 50, 127, ExerciseSettings::kMinBracketLevel,
                ExerciseSettings::kMaxBracketLevel, settings.bracketLevel);

    // Because OK is the default button, Enter also goes through accept and writes the record.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(Units(67, 168, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ExerciseSettingsDialog::accept);
    buttons_[kOk] = ok;
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(Units(131, 168, 50, 14));
    // Cancel only rejects; the record keeps the values it had when the dialog opened.
    connect(cancel, &QPushButton::clicked, this, &ExerciseSettingsDialog::reject);
    buttons_[kCancel] = cancel;
    auto* print = new QPushButton(tr("Print..."), this);
    print->setObjectName(QStringLiteral("printButton"));
    print->setGeometry(Units(195, 168, 50, 14));
    // Reads the controls when the button is clicked, and the dialog stays open.
    connect(print, &QPushButton::clicked, this, [this] { PrintExerciseWorksheets(this, ShownSettings()); });
    buttons_[kPrint] = print;

    // Connected to clicked rather than toggled, so only user clicks are checked; setChecked calls,
    // including the one in OnOperatorClicked, do not re-enter this handler.
    for (int id : {kUseAdd, kUseSub, kUseMul, kUseDiv}) {
        QCheckBox* box = checkBoxes_[id];
        connect(box, &QCheckBox::clicked, this, [this, box] { OnOperatorClicked(box); });
    }
    // A longer translation finds room to the left of its control.
    FitTranslatedControls(this, DialogUnitsToPixelsX(10));
}

// Each lookup returns nullptr for an unknown id instead of inserting one, as operator[] would.
QSlider* ExerciseSettingsDialog::Trackbar(int id) const
{
    const auto found = trackbars_.find(id);
    return found == trackbars_.end() ? nullptr : found->second;
}

QLabel* ExerciseSettingsDialog::ValueLabel(int trackbarId) const
{
    const auto found = labels_.find(trackbarId);
    return found == labels_.end() ? nullptr : found->second;
}

QCheckBox* ExerciseSettingsDialog::CheckBox(int id) const
{
    const auto found = checkBoxes_.find(id);
    return found == checkBoxes_.end() ? nullptr : found->second;
}

QPushButton* ExerciseSettingsDialog::Button(int id) const
{
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

ExerciseSettings ExerciseSettingsDialog::ShownSettings() const
{
    ExerciseSettings s = settings_;
    // at() throws for a missing id, but the constructor adds every id read here.
    s.questionCount = trackbars_.at(kQuestionCount)->value();
    s.stepCount = trackbars_.at(kStepCount)->value();
    s.integerDigits = trackbars_.at(kIntegerDigits)->value();
    s.decimalDigits = trackbars_.at(kDecimalDigits)->value();
    s.bracketLevel = trackbars_.at(kBracketLevel)->value();
    s.noEquation = checkBoxes_.at(kEquationMode)->isChecked() ? 0 : 1;
    s.useAdd = Flag(checkBoxes_.at(kUseAdd));
    s.useSub = Flag(checkBoxes_.at(kUseSub));
    s.useMul = Flag(checkBoxes_.at(kUseMul));
    s.useDiv = Flag(checkBoxes_.at(kUseDiv));
    return s;
}

void ExerciseSettingsDialog::accept()
{
    // Written before QDialog::accept, so the record is already current when the dialog reports its
    // result.
    settings_ = ShownSettings();
    QDialog::accept();
}

void ExerciseSettingsDialog::AddTrackbar(int id, int labelId, const QString& caption, int captionX,
                                         int captionWidth, int y, int low, int high, int value)
{
    auto* captionLabel = new QLabel(caption, this);
    // A caption a little wider than its place may use the gap before the
    // value, rather than lose its last pixels.
    const QRect captionPlace = Units(captionX, y + kLabelOffsetY, captionWidth, kLabelHeight);
    const int valueLeft = Units(kLabelX, 0, 0, 0).left();
    // The caption grows by its size hint minus its place, at least 0, and never past 2 pixels
    // short of the value label. A 60-pixel place with a 66-pixel hint and 4 pixels of room gets 4
    // more.
    captionLabel->setGeometry(
        captionPlace.adjusted(0, 0,
                              std::clamp(captionLabel->sizeHint().width() - captionPlace.width(), 0,
                                         valueLeft - 2 - captionPlace.right()),
                              0));

    auto* trackbar = new QSlider(Qt::Horizontal, this);
    trackbar->setGeometry(Units(kTrackbarX, y, kTrackbarWidth, kTrackbarHeight));
    // The range first: a value outside it is brought to the nearest end.
    trackbar->setRange(low, high);
    // Question quantity and step (1..100) get a page step of 10 and no ticks; brackets level
    // (0..5) gets a page step of 1 and a tick at each value.
    trackbar->setPageStep(high - low > kMaxTickedRange ? 10 : 1);
    if (high - low <= kMaxTickedRange) {
        trackbar->setTickPosition(QSlider::TicksBelow);
        trackbar->setTickInterval(1);
    }
    trackbar->setValue(value);

    // Uses the trackbar's value rather than `value`, so an out-of-range setting shows the clamped
    // number the trackbar holds.
    auto* label = new QLabel(QString::number(trackbar->value()), this);
    label->setObjectName(QString::number(labelId));
    label->setGeometry(Units(kLabelX, y + kLabelOffsetY, kLabelWidth, kLabelHeight));
    label->setBuddy(trackbar);
    connect(trackbar, &QSlider::valueChanged, label,
            [label](int position) { label->setText(QString::number(position)); });

    // Both maps are keyed by the trackbar's id, so ValueLabel takes that id, not labelId.
    trackbars_[id] = trackbar;
    labels_[id] = label;
}

void ExerciseSettingsDialog::AddCheckBox(int id, const QString& text, int x, int y, int w, int h,
                                         bool checked)
{
    auto* box = new QCheckBox(text, this);
    box->setGeometry(Units(x, y, w, h));
    box->setChecked(checked);
    checkBoxes_[id] = box;
}

// Runs after Qt has already toggled the box. Unchecking + while it is the only operator checked
// ends with + checked again.
void ExerciseSettingsDialog::OnOperatorClicked(QCheckBox* box)
{
    for (int id : {kUseAdd, kUseSub, kUseMul, kUseDiv}) {
        if (checkBoxes_[id]->isChecked()) return;
    }
    box->setChecked(true);
}

}  // namespace quizorb
