#include "history/HistoryStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "history/DataFolder.h"
#include "history/HistorySchema.h"
#include "history/ProfileRules.h"
#include "history/ReviewQueue.h"
#include "history/TimesFactCounts.h"

namespace quizorb::history {

namespace {

constexpr std::u16string_view kLastProfileKey = u"last_profile";

std::u16string Widen(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// "20261213-022309" in local time.
std::string Timestamp(UnixSeconds seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames `from` to `to` when `from` exists; the WAL and shared-memory files
// travel with the database so that the copy put aside stays whole.
void RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
}

}  // namespace

UnixSeconds NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

HistoryStore::HistoryStore(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock))
{
    profiles_.push_back(Profile{kGuestProfileId, std::u16string(kGuestName), 0, {}, {}});
    TryOpen();
}

HistoryStore::~HistoryStore()
{
    Flush();
}

// --- Opening -------------------------------------------------------------------

bool HistoryStore::TryOpen()
{
    if (db_.IsOpen()) return true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        const int rc = db_.Open(file_.string(), SqliteDb::Mode::ReadWriteCreate);
        if (rc == SQLITE_OK && PrepareConnection()) return true;
        const DbFailure failure = db_.IsOpen() ? lastFailure_ : ClassifyResult(rc);
        db_.Close();
        if (failure != DbFailure::Damaged || attempt > 0) return false;
        PutAside();
    }
    return false;
}

bool HistoryStore::PrepareConnection()
{
    auto failed = [this](int rc) {
        lastFailure_ = ClassifyResult(rc);
        return lastFailure_ != DbFailure::None;
    };
    // Never wait for a lock: a locked file only makes records wait in memory.
    sqlite3_busy_timeout(db_.Handle(), 0);
    if (failed(db_.Exec("PRAGMA foreign_keys = ON"))) return false;
    {
        Statement journal(db_, "PRAGMA journal_mode = WAL");
        const int rc = journal.Step();
        if (rc != SQLITE_ROW && failed(rc)) return false;
    }
    // With the write-ahead log, NORMAL keeps every committed record through a
    // crash or a killed process and the file always consistent; only a power
    // cut may lose the last moments. FULL would wait for the disk on every
    // record, milliseconds each, in the middle of a game.
    if (failed(db_.Exec("PRAGMA synchronous = NORMAL"))) return false;
    if (IsNewerThanProgram(db_)) {
        // Written by a newer program: leave it alone and keep records in memory.
        lastFailure_ = DbFailure::Unusable;
        return false;
    }
    if (failed(MigrateTo(db_))) return false;
    if (restoreProfiles_) {
        if (failed(WriteFreshCopyOfProfiles())) return false;
        restoreProfiles_ = false;
    }
    if (!profilesLoaded_) LoadProfiles();
    return true;
}

void HistoryStore::LoadProfiles()
{
    std::vector<Profile> loaded;
    Statement query(
        db_, "SELECT id, name, picture, language, sound_on, volume, clock_shown FROM profiles ORDER BY id");
    int rc = query.Step();
    while (rc == SQLITE_ROW) {
        const PlaySettings play{query.Int(4) != 0, std::clamp(static_cast<int>(query.Int(5)), 0, kFullVolume),
                                query.Int(6) == 0};
        loaded.push_back(
            Profile{query.Int(0), query.Text(1), static_cast<int>(query.Int(2)), query.Text(3), play});
        rc = query.Step();
    }
    if (rc != SQLITE_DONE) return;
    if (loaded.empty() || loaded.front().id != kGuestProfileId) {
        loaded.insert(loaded.begin(), Profile{kGuestProfileId, std::u16string(kGuestName), 0, {}, {}});
    }
    profiles_ = std::move(loaded);
    for (const Profile& profile : profiles_) nextProfileId_ = std::max(nextProfileId_, profile.id + 1);
    lastProfile_ =
        db_.QueryInt("SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'last_profile'", kGuestProfileId);
    profilesLoaded_ = true;
}

void HistoryStore::PutAside()
{
    db_.Close();
    std::filesystem::path aside = file_;
    aside += ".damaged-" + Timestamp(clock_());
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = file_;
        aside += ".damaged-" + Timestamp(clock_()) + "-" + std::to_string(n);
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        RenameIfPresent(from, to);
    }
    std::filesystem::rename(file_, aside, error);
    if (error) std::filesystem::remove(file_, error);
    for (auto& [handle, session] : sessions_) session.rowId = 0;
    restoreProfiles_ = profilesLoaded_;
    notice_ = WithName(kHistoryPutAsidePattern, Widen(aside.filename().string()));
}

