// The profiles on screen: the menu chip, the profile dialog, the settings
// folders and the reports that reach the history for the child playing.
#include <gtest/gtest.h>

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/MainMenu.h"
#include "app/ShellLayout.h"
#include "assets/Sound.h"
#include "controls/KeyboardFocus.h"
#include "controls/QuestionList.h"
#include "controls/SkinButton.h"
#include "games/cards24/CardGameScreen.h"
#include "games/elimination/EliminationScreen.h"
#include "games/mission/MissionScreen.h"
#include "history/DataFolder.h"
#include "history/HistoryTestSupport.h"
#include "platform/Language.h"
#include "practice/drill/DrillScreen.h"
#include "practice/drill/Worksheet.h"
#include "practice/exercise/ExerciseScreen.h"
#include "profiles/PracticeSettingsFile.h"
#include "profiles/ProfileChip.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileService.h"
#include "progress/ProgressScreen.h"
#include "progress/ProgressView.h"
#include "screens/RelaxedClock.h"
#include "support/AccessibleTree.h"
#include "support/KeyboardDriving.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using history::testing::Count;
using history::testing::ScratchFolder;

// The program's clock on the day after `day` while it lives (QUIZORB_TODAY).
struct Tomorrow {
    explicit Tomorrow(history::Day day)
    {
        qputenv("QUIZORB_TODAY", QString::fromStdU16String(history::DayText(day + 1)).toLatin1());
    }
    ~Tomorrow() { qunsetenv("QUIZORB_TODAY"); }
    Tomorrow(const Tomorrow&) = delete;
    Tomorrow& operator=(const Tomorrow&) = delete;
};

class Profiles : public ::testing::Test {
protected:
    Profiles()
        : service(std::make_unique<ProfileService>(folder.Path())),
          shell(std::make_unique<testing::ShellTestHarness>())
    {
    }
    ~Profiles() override
    {
        shell.reset();
        service.reset();
    }

    ProfileChip* Chip() const { return shell->Menu()->findChild<ProfileChip*>(); }
    std::unique_ptr<ProfileDialog> Dialog() { return std::make_unique<ProfileDialog>(nullptr, *service); }
    void Add(ProfileDialog& dialog, const QString& name, int picture)
    {
        dialog.NameField()->setText(name);
        dialog.SetPicture(picture);
        dialog.AddFromFields();
    }

    ScratchFolder folder;
    std::unique_ptr<ProfileService> service;
    std::unique_ptr<testing::ShellTestHarness> shell;
};

TEST_F(Profiles, ChipSitsTopRightClearOfTheMenuControls)
{
    ProfileChip* chip = Chip();
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->isVisibleTo(shell->Menu()));
    EXPECT_EQ(chip->Name(), QStringLiteral("Guest"));
    EXPECT_EQ(chip->geometry().right(), kContentWidth - ProfileChip::kRightMargin - 1);
    EXPECT_LE(chip->geometry().right(), shell->Menu()->width());
    EXPECT_EQ(chip->geometry().top(), ProfileChip::kTop);
    for (int index : {0, 1, 2, 3, 5, 6}) {
        if (SkinButton* button = shell->Menu()->Button(index)) {
            EXPECT_FALSE(chip->geometry().intersects(button->geometry())) << index;
        }
    }
    EXPECT_FALSE(chip->geometry().intersects(App().previewRect));
}

TEST_F(Profiles, DialogAddsRenamesAndRemovesWithClearMessages)
{
    auto dialog = Dialog();
    EXPECT_EQ(dialog->NameField()->text(), QString());  // Guest's name stays Guest's

    Add(*dialog, QStringLiteral("  Anna "), 1);
    const history::ProfileId anna = service->Current();
    EXPECT_NE(anna, history::kGuestProfileId);
    EXPECT_EQ(Chip()->Name(), QStringLiteral("Anna"));  // the new child plays at once
    EXPECT_EQ(Chip()->Picture(), 1);

    struct Refusal {
        QString name;
        QString message;
    } refusals[] = {
        {QStringLiteral("anna"),
         QStringLiteral("There is already a profile called \u201cAnna\u201d. Please choose another name.")},
        {QStringLiteral("   "), QStringLiteral("Please type a name.")},
        {QStringLiteral("Maximiliana-Josephina"), QStringLiteral("A name can have at most 20 characters.")},
    };
    for (const Refusal& refusal : refusals) {
        Add(*dialog, refusal.name, 2);
        EXPECT_EQ(dialog->Message(), refusal.message);
        EXPECT_EQ(service->Store().Profiles().size(), 2u);
    }

    dialog->Select(anna);
    dialog->NameField()->setText(QStringLiteral("Anna Maria"));
    dialog->SetPicture(4);
    dialog->SaveFields();
    EXPECT_EQ(Chip()->Name(), QStringLiteral("Anna Maria"));
    EXPECT_EQ(Chip()->Picture(), 4);

    // Removing asks first, naming the child; No keeps everything.
    shell->messageBoxes.Answer(MessageResult::No);
    dialog->RemoveSelected();
    ASSERT_EQ(shell->messageBoxes.asked.size(), 1u);
    EXPECT_TRUE(shell->messageBoxes.asked[0].text.startsWith(
        QStringLiteral("Remove the profile \u201cAnna Maria\u201d?")));
    EXPECT_NE(service->Store().FindProfile(anna), nullptr);
    shell->messageBoxes.Answer(MessageResult::Yes);
    dialog->RemoveSelected();
    EXPECT_EQ(service->Store().FindProfile(anna), nullptr);
    EXPECT_EQ(service->Current(), history::kGuestProfileId);
    EXPECT_EQ(Chip()->Name(), QStringLiteral("Guest"));
}

