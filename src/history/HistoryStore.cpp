/*
 * Keeps a profile's records (sessions, their items and ends, profile changes, the last profile) in
 * a first-in, first-out queue in memory and writes them to the SQLite history one at a time, each
 * in its own transaction, as soon as the file can be opened. Opening sets up the connection,
 * migrates the schema and loads the profiles once; after that the in-memory profile list is what
 * counts, and every change to it is queued as a WriteProfile. A session handle gets its row in the
 * file only when its first record is written, so a locked or missing file just makes records wait.
 * A damaged file is renamed aside and a fresh one made, into which the profiles in memory are
 * written again. Records of profiles linked to a school child also get an outbox row to go up.
 */
#include "history/HistoryStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "history/DataFolder.h"
#include "history/HistorySchema.h"
#include "history/ProfileRules.h"
#include "history/ReviewQueue.h"
#include "history/ReviewSchedule.h"
#include "history/TimesFactCounts.h"

namespace quizorb::history {

namespace {

// The meta key under which the last profile's id is kept as decimal text; LoadProfiles reads the
// same key through a literal in its SQL, so the two must stay equal.
constexpr std::u16string_view kLastProfileKey = u"last_profile";

// Each byte becomes one UTF-16 code unit, so only ASCII text keeps its meaning; callers pass
// digits and the put-aside file name.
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
    // The pattern gives 15 characters, for example "20261213-022309", so 32 bytes leave room for
    // the terminator; localtime_r is the reentrant form and writes only into `local`.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames `from` to `to` when `from` exists; the WAL and shared-memory files
// travel with the database so that the copy put aside stays whole.
void RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    // The error_code overloads never throw: a failed check or rename leaves `from` where it was
    // and goes unreported.
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
}

}  // namespace

namespace {

// The program's clock: the system's, moved to the day QUIZORB_TODAY names
// (YYYY-MM-DD) at the same time of day when it names one, so that reviews
// can be tried out by hand day after day. Read at every call: tests change
// it while the program runs.
std::chrono::system_clock::time_point ProgramNow()
{
    const auto now = std::chrono::system_clock::now();
    const char* chosen = std::getenv("QUIZORB_TODAY");
    if (chosen == nullptr || *chosen == '\0') return now;
    const std::string text = chosen;
    // Any text DayFromText rejects, like a misspelt day, falls back to the real clock rather than
    // stopping the program.
    const std::optional<Day> day = DayFromText(std::u16string(text.begin(), text.end()));
    if (!day) return now;
    const std::time_t real = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&real, &local);
    // Day counts days since the Unix epoch here, which is what sys_days expects, so year_month_day
    // splits it into the calendar date placed into `local`.
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(*day))};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    // With -1, mktime works out daylight saving for the chosen date itself, so the wall-clock time
    // of day stays the same even when the chosen day lies across a clock change from today.
    local.tm_isdst = -1;
    const std::time_t moved = std::mktime(&local);
    if (moved == static_cast<std::time_t>(-1)) return now;
    // Only the whole-second difference is added, so sub-second time still ticks: a chosen day two
    // days ahead with no clock change gives moved - real = 172800, and the result is now plus two
    // days.
    return now + std::chrono::seconds(moved - real);
}

}  // namespace

std::int64_t NowMilliseconds()
{
    // Both clocks go through ProgramNow, so a day chosen by QUIZORB_TODAY moves the settings
    // timestamps and the outbox times alike.
    return std::chrono::duration_cast<std::chrono::milliseconds>(ProgramNow().time_since_epoch()).count();
}

UnixSeconds NowSeconds()
{
    // Seconds are truncated toward zero from the program clock; outbox rows store this value as
    // their queued time.
    return std::chrono::duration_cast<std::chrono::seconds>(ProgramNow().time_since_epoch()).count();
}

// The guest is put in first so that the profile list is never empty even when the file cannot be
// opened; a successful TryOpen replaces it with the list read from the file. The clock only names
// put-aside files.
HistoryStore::HistoryStore(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock))
{
    profiles_.push_back(Profile{kGuestProfileId, std::u16string(kGuestName), 0, {}, {}, {}, 0});
    TryOpen();
}