int HistoryStore::WriteFreshCopyOfProfiles()
{
    int rc = db_.Exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    for (const Profile& profile : profiles_) {
        if (rc == SQLITE_OK) rc = Write(WriteProfile{profile}, false);
    }
    if (rc == SQLITE_OK) rc = Write(WriteLastProfile{lastProfile_}, false);
    if (rc == SQLITE_OK) rc = db_.Exec("COMMIT");
    if (rc != SQLITE_OK) db_.Exec("ROLLBACK");
    return rc;
}

// --- Records -------------------------------------------------------------------

SessionHandle HistoryStore::BeginSession(const SessionStart& start)
{
    const SessionHandle handle = nextSession_++;
    sessions_.emplace(handle, OpenSession{start, 0});
    Enqueue(WriteSession{handle});
    return handle;
}

void HistoryStore::AddItem(SessionHandle session, const ItemRecord& item)
{
    if (!sessions_.contains(session)) return;
    Enqueue(WriteItem{session, item});
}

void HistoryStore::EndSession(SessionHandle session, const SessionEnd& end)
{
    if (!sessions_.contains(session)) return;
    Enqueue(WriteEnd{session, end});
}

void HistoryStore::Enqueue(Record record)
{
    pending_.push_back(std::move(record));
    Flush();
}

bool HistoryStore::Flush()
{
    bool putAside = false;
    while (!pending_.empty()) {
        if (!TryOpen()) return false;
        const int rc = Write(pending_.front(), true);
        switch (ClassifyResult(rc)) {
            case DbFailure::None:
            case DbFailure::Rejected:  // can never be written: drop it rather than block the others
                pending_.pop_front();
                break;
            case DbFailure::Busy:
                return false;
            case DbFailure::Unusable:
                db_.Close();
                return false;
            case DbFailure::Damaged:
                if (putAside) {
                    db_.Close();
                    return false;
                }
                PutAside();
                putAside = true;
                break;
        }
    }
    return true;
}