// Each child, Guest included, chooses a language in the dialog; it is kept
// with the profile and applies as the menu shows again; the first choice
// goes back to the computer's language.
TEST_F(Profiles, EachChildChoosesTheLanguageTheySee)
{
    auto chooseIn = [](ProfileDialog& dialog, const char* code) {
        QComboBox* field = dialog.LanguageField();
        field->setCurrentIndex(field->findData(QLatin1String(code)));
    };
    auto dialog = Dialog();
    EXPECT_EQ(dialog->LanguageField()->currentIndex(), 0) << "Guest starts with the computer's language";
    EXPECT_EQ(service->CurrentLanguage(), SystemLanguage());

    chooseIn(*dialog, "de");
    EXPECT_EQ(service->Store().FindProfile(history::kGuestProfileId)->language, u"de");
    EXPECT_EQ(service->CurrentLanguage(), u"de"_qs);

    Add(*dialog, QStringLiteral("Lena"), 2);  // Lena plays now, in the computer's language
    const history::ProfileId lena = service->Current();
    EXPECT_EQ(dialog->LanguageField()->currentIndex(), 0);
    EXPECT_EQ(service->CurrentLanguage(), SystemLanguage());
    chooseIn(*dialog, "zh_CN");
    EXPECT_EQ(service->CurrentLanguage(), u"zh_CN"_qs);

    // Showing another child shows their choice, without changing either.
    dialog->Select(history::kGuestProfileId);
    EXPECT_EQ(dialog->LanguageField()->currentData().toString(), u"de"_qs);
    EXPECT_EQ(service->Store().FindProfile(lena)->language, u"zh_CN");

    // Closing the dialog from the menu's chip applies the language of the
    // child playing, pictures included.
    const QImage before = shell->Menu()->grab().toImage();
    shell->dialogs.Answer(DialogResult::Ok);
    Chip()->onClick();
    EXPECT_EQ(CurrentLanguage(), u"zh_CN"_qs);
    EXPECT_NE(shell->Menu()->grab().toImage(), before) << "the menu's pictures in Chinese";
    EXPECT_EQ(shell->window->SystemMenuAction(MainWindow::kRestoreCommand)->text(),
              QString::fromUtf8("\xe8\xbf\x98\xe5\x8e\x9f(&R)"));  // 还原

    // Back to the computer's language.
    dialog->Select(lena);
    dialog->LanguageField()->setCurrentIndex(0);
    EXPECT_EQ(service->Store().FindProfile(lena)->language, u"");
    shell->dialogs.Answer(DialogResult::Ok);
    Chip()->onClick();
    EXPECT_EQ(CurrentLanguage(), SystemLanguage());
    ApplyLanguage(QStringLiteral("en"));
}

// Tab goes from the profile chip down the menu's buttons as they read; the
// ring that shows it goes at the next click, leaving the menu exactly as a
// mouse user sees it.
TEST_F(Profiles, TheMenuByKeyboardWithARingThatAClickTakesAway)
{
    MainMenu* menu = shell->Menu();
    testing::Activate(shell->window.get());
    ASSERT_EQ(QApplication::focusWidget(), menu->Button(kExerciseIndex));
    const QImage untouched = menu->grab().toImage();
    EXPECT_EQ(KeyboardFocus::Instance().Ring(), nullptr);

    // The first Tab goes to the top of the reading order, the chip, and
    // on from there.
    testing::PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Chip());
    const std::vector<QWidget*> cycle = testing::TabCycle();
    const std::vector<QWidget*> reading{Chip(),
                                        menu->Button(kDrillIndex),
                                        menu->Button(kExerciseIndex),
                                        menu->Button(kMissionIndex),
                                        menu->Button(kEliminationIndex),
                                        menu->Button(kCards24Index),
                                        menu->Button(kWebPageIndex)};
    EXPECT_EQ(cycle, reading);
    testing::PressKey(Qt::Key_Tab);
    testing::PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), menu->Button(kExerciseIndex));
    // The arrow keys move it too, and the preview follows the focus.
    testing::PressKey(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), menu->Button(kMissionIndex));
    EXPECT_EQ(menu->HoverIndex(), kMissionIndex);
    ASSERT_NE(KeyboardFocus::Instance().Ring(), nullptr);
    EXPECT_EQ(KeyboardFocus::Instance().Ring()->Target(), menu->Button(kMissionIndex));
    testing::PressKey(Qt::Key_Up);
    const QImage ringed = menu->grab().toImage();
    EXPECT_NE(ringed, untouched);
    // Just outside the button's shape the ring glows; inside it the button
    // is drawn as always.
    const QRect button = menu->Button(kExerciseIndex)->geometry();
    const QPoint outside(button.center().x(), button.top() - 2);
    EXPECT_NE(ringed.pixel(outside), untouched.pixel(outside));
    EXPECT_EQ(ringed.pixel(button.center()), untouched.pixel(button.center()));

    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, QPoint(600, 700));
    EXPECT_EQ(KeyboardFocus::Instance().Ring(), nullptr);
    EXPECT_EQ(menu->grab().toImage(), untouched);

    // Space on the chip opens the profile dialog.
    Chip()->setFocus(Qt::TabFocusReason);
    testing::PressKey(Qt::Key_Space);
    ASSERT_EQ(shell->dialogs.shown.size(), 1u);
}

