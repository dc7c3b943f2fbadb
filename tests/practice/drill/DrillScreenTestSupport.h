// Opens the drill screen in the test shell with a chosen prac2.cfg, in a
// scratch working folder (the screen saves its settings there when it
// closes), and drives it through real key and mouse events.
#pragma once

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "ScratchFolder.h"
#include "controls/KeyboardFocus.h"
#include "controls/QuestionList.h"
#include "controls/SkinButton.h"
#include "practice/drill/DrillScreen.h"
#include "practice/drill/DrillSettings.h"
#include "support/KeyboardDriving.h"
#include "support/QuestionListClicks.h"
#include "support/ShellTestHarness.h"

namespace quizorb::testing {

class DrillScreenFixture {
public:
    // Writes `settings` as prac2.cfg into a fresh working folder; the
    // picture library stays open from the runtime folder.
    explicit DrillScreenFixture(const DrillSettings& settings = DrillSettings{})
    {
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.Path()));
        SaveDrillSettings(settings, kDrillSettingsFileName);
    }
    ~DrillScreenFixture()
    {
        shell.reset();
        QDir::setCurrent(previousFolder_);
    }
    DrillScreenFixture(const DrillScreenFixture&) = delete;
    DrillScreenFixture& operator=(const DrillScreenFixture&) = delete;

    // Opens the screen as the menu does.
    DrillScreen* Open()
    {
        screen = shell->Launch<DrillScreen>(kDrillIndex);
        return screen;
    }
    // Opens the screen and starts a run by answering the settings dialog
    // that comes after 50 ms with OK.
    DrillScreen* OpenAndStart()
    {
        Open();
        dialogs.Answer(DialogResult::Ok);
        screen->Timers().Fire(DrillScreen::kSettingsTimer);
        return screen;
    }

    void Click(int controlId)
    {
        SkinButton* button = screen->Control(controlId);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    void ClickAt(QPoint point) { QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, point); }
    void Key(Qt::Key key) { QTest::keyClick(screen->InputBox(), key); }

    std::u16string Status(int row) const { return screen->Cell(row, DrillScreen::kStatusColumn); }
    std::u16string Mark(int row) const { return screen->Cell(row, DrillScreen::kMarkColumn); }
    std::u16string Expected() const
    {
        return screen->Cell(screen->CurrentItem(), DrillScreen::kExpectedColumn);
    }
    std::u16string Entered() const
    {
        return screen->Cell(screen->CurrentItem(), DrillScreen::kEnteredColumn);
    }

    // The answer cells of the current worksheet, in cell order.
    std::vector<int> AnswerCells() const
    {
        std::vector<int> cells;
        const auto& sheet = screen->CurrentWorksheet().cells;
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            if (IsAnswerCell(sheet[i])) cells.push_back(static_cast<int>(i));
        }
        return cells;
    }
    QPoint CellCentre(int cell) const
    {
        const WorksheetCell& c = screen->CurrentWorksheet().cells[static_cast<std::size_t>(cell)];
        return QPoint((c.left + c.right) / 2, (c.top + c.bottom) / 2);
    }
    // Clicks the cell and types `digit` into the box.
    void TypeInto(int cell, char16_t digit)
    {
        ClickAt(CellCentre(cell));
        Key(static_cast<Qt::Key>(Qt::Key_0 + (digit - u'0')));
    }
    // Fills every answer cell with its expected digit, or with a wrong digit
    // in the first answer cell when `wrong` is set.
    void Answer(bool wrong = false)
    {
        const std::u16string expected = Expected();
        bool first = true;
        for (int cell : AnswerCells()) {
            char16_t digit = expected[static_cast<std::size_t>(cell)];
            if (wrong && first) digit = digit == u'9' ? u'1' : static_cast<char16_t>(digit + 1);
            first = false;
            TypeInto(cell, digit);
        }
    }

    ScratchFolder folder;
    std::unique_ptr<ShellTestHarness> shell = std::make_unique<ShellTestHarness>();
    ScriptedDialogs& dialogs = shell->dialogs;
    DrillScreen* screen = nullptr;

private:
    QString previousFolder_;
};

}  // namespace quizorb::testing
