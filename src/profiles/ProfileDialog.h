// The profile dialog: choose who plays, add a child, change a child's name
// or picture, remove a child with their history, and save a child's history
// as a CSV file. Refusals are shown in the dialog itself.
#pragma once

#include <QDialog>
#include <optional>

#include "history/HistoryRecords.h"
#include "history/HistoryStore.h"
#include "history/ProgressData.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace quizorb {

class ProfileService;

class ProfileDialog : public QDialog {
    Q_OBJECT
public:
    ProfileDialog(QWidget* parent, ProfileService& service);

    // The steps behind the buttons (tests call them directly).
    void Select(history::ProfileId id);  // the profile shown in the fields
    void ChooseSelected();               // "Play as this child"
    void AddFromFields();                // "Add a child"
    void SaveFields();                   // "Save name and picture"
    void RemoveSelected();               // "Remove…", after asking
    // Writes the selected child's history as CSV to `path`; false with the
    // message shown when it cannot.
    bool ExportCsvTo(const QString& path);
    // Writes the one-page report for parents as PDF to `path`.
    bool ExportPdfTo(const QString& path);
    // The selected child's progress as the file holds it (what waits in
    // memory written first); nullopt when the file cannot be read.
    std::optional<history::ProgressData> SelectedProgress();

    history::ProfileId Selected() const { return selected_; }
    // On a laptop in a school: the class's child selected who has not
    // played here yet (Selected() is 0 then); empty otherwise.
    const std::u16string& SelectedSchoolChild() const { return selectedChild_.id; }
    // Selects the class's child `childId` (tests).
    void SelectSchoolChild(std::u16string_view childId);
    // Whether the dialog was closed with "Progress…": the progress screen
    // shows the selected child next.
    bool ProgressRequested() const { return progressRequested_; }
    QString Message() const;
    QLineEdit* NameField() const { return name_; }
    // The selected child's language: "Like the computer", then each language.
    QComboBox* LanguageField() const { return language_; }
    // The selected child's sound, volume and clock.
    QCheckBox* SoundField() const { return sound_; }
    QSlider* VolumeField() const { return volume_; }
    QCheckBox* RelaxedClockField() const { return relaxedClock_; }
    void SetPicture(int index);
    int Picture() const;
    QListWidget* List() const { return list_; }

private:
    void Refill();
    void ShowSelected();
    void SaveCsv();
    void SavePdf();
    void ShowProgress();  // "Progress…"
    void Say(const QString& text, bool refusal);
    void SaveLanguage();
    void ShowPlaySettings();
    void SavePlaySettings();
    // Whether the selected child's progress, report and history may be
    // shown here: on a laptop in a school only the child playing's (and
    // Guest's); the others' are the teacher's.
    bool MayShowProgress() const;

    ProfileService& service_;
    history::ProfileId selected_;
    history::HistoryStore::SchoolChild selectedChild_;  // see SelectedSchoolChild
    QLabel* classLine_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* progress_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* csv_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* language_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QSlider* volume_ = nullptr;
    QCheckBox* relaxedClock_ = nullptr;
    QButtonGroup* pictures_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* remove_ = nullptr;
    bool progressRequested_ = false;
};

}  // namespace quizorb