// Only the very first Tab jumps to the top: the first key of another kind
// moves the focus as it always does, and so does every key after it, also
// after a mode was opened and left.
TEST_F(Profiles, OnlyTheMenusFirstTabStartsAtTheTopOfTheReadingOrder)
{
    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;
        int expectedIndex;  // the menu index of the button then focused, -1 for the chip
    };
    const Case cases[] = {
        {"first Tab", {Qt::Key_Tab}, -1},
        {"Tab after Tab", {Qt::Key_Tab, Qt::Key_Tab}, kDrillIndex},
        {"first Shift+Tab", {Qt::Key_Backtab}, kDrillIndex},
        {"first Down, then Tab", {Qt::Key_Down, Qt::Key_Tab}, kEliminationIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell.reset();
        shell = std::make_unique<testing::ShellTestHarness>();
        MainMenu* menu = shell->Menu();
        testing::Activate(shell->window.get());
        ASSERT_EQ(QApplication::focusWidget(), menu->Button(kExerciseIndex));
        for (Qt::Key key : c.keys) testing::PressKey(key);
        QWidget* expected =
            c.expectedIndex < 0 ? static_cast<QWidget*>(Chip()) : menu->Button(c.expectedIndex);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }

    // Back from a mode the focus is on its button, and Tab goes on from there.
    MainMenu* menu = shell->Menu();
    testing::Activate(shell->window.get());
    menu->Button(kMissionIndex)->setFocus(Qt::TabFocusReason);
    ASSERT_NE(shell->Launch(kMissionIndex), nullptr);
    shell->Back();
    ASSERT_EQ(QApplication::focusWidget(), menu->Button(kMissionIndex));
    testing::PressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), menu->Button(kEliminationIndex));
}

// A screen reader walking the menu hears every control by its name in the
// child's language, the speaker with its state; nothing is left unnamed.
TEST_F(Profiles, AScreenReaderHearsTheMenuInTheChildsLanguage)
{
    using testing::SpokenControl;
    constexpr QAccessible::Role kButton = QAccessible::Button;
    struct Case {
        const char* language;
        std::vector<SpokenControl> controls;
        QString soundOff;
    };
    const Case cases[] = {
        {"en",
         {{u"Sound: on"_qs, kButton},
          {u"Minimize"_qs, kButton},
          {u"Full screen or window"_qs, kButton},
          {u"Close"_qs, kButton},
          {u"Guest, who is playing?"_qs, kButton},
          {u"Column Drill"_qs, kButton},
          {u"Expressions"_qs, kButton},
          {u"Times Mission"_qs, kButton},
          {u"Elimination"_qs, kButton},
          {u"24 Points"_qs, kButton},
          {u"Web Page"_qs, kButton}},
         u"Sound: off"_qs},
        {"de",
         {{u"Ton: an"_qs, kButton},
          {u"Minimieren"_qs, kButton},
          {u"Vollbild oder Fenster"_qs, kButton},
          {u"Schließen"_qs, kButton},
          {u"Gast, wer spielt?"_qs, kButton},
          {u"Schriftlich rechnen"_qs, kButton},
          {u"Gemischte Aufgaben"_qs, kButton},
          {u"Einmaleins-Mission"_qs, kButton},
          {u"Abräumen"_qs, kButton},
          {u"24-Spiel"_qs, kButton},
          {u"Webseite"_qs, kButton}},
         u"Ton: aus"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language changes while the menu is open, as the profile
        // dialog changes it.
        ASSERT_TRUE(ApplyLanguage(QString::fromLatin1(c.language)));
        std::vector<SpokenControl> expected = c.controls;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(testing::SpokenControls(shell->window.get()), expected);

        // M turns the sound off: the speaker says so, and on again.
        SkinButton* speaker = shell->window->CaptionButton(MainWindow::kSoundButton);
        testing::Activate(shell->window.get());
        testing::PressKey(Qt::Key_M);
        EXPECT_EQ(testing::SpokenName(speaker), c.soundOff);
        testing::PressKey(Qt::Key_M);
        EXPECT_EQ(testing::SpokenName(speaker), c.controls.front().name);
    }
    ApplyLanguage(QStringLiteral("en"));

    // A screen reader's press on the chip opens the profile dialog.
    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(Chip());
    ASSERT_NE(chip, nullptr);
    ASSERT_NE(chip->actionInterface(), nullptr);
    chip->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shell->dialogs.shown.size(), 1u);
}

// Sound, volume and clock belong to each child (Guest too): the dialog
// sets them, the speaker button and M turn the sound off, and all of it is
// there again after a restart.
TEST_F(Profiles, SoundVolumeAndClockAreEachChildsAndComeBackAfterARestart)
{
    EXPECT_TRUE(IsSoundOn());
    EXPECT_EQ(SoundVolume(), 1.0);
    EXPECT_FALSE(IsClockRelaxed());
    history::ProfileId lena = 0;
    {
        auto dialog = Dialog();
        EXPECT_TRUE(dialog->SoundField()->isChecked());
        EXPECT_EQ(dialog->VolumeField()->value(), history::kFullVolume);
        dialog->VolumeField()->setValue(30);
        dialog->RelaxedClockField()->setChecked(true);
        EXPECT_DOUBLE_EQ(SoundVolume(), 0.3);
        EXPECT_TRUE(IsClockRelaxed());
        EXPECT_EQ(shell->sounds.played.back(), u"./wav/select.wav"_qs) << "the new volume is heard";

        Add(*dialog, QStringLiteral("Lena"), 2);
        lena = service->Current();
        EXPECT_EQ(dialog->VolumeField()->value(), history::kFullVolume)
            << "a new child starts with the defaults";
        EXPECT_FALSE(dialog->RelaxedClockField()->isChecked());
        EXPECT_EQ(SoundVolume(), 1.0);
        EXPECT_FALSE(IsClockRelaxed());
    }

    // M turns Lena's sound off and on, the speaker button too.
    testing::Activate(shell->window.get());
    SkinButton* speaker = shell->window->CaptionButton(MainWindow::kSoundButton);
    ASSERT_NE(speaker, nullptr);
    const QImage speakerOn = speaker->grab().toImage();
    testing::PressKey(Qt::Key_M);
    EXPECT_FALSE(IsSoundOn());
    EXPECT_NE(speaker->grab().toImage(), speakerOn) << "the speaker is crossed out";
    const std::size_t heard = shell->sounds.played.size();
    shell->Launch<DrillScreen>(kDrillIndex);
    shell->Back();
    EXPECT_EQ(shell->sounds.played.size(), heard) << "no slide sound without sound";
    QTest::mouseClick(speaker, Qt::LeftButton, Qt::NoModifier, speaker->rect().center());
    EXPECT_TRUE(IsSoundOn());
    EXPECT_EQ(speaker->grab().toImage(), speakerOn);
    QTest::mouseClick(speaker, Qt::LeftButton, Qt::NoModifier, speaker->rect().center());
    EXPECT_FALSE(service->Store().FindProfile(lena)->play.soundOn);

    // After a restart Lena still plays without sound; Guest has their own.
    shell.reset();
    service.reset();
    EXPECT_TRUE(IsSoundOn()) << "without profiles the program plays as always";
    service = std::make_unique<ProfileService>(folder.Path());
    shell = std::make_unique<testing::ShellTestHarness>();
    EXPECT_EQ(service->Current(), lena);
    EXPECT_FALSE(IsSoundOn());
    EXPECT_EQ(shell->window->CaptionButton(MainWindow::kSoundButton)->toolTip(), u"Sound on (M)"_qs);
    service->SetCurrent(history::kGuestProfileId);
    EXPECT_TRUE(IsSoundOn());
    EXPECT_DOUBLE_EQ(SoundVolume(), 0.3);
    EXPECT_TRUE(IsClockRelaxed());
    EXPECT_EQ(shell->window->CaptionButton(MainWindow::kSoundButton)->toolTip(), u"Sound off (M)"_qs);
}