int HistoryStore::Write(const Record& record, bool ownTransaction)
{
    if (ownTransaction) {
        const int rc = db_.Exec("BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) return rc;
    }
    std::vector<SessionHandle> inserted;
    int rc = std::visit(
        [&](const auto& r) -> int {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, WriteSession>) {
                return EnsureSessionRow(r.session, inserted);
            } else if constexpr (std::is_same_v<R, WriteItem>) {
                const int ensured = EnsureSessionRow(r.session, inserted);
                if (ensured != SQLITE_OK) return ensured;
                Statement insert(
                    db_,
                    "INSERT INTO items(session_id, answered, question, answer, right_answer, kind, "
                    "result, seconds, score_change) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
                insert.Bind(1, sessions_.at(r.session).rowId)
                    .Bind(2, r.item.answered)
                    .Bind(3, std::u16string_view(r.item.question))
                    .Bind(4, std::u16string_view(r.item.answer))
                    .Bind(5, std::u16string_view(r.item.rightAnswer))
                    .Bind(6, KindName(r.item.kind))
                    .Bind(7, ResultName(r.item.result))
                    .Bind(8, r.item.seconds)
                    .Bind(9, r.item.scoreChange);
                const int itemResult = insert.Run();
                if (itemResult != SQLITE_OK) return itemResult;
                const SessionStart& start = sessions_.at(r.session).start;
                const int counted = CountItemTimesFacts(db_, start.profile, start.mode, r.item.question,
                                                        r.item.result, r.item.seconds);
                if (counted != SQLITE_OK) return counted;
                return QueueForReview(db_, start.profile, start.mode, start.review, r.item);
            } else if constexpr (std::is_same_v<R, WriteEnd>) {
                const int ensured = EnsureSessionRow(r.session, inserted);
                if (ensured != SQLITE_OK) return ensured;
                Statement update(db_, "UPDATE sessions SET ended = ?, final_score = ? WHERE id = ?");
                update.Bind(1, r.end.ended);
                if (r.end.finalScore) {
                    update.Bind(2, *r.end.finalScore);
                } else {
                    update.BindNull(2);
                }
                update.Bind(3, sessions_.at(r.session).rowId);
                return update.Run();
            } else if constexpr (std::is_same_v<R, WriteProfile>) {
                Statement upsert(
                    db_,
                    "INSERT INTO profiles(id, name, picture, language, sound_on, volume, clock_shown) "
                    "VALUES(?, ?, ?, ?, ?, ?, ?) "
                    "ON CONFLICT(id) DO UPDATE SET name = excluded.name, "
                    "picture = excluded.picture, language = excluded.language, "
                    "sound_on = excluded.sound_on, volume = excluded.volume, "
                    "clock_shown = excluded.clock_shown");
                const PlaySettings& play = r.profile.play;
                upsert.Bind(1, r.profile.id)
                    .Bind(2, std::u16string_view(r.profile.name))
                    .Bind(3, r.profile.picture)
                    .Bind(4, std::u16string_view(r.profile.language))
                    .Bind(5, play.soundOn ? 1 : 0)
                    .Bind(6, play.volume)
                    .Bind(7, play.relaxedClock ? 0 : 1);
                return upsert.Run();
            } else if constexpr (std::is_same_v<R, DeleteProfile>) {
                Statement remove(db_, "DELETE FROM profiles WHERE id = ?");
                remove.Bind(1, r.id);
                return remove.Run();
            } else {
                Statement upsert(db_,
                                 "INSERT INTO meta(key, value) VALUES(?, ?) ON CONFLICT(key) "
                                 "DO UPDATE SET value = excluded.value");
                upsert.Bind(1, kLastProfileKey).Bind(2, std::u16string_view(Widen(std::to_string(r.id))));
                return upsert.Run();
            }
        },
        record);
    if (!ownTransaction) return rc;
    if (rc == SQLITE_OK) rc = db_.Exec("COMMIT");
    if (rc != SQLITE_OK) {
        db_.Exec("ROLLBACK");
        for (SessionHandle handle : inserted) sessions_.at(handle).rowId = 0;
        return rc;
    }
    if (const auto* end = std::get_if<WriteEnd>(&record)) sessions_.erase(end->session);
    return SQLITE_OK;
}

int HistoryStore::EnsureSessionRow(SessionHandle session, std::vector<SessionHandle>& inserted)
{
    const auto found = sessions_.find(session);
    if (found == sessions_.end()) return SQLITE_MISUSE;
    OpenSession& open = found->second;
    if (open.rowId != 0) return SQLITE_OK;
    Statement insert(
        db_, "INSERT INTO sessions(profile_id, mode, started, settings, review) VALUES(?, ?, ?, ?, ?)");
    insert.Bind(1, open.start.profile)
        .Bind(2, std::u16string_view(open.start.mode))
        .Bind(3, open.start.started)
        .Bind(4, std::u16string_view(open.start.settings))
        .Bind(5, open.start.review ? 1 : 0);
    const int rc = insert.Run();
    if (rc != SQLITE_OK) return rc;
    open.rowId = db_.LastInsertId();
    inserted.push_back(session);
    return SQLITE_OK;
}

std::optional<std::u16string> HistoryStore::TakeNotice()
{
    return std::exchange(notice_, std::nullopt);
}

// --- Profiles --------------------------------------------------------------------

const Profile* HistoryStore::FindProfile(ProfileId id) const
{
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    return found != profiles_.end() ? &*found : nullptr;
}

bool HistoryStore::ProfilesKnown(std::optional<std::u16string>& error)
{
    if (!profilesLoaded_) TryOpen();
    if (profilesLoaded_) return true;
    error = std::u16string(kHistoryClosedText);
    return false;
}

HistoryStore::Added HistoryStore::AddProfile(std::u16string_view name, int picture)
{
    Added added;
    if (!ProfilesKnown(added.error)) return added;
    const std::u16string trimmed = TrimName(name);
    added.error = CheckCanAddProfile(profiles_);
    if (!added.error) added.error = CheckProfileName(trimmed, profiles_, std::nullopt);
    if (added.error) return added;
    added.id = nextProfileId_++;
    profiles_.push_back(Profile{added.id, trimmed, picture, {}, {}});
    Enqueue(WriteProfile{profiles_.back()});
    return added;
}

std::optional<std::u16string> HistoryStore::RenameProfile(ProfileId id, std::u16string_view name)
{
    std::optional<std::u16string> error = CheckCanChangeProfile(id);
    if (error || !ProfilesKnown(error)) return error;
    const std::u16string trimmed = TrimName(name);
    error = CheckProfileName(trimmed, profiles_, id);
    if (error) return error;
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    if (found == profiles_.end()) return std::u16string(kProfileGoneText);
    found->name = trimmed;
    Enqueue(WriteProfile{*found});
    return std::nullopt;
}

std::optional<std::u16string> HistoryStore::SetProfilePicture(ProfileId id, int picture)
{
    std::optional<std::u16string> error;
    if (!ProfilesKnown(error)) return error;
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    if (found == profiles_.end()) return std::u16string(kProfileGoneText);
    found->picture = picture;
    Enqueue(WriteProfile{*found});
    return std::nullopt;
}

std::optional<std::u16string> HistoryStore::SetProfileLanguage(ProfileId id, std::u16string_view language)
{
    std::optional<std::u16string> error;
    if (!ProfilesKnown(error)) return error;
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    if (found == profiles_.end()) return std::u16string(kProfileGoneText);
    found->language = language;
    Enqueue(WriteProfile{*found});
    return std::nullopt;
}

std::optional<std::u16string> HistoryStore::SetPlaySettings(ProfileId id, const PlaySettings& play)
{
    std::optional<std::u16string> error;
    if (!ProfilesKnown(error)) return error;
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    if (found == profiles_.end()) return std::u16string(kProfileGoneText);
    found->play = play;
    found->play.volume = std::clamp(play.volume, 0, kFullVolume);
    Enqueue(WriteProfile{*found});
    return std::nullopt;
}

std::optional<std::u16string> HistoryStore::RemoveProfile(ProfileId id)
{
    std::optional<std::u16string> error = CheckCanChangeProfile(id);
    if (error || !ProfilesKnown(error)) return error;
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    if (found == profiles_.end()) return std::u16string(kProfileGoneText);
    profiles_.erase(found);
    std::erase_if(sessions_, [id](const auto& entry) { return entry.second.start.profile == id; });
    std::erase_if(pending_, [this](const Record& record) {
        const SessionHandle* session = nullptr;
        if (const auto* s = std::get_if<WriteSession>(&record)) session = &s->session;
        if (const auto* i = std::get_if<WriteItem>(&record)) session = &i->session;
        if (const auto* e = std::get_if<WriteEnd>(&record)) session = &e->session;
        return session != nullptr && !sessions_.contains(*session);
    });
    std::error_code ignored;
    std::filesystem::remove_all(ProfileSettingsFolder(file_.parent_path(), id), ignored);
    if (lastProfile_ == id) SetLastProfile(kGuestProfileId);
    Enqueue(DeleteProfile{id});
    return std::nullopt;
}

HistoryStore::HistorySize HistoryStore::SizeOf(ProfileId id)
{
    HistorySize size;
    if (!TryOpen()) return size;
    Statement query(db_, "SELECT COUNT(*), TOTAL(item_count) FROM sessions WHERE profile_id = ?");
    query.Bind(1, id);
    if (query.Step() == SQLITE_ROW) {
        size.sessions = static_cast<int>(query.Int(0));
        size.items = static_cast<int>(query.Real(1));
    }
    return size;
}

ProfileId HistoryStore::LastProfile() const
{
    return FindProfile(lastProfile_) != nullptr ? lastProfile_ : kGuestProfileId;
}

void HistoryStore::SetLastProfile(ProfileId id)
{
    if (FindProfile(id) == nullptr || id == lastProfile_) return;
    lastProfile_ = id;
    if (profilesLoaded_) Enqueue(WriteLastProfile{id});
}

// --- Reviews and fluency ----------------------------------------------------

std::vector<ReviewItem> HistoryStore::DueReviews(ProfileId profile, Day day, int limit)
{
    std::vector<ReviewItem> items;
    if (TryOpen() && LoadDueReviews(db_, profile, day, limit, items) != SQLITE_OK) items.clear();
    return items;
}

int HistoryStore::DueReviewCount(ProfileId profile, Day day)
{
    int count = 0;
    if (!TryOpen() || CountDueReviews(db_, profile, day, count) != SQLITE_OK) return 0;
    return count;
}

FluencyGrid HistoryStore::Fluency(ProfileId profile)
{
    FluencyGrid grid;
    for (auto& row : grid) row.fill(history::Fluency::NotMet);
    if (TryOpen() && LoadFluencyGrid(db_, profile, grid) != SQLITE_OK) {
        for (auto& row : grid) row.fill(history::Fluency::NotMet);
    }
    return grid;
}

}  // namespace quizorb::history