HistoryStore::~HistoryStore()
{
    // Whatever Flush cannot write now, because the file is locked or unusable, is discarded with
    // the object.
    Flush();
}

// --- Opening -------------------------------------------------------------------

namespace {

// The history holds children's answers (on a school's laptop, the class's
// too): its folder is for its owner only (0700), and so are the file and
// SQLite's journals beside it (0600; SQLite gives new journals the file's
// own mode). A history made by an earlier version loses what the group and
// others may do; what its owner may do stays as it was.
void KeepPrivate(const std::filesystem::path& file)
{
    using std::filesystem::perms;
    // Removing these bits takes away all group and others access while leaving the owner's bits as
    // they were.
    constexpr perms kNotOthers = perms::group_all | perms::others_all;
    std::error_code error;
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        std::filesystem::permissions(folder, kNotOthers, std::filesystem::perm_options::remove, error);
    }
    // Creating the file here with 0600 (further narrowed by the umask) means SQLite never makes it
    // with wider access; an existing file is opened and closed untouched.
    const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (made >= 0) ::close(made);
    // The empty suffix is the database itself; the journals are only touched when present, since
    // SQLite makes new ones with the file's mode.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path one = file.string() + suffix;
        if (std::filesystem::exists(one, error))
            std::filesystem::permissions(one, kNotOthers, std::filesystem::perm_options::remove, error);
    }
}

}  // namespace

// At most two attempts: the second runs only after the first found the file Damaged and PutAside
// moved it, so a fresh file is made; any other failure, or damage again, reports false and leaves
// records queued.
bool HistoryStore::TryOpen()
{
    if (db_.IsOpen()) return true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        KeepPrivate(file_);
        const int rc = db_.Open(file_.string(), SqliteDb::Mode::ReadWriteCreate);
        if (rc == SQLITE_OK && PrepareConnection()) return true;
        // When the file opened but PrepareConnection failed, that failure's class is already in
        // lastFailure_; otherwise the open's own result code decides.
        const DbFailure failure = db_.IsOpen() ? lastFailure_ : ClassifyResult(rc);
        db_.Close();
        if (failure != DbFailure::Damaged || attempt > 0) return false;
        PutAside();
    }
    return false;
}

bool HistoryStore::PrepareConnection()
{
    // Records the class of every result; a result classified None counts as success, so only real
    // failures stop the connection's setup.
    auto failed = [this](int rc) {
        lastFailure_ = ClassifyResult(rc);
        return lastFailure_ != DbFailure::None;
    };
    // Never wait for a lock: a locked file only makes records wait in memory.
    sqlite3_busy_timeout(db_.Handle(), 0);
    // Foreign keys must be on for each connection, or deleting a profile would leave its sessions,
    // items and review rows behind instead of cascading.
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
    // Set by PutAside when profiles had been loaded: the fresh file holds only what the migrations
    // made, so the profiles in memory are written back before anything else, and the flag is
    // cleared only once that committed.
    if (restoreProfiles_) {
        if (failed(WriteFreshCopyOfProfiles())) return false;
        restoreProfiles_ = false;
    }
    // Profiles are read from the file only once; after a reopen the list in memory stays
    // authoritative.
    if (!profilesLoaded_) LoadProfiles();
    return true;
}

void HistoryStore::LoadProfiles()
{
    std::vector<Profile> loaded;
    Statement query(db_,
                    "SELECT id, name, picture, language, sound_on, volume, clock_shown, "
                    "IFNULL(school_child, ''), settings_changed FROM profiles ORDER BY id");
    int rc = query.Step();
    while (rc == SQLITE_ROW) {
        // clock_shown 0 means a relaxed clock; the volume is clamped so a stored value outside
        // 0..kFullVolume cannot reach the player.
        const PlaySettings play{query.Int(4) != 0, std::clamp(static_cast<int>(query.Int(5)), 0, kFullVolume),
                                query.Int(6) == 0};
        loaded.push_back(Profile{query.Int(0), query.Text(1), static_cast<int>(query.Int(2)), query.Text(3),
                                 play, query.Text(7), query.Int(8)});
        rc = query.Step();
    }
    // On any step error the old list, flag and counter stay as they were, so a half-read table is
    // never used.
    if (rc != SQLITE_DONE) return;
    // Puts the guest first whenever the table does not start with it, so the rest of the code can
    // rely on it being present.
    if (loaded.empty() || loaded.front().id != kGuestProfileId) {
        loaded.insert(loaded.begin(), Profile{kGuestProfileId, std::u16string(kGuestName), 0, {}, {}, {}, 0});
    }
    profiles_ = std::move(loaded);
    // The next id only grows: with ids 1, 3 and 7 loaded, new profiles start at 8, and a counter
    // already higher is kept.
    for (const Profile& profile : profiles_) nextProfileId_ = std::max(nextProfileId_, profile.id + 1);
    // A missing row yields the guest; LastProfile also falls back to the guest when the stored id
    // names no profile.
    lastProfile_ =
        db_.QueryInt("SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'last_profile'", kGuestProfileId);
    profilesLoaded_ = true;
}