// The progress screen by keyboard: Tab goes round its buttons as they read,
// with the ring around the focused one.
TEST_F(Profiles, TheProgressScreenByKeyboard)
{
    auto* screen = shell->Launch<ProgressScreen>(kProgressIndex);
    ASSERT_NE(screen, nullptr);
    testing::Activate(shell->window.get());
    testing::PressKey(Qt::Key_Tab);
    const std::vector<QWidget*> cycle = testing::TabCycle();
    QWidget* facts = screen->findChild<QWidget*>(QStringLiteral("practiseFacts"));
    // The charts take no stop; "Practise my mistakes" waits disabled (nothing is due).
    EXPECT_EQ(cycle, (std::vector<QWidget*>{screen->Control(screen->Transition().backButton), facts}));
    testing::PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), facts);
    ASSERT_NE(KeyboardFocus::Instance().Ring(), nullptr);
    EXPECT_EQ(KeyboardFocus::Instance().Ring()->Target(), facts);
}

// In a text box M is a letter like any other.
TEST_F(Profiles, MTypesIntoTheNameBoxInsteadOfTurningTheSoundOff)
{
    auto dialog = Dialog();
    dialog->show();
    testing::Activate(dialog.get());
    dialog->NameField()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), dialog->NameField());
    QTest::keyClicks(dialog->NameField(), u"Mim"_qs);
    EXPECT_EQ(dialog->NameField()->text(), u"Mim"_qs);
    EXPECT_TRUE(IsSoundOn());
    // Elsewhere in the dialog M turns the sound off, and the dialog shows it.
    dialog->VolumeField()->setFocus();
    testing::PressKey(Qt::Key_M);
    EXPECT_FALSE(IsSoundOn());
    EXPECT_FALSE(service->CurrentProfile().play.soundOn);
    EXPECT_FALSE(dialog->SoundField()->isChecked());
    EXPECT_EQ(dialog->NameField()->text(), u"Mim"_qs) << "the name typed so far stays";
}

// The history's refusals reach the dialog in the program's language, a name
// in one put where the language puts it.
TEST_F(Profiles, RefusalsAreSaidInTheProgramsLanguage)
{
    auto dialog = Dialog();
    Add(*dialog, QStringLiteral("Anna"), 1);
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("de")));
    Add(*dialog, QStringLiteral("anna"), 2);
    EXPECT_EQ(
        dialog->Message(),
        QStringLiteral("Es gibt schon ein Profil mit dem Namen \u201eAnna\u201c. Bitte w\u00e4hle einen "
                       "anderen Namen."));
    Add(*dialog, QString(), 2);
    EXPECT_EQ(dialog->Message(), QStringLiteral("Bitte schreib einen Namen."));
    ApplyLanguage(QStringLiteral("en"));
}

TEST_F(Profiles, EachChildHasSettingsFilesOfTheirOwnAndGuestKeepsTheWorkingDirectory)
{
    EXPECT_EQ(service->SettingsPath(QStringLiteral("prac2.cfg")), QStringLiteral("prac2.cfg"));
    auto dialog = Dialog();
    Add(*dialog, QStringLiteral("Ben"), 3);
    const QString path = service->SettingsPath(QStringLiteral("prac4.cfg"));
    EXPECT_EQ(path,
              QString::fromStdString(
                  (folder.Path() / "profiles" / std::to_string(service->Current()) / "prac4.cfg").string()));
    EXPECT_TRUE(QFileInfo(path).dir().exists());
}

TEST_F(Profiles, ReportsGoToTheChildPlayingAndTheChoiceIsRemembered)
{
    auto dialog = Dialog();
    Add(*dialog, QStringLiteral("Cleo"), 5);
    const history::ProfileId cleo = service->Current();
    history::ProgressLog::Start(history::kModeDrill, u"questions=10");
    history::ProgressLog::Item(history::ItemReport{u"7 × 8", u"56", u"56"});
    history::ProgressLog::End();

    const QString csvPath = QString::fromStdString((folder.Path() / "cleo.csv").string());
    ASSERT_TRUE(dialog->ExportCsvTo(csvPath));
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Cleo,drill,1,")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",7 × 8,56,56,answer,right,")));

    shell.reset();
    service.reset();
    ProfileService again(folder.Path());
    EXPECT_EQ(again.Current(), cleo);
}

