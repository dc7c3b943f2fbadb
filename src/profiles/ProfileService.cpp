/*
 * Ties the history store, its reporter and an optional school sync worker into one service,
 * exposed through a single global pointer for code without a reference. The constructor points the
 * reporter at the last profile and starts a timer that flushes pending records. It applies the
 * current child's sound, volume and clock, and starts the sync worker when a usable school
 * configuration is found. A second timer polls that worker on the user interface thread.
 * SetCurrent ends the open session, stores the choice and reapplies play settings. Progress and
 * review queries flush waiting records before reading the file.
 */
#include "profiles/ProfileService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "assets/Sound.h"
#include "history/DataFolder.h"
#include "history/ProfileRules.h"
#include "platform/Language.h"
#include "platform/QtText.h"
#include "profiles/PracticeSettingsFile.h"
#include "progress/ProgressReport.h"
#include "screens/RelaxedClock.h"

namespace quizorb {

namespace {
// Set by the constructor and cleared only by the destructor of that same instance, so Instance()
// returns nullptr once it is gone.
ProfileService* g_service = nullptr;
QString g_guestFolder;

// `fileName` in the guest settings folder.
QString GuestSettingsPath(const QString& fileName)
{
    // With no folder set, the bare name is returned, so it resolves against the working directory.
    if (g_guestFolder.isEmpty()) return fileName;
    // Made on each call so a first write into the folder does not fail.
    QDir().mkpath(g_guestFolder);
    return QDir(g_guestFolder).filePath(fileName);
}
}  // namespace

void SetGuestSettingsFolder(const std::string& folder)
{
    g_guestFolder = QFile::decodeName(folder.c_str());
}

ProfileService::ProfileService(const std::filesystem::path& dataFolder, bool teacher)
    : dataFolder_(dataFolder),
      store_(std::make_unique<history::HistoryStore>(history::HistoryFile(dataFolder))),
      reporter_(std::make_unique<history::StoreReporter>(*store_))
{
    // Current() is this last-chosen profile until SetCurrent is called.
    reporter_->SetProfile(store_->LastProfile());
    // The destructor unregisters this reporter before destroying it.
    history::ProgressLog::SetReporter(reporter_.get());
    g_service = this;
    // Records also get written while nobody plays, once the file is free.
    retry_ = new QTimer(this);
    // The flush runs only while records are pending, retrying every kRetryMs (10 s) after a locked
    // or read-only file refused them.
    connect(retry_, &QTimer::timeout, this, [this] {
        if (store_->PendingCount() > 0) store_->Flush();
    });
    retry_->start(kRetryMs);
    ApplyPlaySettings();
    // A machine of a school has a school.conf; without one it connects
    // nowhere.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // An unset or empty variable is passed on as nullptr rather than as an empty string.
    const QByteArray home = qgetenv("HOME");
    if (const auto found = school::LoadSchoolConfig(
            school::SchoolConfigPlaces(configHome.isEmpty() ? nullptr : configHome.constData(),
                                       home.isEmpty() ? nullptr : home.constData()))) {
        school_ = found->config;
        // A found config may still carry a problem text, kept for TakeNotice to show once.
        schoolProblem_ = found->problem;
    }
    teacher_ = teacher;
    // A teacher's view needs a named teacher; without one the school is dropped, its reason
    // becomes the notice, and no sync starts.
    if (teacher_ && school_ && school_->teacher.empty()) {
        schoolProblem_ = school::kNoTeacherText;
        school_.reset();
    }
    if (school_) StartSchoolSync();
}

void ProfileService::StartSchoolSync()
{
    // The mode follows teacher_, so the constructor sets that flag before calling this.
    sync_ =
        std::make_unique<school::SchoolSync>(store_->File(), *school_, school::SyncHooks{},
                                             teacher_ ? school::SyncMode::Teacher : school::SyncMode::Laptop);
    // The worker has its own connection to the file; what it changed is read
    // here again, on the user interface's thread.
    syncWatch_ = new QTimer(this);
    // Polling every kSyncWatchMs (1 s) keeps the store reads and the signals on the user interface
    // thread.
    connect(syncWatch_, &QTimer::timeout, this, [this] {
        bool changed = false;
        // A stop outcome becomes a translated message at once and waits in syncNotices_ for
        // TakeNotice; the wrong-class text takes the class name.
        if (const auto stopped = sync_->TakeNotice()) {
            syncNotices_.push_back(*stopped == school::SyncOutcome::LoginRefused
                                       ? TranslatedText("School", school::kLoginRefusedText)
                                   : *stopped == school::SyncOutcome::NewerSchema
                                       ? TranslatedText("School", school::kNewerServerText)
                                       : TranslatedText("School", school::kWrongClassPattern)
                                             .arg(QString::fromStdString(school_->className)));
            changed = true;
        }
        // The seen count advances only when the reload succeeds, so a failed reload is tried again
        // on the next tick.
        if (sync_->Changes() != syncChangesSeen_ && store_->ReloadProfiles()) {
            syncChangesSeen_ = sync_->Changes();
            changed = true;
            ApplyPlaySettings();
            emit ProfileChanged();
            emit PlaySettingsChanged();
        }
        if (changed) emit SchoolChanged();
    });
    syncWatch_->start(kSyncWatchMs);
}

ProfileService::~ProfileService()
{
    // The worker ends within moments, whatever the server does.
    sync_.reset();
    // Only the registered instance restores the defaults, so destroying an older instance after a
    // newer one leaves the globals alone.
    if (g_service == this) {
        g_service = nullptr;
        // Without profiles the program plays as it always did.
        SetSoundOn(true);
        SetSoundVolume(1.0);
        SetClockRelaxed(false);
    }
    // Unregistered before destruction so no report reaches a freed reporter.
    history::ProgressLog::SetReporter(nullptr);
    reporter_.reset();  // ends a session still open
}

ProfileService* ProfileService::Instance()
{
    return g_service;
}

const history::Profile& ProfileService::CurrentProfile() const
{
    if (const history::Profile* profile = store_->FindProfile(Current())) return *profile;
    // Profiles() must not be empty here; a current id that is no longer found falls back to its
    // first entry.
    return store_->Profiles().front();  // Guest
}

QString ProfileService::CurrentLanguage() const
{
    const std::u16string& chosen = CurrentProfile().language;
    return chosen.empty() ? SystemLanguage() : ToQString(chosen);
}

QString ProfileService::DisplayName(const history::Profile& profile)
{
    if (profile.id == history::kGuestProfileId) return QCoreApplication::translate("Profiles", "Guest");
    return ToQString(profile.name);
}

const history::Profile& ProfileService::ProgressProfile() const
{
    // A progressProfile_ of 0, or one naming a removed child, finds nothing, so the child playing
    // is used.
    if (const history::Profile* profile = store_->FindProfile(progressProfile_)) return *profile;
    return CurrentProfile();
}

std::optional<history::ProgressData> ProfileService::LoadProgress(history::ProfileId id)
{
    // Flushed first so the separate read-only connection sees the records waiting in memory.
    store_->Flush();
    history::SqliteDb db;
    if (db.Open(store_->File().string(), history::SqliteDb::Mode::ReadOnly) != 0) return std::nullopt;
    return history::LoadProgress(db, id);
}

void ProfileService::SetCurrent(history::ProfileId id)
{
    // An unknown id becomes Guest, so the reporter and the last profile never name a missing
    // profile.
    if (store_->FindProfile(id) == nullptr) id = history::kGuestProfileId;
    // The open session ends before the reporter switches, so the previous child's records are not
    // credited to the new one.
    reporter_->SessionEnded(std::nullopt);
    reporter_->SetProfile(id);
    store_->SetLastProfile(id);
    ApplyPlaySettings();
    emit ProfileChanged();
}

std::optional<std::u16string> ProfileService::SetPlaySettings(history::ProfileId id,
                                                              const history::PlaySettings& play)
{
    if (auto error = store_->SetPlaySettings(id, play)) return error;
    // Another child's settings are only stored; they apply when that child becomes current.
    if (id == Current()) ApplyPlaySettings();
    return std::nullopt;
}

void ProfileService::ToggleSound()
{
    history::PlaySettings play = CurrentProfile().play;
    play.soundOn = !play.soundOn;
    // A returned message means the write was refused.
    if (store_->SetPlaySettings(Current(), play)) {
        // The profiles cannot be written now: the sound still follows the key.
        SetSoundOn(play.soundOn);
        emit PlaySettingsChanged();
        return;
    }
    // On success the stored value is applied, which also emits PlaySettingsChanged.
    ApplyPlaySettings();
}

void ProfileService::ApplyPlaySettings()
{
    const history::PlaySettings& play = CurrentProfile().play;
    SetSoundOn(play.soundOn);
    // The stored integer is divided by kFullVolume, so a volume equal to kFullVolume gives 1.0 and
    // half of it gives 0.5.
    SetSoundVolume(play.volume / static_cast<double>(history::kFullVolume));
    SetClockRelaxed(play.relaxedClock);
    emit PlaySettingsChanged();
}

QString ProfileService::SettingsPath(const QString& fileName) const
{
    const std::filesystem::path folder = history::ProfileSettingsFolder(dataFolder_, Current());
    // An empty folder sends the file to the guest location.
    if (folder.empty()) return GuestSettingsPath(fileName);
    const QString path = QString::fromStdString(folder.string());
    QDir().mkpath(path);
    return QDir(path).filePath(fileName);
}

std::string PracticeSettingsFile(const char* fileName)
{
    const QString name = QString::fromLatin1(fileName);
    // Without a service, as in tests of other parts, files go to the guest location.
    const ProfileService* service = ProfileService::Instance();
    return QFile::encodeName(service != nullptr ? service->SettingsPath(name) : GuestSettingsPath(name))
        .toStdString();
}

bool ProfileService::WriteReport(history::ProfileId id, const QString& path)
{
    const history::Profile* profile = store_->FindProfile(id);
    // Progress is loaded only for an existing profile, so profile is dereferenced below only when
    // progress holds a value.
    const auto progress = profile != nullptr ? LoadProgress(id) : std::nullopt;
    return progress && WriteProgressReport(path, DisplayName(*profile), *progress,
                                           QDateTime::fromSecsSinceEpoch(history::NowSeconds()));
}

std::optional<std::u16string> ProfileService::PickSchoolChild(const history::HistoryStore::SchoolChild& child)
{
    std::optional<std::u16string> error;
    // SchoolProfile makes or finds the local profile of the class's child and fills error when it
    // refuses.
    const std::optional<history::ProfileId> id = store_->SchoolProfile(child.id, child.name, error);
    if (!id) return error;
    SetCurrent(*id);
    // The child's records from the other laptops come down at the next pass.
    if (sync_) sync_->Wake();
    return std::nullopt;
}

bool ProfileService::Offline()
{
    // Without a school nothing waits for a server, so the machine is never offline.
    if (!sync_) return false;
    const std::optional<history::UnixSeconds> oldest = store_->OldestWaitingForSchool();
    // Records queued 61 seconds ago give true; 60 seconds gives false.
    return oldest && history::NowSeconds() - *oldest > kOfflineAfterSeconds;
}

QString ProfileService::TakeNotice()
{
    QStringList notices;
    // Notices come in order: the history file's, then the school configuration problem, then the
    // worker's.
    if (const auto notice = store_->TakeNotice()) notices.append(ShownMessage(*notice));
    if (!schoolProblem_.empty()) notices.append(TranslatedText("School", schoolProblem_));
    // std::exchange empties the queue while the loop reads its old contents, so each worker notice
    // is returned once.
    for (const QString& notice : std::exchange(syncNotices_, {})) notices.append(notice);
    schoolProblem_.clear();
    // Notices are separated by a blank line; with none the result is empty.
    return notices.join(QStringLiteral("\n\n"));
}

QString ProfileService::ShownMessage(std::u16string_view message)
{
    return TranslatedMessage("Profiles", message,
                             {history::kNameTakenPattern, history::kHistoryPutAsidePattern});
}

// --- Reviews -------------------------------------------------------------------

history::Day ProfileService::Today()
{
    return history::LocalDay(history::NowSeconds());
}

int ProfileService::DueReviewCount(history::ProfileId id)
{
    // Flushed so answers still in memory count toward today's due items.
    store_->Flush();
    return store_->DueReviewCount(id, Today());
}

ProfileService::ReviewPlan ProfileService::MistakesToPractise(history::ProfileId id)
{
    store_->Flush();
    ReviewPlan plan;
    // At most kReviewRunSize due items, each moved into the drill list or the exercise list by its
    // mode.
    for (history::ReviewItem& item : store_->DueReviews(id, Today(), history::kReviewRunSize)) {
        (item.mode == history::kModeDrill ? plan.drill : plan.exercise).push_back(std::move(item));
    }
    return plan;
}

ProfileService::ReviewPlan ProfileService::TimesFactsToPractise(history::ProfileId id)
{
    store_->Flush();
    ReviewPlan plan;
    // Marks the run as times facts instead of the default, mistakes.
    plan.kind = history::ReviewRun::TimesFacts;
    const history::FluencyGrid grid = store_->Fluency(id);
    for (const history::TimesFact& fact : history::LeastFluentFacts(grid, history::kReviewRunSize)) {
        history::ReviewItem item;
        item.mode = std::u16string(history::kReviewFact);
        item.question = history::FactQuestion(fact);
        // The right answer is the product as text, so the fact 7 × 8 gives "56".
        item.rightAnswer = history::NumberText(fact.left * fact.right);
        plan.exercise.push_back(std::move(item));
    }
    return plan;
}

}  // namespace quizorb
