/*
 * Builds the fixed-size modal settings dialog from dialog-unit geometry, fills its trackbars and
 * check boxes from the caller's DrillSettings and keeps a reference to that record. Every control
 * is filed in a map by its id, and partners_ links each of the eight digit trackbars of the
 * addition, subtraction, multiplication and division rows to the other trackbar of its row. Moving
 * a trackbar updates its value label and may move its partner through PartnerPosition.
 * ShownSettings reads the controls back into a record, which Print passes on and accept copies
 * into the caller's record. The constructor must create the trackbars before partners_ and the
 * signal connections, and it runs the row rules once at the end.
 */
#include "practice/drill/DrillSettingsDialog.h"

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
constexpr int kWidthUnits = 280;
constexpr int kHeightUnits = 246;
constexpr int kFontPoints = 8;
// Every group box spans the rows from the left margin.
constexpr int kGroupLeft = 7;
constexpr int kGroupWidth = 266;
// Value labels sit left of their trackbar, as the question quantity's does.
constexpr int kLabelWidth = 13;
constexpr int kLabelHeight = 8;
constexpr int kLabelOffsetX = 11;
constexpr int kLabelOffsetY = 4;
constexpr int kTrackbarWidth = 66;
constexpr int kTrackbarHeight = 15;

// Converts both corners and takes the size as their difference, so two rectangles that share an
// edge in dialog units also share it in pixels, however each conversion rounds.
QRect Units(int x, int y, int w, int h)
{
    const int left = DialogUnitsToPixelsX(x);
    const int top = DialogUnitsToPixelsY(y);
    return QRect(left, top, DialogUnitsToPixelsX(x + w) - left, DialogUnitsToPixelsY(y + h) - top);
}

// Any nonzero byte counts as checked, the same way a decoded flag reads as set.
bool IsChecked(std::uint8_t flag)
{
    return flag != 0;
}

// Maps back to exactly 0 or 1, the only flag values ShownSettings produces.
std::uint8_t Flag(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

}  // namespace