TEST_F(Profiles, ProgressViewAndReportShowTheChildsHistory)
{
    auto dialog = Dialog();
    Add(*dialog, QStringLiteral("Dara"), 6);
    history::ProgressLog::Start(history::kModeDrill);
    history::ProgressLog::Item(history::ItemReport{u"7 × 8", u"54", u"56", history::ItemKind::Answer,
                                                   history::ItemResult::Wrong, 4, 0});
    history::ProgressLog::Item(history::ItemReport{u"3 × 4", u"12", u"12"});
    history::ProgressLog::End();

    const auto progress = dialog->SelectedProgress();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->mastery[6][7], (history::MasteryCell{0, 1}));
    ProgressView view(nullptr, QStringLiteral("Dara"), 6, *progress);
    EXPECT_EQ(view.findChildren<QChartView*>().size(), 5);
    const auto* mistakes = view.findChild<QListWidget*>(QStringLiteral("mistakes"));
    ASSERT_NE(mistakes, nullptr);
    ASSERT_EQ(mistakes->count(), 1);
    EXPECT_EQ(mistakes->item(0)->text(), QStringLiteral("7 × 8  \u2192  54   (right: 56)"));

    const QString pdfPath = QString::fromStdString((folder.Path() / "dara.pdf").string());
    ASSERT_TRUE(dialog->ExportPdfTo(pdfPath));
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // A folder that cannot take the file: refused with a message, no crash.
    EXPECT_FALSE(
        dialog->ExportPdfTo(QString::fromStdString((folder.Path() / "no" / "such" / "x.pdf").string())));
    EXPECT_TRUE(dialog->Message().startsWith(QStringLiteral("The report could not be saved")));
}

// In a language with a decimal comma the mistakes show their numbers with it,
// as the exercise showed them; the count above reads as one, not as many.
TEST_F(Profiles, TheProgressViewWritesNumbersAndCountsAsTheLanguageDoes)
{
    auto dialog = Dialog();
    Add(*dialog, QStringLiteral("Dara"), 6);
    history::ProgressLog::Start(history::kModeExercise);
    history::ProgressLog::Item(history::ItemReport{
        u"2.5 + 1.25 = ", u"3.7", u"3.75", history::ItemKind::Answer, history::ItemResult::Wrong, 4, 0});
    history::ProgressLog::End();
    const auto progress = dialog->SelectedProgress();
    ASSERT_TRUE(progress);

    const struct {
        const char* language;
        const char* mistake;
        const char* summary;
    } cases[] = {
        {"en", "2.5 + 1.25 =   \u2192  3.7   (right: 3.75)", "1 played since "},
        {"de", "2,5 + 1,25 =   \u2192  3,7   (richtig: 3,75)", "1 Runde seit "},
        {"fr", "2,5 + 1,25 =   \u2192  3,7   (bonne r\u00e9ponse\u00a0: 3,75)", "1 partie depuis le "},
        {"zh_CN", "2.5 + 1.25 =   \u2192  3.7   \uff08\u6b63\u786e\u7b54\u6848\uff1a3.75\uff09", "\u4ece "},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ApplyLanguage(QLatin1String(c.language)));
        ProgressView view(nullptr, QStringLiteral("Dara"), 6, *progress);
        const auto* mistakes = view.findChild<QListWidget*>(QStringLiteral("mistakes"));
        ASSERT_NE(mistakes, nullptr);
        ASSERT_EQ(mistakes->count(), 1);
        EXPECT_TRUE(mistakes->item(0)->text().startsWith(QString::fromUtf8(c.mistake)))
            << c.language << ": " << mistakes->item(0)->text().toStdString();
        EXPECT_TRUE(view.Summary().startsWith(QString::fromUtf8(c.summary)))
            << c.language << ": " << view.Summary().toStdString();
    }
    ApplyLanguage(QStringLiteral("en"));
}

TEST_F(Profiles, PracticeScreensKeepTheirSettingsInTheChildsFolderAndGuestsInTheWorkingDirectory)
{
    EXPECT_EQ(PracticeSettingsFile(kDrillSettingsFileName), "prac2.cfg");
    EXPECT_EQ(PracticeSettingsFile(kExerciseSettingsFileName), "prac4.cfg");

    auto dialog = Dialog();
    Add(*dialog, QStringLiteral("Fay"), 7);
    const std::filesystem::path own = folder.Path() / "profiles" / std::to_string(service->Current());
    std::filesystem::create_directories(own);
    DrillSettings drill;
    drill.questionCount = 37;
    ASSERT_TRUE(SaveDrillSettings(drill, (own / kDrillSettingsFileName).string()));
    ExerciseSettings exercise;
    exercise.questionCount = 23;
    ASSERT_TRUE(SaveExerciseSettings(exercise, (own / kExerciseSettingsFileName).string()));

    // Fay's screens read her files and write them back there when they close.
    auto* drillScreen = shell->Launch<DrillScreen>(kDrillIndex);
    ASSERT_NE(drillScreen, nullptr);
    EXPECT_EQ(drillScreen->Settings().questionCount, 37);
    shell->Back();
    auto* exerciseScreen = shell->Launch<ExerciseScreen>(kExerciseIndex);
    ASSERT_NE(exerciseScreen, nullptr);
    EXPECT_EQ(exerciseScreen->Settings().questionCount, 23);
    std::filesystem::remove(own / kExerciseSettingsFileName);
    shell->Back();
    EXPECT_EQ(LoadExerciseSettings((own / kExerciseSettingsFileName).string()).questionCount, 23);

    // Guest's come from the working directory, not from Fay's folder.
    service->SetCurrent(history::kGuestProfileId);
    EXPECT_EQ(shell->Launch<DrillScreen>(kDrillIndex)->Settings(), LoadDrillSettings(kDrillSettingsFileName));
    shell->Back();
    EXPECT_EQ(LoadDrillSettings((own / kDrillSettingsFileName).string()).questionCount, 37);
}