void HistoryStore::PutAside()
{
    db_.Close();
    std::filesystem::path aside = file_;
    // The name is the database file plus ".damaged-" and the local time from the clock; if that
    // name exists, "-2", "-3" and so on are appended until one is free.
    aside += ".damaged-" + Timestamp(clock_());
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = file_;
        aside += ".damaged-" + Timestamp(clock_()) + "-" + std::to_string(n);
    }
    // The WAL and shared-memory files move first, so the aside copy keeps every committed change
    // and no stray log is left beside the new file.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        RenameIfPresent(from, to);
    }
    // If the rename fails the file is deleted instead, so that the next open makes a fresh file
    // rather than reopening the damaged one.
    std::filesystem::rename(file_, aside, error);
    if (error) std::filesystem::remove(file_, error);
    // Row ids belonged to the old file: zero makes EnsureSessionRow insert each open session again
    // before its next item or end.
    for (auto& [handle, session] : sessions_) session.rowId = 0;
    // Profiles are written back only when they had been read; otherwise memory holds just the
    // seeded guest, which the migrations already create.
    restoreProfiles_ = profilesLoaded_;
    // The user sees which file was put aside once, through TakeNotice.
    notice_ = WithName(kHistoryPutAsidePattern, Widen(aside.filename().string()));
}

int HistoryStore::WriteFreshCopyOfProfiles()
{
    // All profiles and the last profile go into one transaction, so the fresh file gets either the
    // whole list or none of it; Write is told not to open its own.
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
    // Handles come from a counter and are never reused within this object; the session's row is
    // not made here but by the first record written for it.
    const SessionHandle handle = nextSession_++;
    sessions_.emplace(handle, OpenSession{start, 0});
    Enqueue(WriteSession{handle});
    return handle;
}

void HistoryStore::AddItem(SessionHandle session, const ItemRecord& item)
{
    // A handle whose end has been committed, or whose profile was removed, is no longer in
    // sessions_, so later records for it are ignored.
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
    // Each record is flushed at once; when the file is busy it stays at the back of the queue and
    // goes out with the next record or Flush.
    pending_.push_back(std::move(record));
    Flush();
}

