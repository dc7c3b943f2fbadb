/*
 * Drives the exercise settings dialog through its accessors (Trackbar, ValueLabel, CheckBox,
 * Button) and through real mouse and key events. It checks that the dialog opens showing the
 * record it is given and that slider ranges and label texts stay in step. It also checks that the
 * last checked operator cannot be cleared and that the record changes only when OK is pressed. A
 * last test switches the application language with ApplyLanguage and measures each translated text
 * against its control, then restores English so later tests see the English layout.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <utility>
#include <vector>

#include "platform/Language.h"
#include "practice/exercise/ExerciseSettingsDialog.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using Dlg = ExerciseSettingsDialog;

// The shared test main has set up the application.
class Prac4SetDlgTest : public ::testing::Test {};

// Clicks five pixels in from the left and halfway down, a point inside even a narrow control. A
// null button fails the test through ASSERT_NE, which returns only from this helper.
void Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, button->height() / 2));
}

TEST_F(Prac4SetDlgTest, OpensWithTheRecordAndShowsEveryValue)
{
    ExerciseSettings settings;
    settings.questionCount = 42;
    settings.stepCount = 7;
    settings.integerDigits = 3;
    settings.decimalDigits = 2;
    settings.bracketLevel = 4;
    // Clearing noEquation must show the equation box checked, because it is the inverse flag;
    // clearing useSub must show the minus box unchecked.
    settings.useSub = 0;
    settings.noEquation = 0;
    Dlg dialog(settings);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
    // Each row holds a control id, the expected value, the slider minimum and maximum, and the
    // object name of the label that shows the value.
    const struct {
        int id;
        int value;
        int low, high;
        const char* labelName;
    } trackbars[] = {
        {Dlg::kQuestionCount, 42, 1, 100, "1033"}, {Dlg::kStepCount, 7, 1, 100, "1034"},
        {Dlg::kIntegerDigits, 3, 1, 8, "1039"},    {Dlg::kDecimalDigits, 2, 0, 8, "1040"},
        {Dlg::kBracketLevel, 4, 0, 5, "1041"},
    };
    for (const auto& t : trackbars) {
        QSlider* trackbar = dialog.Trackbar(t.id);
        ASSERT_NE(trackbar, nullptr) << t.id;
        EXPECT_EQ(trackbar->value(), t.value) << t.id;
        EXPECT_EQ(trackbar->minimum(), t.low) << t.id;
        EXPECT_EQ(trackbar->maximum(), t.high) << t.id;
        // The label shows the slider value as plain decimal text, e.g. "42" for the question
        // count.
        EXPECT_EQ(dialog.ValueLabel(t.id)->text(), QString::number(t.value)) << t.id;
        EXPECT_EQ(dialog.ValueLabel(t.id)->objectName(), QString::fromLatin1(t.labelName));
    }
    EXPECT_TRUE(dialog.CheckBox(Dlg::kEquationMode)->isChecked());
    EXPECT_TRUE(dialog.CheckBox(Dlg::kUseAdd)->isChecked());
    EXPECT_FALSE(dialog.CheckBox(Dlg::kUseSub)->isChecked());
    EXPECT_TRUE(dialog.CheckBox(Dlg::kUseMul)->isChecked());
    EXPECT_TRUE(dialog.CheckBox(Dlg::kUseDiv)->isChecked());
    EXPECT_EQ(dialog.CheckBox(Dlg::kUseMul)->text(), QStringLiteral("\u00D7"));
    EXPECT_EQ(dialog.CheckBox(Dlg::kUseDiv)->text(), QStringLiteral("\u00F7"));
    // Template positions in dialog units, in pixels.
    EXPECT_EQ(dialog.CheckBox(Dlg::kEquationMode)->geometry(), QRect(38, 37, 99, 17));
    // Fixed pixel positions, so any change to the template or its scaling moves these and fails
    // here.
    EXPECT_EQ(dialog.Trackbar(Dlg::kQuestionCount)->geometry().topLeft(), QPoint(143, 102));
    EXPECT_EQ(dialog.Button(Dlg::kOk)->geometry().topLeft(), QPoint(101, 273));
    EXPECT_EQ(dialog.size(), QSize(378, 307));  // 252 units: wide enough for Print... beside Cancel
}

TEST_F(Prac4SetDlgTest, EquationModeFollowsTheInverseFlag)
{
    ExerciseSettings settings;
    // Default settings have a nonzero noEquation, so the equation box starts unchecked.
    EXPECT_FALSE(Dlg(settings).CheckBox(Dlg::kEquationMode)->isChecked());
}

TEST_F(Prac4SetDlgTest, TrackbarsKeepTheirRangesAndLabelsFollow)
{
    ExerciseSettings settings;
    settings.integerDigits = 8;
    settings.decimalDigits = 0;
    Dlg dialog(settings);
    QSlider* integer = dialog.Trackbar(Dlg::kIntegerDigits);
    integer->setFocus();
    // Right at the maximum 8 leaves the value at 8; Left then drops it to 7, and the label must
    // follow.
    QTest::keyClick(integer, Qt::Key_Right);
    EXPECT_EQ(integer->value(), 8);
    QTest::keyClick(integer, Qt::Key_Left);
    EXPECT_EQ(dialog.ValueLabel(Dlg::kIntegerDigits)->text(), QStringLiteral("7"));
    QSlider* decimals = dialog.Trackbar(Dlg::kDecimalDigits);
    // Left at the minimum 0 keeps 0, and End jumps to the maximum 8, which the label shows.
    QTest::keyClick(decimals, Qt::Key_Left);
    EXPECT_EQ(decimals->value(), 0);
    QTest::keyClick(decimals, Qt::Key_End);
    EXPECT_EQ(dialog.ValueLabel(Dlg::kDecimalDigits)->text(), QStringLiteral("8"));
}

TEST_F(Prac4SetDlgTest, TheLastCheckedOperatorStaysChecked)
{
    ExerciseSettings settings;
    // Only division stays enabled, so the dialog opens with a single operator checked.
    settings.useAdd = settings.useSub = settings.useMul = 0;
    Dlg dialog(settings);
    // A click on the only checked operator is refused, so the box stays checked.
    Click(dialog.CheckBox(Dlg::kUseDiv));
    EXPECT_TRUE(dialog.CheckBox(Dlg::kUseDiv)->isChecked());

    Click(dialog.CheckBox(Dlg::kUseAdd));  // now two are checked
    // With Add also on, Div may be cleared; Add is then the last one, and clicking it is refused
    // too.
    Click(dialog.CheckBox(Dlg::kUseDiv));
    EXPECT_FALSE(dialog.CheckBox(Dlg::kUseDiv)->isChecked());
    Click(dialog.CheckBox(Dlg::kUseAdd));
    EXPECT_TRUE(dialog.CheckBox(Dlg::kUseAdd)->isChecked());

    // Equation mode toggles freely.
    Click(dialog.CheckBox(Dlg::kEquationMode));
    // The equation box has no minimum: two clicks bring it back to unchecked.
    Click(dialog.CheckBox(Dlg::kEquationMode));
    EXPECT_FALSE(dialog.CheckBox(Dlg::kEquationMode)->isChecked());
}

TEST_F(Prac4SetDlgTest, OkWritesTheRecordAndCancelLeavesIt)
{
    // On OK the dialog writes back into this same record, so the record must outlive each dialog
    // built on it.
    ExerciseSettings settings;
    {
        Dlg dialog(settings);
        dialog.Trackbar(Dlg::kStepCount)->setValue(12);
        dialog.Trackbar(Dlg::kBracketLevel)->setValue(0);
        Click(dialog.CheckBox(Dlg::kEquationMode));
        Click(dialog.CheckBox(Dlg::kUseMul));
        Click(dialog.Button(Dlg::kCancel));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Slider moves and clicks made before Cancel must not reach the record.
    EXPECT_EQ(settings, ExerciseSettings{});

    Dlg dialog(settings);
    dialog.Trackbar(Dlg::kStepCount)->setValue(12);
    dialog.Trackbar(Dlg::kBracketLevel)->setValue(0);
    Click(dialog.CheckBox(Dlg::kEquationMode));
    Click(dialog.CheckBox(Dlg::kUseMul));
    Click(dialog.Button(Dlg::kOk));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ExerciseSettings expected;
    expected.stepCount = 12;
    expected.bracketLevel = 0;
    // Checking the equation box clears noEquation and unchecking × clears useMul; every other
    // field keeps its default.
    expected.noEquation = 0;
    expected.useMul = 0;
    EXPECT_EQ(settings, expected);
}

// The text of each label, check box and push button of `dialog`, in order,
// with the width it needs; other controls give an empty text.
std::vector<std::pair<QString, int>> ControlTexts(QWidget& dialog)
{
    std::vector<std::pair<QString, int>> texts;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            // A push button gives the pixel advance of its bare text in its own font. Check boxes
            // and labels give their size-hint width, which also covers the box and margins.
            texts.emplace_back(button->text(), button->fontMetrics().horizontalAdvance(button->text()));
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QLabel*>(control)) {
            texts.emplace_back(control->property("text").toString(), control->sizeHint().width());
        } else {
            // Other controls keep a place with an empty entry, so index i names the same control
            // in both languages.
            texts.emplace_back(QString(), 0);
        }
    }
    return texts;
}

// In every other language, each translated text of the dialog shows whole:
// a longer translation gets room to the left or a smaller size. (English is
// laid out as it always was.)
TEST_F(Prac4SetDlgTest, EveryTranslatedTextFitsItsControl)
{
    ExerciseSettings settings;
    // The English dialog supplies the reference texts; a control whose text equals the English one
    // is skipped, since English keeps its fixed layout.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    Dlg englishDialog(settings);
    const auto english = ControlTexts(englishDialog);
    for (const Language& language : Languages()) {
        if (QLatin1String(language.code) == QLatin1String("en")) continue;
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(ApplyLanguage(QLatin1String(language.code)));
        Dlg dialog(settings);
        const auto texts = ControlTexts(dialog);
        // Same call on the same dialog as ControlTexts, so controls[i] is the widget that was
        // measured for texts[i].
        const QList<QWidget*> controls = dialog.findChildren<QWidget*>();
        // Equal counts keep the index pairing with the English list valid.
        ASSERT_EQ(texts.size(), english.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].first.isEmpty() || texts[i].first == english[i].first) continue;
            EXPECT_LE(texts[i].second, controls[static_cast<qsizetype>(i)]->width())
                << texts[i].first.toStdString();
        }
    }
    // Restore English so later tests see the default texts and layout.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
}

}  // namespace
}  // namespace quizorb
