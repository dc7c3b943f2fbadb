// The children's profiles and the progress history as the program uses
// them: one history file in the data folder, the child playing now, the
// folder of that child's practice settings, and the reporter that writes
// what the modes report for that child.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "history/HistoryStore.h"
#include "history/ProgressData.h"
#include "history/ProgressLog.h"
#include "platform/QtText.h"
#include "school/SchoolConfig.h"
#include "school/SchoolSync.h"

namespace quizorb {

class ProfileService : public QObject {
    Q_OBJECT
public:
    // Opens (or starts) the history in `dataFolder`, makes the profile
    // chosen last the current one and sends every progress report to it.
    // With `teacher`, the history is the teacher's copy of their classes
    // (school.conf names the teacher's role): its profiles are the classes'
    // children, and it is filled from the school's server, never sent.
    explicit ProfileService(const std::filesystem::path& dataFolder, bool teacher = false);
    ~ProfileService() override;

    // The service in use, nullptr when the program runs without profiles
    // (tests of other parts).
    static ProfileService* Instance();

    history::HistoryStore& Store() { return *store_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    history::ProfileId Current() const { return reporter_->Profile(); }
    const history::Profile& CurrentProfile() const;
    void SetCurrent(history::ProfileId id);
    // Saves a child's sound, volume and clock; those of the child playing
    // apply at once. Returns the message to show when refused.
    std::optional<std::u16string> SetPlaySettings(history::ProfileId id, const history::PlaySettings& play);
    // Turns the sound of the child playing on or off (the speaker button,
    // the key M).
    void ToggleSound();
    // The language the child playing sees: the one their profile chose, or
    // the system's.
    QString CurrentLanguage() const;
    // A profile's name as shown: the Guest profile's in the current
    // language, a child's as they typed it.
    static QString DisplayName(const history::Profile& profile);
    // A message of the history (a refusal or a notice) in the current language.
    static QString ShownMessage(std::u16string_view message);

    // The child whose progress the progress screen shows next: the one
    // chosen in the profile dialog, else the child playing.
    void SetProgressProfile(history::ProfileId id) { progressProfile_ = id; }
    const history::Profile& ProgressProfile() const;
    // A child's progress as the file holds it (records waiting in memory are
    // written first); nullopt when the file cannot be read now.
    std::optional<history::ProgressData> LoadProgress(history::ProfileId id);
    // Writes a child's one-page report for parents as PDF to `path`; false
    // when the child is gone or the history or the file cannot be used.
    bool WriteReport(history::ProfileId id, const QString& path);

    // Where the current child's practice settings file `fileName`
    // ("prac2.cfg", "prac4.cfg") lives: the working directory for Guest, the
    // child's own folder (made when missing) for the others.
    QString SettingsPath(const QString& fileName) const;

    // The notices for the user, given once: about the history file, and
    // about a school.conf that cannot be used. Empty when there are none.
    QString TakeNotice();

    // The school this machine belongs to (its school.conf), if any.
    const std::optional<school::SchoolConfig>& School() const { return school_; }
    bool InSchool() const { return school_.has_value(); }
    // Whether this is a teacher's view of their classes (quizorb --teacher).
    bool IsTeacher() const { return teacher_; }
    // The class's children (the local copy while the server cannot be reached).
    std::vector<history::HistoryStore::SchoolChild> ClassList() { return store_->SchoolChildren(); }
    // Makes the class's child `child` the one playing (their profile on this
    // machine is made or found); the message to show when refused.
    std::optional<std::u16string> PickSchoolChild(const history::HistoryStore::SchoolChild& child);
    // True once records have waited more than kOfflineAfterSeconds for the
    // school's server.
    bool Offline();
    static constexpr history::UnixSeconds kOfflineAfterSeconds = 60;
    // The worker that keeps the history and the school's server in step
    // (nullptr without a school), for tests.
    school::SchoolSync* Sync() { return sync_.get(); }

    // --- Reviews ---------------------------------------------------------
    // Today as the reviews count days: the local date, or the date
    // QUIZORB_TODAY names (YYYY-MM-DD, for trying reviews out by hand).
    static history::Day Today();
    // How many review items of `id` are due today (records waiting in
    // memory are written first).
    int DueReviewCount(history::ProfileId id);
    // A review run's questions: the drill's first, then the exercise's.
    struct ReviewPlan {
        history::ReviewRun kind = history::ReviewRun::Mistakes;
        std::vector<history::ReviewItem> drill;
        std::vector<history::ReviewItem> exercise;  // expressions and times facts
        bool Empty() const { return drill.empty() && exercise.empty(); }
    };
    // Up to 20 items of `id` due today, oldest first.
    ReviewPlan MistakesToPractise(history::ProfileId id);
    // Up to 20 times facts of `id`, the least fluent first.
    ReviewPlan TimesFactsToPractise(history::ProfileId id);

signals:
    // The current profile changed, or its name or picture.
    void ProfileChanged();
    // The sound, volume or clock of the child playing changed (or the child).
    void PlaySettingsChanged();
    // The school's worker changed the history: the class list, a child's
    // settings or records from another machine; or a notice waits.
    void SchoolChanged();

private:
    // Sound on or off, volume and clock of the child playing, for the whole
    // program.
    void ApplyPlaySettings();

    // How often records waiting for the file (locked, read-only) are tried again.
    static constexpr int kRetryMs = 10'000;
    // How often the user interface looks at what the school's worker did.
    static constexpr int kSyncWatchMs = 1'000;
    void StartSchoolSync();

    std::filesystem::path dataFolder_;
    std::unique_ptr<history::HistoryStore> store_;
    std::unique_ptr<history::StoreReporter> reporter_;
    QTimer* retry_ = nullptr;
    history::ProfileId progressProfile_ = 0;  // 0: none chosen
    std::optional<school::SchoolConfig> school_;
    std::u16string schoolProblem_;  // why school.conf cannot be used, until told
    bool teacher_ = false;
    std::unique_ptr<school::SchoolSync> sync_;
    QTimer* syncWatch_ = nullptr;
    std::uint64_t syncChangesSeen_ = 0;
    std::vector<QString> syncNotices_;  // from the worker, until told
};

}  // namespace quizorb