bool HistoryStore::Flush()
{
    bool putAside = false;
    // Records are written strictly from the front, so a session row, its items and its end reach
    // the file in the order they were made.
    while (!pending_.empty()) {
        if (!TryOpen()) return false;
        const int rc = Write(pending_.front(), true);
        switch (ClassifyResult(rc)) {
            case DbFailure::None:
            case DbFailure::Rejected:  // can never be written: drop it rather than block the others
                pending_.pop_front();
                break;
            // With no busy timeout the write fails at once; the record stays at the front and
            // waits for the next Flush.
            case DbFailure::Busy:
                return false;
            case DbFailure::Unusable:
                db_.Close();
                return false;
            // Damage is met by putting the file aside and trying the same record again on a fresh
            // file; a second damage in the same Flush gives up and closes.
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
    // The sessions whose rows this record inserted: if the transaction rolls back, their row ids
    // are set back to zero so they are inserted again next time.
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
                    "result, seconds, score_change, uuid) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, " QZ_NEW_UUID_SQL
                    ")");
                // The session entry exists here, as EnsureSessionRow just returned OK for it, so
                // at() cannot throw.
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
                // The item's row id is read straight after its insert and before the outbox
                // insert, which would change LastInsertId.
                const int queued = QueueForSchool(start.profile, u"item", db_.LastInsertId());
                if (queued != SQLITE_OK) return queued;
                // The times-fact counts and the review queue change in the same transaction as the
                // item, so a rollback undoes all of them together.
                const int counted = CountItemTimesFacts(db_, start.profile, start.mode, r.item.question,
                                                        r.item.result, r.item.seconds);
                if (counted != SQLITE_OK) return counted;
                return QueueForReview(db_, start.profile, start.mode, start.review, r.item);
            } else if constexpr (std::is_same_v<R, WriteEnd>) {
                const int ensured = EnsureSessionRow(r.session, inserted);
                if (ensured != SQLITE_OK) return ensured;
                Statement update(db_, "UPDATE sessions SET ended = ?, final_score = ? WHERE id = ?");
                update.Bind(1, r.end.ended);
                // A run without a final score stores NULL.
                if (r.end.finalScore) {
                    update.Bind(2, *r.end.finalScore);
                } else {
                    update.BindNull(2);
                }
                update.Bind(3, sessions_.at(r.session).rowId);
                const int ended = update.Run();
                if (ended != SQLITE_OK) return ended;
                // The end goes up under the session's row id, like the session itself.
                return QueueForSchool(sessions_.at(r.session).start.profile, u"end",
                                      sessions_.at(r.session).rowId);
            } else if constexpr (std::is_same_v<R, WriteProfile>) {
                Statement upsert(
                    db_,
                    "INSERT INTO profiles(id, name, picture, language, sound_on, volume, clock_shown, "
                    "school_child, settings_changed) VALUES(?, ?, ?, ?, ?, ?, ?, NULLIF(?, ''), ?) "
                    "ON CONFLICT(id) DO UPDATE SET name = excluded.name, "
                    "picture = excluded.picture, language = excluded.language, "
                    "sound_on = excluded.sound_on, volume = excluded.volume, "
                    "clock_shown = excluded.clock_shown, school_child = excluded.school_child, "
                    "settings_changed = excluded.settings_changed");
                const PlaySettings& play = r.profile.play;
                upsert.Bind(1, r.profile.id)
                    .Bind(2, std::u16string_view(r.profile.name))
                    .Bind(3, r.profile.picture)
                    .Bind(4, std::u16string_view(r.profile.language))
                    .Bind(5, play.soundOn ? 1 : 0)
                    .Bind(6, play.volume)
                    .Bind(7, play.relaxedClock ? 0 : 1)
                    .Bind(8, std::u16string_view(r.profile.schoolChild))
                    .Bind(9, r.profile.settingsChanged);
                const int written = upsert.Run();
                // Only writes flagged as settings changes go to the outbox; a rename or a link to
                // a school child is stored here alone.
                if (written != SQLITE_OK || !r.settingsChanged) return written;
                return QueueForSchool(r.profile.id, u"settings", r.profile.id);
            } else if constexpr (std::is_same_v<R, DeleteProfile>) {
                // A school child's records come down again if the child is
                // picked here later.
                Statement forget(db_,
                                 "DELETE FROM school_cursors WHERE child = "
                                 "(SELECT school_child FROM profiles WHERE id = ?)");
                forget.Bind(1, r.id);
                const int forgotten = forget.Run();
                if (forgotten != SQLITE_OK) return forgotten;
                // The cursor delete must run first, as it looks up the school_child of the row
                // this delete removes; with foreign keys on, the delete then cascades to the
                // profile's sessions, items, times facts and review entries.
                Statement remove(db_, "DELETE FROM profiles WHERE id = ?");
                remove.Bind(1, r.id);
                return remove.Run();
            } else {
                // Any other record stores the last profile's id as decimal text under the meta
                // key.
                Statement upsert(db_,
                                 "INSERT INTO meta(key, value) VALUES(?, ?) ON CONFLICT(key) "
                                 "DO UPDATE SET value = excluded.value");
                upsert.Bind(1, kLastProfileKey).Bind(2, std::u16string_view(Widen(std::to_string(r.id))));
                return upsert.Run();
            }
        },
        record);
    // When the caller holds the transaction, committing or rolling back is the caller's, as in
    // WriteFreshCopyOfProfiles.
    if (!ownTransaction) return rc;
    if (rc == SQLITE_OK) rc = db_.Exec("COMMIT");
    if (rc != SQLITE_OK) {
        db_.Exec("ROLLBACK");
        // Row ids handed out in the rolled-back transaction no longer exist in the file.
        for (SessionHandle handle : inserted) sessions_.at(handle).rowId = 0;
        return rc;
    }
    // The session is forgotten only after its end has committed, so an end that failed can still
    // be written on the next Flush.
    if (const auto* end = std::get_if<WriteEnd>(&record)) sessions_.erase(end->session);
    return SQLITE_OK;
}