DrillSettingsDialog::DrillSettingsDialog(DrillSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setWindowTitle(tr("Settings"));
    setFont(ProgramFont(QStringLiteral("MS Shell Dlg"), kFontPoints));
    setFixedSize(DialogUnitsToPixelsX(kWidthUnits), DialogUnitsToPixelsY(kHeightUnits));

    // Group boxes first, so they lie under the rows' controls.
    AddGroupBox(34, 32);   // addition
    AddGroupBox(69, 35);   // multiple addition
    AddGroupBox(106, 33);  // subtraction
    AddGroupBox(143, 32);  // multiplication
    AddGroupBox(177, 33);  // division

    auto* quantity = new QLabel(tr("Question Quantity:"), this);
    quantity->setGeometry(Units(13, 16, 62, 8));
    // The question count has no entry in partners_, so moving it only updates its label.
    AddTrackbar(kQuestionCount, kQuestionCountLabel, 94, 12, kMinQuestionCount, kMaxQuestionCount,
                settings.questionCount);
    AddCheckBox(kRandomDigits, tr("Random Digit:"), 192, 14, 61, 10, IsChecked(settings.randomDigits));

    AddHeader(QStringLiteral("          A                    +                   B"), 83, 39, 185);
    AddCheckBox(kUseAddition, tr("Addition Digit:"), 24, 50, 61, 10, IsChecked(settings.useAddition));
    // The second argument becomes the value label's object name; it is not a key of any of the
    // maps.
    AddTrackbar(kAddA, 1120, 102, 48, 1, kMaxOperandDigits, settings.addDigitsA);
    AddTrackbar(kAddB, 1121, 198, 48, 1, kMaxOperandDigits, settings.addDigitsB);

    AddHeader(tr("Step"), 127, 74, 30);
    AddHeader(tr("Digit"), 223, 74, 30);
    AddCheckBox(kUseMultiAddition, tr("Multiple Addition:"), 15, 82, 69, 21,
                IsChecked(settings.useMultiAddition));
    // The multiple-addition trackbars have no entry in partners_, so steps and digits move
    // independently of each other.
    AddTrackbar(kMultiAddSteps, 1123, 102, 84, kMinMultiAddSteps, kMaxMultiAddSteps, settings.multiAddSteps);
    AddTrackbar(kMultiAddDigits, 1122, 198, 84, 1, kMaxOperandDigits, settings.multiAddDigits);

    AddHeader(QStringLiteral("          A                    -                   B"), 83, 111, 185);
    AddCheckBox(kUseSubtraction, tr("Subtraction Digit:"), 13, 124, 71, 10,
                IsChecked(settings.useSubtraction));
    AddTrackbar(kSubA, 1126, 102, 121, 1, kMaxOperandDigits, settings.subDigitsA);
    AddTrackbar(kSubB, 1129, 198, 121, 1, kMaxOperandDigits, settings.subDigitsB);

    AddHeader(QStringLiteral("          A                    \u00D7                  B"), 83, 147, 185);
    AddCheckBox(kUseMultiplication, tr("Multiplication Digit:"), 9, 159, 75, 10,
                IsChecked(settings.useMultiplication));
    AddTrackbar(kMulA, 1130, 102, 157, 1, kMaxOperandDigits, settings.mulDigitsA);
    // The multiplier and both division operands stop at five digits, while the other operands go
    // up to nine.
    AddTrackbar(kMulB, 1133, 198, 157, 1, kMaxMultiplierDigits, settings.mulDigitsB);

    AddHeader(QStringLiteral("          A                    \u00F7                  B"), 83, 182, 185);
    AddCheckBox(kUseDivision, tr("Division Digit:"), 26, 193, 59, 10, IsChecked(settings.useDivision));
    AddTrackbar(kDivA, 1134, 102, 192, 1, kMaxDivisionDigits, settings.divDigitsA);
    AddTrackbar(kDivB, 1137, 198, 192, 1, kMaxDivisionDigits, settings.divDigitsB);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(Units(78, 225, 50, 14));
    // OK is the default button, so Enter accepts and writes the record.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DrillSettingsDialog::accept);
    buttons_[kOk] = ok;
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(Units(142, 225, 50, 14));
    // Cancel goes through reject, which leaves settings_ untouched.
    connect(cancel, &QPushButton::clicked, this, &DrillSettingsDialog::reject);
    buttons_[kCancel] = cancel;
    auto* print = new QPushButton(tr("Print..."), this);
    print->setObjectName(QStringLiteral("printButton"));
    print->setGeometry(Units(206, 225, 50, 14));
    // Prints the values shown now, so unsaved changes can be printed without being written to the
    // record.
    connect(print, &QPushButton::clicked, this, [this] { PrintDrillWorksheets(this, ShownSettings()); });
    buttons_[kPrint] = print;

    partners_ = {
        {kAddA, {DigitRow::Addition, MovedSide::A, kAddB}},
        {kAddB, {DigitRow::Addition, MovedSide::B, kAddA}},
        {kSubA, {DigitRow::Subtraction, MovedSide::A, kSubB}},
        {kSubB, {DigitRow::Subtraction, MovedSide::B, kSubA}},
        {kMulA, {DigitRow::Multiplication, MovedSide::A, kMulB}},
        {kMulB, {DigitRow::Multiplication, MovedSide::B, kMulA}},
        {kDivA, {DigitRow::Division, MovedSide::A, kDivB}},
        {kDivB, {DigitRow::Division, MovedSide::B, kDivA}},
    };
    // Connected only after every trackbar and partners_ exist, because the handler looks up the
    // partner in trackbars_.
    for (const auto& [id, trackbar] : trackbars_) {
        const int trackbarId = id;
        connect(trackbar, &QSlider::valueChanged, this,
                [this, trackbarId](int value) { OnTrackbarMoved(trackbarId, value); });
    }
    // The rules run once on the values the dialog opens with.
    for (const auto& [id, trackbar] : trackbars_) OnTrackbarMoved(id, trackbar->value());

    // Only the five kind boxes get the at-least-one rule; Random Digit is connected separately
    // below.
    for (int id : {kUseAddition, kUseSubtraction, kUseMultiplication, kUseDivision, kUseMultiAddition}) {
        QCheckBox* box = checkBoxes_[id];
        // clicked is emitted for user clicks and not for setChecked, so the re-check inside
        // OnKindClicked does not call it again.
        connect(box, &QCheckBox::clicked, this, [this, box] { OnKindClicked(box); });
    }
    connect(checkBoxes_[kRandomDigits], &QCheckBox::clicked, this, [this] { UpdateRandomDigits(); });
    // Run once so that a record opened with randomDigits set starts with its digit trackbars
    // disabled.
    UpdateRandomDigits();
    // A longer translation finds room to the left of its control.
    FitTranslatedControls(this, DialogUnitsToPixelsX(kGroupLeft + 2));
}

QSlider* DrillSettingsDialog::AddTrackbar(int id, int labelId, int x, int y, int low, int high, int value)
{
    auto* trackbar = new QSlider(Qt::Horizontal, this);
    trackbar->setGeometry(Units(x, y, kTrackbarWidth, kTrackbarHeight));
    trackbar->setRange(low, high);
    // A range of 20 or more (only the question count, 1..100) pages by 10 and shows no ticks. The
    // digit ranges page by 1 and show a tick for each value.
    trackbar->setPageStep(high - low >= 20 ? 10 : 1);
    trackbar->setValue(value);
    if (high - low < 20) {
        trackbar->setTickPosition(QSlider::TicksBelow);
        trackbar->setTickInterval(1);
    }
    // Read back after setValue, which QSlider clamps into the range. A stored count of 12 on a
    // 1..9 trackbar therefore shows 9, and ShownSettings later reports 9.
    auto* label = new QLabel(QString::number(trackbar->value()), this);
    label->setGeometry(Units(x - kLabelOffsetX, y + kLabelOffsetY, kLabelWidth, kLabelHeight));
    label->setBuddy(trackbar);
    trackbars_[id] = trackbar;
    labels_[id] = label;
    label->setObjectName(QString::number(labelId));
    return trackbar;
}

