/*
 * Tests the Print... button of the drill and exercise settings dialogs. A RecordingPrintService
 * alive during the test receives each press, and its inspect callback reads the sheet content
 * while it exists, cast to the drill or exercise type. The tests show that a press prints what the
 * dialog currently shows, leaves the passed settings record unchanged, builds a new set each time,
 * and, with no recording service, goes through a modal print dialog.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>

#include "RecordingPrintService.h"
#include "practice/drill/DrillSettingsDialog.h"
#include "practice/exercise/ExerciseSettingsDialog.h"
#include "print/DrillSheetPainter.h"
#include "print/ExerciseSheetPainter.h"
#include "support/ScriptedDialogs.h"

namespace quizorb::testing {
namespace {

// The Print... button sits in the OK/Cancel row, beside them, inside the dialog.
void ExpectInButtonRow(const QDialog& dialog, const QPushButton* print, const QPushButton* ok,
                       const QPushButton* cancel)
{
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), QStringLiteral("Print..."));
    // Same top and size as OK, overlapping neither OK nor Cancel, puts it in that row as a button
    // of its own.
    EXPECT_EQ(print->geometry().top(), ok->geometry().top());
    EXPECT_EQ(print->size(), ok->size());
    EXPECT_FALSE(print->geometry().intersects(ok->geometry()));
    EXPECT_FALSE(print->geometry().intersects(cancel->geometry()));
    EXPECT_TRUE(dialog.rect().contains(print->geometry()));
}

TEST(PracticePrintButtons, DrillPrintsTheShownSettingsWithoutSavingThem)
{
    DrillSettings settings{};
    const DrillSettings before = settings;
    DrillSettingsDialog dialog(settings);
    auto* print = dialog.findChild<QPushButton*>(QStringLiteral("printButton"));
    ExpectInButtonRow(dialog, print, dialog.Button(DrillSettingsDialog::kOk),
                      dialog.Button(DrillSettingsDialog::kCancel));

    // Moves the question-count slider without pressing OK; the printed set must still hold seven
    // questions.
    dialog.Trackbar(DrillSettingsDialog::kQuestionCount)->setValue(7);
    // Constructed before the click, it is the print service until it is destroyed at the end of
    // the test.
    RecordingPrintService printer;
    std::size_t printed = 0;
    printer.inspect = [&](const SheetContent& content) {
        const auto* drill = dynamic_cast<const DrillSheetContent*>(&content);
        ASSERT_NE(drill, nullptr);
        // The cast is asserted first, so a press that printed another content type fails here
        // rather than reading a wrong count.
        printed = drill->Questions().size();
    };
    print->click();
    EXPECT_EQ(printer.titles.size(), 1u);
    EXPECT_EQ(printed, 7u);
    EXPECT_EQ(settings, before);  // only OK writes the record
    // result() stays 0, the value a QDialog starts with, so printing did not accept the dialog.
    EXPECT_TRUE(dialog.result() == 0);
}

TEST(PracticePrintButtons, ExercisePrintsTheShownSettingsWithoutSavingThem)
{
    ExerciseSettings settings{};
    const ExerciseSettings before = settings;
    ExerciseSettingsDialog dialog(settings);
    auto* print = dialog.findChild<QPushButton*>(QStringLiteral("printButton"));
    ExpectInButtonRow(dialog, print, dialog.Button(ExerciseSettingsDialog::kOk),
                      dialog.Button(ExerciseSettingsDialog::kCancel));

    // Twelve questions, set on the slider only, must reach the printed exercise set.
    dialog.Trackbar(ExerciseSettingsDialog::kQuestionCount)->setValue(12);
    RecordingPrintService printer;
    std::size_t printed = 0;
    printer.inspect = [&](const SheetContent& content) {
        const auto* exercise = dynamic_cast<const ExerciseSheetContent*>(&content);
        ASSERT_NE(exercise, nullptr);
        printed = exercise->Questions().size();
    };
    print->click();
    EXPECT_EQ(printed, 12u);
    EXPECT_EQ(settings, before);
}

// The questions each press of `print` sends to the printer, as their texts.
template <typename Content, typename TextOf>
std::vector<std::u16string> PrintedTexts(QPushButton* print, TextOf textOf)
{
    // A service local to each call, so every press is recorded on its own and the service is
    // cleared again on return.
    RecordingPrintService printer;
    std::vector<std::u16string> texts;
    printer.inspect = [&](const SheetContent& content) {
        const auto* sheets = dynamic_cast<const Content*>(&content);
        ASSERT_NE(sheets, nullptr);
        // The texts are copied out inside inspect, because the content is only lent for the call.
        for (const auto& question : sheets->Questions()) texts.push_back(textOf(question));
    };
    print->click();
    return texts;
}

TEST(PracticePrintButtons, EachPressPrintsAFreshSetOfTheKindsShown)
{
    DrillSettings drillSettings{};
    DrillSettingsDialog drill(drillSettings);
    drill.Trackbar(DrillSettingsDialog::kQuestionCount)->setValue(20);
    // Unchecking every kind but division, as a click would.
    for (int id : {DrillSettingsDialog::kUseAddition, DrillSettingsDialog::kUseSubtraction,
                   DrillSettingsDialog::kUseMultiplication, DrillSettingsDialog::kUseMultiAddition}) {
        // click() toggles each box from its default, leaving division as the one kind checked
        // among these, as the next check and the ÷ test confirm.
        drill.CheckBox(id)->click();
    }
    EXPECT_FALSE(drill.ShownSettings().useAddition);
    auto* drillPrint = drill.Button(DrillSettingsDialog::kPrint);
    auto drillText = [](const PrintedDrillQuestion& q) { return q.question; };
    const auto first = PrintedTexts<DrillSheetContent>(drillPrint, drillText);
    ASSERT_EQ(first.size(), 20u);
    for (const std::u16string& text : first) {
        EXPECT_NE(text.find(u'\u00F7'), std::u16string::npos) << std::string(text.begin(), text.end());
    }
    // A second press must give a different set, so each press draws new questions rather than
    // reusing the first.
    EXPECT_NE(PrintedTexts<DrillSheetContent>(drillPrint, drillText), first);

    ExerciseSettings exerciseSettings{};
    ExerciseSettingsDialog exercise(exerciseSettings);
    exercise.CheckBox(ExerciseSettingsDialog::kEquationMode)->click();
    EXPECT_TRUE(exercise.ShownSettings().EquationMode());
    auto* exercisePrint = exercise.Button(ExerciseSettingsDialog::kPrint);
    auto exerciseText = [](const PrintedExpression& q) { return q.question.question; };
    const auto expressions = PrintedTexts<ExerciseSheetContent>(exercisePrint, exerciseText);
    // With the default question count the exercise set holds ten questions, each expected to
    // contain '='.
    ASSERT_EQ(expressions.size(), 10u);
    for (const std::u16string& text : expressions) {
        EXPECT_NE(text.find(u'='), std::u16string::npos) << std::string(text.begin(), text.end());
    }
    EXPECT_NE(PrintedTexts<ExerciseSheetContent>(exercisePrint, exerciseText), expressions);
}

TEST(PracticePrintButtons, PrintDialogIsAnsweredThroughTheModalDialogs)
{
    // No RecordingPrintService exists here, so the press reaches the print dialog, which must come
    // up as a modal dialog that ScriptedDialogs sees by caption.
    ScriptedDialogs dialogs;  // cancels every dialog
    ExerciseSettings settings{};
    ExerciseSettingsDialog dialog(settings);
    dialog.Button(ExerciseSettingsDialog::kPrint)->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], PrintDialogCaption());
}

}  // namespace
}  // namespace quizorb::testing