TEST_F(Profiles, ProgressFromTheDialogSlidesInTheChosenChildsScreenAndBackToTheMenu)
{
    auto dialog = Dialog();
    Add(*dialog, QStringLiteral("Dara"), 6);
    const history::ProfileId dara = service->Current();
    history::ProgressLog::Start(history::kModeDrill);
    history::ProgressLog::Item(history::ItemReport{u"7 × 8", u"54", u"56", history::ItemKind::Answer,
                                                   history::ItemResult::Wrong, 4, 0});
    history::ProgressLog::End();
    Add(*dialog, QStringLiteral("Eli"), 2);
    const history::ProfileId eli = service->Current();

    // Closing the dialog any other way opens nothing.
    shell->dialogs.Answer(DialogResult::Cancel);
    QTest::mouseClick(Chip(), Qt::LeftButton);
    EXPECT_EQ(shell->dialogs.shown, std::vector<QString>{QStringLiteral("Who is playing?")});
    EXPECT_FALSE(shell->Menu()->Timers().IsRunning(kProgressIndex));

    // A parent looks at Dara's progress while Eli plays.
    shell->dialogs.Answer([dara](QDialog& shown) {
        auto& profiles = dynamic_cast<ProfileDialog&>(shown);
        profiles.Select(dara);
        profiles.findChild<QPushButton*>(QStringLiteral("progress"))->click();
    });
    QTest::mouseClick(Chip(), Qt::LeftButton);
    ASSERT_TRUE(shell->Menu()->Timers().IsRunning(kProgressIndex));
    shell->Menu()->Timers().Fire(kProgressIndex);
    auto* screen = dynamic_cast<ProgressScreen*>(shell->window->ScreenSlot(kProgressIndex));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shell->window->currentScreen, kProgressIndex);
    EXPECT_FALSE(shell->Menu()->isVisible());
    EXPECT_EQ(shell->sounds.played.back(), QStringLiteral("./wav/slipcome.wav"));
    EXPECT_EQ(screen->View()->Child(), QStringLiteral("Dara"));
    EXPECT_TRUE(screen->View()->Summary().startsWith(QStringLiteral("1 played since ")))
        << screen->View()->Summary().toStdString();
    const auto* mistakes = screen->View()->findChild<QListWidget*>(QStringLiteral("mistakes"));
    ASSERT_NE(mistakes, nullptr);
    EXPECT_EQ(mistakes->item(0)->text(), QStringLiteral("7 × 8  \u2192  54   (right: 56)"));
    EXPECT_EQ(service->Current(), eli);  // looking changes nobody's turn
    EXPECT_EQ(screen->View()->geometry(), screen->rect());

    // Its back button slides it out and gives the menu back.
    SkinButton* back = screen->Control(screen->Transition().backButton);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isHidden());
    back->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell->window->ScreenSlot(kProgressIndex), nullptr);
    EXPECT_EQ(shell->window->currentScreen, -1);
    EXPECT_TRUE(shell->Menu()->isVisible());
    EXPECT_TRUE(shell->Menu()->isEnabled());
    EXPECT_EQ(shell->sounds.played.back(), QStringLiteral("./wav/slipgo.wav"));
}

// Dara's mistakes of today are due tomorrow: the chip counts them, and her
// progress screen's "Practise my mistakes" runs the column question in the
// drill screen and then the times fact in the exercise screen; answered
// right there, each moves up to box 2.
TEST_F(Profiles, MistakesComeBackInAReviewRunThatMovesThemUp)
{
    auto dialog = Dialog();
    Add(*dialog, QStringLiteral("Dara"), 6);
    const history::ProfileId dara = service->Current();
    using history::ItemKind;
    using history::ItemResult;
    history::ProgressLog::Start(history::kModeDrill);
    history::ProgressLog::Item({u"683 - 371 = ?", u"300", u"312", ItemKind::Answer, ItemResult::Wrong, 4, 0});
    history::ProgressLog::End();
    history::ProgressLog::Start(history::kModeExercise);
    history::ProgressLog::Item({u"7 × 8 = ?", u"54", u"56", ItemKind::Answer, ItemResult::Wrong, 3, 0});
    history::ProgressLog::End();
    const history::Day today = history::LocalDay(history::NowSeconds());
    Add(*dialog, QStringLiteral("Eli"), 2);  // Eli plays now

    const Tomorrow tomorrow(today);
    service->SetCurrent(dara);
    EXPECT_EQ(Chip()->DueReviews(), 2);

    // Eli plays; Dara's progress screen starts her review and makes her play.
    service->SetCurrent(history::kGuestProfileId);
    shell->dialogs.Answer([dara](QDialog& shown) {
        auto& profiles = dynamic_cast<ProfileDialog&>(shown);
        profiles.Select(dara);
        profiles.findChild<QPushButton*>(QStringLiteral("progress"))->click();
    });
    QTest::mouseClick(Chip(), Qt::LeftButton);
    shell->Menu()->Timers().Fire(kProgressIndex);
    auto* progress = dynamic_cast<ProgressScreen*>(shell->window->ScreenSlot(kProgressIndex));
    ASSERT_NE(progress, nullptr);
    auto* practise = progress->findChild<QPushButton*>(QStringLiteral("practiseMistakes"));
    ASSERT_NE(practise, nullptr);
    EXPECT_EQ(practise->text(), QStringLiteral("Practise my mistakes (2)"));
    QTest::mouseClick(practise, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(service->Current(), dara);
    ASSERT_FALSE(shell->messageBoxes.asked.empty());
    EXPECT_EQ(shell->messageBoxes.asked.back().text, QStringLiteral("Dara is playing now."));

    // The drill screen asks the column question, laid out as before.
    auto* drill = dynamic_cast<DrillScreen*>(shell->window->ScreenSlot(kDrillIndex));
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(drill->IsReviewRun());
    ASSERT_EQ(drill->List()->RowCount(), 1);
    EXPECT_EQ(drill->Cell(0, DrillScreen::kQuestionColumn), u"683 - 371 = ?");
    const std::u16string expected = drill->Cell(0, DrillScreen::kExpectedColumn);
    const auto& cells = drill->CurrentWorksheet().cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!IsAnswerCell(cells[i])) continue;
        QTest::mouseClick(drill, Qt::LeftButton, Qt::NoModifier,
                          QPoint((cells[i].left + cells[i].right) / 2, (cells[i].top + cells[i].bottom) / 2));
        QTest::keyClick(drill->InputBox(), static_cast<Qt::Key>(Qt::Key_0 + (expected[i] - u'0')));
    }
    QTest::mouseClick(drill->Control(DrillScreen::kButtonIds.check), Qt::LeftButton);
    EXPECT_EQ(drill->RightCount(), 1);
    // Finish, then Again asks the same question once more.
    QTest::mouseClick(drill->Control(DrillScreen::kButtonIds.run), Qt::LeftButton);
    ASSERT_EQ(drill->State(), RunState::Again);
    QTest::mouseClick(drill->Control(DrillScreen::kButtonIds.run), Qt::LeftButton);
    EXPECT_TRUE(drill->IsReviewRun());
    ASSERT_EQ(drill->List()->RowCount(), 1);
    EXPECT_EQ(drill->Cell(0, DrillScreen::kQuestionColumn), u"683 - 371 = ?");
    EXPECT_EQ(drill->RightCount(), 0);
    shell->Back();

    // Then the exercise screen asks the times fact.
    auto* exercise = dynamic_cast<ExerciseScreen*>(shell->window->ScreenSlot(kExerciseIndex));
    ASSERT_NE(exercise, nullptr);
    EXPECT_TRUE(exercise->IsReviewRun());
    ASSERT_EQ(exercise->List()->RowCount(), 1);
    EXPECT_EQ(exercise->Cell(0, ExerciseScreen::kQuestionColumn), u"7 × 8 = ?");
    exercise->AnswerBox()->setFocus();
    QTest::keyClicks(exercise->AnswerBox(), QStringLiteral("56"));
    QTest::keyClick(exercise->AnswerBox(), Qt::Key_Return);
    EXPECT_EQ(exercise->RightCount(), 1);
    shell->Back();
    EXPECT_EQ(shell->window->OpenScreen(), nullptr) << "the review is over";

    // Both moved up to box 2, due two days after the day of the review
    // (the program's clock is on tomorrow).
    const std::vector<history::ReviewItem> queued = service->Store().DueReviews(dara, today + 100, -1);
    ASSERT_EQ(queued.size(), 2u);
    for (const history::ReviewItem& item : queued) {
        EXPECT_EQ(item.place, (history::ReviewPlace{2, today + 1 + 2}))
            << std::string(item.question.begin(), item.question.end());
    }
    EXPECT_EQ(Chip()->DueReviews(), 0);
}