QCheckBox* DrillSettingsDialog::AddCheckBox(int id, const QString& text, int x, int y, int w, int h,
                                            bool checked)
{
    auto* box = new QCheckBox(text, this);
    box->setGeometry(Units(x, y, w, h));
    box->setChecked(checked);
    checkBoxes_[id] = box;
    return box;
}

void DrillSettingsDialog::AddGroupBox(int y, int h)
{
    // An untitled frame that no map tracks; it only groups a row visually.
    auto* group = new QGroupBox(this);
    group->setGeometry(Units(kGroupLeft, y, kGroupWidth, h));
}

void DrillSettingsDialog::AddHeader(const QString& text, int x, int y, int w)
{
    auto* header = new QLabel(text, this);
    header->setGeometry(Units(x, y, w, kLabelHeight));
}

// The label is updated for every trackbar. For a row partner, the pair is always ordered A then B,
// whichever side moved. PartnerPosition either returns a new position for the other trackbar or
// leaves it alone. setValue emits valueChanged only when the value actually changes, so the chain
// of partner moves stops once a position already holds.
void DrillSettingsDialog::OnTrackbarMoved(int id, int value)
{
    labels_[id]->setText(QString::number(value));
    const auto partner = partners_.find(id);
    if (partner == partners_.end()) return;
    const RowPartner& rule = partner->second;
    QSlider* other = trackbars_[rule.partnerId];
    const DigitPair pair =
        rule.side == MovedSide::A ? DigitPair{value, other->value()} : DigitPair{other->value(), value};
    // Moving the partner runs its own rule in turn.
    if (const std::optional<int> position = PartnerPosition(rule.row, rule.side, pair))
        other->setValue(*position);
}

// Runs after the click has toggled the box. If that left all five kinds unchecked, the clicked box
// is checked again, so the last enabled kind cannot be cleared.
void DrillSettingsDialog::OnKindClicked(QCheckBox* box)
{
    for (int id : {kUseAddition, kUseSubtraction, kUseMultiplication, kUseDivision, kUseMultiAddition}) {
        if (checkBoxes_[id]->isChecked()) return;
    }
    box->setChecked(true);
}

void DrillSettingsDialog::UpdateRandomDigits()
{
    // The question count stays usable. Every other trackbar and its label follows the box,
    // including multiple addition's steps and digits.
    const bool manual = !checkBoxes_[kRandomDigits]->isChecked();
    for (const auto& [id, trackbar] : trackbars_) {
        if (id == kQuestionCount) continue;
        trackbar->setEnabled(manual);
        labels_[id]->setEnabled(manual);
    }
}

QSlider* DrillSettingsDialog::Trackbar(int id) const
{
    // Uses find rather than operator[], so an unknown id yields nullptr without adding an entry to
    // the map; the other lookups below do the same.
    const auto found = trackbars_.find(id);
    return found == trackbars_.end() ? nullptr : found->second;
}

QLabel* DrillSettingsDialog::ValueLabel(int trackbarId) const
{
    const auto found = labels_.find(trackbarId);
    return found == labels_.end() ? nullptr : found->second;
}

QCheckBox* DrillSettingsDialog::CheckBox(int id) const
{
    const auto found = checkBoxes_.find(id);
    return found == checkBoxes_.end() ? nullptr : found->second;
}

// Only kOk, kCancel and kPrint are registered here.
QPushButton* DrillSettingsDialog::Button(int id) const
{
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

DrillSettings DrillSettingsDialog::ShownSettings() const
{
    // Starts from a copy of the record and overwrites the fields the controls hold. at() would
    // throw for an id the constructor did not register.
    DrillSettings s = settings_;
    auto value = [this](int id) { return trackbars_.at(id)->value(); };
    auto flag = [this](int id) { return Flag(checkBoxes_.at(id)); };
    s.questionCount = value(kQuestionCount);
    s.addDigitsA = value(kAddA);
    s.addDigitsB = value(kAddB);
    s.multiAddSteps = value(kMultiAddSteps);
    s.multiAddDigits = value(kMultiAddDigits);
    s.subDigitsA = value(kSubA);
    s.subDigitsB = value(kSubB);
    s.mulDigitsA = value(kMulA);
    s.mulDigitsB = value(kMulB);
    s.divDigitsA = value(kDivA);
    s.divDigitsB = value(kDivB);
    s.useAddition = flag(kUseAddition);
    s.useSubtraction = flag(kUseSubtraction);
    s.useMultiplication = flag(kUseMultiplication);
    s.useDivision = flag(kUseDivision);
    s.useMultiAddition = flag(kUseMultiAddition);
    s.randomDigits = flag(kRandomDigits);
    return s;
}

void DrillSettingsDialog::accept()
{
    // Copied before closing, so the caller's record changes only on OK.
    settings_ = ShownSettings();
    QDialog::accept();
}

}  // namespace quizorb
