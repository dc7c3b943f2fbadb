// Two laptops, one child playing on both, many records, a school server
// killed with SIGKILL and restarted, and sync helpers killed between the
// server's commit and the local mark: every record reaches the server
// exactly once, each laptop's records there are always a gap-free prefix of
// its outbox, and in the end both laptops show the child the same progress
// and the same reviews. This program has a server of its own (it kills it).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SchoolSetup.h"
#include "history/HistoryStore.h"
#include "history/ProgressData.h"
#include "history/ReviewSchedule.h"
#include "platform/Utf8.h"

namespace quizorb::school {
namespace {

using history::HistoryStore;
using history::ItemRecord;
using history::ItemResult;
using history::ProfileId;
using testing::TestSchool;

// How many records each laptop writes: QUIZORB_SYNC_TEST_RECORDS (the
// sanitizer build asks for fewer).
int RecordsPerLaptop()
{
    const char* value = std::getenv("QUIZORB_SYNC_TEST_RECORDS");
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 10000;
}

void Server(const char* command)
{
    const std::string line = std::string(QUIZORB_TEST_SERVER_SCRIPT) + " " + command + " " +
                             testing::ServerFolder() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

// A sync helper process (quizorb-engine school sync) for one laptop; its
// output goes to a file.
struct Helper {
    pid_t pid = -1;
    int status = 0;

    Helper(const TestSchool::Laptop& laptop, int dieAfterCommit)
    {
        const std::string log = (laptop.folder / "sync.log").string();
        pid = ::fork();
        if (pid == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            ::dup2(out, 1);
            ::dup2(out, 2);
            if (dieAfterCommit > 0)
                ::setenv("QUIZORB_TEST_DIE_AFTER_COMMIT", std::to_string(dieAfterCommit).c_str(), 1);
            ::execl(QUIZORB_ENGINE, QUIZORB_ENGINE, "school", "sync", "--history", laptop.history.c_str(),
                    "--config", laptop.config.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    // Waits for the helper, at most a minute (then kills it and fails).
    void Wait()
    {
        for (int waited = 0; waited < 6000; ++waited) {
            if (::waitpid(pid, &status, WNOHANG) == pid) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ADD_FAILURE() << "the sync helper did not finish within a minute";
    }
    ~Helper()
    {
        if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
    bool Succeeded() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    bool Killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
};

// Each laptop's records on the server: how many, and whether they are the
// seqs 1 to the highest without a gap.
void ExpectGapFreePrefixes(TestSchool& school)
{
    PgConnection server(testing::TestConnection(school.Database()));  // the server may have restarted
    const PgResult rows = server.Exec(
        "SELECT machine, count(*), count(DISTINCT seq), min(seq), max(seq) FROM ("
        "  SELECT machine, seq FROM quizorb.sessions UNION ALL SELECT machine, seq FROM quizorb.items"
        "  UNION ALL SELECT machine, seq FROM quizorb.session_ends) r GROUP BY machine");
    ASSERT_TRUE(rows.Ok()) << rows.Error();
    for (int row = 0; row < rows.Rows(); ++row) {
        EXPECT_EQ(rows.Text(row, 1), rows.Text(row, 2)) << "a seq stored twice";
        EXPECT_EQ(rows.Text(row, 3), "1");
        EXPECT_EQ(rows.Text(row, 1), rows.Text(row, 4)) << "a gap in the records of " << rows.Text(row, 0);
    }
}

// Plays `records` records on a laptop: sessions of up to 20 drill and
// exercise questions with their ends; some answers wrong, so that reviews
// are due. `clock` runs on across both laptops.
int Play(HistoryStore& store, ProfileId child, int records, std::int64_t& clock, std::mt19937& random)
{
    int written = 0;
    while (written + 3 <= records) {
        const bool drill = random() % 2 == 0;
        const auto session = store.BeginSession(
            history::SessionStart{child, std::u16string(drill ? history::kModeDrill : history::kModeExercise),
                                  clock, u"questions=20", history::ReviewRun::None});
        ++written;
        const int items = std::min(20, records - written - 1);
        for (int i = 0; i < items; ++i) {
            const int a = static_cast<int>(random() % 10) + 1;
            const int b = static_cast<int>(random() % 10) + 1;
            const bool right = random() % 4 != 0;
            ItemRecord item;
            item.answered = ++clock;
            item.question = history::NumberText(a) + u" × " + history::NumberText(b) + u" = ?";
            item.rightAnswer = history::NumberText(a * b);
            item.answer = right ? item.rightAnswer : history::NumberText(a * b + 1);
            item.result = right ? ItemResult::Right : ItemResult::Wrong;
            item.seconds = 1.5 + static_cast<double>(random() % 40) / 10;
            store.AddItem(session, item);
            ++written;
        }
        store.EndSession(session, history::SessionEnd{++clock, std::nullopt});
        ++written;
    }
    EXPECT_TRUE(store.Flush());
    return written;
}

// What the child sees of their progress and reviews on a laptop, as text.
std::string WhatTheChildSees(const std::filesystem::path& file, ProfileId child, history::Day day)
{
    std::ostringstream seen;
    history::SqliteDb db;
    EXPECT_EQ(db.Open(file.string(), history::SqliteDb::Mode::ReadWrite), 0);
    const std::optional<history::ProgressData> progress = history::LoadProgress(db, child);
    EXPECT_TRUE(progress.has_value());
    if (!progress) return {};
    for (const auto& session : progress->sessions) {
        seen << "session " << Utf16ToUtf8(session.mode) << ' ' << session.started << ' '
             << session.ended.value_or(-1) << ' ' << session.items << ' ' << session.right << ' '
             << session.seconds << '\n';
    }
    for (const auto& mistake : progress->recentMistakes) seen << "mistake " << mistake.answered << '\n';
    db.Close();
    HistoryStore store(file);
    for (const auto& review : store.DueReviews(child, day, -1)) {
        seen << "review " << Utf16ToUtf8(review.question) << ' ' << review.place.box << ' '
             << review.place.due << ' ' << review.moved << '\n';
    }
    const auto fluency = store.Fluency(child);
    for (const auto& row : fluency) {
        for (const auto state : row) seen << static_cast<int>(state);
        seen << '\n';
    }
    return seen.str();
}

TEST(SchoolSyncRestart, TwoLaptopsOneChildAKilledServerAndKilledHelpers)
{
    QUIZORB_NEED_TEST_SERVER();
    TestSchool school("two_laptops", std::filesystem::temp_directory_path() / "quizorb-sync-restart");
    school.AddClassRole("4B");
    const std::string mia = school.AddChildTo("4B", "Mia");
    TestSchool::Laptop laptops[] = {school.MakeLaptop("a", "4B"), school.MakeLaptop("b", "4B")};
    ProfileId child[2] = {};
    for (int k = 0; k < 2; ++k) {
        HistoryStore store(laptops[k].history);
        std::optional<std::u16string> error;
        child[k] = store.SchoolProfile(Utf8ToUtf16(mia), u"Mia", error).value_or(0);
        ASSERT_NE(child[k], 0);
    }

    const int perLaptop = RecordsPerLaptop();
    constexpr int kRounds = 6;
    std::mt19937 random(2612);
    std::int64_t clock = 1'700'000'000;
    int written[2] = {0, 0};
    int killedAfterCommit = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            HistoryStore store(laptops[k].history);
            written[k] += Play(store, child[k], (perLaptop - written[k]) / (kRounds - round), clock, random);
            clock += 60;
        }
        for (int k = 0; k < 2; ++k) {
            if (round == kRounds / 2 && k == 0) {
                // The server dies in the middle of a helper's work, and comes back.
                Helper helper(laptops[k], 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 40));
                Server("kill");
                helper.Wait();
                Server("restart");
            } else {
                // Killed after the server took one of its batches, before the mark.
                Helper helper(laptops[k], 1 + static_cast<int>(random() % 3));
                helper.Wait();
                EXPECT_TRUE(helper.Killed() || helper.Succeeded());
                killedAfterCommit += helper.Killed() ? 1 : 0;
            }
            ExpectGapFreePrefixes(school);
        }
    }
    EXPECT_GT(killedAfterCommit, 0);
    // Both laptops online until nothing waits and everything came down.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& laptop : laptops) {
            Helper helper(laptop, 0);
            helper.Wait();
            EXPECT_TRUE(helper.Succeeded());
            ExpectGapFreePrefixes(school);
        }
    }

    PgConnection server(testing::TestConnection(school.Database()));
    const PgResult stored = server.Exec(
        "SELECT (SELECT count(*) FROM quizorb.sessions) + (SELECT count(*) FROM quizorb.items) + "
        "(SELECT count(*) FROM quizorb.session_ends)");
    ASSERT_TRUE(stored.Ok()) << stored.Error();
    EXPECT_EQ(stored.Text(0, 0), std::to_string(written[0] + written[1]))
        << "every record stored exactly once";
    for (const auto& laptop : laptops) {
        HistoryStore store(laptop.history);
        EXPECT_EQ(store.WaitingForSchool(child[&laptop - laptops]), 0);
    }
    const history::Day later = history::LocalDay(clock) + 30;
    const std::string seenOnA = WhatTheChildSees(laptops[0].history, child[0], later);
    EXPECT_GT(seenOnA.size(), 1000u);
    const std::string seenOnB = WhatTheChildSees(laptops[1].history, child[1], later);
    // The first line that differs, rather than two pages of text.
    std::istringstream a(seenOnA), b(seenOnB);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) break;
        ASSERT_EQ(moreA ? lineA : "(end)", moreB ? lineB : "(end)") << "line " << line;
    }
}

}  // namespace
}  // namespace quizorb::school