// A review run played with the keyboard and the mouse as a child would: a
// wrong check and a right retry keep a question in box 1, a right answer
// moves one up once, however often Again asks it that day, and the answer
// times are the pacing service's milliseconds.
TEST_F(Profiles, AReviewRunMovesEachQuestionAtMostOnceAndAMissDecidesIt)
{
    auto dialog = Dialog();
    Add(*dialog, QStringLiteral("Dara"), 6);
    const history::ProfileId dara = service->Current();
    using history::ItemKind;
    using history::ItemResult;
    history::ProgressLog::Start(history::kModeDrill);
    history::ProgressLog::Item({u"683 - 371 = ?", u"300", u"312", ItemKind::Answer, ItemResult::Wrong, 4, 0});
    history::ProgressLog::Item({u"45 + 27 = ?", u"62", u"72", ItemKind::Answer, ItemResult::Wrong, 4, 0});
    history::ProgressLog::End();
    history::ProgressLog::Start(history::kModeExercise);
    history::ProgressLog::Item({u"7 × 8 = ?", u"54", u"56", ItemKind::Answer, ItemResult::Wrong, 3, 0});
    history::ProgressLog::End();
    const history::Day today = history::LocalDay(history::NowSeconds());
    const Tomorrow tomorrow(today);
    const history::Day reviewDay = today + 1;

    shell->dialogs.Answer([dara](QDialog& shown) {
        auto& profiles = dynamic_cast<ProfileDialog&>(shown);
        profiles.Select(dara);
        profiles.findChild<QPushButton*>(QStringLiteral("progress"))->click();
    });
    QTest::mouseClick(Chip(), Qt::LeftButton);
    shell->Menu()->Timers().Fire(kProgressIndex);
    auto* progress = dynamic_cast<ProgressScreen*>(shell->window->ScreenSlot(kProgressIndex));
    ASSERT_NE(progress, nullptr);
    QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("practiseMistakes")), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto* drill = dynamic_cast<DrillScreen*>(shell->window->ScreenSlot(kDrillIndex));
    ASSERT_NE(drill, nullptr);
    ASSERT_EQ(drill->List()->RowCount(), 2);
    // Types the current question's answer into its cells, the first digit
    // off by one when `wrong`, and checks it with Enter.
    const auto answer = [&](bool wrong) {
        const std::u16string expected = drill->Cell(drill->CurrentItem(), DrillScreen::kExpectedColumn);
        const auto& cells = drill->CurrentWorksheet().cells;
        bool first = true;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!IsAnswerCell(cells[i])) continue;
            int digit = expected[i] - u'0';
            if (wrong && first) digit = (digit + 1) % 10;
            first = false;
            QTest::mouseClick(
                drill, Qt::LeftButton, Qt::NoModifier,
                QPoint((cells[i].left + cells[i].right) / 2, (cells[i].top + cells[i].bottom) / 2));
            QTest::keyClick(drill->InputBox(), static_cast<Qt::Key>(Qt::Key_0 + digit));
        }
        QTest::keyClick(drill->InputBox(), Qt::Key_Return);
    };
    ASSERT_EQ(drill->Cell(0, DrillScreen::kQuestionColumn), u"45 + 27 = ?");  // due alike: by question
    shell->pacer.clockMs += 2'500;
    answer(true);  // wrong
    EXPECT_EQ(drill->WrongCount(), 1);
    answer(false);  // the retry, right
    EXPECT_EQ(drill->RightCount(), 1);
    drill->Timers().Fire(DrillScreen::kMoveOnTimer);
    ASSERT_EQ(drill->CurrentItem(), 1);
    answer(false);
    EXPECT_EQ(drill->RightCount(), 2);
    drill->Timers().Fire(DrillScreen::kMoveOnTimer);
    // Again, twice, all right each time.
    for (int again = 0; again < 2; ++again) {
        ASSERT_EQ(drill->State(), RunState::Again);
        QTest::mouseClick(drill->Control(DrillScreen::kButtonIds.run), Qt::LeftButton);
        answer(false);
        drill->Timers().Fire(DrillScreen::kMoveOnTimer);
        answer(false);
        drill->Timers().Fire(DrillScreen::kMoveOnTimer);
    }
    shell->Back();

    auto* exercise = dynamic_cast<ExerciseScreen*>(shell->window->ScreenSlot(kExerciseIndex));
    ASSERT_NE(exercise, nullptr);
    ASSERT_EQ(exercise->Cell(0, ExerciseScreen::kQuestionColumn), u"7 × 8 = ?");
    exercise->AnswerBox()->setFocus();
    QTest::keyClicks(exercise->AnswerBox(), QStringLiteral("54"));
    QTest::keyClick(exercise->AnswerBox(), Qt::Key_Return);
    exercise->AnswerBox()->clear();
    QTest::keyClicks(exercise->AnswerBox(), QStringLiteral("56"));
    QTest::keyClick(exercise->AnswerBox(), Qt::Key_Return);
    EXPECT_EQ(exercise->RightCount(), 1);
    exercise->Timers().Fire(ExerciseScreen::kMoveOnTimer);
    QTest::mouseClick(exercise->Control(ExerciseScreen::kButtonIds.run), Qt::LeftButton);  // Again
    QTest::keyClicks(exercise->AnswerBox(), QStringLiteral("56"));
    QTest::keyClick(exercise->AnswerBox(), Qt::Key_Return);
    shell->Back();

    std::map<std::u16string, history::ReviewPlace> places;
    for (const history::ReviewItem& item : service->Store().DueReviews(dara, today + 100, -1))
        places[item.question] = item.place;
    const std::map<std::u16string, history::ReviewPlace> expected = {
        {u"45 + 27 = ?", {1, reviewDay + 1}},    // missed in the run: box 1 again
        {u"683 - 371 = ?", {2, reviewDay + 2}},  // right: up once, not three times
        {u"7 × 8 = ?", {1, reviewDay + 1}},
    };
    EXPECT_EQ(places, expected);
    // The wrong check of the first question took the 2.5 s the clock moved.
    history::SqliteDb db = history::testing::OpenForReading(service->Store().File());
    EXPECT_EQ(db.QueryInt("SELECT CAST(round(seconds * 1000) AS INTEGER) FROM items "
                          "WHERE question = '45 + 27 = ?' AND result = 'wrong' ORDER BY id DESC LIMIT 1",
                          -1),
              2'500);
}