int HistoryStore::EnsureSessionRow(SessionHandle session, std::vector<SessionHandle>& inserted)
{
    const auto found = sessions_.find(session);
    if (found == sessions_.end()) return SQLITE_MISUSE;
    OpenSession& open = found->second;
    // A nonzero row id means the session already has its row in the current file.
    if (open.rowId != 0) return SQLITE_OK;
    Statement insert(db_,
                     "INSERT INTO sessions(profile_id, mode, started, settings, review, uuid) VALUES(?, ?, "
                     "?, ?, ?, " QZ_NEW_UUID_SQL ")");
    insert.Bind(1, open.start.profile)
        .Bind(2, std::u16string_view(open.start.mode))
        .Bind(3, open.start.started)
        .Bind(4, std::u16string_view(open.start.settings))
        .Bind(5, static_cast<int>(open.start.review));
    const int rc = insert.Run();
    if (rc != SQLITE_OK) return rc;
    open.rowId = db_.LastInsertId();
    inserted.push_back(session);
    // The session row and its outbox entry are written in the caller's transaction, so neither
    // lands without the other.
    return QueueForSchool(open.start.profile, u"session", open.rowId);
}

int HistoryStore::QueueForSchool(ProfileId profile, std::u16string_view kind, std::int64_t rowId)
{
    const Profile* found = FindProfile(profile);
    // Profiles not linked to a school child, and unknown ids, queue nothing and count as success.
    if (found == nullptr || found->schoolChild.empty()) return SQLITE_OK;
    Statement insert(db_, "INSERT INTO outbox(kind, row_id, queued) VALUES(?, ?, ?)");
    insert.Bind(1, kind).Bind(2, rowId).Bind(3, NowSeconds());
    return insert.Run();
}

std::optional<std::u16string> HistoryStore::TakeNotice()
{
    // Returns the pending notice once and clears it, so the same message is never shown twice.
    return std::exchange(notice_, std::nullopt);
}

// --- Profiles --------------------------------------------------------------------

const Profile* HistoryStore::FindProfile(ProfileId id) const
{
    // The pointer is into profiles_ and is no longer valid after the vector is changed.
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    return found != profiles_.end() ? &*found : nullptr;
}

bool HistoryStore::ProfilesKnown(std::optional<std::u16string>& error)
{
    // Profile changes are refused until the list has been read from the file, since new ids and
    // the name checks depend on the full list.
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
    // The limit on the number of profiles is checked before the name, so its message wins.
    added.error = CheckCanAddProfile(profiles_);
    if (!added.error) added.error = CheckProfileName(trimmed, profiles_, std::nullopt);
    if (added.error) return added;
    // The profile is added to memory at once; writing it to the file may wait in the queue.
    added.id = nextProfileId_++;
    profiles_.push_back(Profile{added.id, trimmed, picture, {}, {}, {}, 0});
    Enqueue(WriteProfile{profiles_.back()});
    return added;
}

std::optional<std::u16string> HistoryStore::RenameProfile(ProfileId id, std::u16string_view name)
{
    std::optional<std::u16string> error = CheckCanChangeProfile(id);
    if (error || !ProfilesKnown(error)) return error;
    // A school child's name comes from the school, so it cannot be changed here.
    if (const Profile* profile = FindProfile(id); profile != nullptr && !profile->schoolChild.empty()) {
        return std::u16string(kSchoolNamesFixedText);
    }
    const std::u16string trimmed = TrimName(name);
    error = CheckProfileName(trimmed, profiles_, id);
    if (error) return error;
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    // The profile may have gone between the checks and here; that case gets its own message.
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
    // The change time in milliseconds lets the latest change win against the school's copy; the
    // true flag queues the change for the school.
    found->settingsChanged = NowMilliseconds();
    Enqueue(WriteProfile{*found, true});
    return std::nullopt;
}

