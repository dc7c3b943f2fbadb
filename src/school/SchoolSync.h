// Keeping a machine's history and the school's server in step.
//
// Every record is written to the local history first, as on a machine
// without a school; a school child's records also wait in the history's
// outbox. SyncOnce takes one look at the server: it checks the login, the
// class and the server's schema, copies the class list, sends every record
// waiting (in batches, each in one transaction, oldest first), and brings
// down the records other machines sent for the children who played here.
// SchoolSync runs it on a worker thread of its own with its own SQLite
// connection, so that a slow, silent or restarting server never slows a
// game, and retries with backoff and jitter.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/Translatable.h"
#include "school/SchoolConfig.h"

namespace quizorb::school {

enum class SyncOutcome {
    Done,          // everything waiting went up and everything new came down
    Unreachable,   // no server, a temporary refusal, a step too slow, a local file busy: try again later
    LoginRefused,  // the server refused the login: no use trying again until the settings change
    WrongClass,    // the server knows no such class for this login
    NewerSchema,   // the server's schema is newer than this program: nothing is written to it
    Stopped,       // the program is leaving
};

struct SyncReport {
    SyncOutcome outcome = SyncOutcome::Done;
    std::string error;     // what went wrong, for a log or a test (never holds a secret)
    int sent = 0;          // records the server stored in this pass (not those it had already)
    int received = 0;      // records that came down in this pass
    bool changed = false;  // the local profiles, class list or records changed
};

struct SyncHooks {
    // Called after each batch the server committed, before the outbox marks
    // it sent (tests end the process there).
    std::function<void()> afterServerCommit;
};

// How many outbox records go up in one transaction.
inline constexpr int kSyncBatchSize = 250;

// Whose pass it is: a laptop of a class (sends, and brings down its
// children's records), or a teacher's copy of their classes (logs in as the
// teacher's role school.conf names, sends nothing, and brings down every
// child of the teacher's classes, with the classes they are in).
enum class SyncMode { Laptop, Teacher };

// One pass against the server `config` names, for the history `historyFile`.
// Gives up at once when `stop` is set.
SyncReport SyncOnce(const std::filesystem::path& historyFile, const SchoolConfig& config,
                    const std::atomic<bool>& stop, const SyncHooks& hooks = {},
                    SyncMode mode = SyncMode::Laptop);

// `connection` logging in as `role` instead.
std::string ConnectionAs(const std::string& connection, const std::string& role);

// What the user is told when the worker stops trying (kWrongClassPattern
// with the class's name).
inline constexpr std::u16string_view kLoginRefusedText =
    QZ_TRANSLATABLE("School",
                    "The school's server did not accept this laptop's login, so the answers stay on this "
                    "laptop for now. Please ask whoever looks after the laptops to check school.conf and "
                    ".pgpass.");
inline constexpr std::u16string_view kWrongClassPattern =
    QZ_TRANSLATABLE("School",
                    "The school's server has no class “%1” for this laptop, so the answers stay on this "
                    "laptop for now. Please ask whoever looks after the laptops to check school.conf.");
inline constexpr std::u16string_view kNewerServerText =
    QZ_TRANSLATABLE("School",
                    "The school's server is newer than this Quizorb, so the answers stay on this laptop for "
                    "now. Please update Quizorb.");

// The worker thread. It starts at once; the destructor stops it within
// about kStopLookEvery plus one local SQLite step.
class SchoolSync {
public:
    using Clock = std::chrono::steady_clock;

    SchoolSync(std::filesystem::path historyFile, SchoolConfig config, SyncHooks hooks = {},
               SyncMode mode = SyncMode::Laptop);
    ~SchoolSync();
    SchoolSync(const SchoolSync&) = delete;
    SchoolSync& operator=(const SchoolSync&) = delete;

    // Records are waiting: sends them soon when the server is reachable (a
    // worker waiting out a failure keeps waiting).
    void Wake();
    // Why the worker stopped trying (LoginRefused, WrongClass or
    // NewerSchema), given once, for the one notice to the user.
    std::optional<SyncOutcome> TakeNotice();
    // Grows each time a pass changed the local history (profiles, class list
    // or records), so that the user interface knows to read them again.
    std::uint64_t Changes() const { return changes_.load(); }
    // Passes made so far (for tests).
    std::uint64_t Passes() const { return passes_.load(); }
    // The outcome of the last pass.
    SyncOutcome LastOutcome() const { return lastOutcome_.load(); }

private:
    void Run();
    // Waits `wait` or until stopped (or woken, when `wakeable`).
    void Sleep(std::chrono::milliseconds wait, bool wakeable);
    // school.conf as it is now (its text), to notice a change.
    std::string ConfigStamp() const;

    std::filesystem::path historyFile_;
    SchoolConfig config_;
    SyncHooks hooks_;
    SyncMode mode_;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> changes_{0};
    std::atomic<std::uint64_t> passes_{0};
    std::atomic<SyncOutcome> lastOutcome_{SyncOutcome::Done};
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool woken_ = false;                 // guarded by mutex_
    std::optional<SyncOutcome> notice_;  // guarded by mutex_
    std::thread thread_;
};

// The waits between two passes.
inline constexpr std::chrono::milliseconds kSyncIdleWait{5000};        // all sent: look for news now and then
inline constexpr std::chrono::milliseconds kSyncFirstRetry{1000};      // after the first failure
inline constexpr std::chrono::milliseconds kSyncLongestRetry{300000};  // the backoff grows up to this
inline constexpr std::chrono::milliseconds kSyncHaltedLook{
    2000};  // how often a stopped worker looks at school.conf

}  // namespace quizorb::school