// The charts only show: presses, double clicks and drags of either button on
// them change nothing and never reach an empty chart scene.
TEST_F(Profiles, ClicksOnTheChartsAreHarmless)
{
    auto* screen = shell->Launch<ProgressScreen>(kProgressIndex);
    ASSERT_NE(screen, nullptr);
    const QList<QChartView*> charts = screen->View()->findChildren<QChartView*>();
    ASSERT_FALSE(charts.isEmpty());
    shell->window->Toggle();  // windowed: the screen moves with the window's layout
    QWindow* handle = shell->window->windowHandle();
    for (QChartView* chart : charts) {
        const QPoint centre = chart->mapTo(shell->window.get(), chart->rect().center());
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseMove(handle, centre);
            QTest::mousePress(handle, button, Qt::NoModifier, centre);
            QTest::mouseMove(handle, centre + QPoint(20, 10));
            QTest::mouseRelease(handle, button, Qt::NoModifier, centre + QPoint(20, 10));
            QTest::mouseDClick(handle, button, Qt::NoModifier, centre);
        }
        // A second press while a button is still held.
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, centre + QPoint(5, 5));
        QTest::mouseRelease(handle, Qt::RightButton, Qt::NoModifier, centre);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, centre);
    }
    // A right press while the left button, pressed on a chart, is still
    // held, away from that chart: the chart that the left press grabbed
    // gets a press outside itself (this used to crash inside the chart).
    for (QChartView* held : charts) {
        const QPoint first = held->mapTo(shell->window.get(), held->rect().center());
        for (const QPoint& second : {first + QPoint(held->width(), 0), QPoint(2, 2)}) {
            QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, first);
            QTest::mouseMove(handle, second);
            QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, second);
            QTest::mouseRelease(handle, Qt::RightButton, Qt::NoModifier, second);
            QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, second);
        }
    }
    EXPECT_EQ(shell->window->ScreenSlot(kProgressIndex), screen);
    EXPECT_EQ(screen->View()->findChildren<QChartView*>().size(), charts.size());
}

TEST(ProfileNotice, ADamagedHistoryIsToldOnceWhenTheMenuShows)
{
    ScratchFolder folder;
    std::ofstream(history::HistoryFile(folder.Path()), std::ios::binary) << std::string(4096, 'x');
    ProfileService service(folder.Path());
    testing::ShellTestHarness shell;
    shell.window->show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(shell.messageBoxes.asked.size(), 1u);
    EXPECT_TRUE(shell.messageBoxes.asked[0].text.contains(QStringLiteral("put aside")));
    EXPECT_EQ(service.TakeNotice(), QString());
}

}  // namespace
}  // namespace quizorb
