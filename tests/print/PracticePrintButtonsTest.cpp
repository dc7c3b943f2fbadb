#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>

#include "RecordingPrintService.h"
#include "practice/drill/CPrac2SetDlg.h"
#include "practice/exercise/CPrac4SetDlg.h"
#include "print/DrillSheetPainter.h"
#include "print/ExerciseSheetPainter.h"

namespace quizorb::testing {
namespace {

// The Print... button sits in the OK/Cancel row, beside them, inside the dialog.
void ExpectInButtonRow(const QDialog& dialog, const QPushButton* print, const QPushButton* ok,
                       const QPushButton* cancel)
{
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), QStringLiteral("Print..."));
    EXPECT_EQ(print->geometry().top(), ok->geometry().top());
    EXPECT_EQ(print->size(), ok->size());
    EXPECT_FALSE(print->geometry().intersects(ok->geometry()));
    EXPECT_FALSE(print->geometry().intersects(cancel->geometry()));
    EXPECT_TRUE(dialog.rect().contains(print->geometry()));
}

TEST(PracticePrintButtons, DrillPrintsTheShownSettingsWithoutSavingThem)
{
    Prac2Settings settings{};
    const Prac2Settings before = settings;
    CPrac2SetDlg dialog(settings);
    auto* print = dialog.findChild<QPushButton*>(QStringLiteral("printButton"));
    ExpectInButtonRow(dialog, print, dialog.Button(CPrac2SetDlg::kOk), dialog.Button(CPrac2SetDlg::kCancel));

    dialog.Trackbar(CPrac2SetDlg::kQuestionCount)->setValue(7);
    RecordingPrintService printer;
    std::size_t printed = 0;
    printer.inspect = [&](const SheetContent& content) {
        const auto* drill = dynamic_cast<const DrillSheetContent*>(&content);
        ASSERT_NE(drill, nullptr);
        printed = drill->Questions().size();
    };
    print->click();
    EXPECT_EQ(printer.titles.size(), 1u);
    EXPECT_EQ(printed, 7u);
    EXPECT_EQ(settings, before);  // only OK writes the record
    EXPECT_TRUE(dialog.result() == 0);
}

TEST(PracticePrintButtons, ExercisePrintsTheShownSettingsWithoutSavingThem)
{
    Prac4Settings settings{};
    const Prac4Settings before = settings;
    CPrac4SetDlg dialog(settings);
    auto* print = dialog.findChild<QPushButton*>(QStringLiteral("printButton"));
    ExpectInButtonRow(dialog, print, dialog.Button(CPrac4SetDlg::kOk), dialog.Button(CPrac4SetDlg::kCancel));

    dialog.Trackbar(CPrac4SetDlg::kQuestionCount)->setValue(12);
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

}  // namespace
}  // namespace quizorb::testing
