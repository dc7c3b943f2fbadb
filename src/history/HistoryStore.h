// The progress history: one SQLite file of profiles, sessions and items.
//
// Every record (a session's start, one item, a session's end, a profile
// change) is written in its own transaction. Writing never stops or slows
// the caller: when the file cannot be opened or written (a read-only folder,
// another program holding the lock, a full disk) the records wait in memory,
// in order, and are written at the next success. A damaged file is renamed
// aside with a timestamp and a fresh one started; the profiles and the open
// sessions known in memory are written into it again, and one notice waits
// for the user interface (TakeNotice).
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "history/FactFluency.h"
#include "history/HistoryRecords.h"
#include "history/ReviewQueue.h"
#include "history/SqliteDb.h"

namespace quizorb::history {

// Names one session of this store; 0 is no session.
using SessionHandle = std::uint64_t;
inline constexpr SessionHandle kNoSession = 0;

// The program's clock, by which records are stamped and reviews fall due:
// the system's, moved to another day by QUIZORB_TODAY=YYYY-MM-DD (for trying
// reviews out by hand).
UnixSeconds NowSeconds();
std::int64_t NowMilliseconds();

class HistoryStore {
public:
    using Clock = std::function<UnixSeconds()>;

    // Opens `file` (creating its folder and the file when missing). Never
    // fails: an unusable file only makes records wait. `clock` stamps the
    // name of a damaged file put aside.
    explicit HistoryStore(std::filesystem::path file, Clock clock = NowSeconds);
    // Writes what still waits, if it can.
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const std::filesystem::path& File() const { return file_; }

    // --- Records --------------------------------------------------------------

    SessionHandle BeginSession(const SessionStart& start);
    void AddItem(SessionHandle session, const ItemRecord& item);
    void EndSession(SessionHandle session, const SessionEnd& end);

    // Tries to write every waiting record; true when none waits afterwards.
    bool Flush();
    std::size_t PendingCount() const { return pending_.size(); }
    // True while the file is open; records then wait only while it is locked.
    bool IsOpen() const { return db_.IsOpen(); }

    // A message for the user about the history file, given once: after a
    // damaged file was put aside. nullopt when there is nothing to tell.
    std::optional<std::u16string> TakeNotice();

    // --- Profiles -------------------------------------------------------------

    // Guest first, then the others in the order they were made.
    const std::vector<Profile>& Profiles() const { return profiles_; }
    const Profile* FindProfile(ProfileId id) const;
    // Each returns the message to show when the change is refused; on
    // success the change is in memory at once and written like a record.
    struct Added {
        std::optional<std::u16string> error;
        ProfileId id = kGuestProfileId;
    };
    Added AddProfile(std::u16string_view name, int picture);
    std::optional<std::u16string> RenameProfile(ProfileId id, std::u16string_view name);
    std::optional<std::u16string> SetProfilePicture(ProfileId id, int picture);
    // The language a child (Guest too) sees; empty for the system's.
    std::optional<std::u16string> SetProfileLanguage(ProfileId id, std::u16string_view language);
    // Sound, volume (kept within 0 to kFullVolume) and clock of a child
    // (Guest too).
    std::optional<std::u16string> SetPlaySettings(ProfileId id, const PlaySettings& play);
    // Removes the profile with its whole history and its settings folder.
    std::optional<std::u16string> RemoveProfile(ProfileId id);
    // How much history the file holds for a profile (records still waiting
    // in memory not counted): for the question before removing it.
    struct HistorySize {
        int sessions = 0;
        int items = 0;
    };
    HistorySize SizeOf(ProfileId id);
    // --- Reviews and fluency -------------------------------------------------
    // What is written so far (records still waiting in memory not counted);
    // nothing while the file cannot be read.
    // The review items of `profile` due on `day`, oldest first, at most
    // `limit` (negative: all).
    std::vector<ReviewItem> DueReviews(ProfileId profile, Day day, int limit = kReviewRunSize);
    int DueReviewCount(ProfileId profile, Day day);
    // How fluently `profile` knows each times fact.
    FluencyGrid Fluency(ProfileId profile);

    // --- A school ----------------------------------------------------------------
    // The local profile of the school's child `child` (its id on the server)
    // called `name`: the one already linked to it, else a profile of this
    // machine with that name (linked from now on; its earlier records stay
    // here), else a new one. A school child does not count towards the
    // profiles' limit; its name follows the school's. nullopt with `error`
    // when the file cannot be changed now.
    std::optional<ProfileId> SchoolProfile(std::u16string_view child, std::u16string_view name,
                                           std::optional<std::u16string>& error);
    // How many of the profile's records wait in the outbox for the school's
    // server (-1 when the file cannot be read).
    int WaitingForSchool(ProfileId id);
    // The class's children as last fetched from the school's server (id,
    // name), in the order of their names.
    struct SchoolChild {
        std::u16string id;
        std::u16string name;
    };
    std::vector<SchoolChild> SchoolChildren();
    // When the oldest record waiting for the school's server was written;
    // nullopt when none waits (or the file cannot be read).
    std::optional<UnixSeconds> OldestWaitingForSchool();
    // Reads the profiles again when another connection (the school's worker)
    // changed them and nothing of ours waits; true when it did.
    bool ReloadProfiles();

    // The profile chosen last (Guest when none was, or it is gone).
    ProfileId LastProfile() const;
    void SetLastProfile(ProfileId id);

private:
    struct WriteSession {
        SessionHandle session;
    };
    struct WriteItem {
        SessionHandle session;
        ItemRecord item;
    };
    struct WriteEnd {
        SessionHandle session;
        SessionEnd end;
    };
    struct WriteProfile {
        Profile profile;
        bool settingsChanged = false;  // the picture, language, sound or clock: a school child's go up
    };
    struct DeleteProfile {
        ProfileId id;
    };
    struct WriteLastProfile {
        ProfileId id;
    };
    using Record =
        std::variant<WriteSession, WriteItem, WriteEnd, WriteProfile, DeleteProfile, WriteLastProfile>;

    struct OpenSession {
        SessionStart start;
        std::int64_t rowId = 0;  // 0 while the session has no row in the file
    };

    void Enqueue(Record record);
    bool TryOpen();
    bool PrepareConnection();
    void LoadProfiles();
    void PutAside();
    int WriteFreshCopyOfProfiles();
    // Writes one record, in a transaction of its own when `ownTransaction`;
    // returns the SQLite result code.
    int Write(const Record& record, bool ownTransaction);
    int EnsureSessionRow(SessionHandle session, std::vector<SessionHandle>& inserted);
    // Puts the record `rowId` of `kind` in the outbox when `profile` is a
    // school child.
    int QueueForSchool(ProfileId profile, std::u16string_view kind, std::int64_t rowId);
    bool ProfilesKnown(std::optional<std::u16string>& error);

    std::filesystem::path file_;
    Clock clock_;
    SqliteDb db_;
    std::deque<Record> pending_;
    std::unordered_map<SessionHandle, OpenSession> sessions_;
    SessionHandle nextSession_ = 1;
    std::vector<Profile> profiles_;
    DbFailure lastFailure_ = DbFailure::None;  // of the last step of PrepareConnection
    bool profilesLoaded_ = false;              // profiles_ holds what the file holds, plus changes since
    ProfileId nextProfileId_ = kGuestProfileId + 1;
    ProfileId lastProfile_ = kGuestProfileId;
    bool restoreProfiles_ = false;  // a fresh file replaced a damaged one: write the profiles again
    std::optional<std::u16string> notice_;
};

}  // namespace quizorb::history