std::optional<std::u16string> HistoryStore::SetProfileLanguage(ProfileId id, std::u16string_view language)
{
    std::optional<std::u16string> error;
    if (!ProfilesKnown(error)) return error;
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    if (found == profiles_.end()) return std::u16string(kProfileGoneText);
    found->language = language;
    found->settingsChanged = NowMilliseconds();
    Enqueue(WriteProfile{*found, true});
    return std::nullopt;
}

std::optional<std::u16string> HistoryStore::SetPlaySettings(ProfileId id, const PlaySettings& play)
{
    std::optional<std::u16string> error;
    if (!ProfilesKnown(error)) return error;
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    if (found == profiles_.end()) return std::u16string(kProfileGoneText);
    found->play = play;
    // Out-of-range volumes are stored clamped to 0..kFullVolume.
    found->play.volume = std::clamp(play.volume, 0, kFullVolume);
    found->settingsChanged = NowMilliseconds();
    Enqueue(WriteProfile{*found, true});
    return std::nullopt;
}

std::optional<std::u16string> HistoryStore::RemoveProfile(ProfileId id)
{
    std::optional<std::u16string> error = CheckCanChangeProfile(id);
    if (error || !ProfilesKnown(error)) return error;
    const auto found = std::ranges::find(profiles_, id, &Profile::id);
    if (found == profiles_.end()) return std::u16string(kProfileGoneText);
    // A school child is removed only when nothing of it waits to go up: the queue is flushed
    // first, and a failed flush or a count of -1 (the file could not be read) also refuses.
    if (!found->schoolChild.empty() && (!Flush() || WaitingForSchool(id) != 0)) {
        return WithName(kSchoolRecordsWaitingPattern, found->name);
    }
    profiles_.erase(found);
    // The profile's open sessions go first, since the next step drops every queued session record
    // whose handle is no longer in sessions_.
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
    // The last-profile change is queued before the delete, so the file never names a removed
    // profile.
    if (lastProfile_ == id) SetLastProfile(kGuestProfileId);
    Enqueue(DeleteProfile{id});
    return std::nullopt;
}

HistoryStore::HistorySize HistoryStore::SizeOf(ProfileId id)
{
    HistorySize size;
    if (!TryOpen()) return size;
    // TOTAL returns a real number, even for no rows, hence the Real read for the item count.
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
    // Unknown and unchanged ids are ignored; before profiles are loaded the choice is kept only in
    // memory, and LoadProfiles then replaces it with the stored one.
    if (FindProfile(id) == nullptr || id == lastProfile_) return;
    lastProfile_ = id;
    if (profilesLoaded_) Enqueue(WriteLastProfile{id});
}

// --- A school ------------------------------------------------------------------

std::optional<ProfileId> HistoryStore::SchoolProfile(std::u16string_view child, std::u16string_view name,
                                                     std::optional<std::u16string>& error)
{
    if (!ProfilesKnown(error)) return std::nullopt;
    // The school's name is trimmed and cut to the longest name allowed here.
    const std::u16string trimmed = TrimName(name).substr(0, kMaxNameCharacters);
    auto linked = std::ranges::find(profiles_, child, &Profile::schoolChild);
    if (linked == profiles_.end()) {
        // With no profile linked to the child yet, an unlinked local profile of the same name
        // (never the guest) is linked and keeps its name and history.
        linked = std::ranges::find_if(profiles_, [&](const Profile& profile) {
            return profile.id != kGuestProfileId && profile.schoolChild.empty() &&
                   SameName(profile.name, trimmed);
        });
        if (linked != profiles_.end()) {
            linked->schoolChild = child;
            Enqueue(WriteProfile{*linked});
            return linked->id;
        }
    }
    // Two children of a school may share a name; names here are unique.
    std::u16string unique = trimmed.empty() ? std::u16string(u"?") : trimmed;
    for (int n = 2; std::ranges::any_of(profiles_,
                                        [&](const Profile& profile) {
                                            return profile.schoolChild != child &&
                                                   SameName(profile.name, unique);
                                        });
         ++n) {
        unique = trimmed + u" " + NumberText(n);
    }
    // An already linked profile follows the school's name, written only when it differs.
    if (linked != profiles_.end()) {
        if (linked->name != unique) {
            linked->name = unique;
            Enqueue(WriteProfile{*linked});
        }
        return linked->id;
    }
    const ProfileId id = nextProfileId_++;
    profiles_.push_back(Profile{id, unique, 0, {}, {}, std::u16string(child), 0});
    Enqueue(WriteProfile{profiles_.back()});
    return id;
}

