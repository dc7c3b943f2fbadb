// The history under trouble: a folder that cannot be written, a file locked
// by another program, a damaged file, and a writer killed in the middle of a
// transaction. The game must go on, and no committed record may be lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "HistoryTestSupport.h"

namespace quizorb::history {
namespace {

using testing::Count;
using testing::ScratchFolder;

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::u16string IntegrityCheck(const std::filesystem::path& file)
{
    SqliteDb db = testing::OpenForReading(file);
    Statement check(db, "PRAGMA integrity_check");
    return check.Step() == SQLITE_ROW ? check.Text(0) : u"(no answer)";
}

// Runs `body` in a child process and returns its exit status; the body's
// gtest failures are printed by the child and turn into a non-zero status.
template <typename Body>
int RunInChild(Body body)
{
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(HistoryFailure, ReadOnlyDataFolderKeepsRecordsUntilItCanBeWritten)
{
    ScratchFolder scratch;
    std::filesystem::permissions(scratch.Path(), std::filesystem::perms::all);
    const std::filesystem::path folder = scratch.Path() / "quizorb";
    const int status = RunInChild([&] {
        // The superuser writes anywhere, so the child plays an ordinary user.
        if (geteuid() == 0) {
            ASSERT_EQ(setgid(65534), 0);
            ASSERT_EQ(setuid(65534), 0);
        }
        ASSERT_EQ(mkdir(folder.c_str(), 0555), 0);
        HistoryStore store(folder / "history.sqlite3");
        EXPECT_FALSE(store.IsOpen());
        const SessionHandle session = store.BeginSession(testing::Start(kModeDrill));
        for (int i = 0; i < 3; ++i) store.AddItem(session, testing::Item(u"3 × 4"));
        store.EndSession(session, SessionEnd{1'700'000'500, std::nullopt});
        EXPECT_EQ(store.PendingCount(), 5u);
        EXPECT_FALSE(std::filesystem::exists(folder / "history.sqlite3"));

        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        const SessionHandle next = store.BeginSession(testing::Start(kModeExercise));
        EXPECT_EQ(store.PendingCount(), 0u);
        store.AddItem(next, testing::Item(u"1 + 2"));
        EXPECT_EQ(Count(folder / "history.sqlite3", "SELECT COUNT(*) FROM sessions"), 2);
        EXPECT_EQ(Count(folder / "history.sqlite3", "SELECT COUNT(*) FROM items"), 4);
        EXPECT_EQ(Count(folder / "history.sqlite3", "SELECT ended FROM sessions WHERE mode = 'drill'"),
                  1'700'000'500);
    });
    EXPECT_EQ(status, 0);
}

TEST(HistoryFailure, LockedFileKeepsRecordsUntilTheLockIsGone)
{
    ScratchFolder folder;
    {
        HistoryStore first(folder.File());
    }
    SqliteDb other;
    ASSERT_EQ(other.Open(folder.File().string(), SqliteDb::Mode::ReadWriteCreate), SQLITE_OK);
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);

    HistoryStore store(folder.File());  // opens while the other program holds the lock
    const SessionHandle session = store.BeginSession(testing::Start(kModeMission));
    store.AddItem(session, testing::Item(u"6×7=42"));
    EXPECT_EQ(store.PendingCount(), 2u);
    EXPECT_FALSE(store.Flush());

    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    store.AddItem(session, testing::Item(u"2×5=10"));
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM items"), 2);

    // Locked again in the middle of the session: its end waits, then arrives.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store.EndSession(session, SessionEnd{1'700'000'900, 80});
    EXPECT_EQ(store.PendingCount(), 1u);
    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Count(folder.File(), "SELECT final_score FROM sessions"), 80);
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM sessions"), 1);
}

// Damage that a file can come with: not a database at all, or a database
// whose first page (the table of tables) was overwritten.
enum class Damage { NotADatabase, BrokenSchemaPage };

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsPutAsideWithOneNoticeAndAFreshHistoryStarts)
{
    ScratchFolder folder;
    if (GetParam() == Damage::NotADatabase) {
        std::ofstream(folder.File(), std::ios::binary) << std::string(5000, 'x');
    } else {
        {
            HistoryStore store(folder.File());
            store.AddProfile(u"Anna", 1);
        }
        std::fstream file(folder.File(), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(100);
        file << std::string(3000, '\xff');
    }
    const std::string damagedBytes = ReadBytes(folder.File());

    HistoryStore store(folder.File(), [] { return UnixSeconds{1'700'000'000}; });
    ASSERT_TRUE(store.IsOpen());
    const auto notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find(u"history.sqlite3.damaged-"), std::u16string::npos);
    EXPECT_FALSE(store.TakeNotice());  // once only

    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("history.sqlite3.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            ++asideCount;
            EXPECT_EQ(ReadBytes(entry.path()), damagedBytes);
        }
    }
    EXPECT_EQ(asideCount, 1);

    const SessionHandle session = store.BeginSession(testing::Start(kModeDrill));
    store.AddItem(session, testing::Item(u"9 × 9"));
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(IntegrityCheck(folder.File()), u"ok");
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM items"), 1);
}

INSTANTIATE_TEST_SUITE_P(History, DamagedFile,
                         ::testing::Values(Damage::NotADatabase, Damage::BrokenSchemaPage));

// Where the writer is when it is killed.
enum class KillPoint {
    WhileRecording,         // at any moment of the store's own writes
    InsideOpenTransaction,  // after a large transaction has begun and written pages, before it commits
};

class KilledWriter : public ::testing::TestWithParam<KillPoint> {};

TEST_P(KilledWriter, LeavesASoundFileWithEveryCommittedRecord)
{
    ScratchFolder folder;
    constexpr int kCommitted = 200;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        close(pipeEnds[0]);
        HistoryStore store(folder.File());
        const SessionHandle session = store.BeginSession(testing::Start(kModeDrill));
        for (int n = 1;; ++n) {
            store.AddItem(session, testing::Item(u"7 × 8"));
            if (store.PendingCount() != 0) _exit(3);
            const std::int32_t committed = n;  // the store returned: this record is committed
            if (write(pipeEnds[1], &committed, sizeof committed) != sizeof committed) _exit(4);
            if (GetParam() == KillPoint::InsideOpenTransaction && n == kCommitted) {
                SqliteDb raw;
                if (raw.Open(folder.File().string(), SqliteDb::Mode::ReadWriteCreate) != SQLITE_OK) _exit(5);
                raw.Exec("PRAGMA cache_size = 10");  // spill pages into the log before the commit
                if (raw.Exec("BEGIN IMMEDIATE") != SQLITE_OK) _exit(6);
                const std::int32_t inside = -1;
                for (int row = 0;; ++row) {
                    raw.Exec(
                        "INSERT INTO items(session_id, answered, question, answer, kind, result, seconds, "
                        "score_change) VALUES(1, 0, hex(randomblob(200)), 'x', 'answer', 'wrong', 0, 0)");
                    if (row == 2000 && write(pipeEnds[1], &inside, sizeof inside) != sizeof inside) _exit(4);
                }
            }
        }
    }
    close(pipeEnds[1]);
    std::int32_t lastCommitted = 0;
    for (std::int32_t value = 0; read(pipeEnds[0], &value, sizeof value) == sizeof value;) {
        if (value > 0) lastCommitted = value;
        const bool killNow =
            GetParam() == KillPoint::WhileRecording ? lastCommitted >= kCommitted : value < 0;
        if (killNow) break;
    }
    if (GetParam() == KillPoint::InsideOpenTransaction)
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(kill(writer, SIGKILL), 0);
    int status = 0;
    waitpid(writer, &status, 0);
    // The writer went on recording until the kill arrived: what it reported
    // after the parent stopped reading is still in the pipe.
    for (std::int32_t value = 0; read(pipeEnds[0], &value, sizeof value) == sizeof value;) {
        if (value > 0) lastCommitted = value;
    }
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended by itself: " << status;
    ASSERT_GE(lastCommitted, kCommitted);

    HistoryStore reopened(folder.File());
    ASSERT_TRUE(reopened.IsOpen());
    EXPECT_FALSE(reopened.TakeNotice());
    EXPECT_EQ(IntegrityCheck(folder.File()), u"ok");
    SqliteDb db = testing::OpenForReading(folder.File());
    const std::int64_t items = db.QueryInt("SELECT COUNT(*) FROM items", -1);
    if (GetParam() == KillPoint::InsideOpenTransaction) {
        EXPECT_EQ(items, kCommitted);  // the uncommitted rows are gone, all committed ones are there
    } else {
        EXPECT_GE(items, lastCommitted);
        EXPECT_LE(items, lastCommitted + 1);  // at most the record that was being committed
    }
    EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM sessions", -1), 1);
}

INSTANTIATE_TEST_SUITE_P(History, KilledWriter,
                         ::testing::Values(KillPoint::WhileRecording, KillPoint::InsideOpenTransaction));

}  // namespace
}  // namespace quizorb::history