// Counts the outbox rows of one profile: settings rows hold the profile id, session and end rows a
// session id, item rows an item whose session is looked up. Returns -1 when the file cannot be
// opened or the query fails.
int HistoryStore::WaitingForSchool(ProfileId id)
{
    if (!TryOpen()) return -1;
    Statement query(
        db_,
        "SELECT COUNT(*) FROM outbox o "
        "LEFT JOIN items i ON o.kind = 'item' AND i.id = o.row_id "
        "LEFT JOIN sessions s ON s.id = CASE WHEN o.kind = 'item' THEN i.session_id ELSE o.row_id END "
        "  AND o.kind <> 'settings' "
        "WHERE (o.kind = 'settings' AND o.row_id = ?1) OR s.profile_id = ?1");
    query.Bind(1, id);
    return query.Step() == SQLITE_ROW ? static_cast<int>(query.Int(0)) : -1;
}

std::vector<HistoryStore::SchoolChild> HistoryStore::SchoolChildren()
{
    std::vector<SchoolChild> children;
    if (!TryOpen()) return children;
    // Sorted by name ignoring case, with the id to order equal names.
    Statement query(db_, "SELECT id, name FROM school_children ORDER BY name COLLATE NOCASE, id");
    while (query.Step() == SQLITE_ROW) children.push_back(SchoolChild{query.Text(0), query.Text(1)});
    return children;
}

std::optional<UnixSeconds> HistoryStore::OldestWaitingForSchool()
{
    if (!TryOpen()) return std::nullopt;
    // The lowest sequence number is the oldest waiting row; its queued time tells how long records
    // have waited to go up.
    Statement query(db_, "SELECT queued FROM outbox ORDER BY seq LIMIT 1");
    if (query.Step() != SQLITE_ROW) return std::nullopt;
    return query.Int(0);
}

bool HistoryStore::ReloadProfiles()
{
    // Refused while records wait in memory, since the file would lack those changes and reading it
    // would undo them in memory.
    if (!pending_.empty() || !TryOpen()) return false;
    profilesLoaded_ = false;
    LoadProfiles();
    if (profilesLoaded_) return true;
    // LoadProfiles failed without touching the list, so the flag goes back to true and the list in
    // memory keeps being used.
    profilesLoaded_ = true;  // what is in memory still holds
    return false;
}

// --- Reviews and fluency ----------------------------------------------------

std::vector<ReviewItem> HistoryStore::DueReviews(ProfileId profile, Day day, int limit)
{
    std::vector<ReviewItem> items;
    // On a failed load the result is emptied rather than left partly filled.
    if (TryOpen() && LoadDueReviews(db_, profile, day, limit, items) != SQLITE_OK) items.clear();
    return items;
}

int HistoryStore::DueReviewCount(ProfileId profile, Day day)
{
    int count = 0;
    // A history that cannot be opened or read reports no reviews due.
    if (!TryOpen() || CountDueReviews(db_, profile, day, count) != SQLITE_OK) return 0;
    return count;
}

FluencyGrid HistoryStore::Fluency(ProfileId profile)
{
    FluencyGrid grid;
    // Every cell starts as not met, which is also what a history that cannot be opened shows; a
    // failed load is reset so no partial grid is returned.
    for (auto& row : grid) row.fill(history::Fluency::NotMet);
    if (TryOpen() && LoadFluencyGrid(db_, profile, grid) != SQLITE_OK) {
        for (auto& row : grid) row.fill(history::Fluency::NotMet);
    }
    return grid;
}

}  // namespace quizorb::history
