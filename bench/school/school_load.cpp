// A school's day of answers against one local PostgreSQL server: many
// laptops (threads, each with a history file of its own and the sync pass
// the program's worker runs), each child answering in bursts at random
// moments of a day compressed into a few minutes. A laptop connects only
// while it has records waiting, and after a failure (a refused or dropped
// connection, a busy server) waits as the worker does: from one second,
// doubling, with jitter. A monitor samples the server's connections from
// pg_stat_activity. At the end every record must be on the server exactly
// once.
//
//   school_load [--laptops 200] [--records 60000] [--day-seconds 120]
//               [--folder /tmp/quizorb-load]
//
// It starts and stops its own server with tests/school/TestServer.sh (root,
// the user postgres and postgresql-15 needed). A correctness and burst test
// for a person to run, not part of the test suite.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "history/HistoryStore.h"
#include "platform/Utf8.h"
#include "school/ClassAdmin.h"
#include "school/PgConnection.h"
#include "school/SchoolConfig.h"
#include "school/SchoolSync.h"
#include "school/ServerSchema.h"

namespace {

using namespace quizorb;
using Clock = std::chrono::steady_clock;

constexpr int kLaptopsPerClass = 25;
constexpr int kBurstsPerLaptop = 10;

struct Options {
    int laptops = 200;
    int records = 60000;
    int daySeconds = 120;
    std::filesystem::path folder = "/tmp/quizorb-load";
};

Options ReadOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--laptops") == 0) options.laptops = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--records") == 0) options.records = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--day-seconds") == 0)
            options.daySeconds = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--folder") == 0) options.folder = argv[i + 1];
    }
    return options;
}

bool Server(const char* command, const std::filesystem::path& folder)
{
    const std::string line = std::string(QUIZORB_TEST_SERVER_SCRIPT) + " " + command + " " + folder.string();
    return std::system(line.c_str()) == 0;
}

struct Laptop {
    std::filesystem::path history;
    school::SchoolConfig config;
    history::ProfileId child = 0;
    int records = 0;  // how many it writes in the day
};

// Writes `count` records for `child`: a session, its answers, its end.
void Play(history::HistoryStore& store, history::ProfileId child, int count, std::mt19937& random)
{
    const auto session = store.BeginSession(history::SessionStart{
        child, std::u16string(history::kModeDrill), history::NowSeconds(), u"", history::ReviewRun::None});
    for (int i = 0; i < count - 2; ++i) {
        const int a = static_cast<int>(random() % 10) + 1;
        const int b = static_cast<int>(random() % 10) + 1;
        history::ItemRecord item;
        item.answered = history::NowSeconds();
        item.question = history::NumberText(a) + u" × " + history::NumberText(b) + u" = ?";
        item.rightAnswer = history::NumberText(a * b);
        item.answer = item.rightAnswer;
        item.seconds = 2;
        store.AddItem(session, item);
    }
    store.EndSession(session, history::SessionEnd{history::NowSeconds(), std::nullopt});
    store.Flush();
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = ReadOptions(argc, argv);
    const std::filesystem::path pg = options.folder / "pg";
    std::filesystem::remove_all(options.folder);
    std::filesystem::create_directories(options.folder / "laptops");
    if (!Server("start", pg)) {
        std::fprintf(stderr, "school_load: the server did not start\n");
        return 1;
    }
    const std::string admin = "host=" + pg.string() + " dbname=postgres user=postgres connect_timeout=10";
    auto connection = std::make_unique<school::PgConnection>(admin);
    school::PgConnection& server = *connection;
    if (!server.Ok() || !school::InitServerSchema(server).ok) {
        std::fprintf(stderr, "school_load: %s\n", server.Error().c_str());
        Server("stop", pg);
        return 1;
    }

    // Classes of 25 laptops, a child for each laptop, the classes' lines in
    // one ~/.pgpass.
    const std::filesystem::path pgpass = options.folder / "pgpass";
    std::vector<Laptop> laptops(static_cast<std::size_t>(options.laptops));
    {
        std::ofstream lines(pgpass);
        std::string className, role;
        std::mt19937 random(20261214);
        for (int k = 0; k < options.laptops; ++k) {
            if (k % kLaptopsPerClass == 0) {
                className = "Class " + std::to_string(k / kLaptopsPerClass + 1);
                const school::NewClass made = school::AddClass(server, className);
                lines << made.pgpassLine << "\n";
                role = made.role;
            }
            const school::NewChild child =
                school::AddChild(server, className, "Child " + std::to_string(k + 1));
            Laptop& laptop = laptops[static_cast<std::size_t>(k)];
            laptop.history = options.folder / "laptops" / std::to_string(k) / "history.sqlite3";
            const school::SchoolConfigResult read = school::ReadSchoolConfig(
                "connection = host=" + pg.string() + " dbname=postgres user=" + role +
                    "\nclass = " + className + "\n",
                options.folder / "school.conf");
            laptop.config = *read.config;
            history::HistoryStore store(laptop.history);
            std::optional<std::u16string> error;
            laptop.child = store.SchoolProfile(Utf8ToUtf16(child.id), u"Child", error).value_or(0);
            laptop.records =
                options.records / options.laptops + (k < options.records % options.laptops ? 1 : 0);
        }
    }
    std::filesystem::permissions(pgpass,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ::setenv("PGPASSFILE", pgpass.c_str(), 1);

    std::atomic<bool> done{false};
    std::atomic<int> mostConnections{0};
    std::atomic<int> failures{0};
    std::thread monitor([&] {
        school::PgConnection watcher(admin);
        while (!done.load()) {
            const school::PgResult count = watcher.Exec(
                "SELECT count(*) FROM pg_stat_activity WHERE datname = 'postgres' AND usename <> 'postgres'");
            if (count.Ok())
                mostConnections = std::max(mostConnections.load(), std::atoi(count.Text(0, 0).c_str()));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < laptops.size(); ++k) {
        threads.emplace_back([&, k] {
            const Laptop& laptop = laptops[k];
            std::mt19937 random(static_cast<unsigned>(k) * 7919u + 1u);
            // The moments of the day the child answers: a burst each.
            std::vector<double> moments;
            std::uniform_real_distribution<double> day(0, options.daySeconds);
            for (int b = 0; b < kBurstsPerLaptop; ++b) moments.push_back(day(random));
            std::sort(moments.begin(), moments.end());
            const std::atomic<bool> stop{false};
            int written = 0;
            for (int b = 0; b < kBurstsPerLaptop; ++b) {
                std::this_thread::sleep_until(
                    start + std::chrono::duration<double>(moments[static_cast<std::size_t>(b)]));
                const int burst = (laptop.records - written) / (kBurstsPerLaptop - b);
                {
                    history::HistoryStore store(laptop.history);
                    Play(store, laptop.child, burst, random);
                }
                written += burst;
                // Connected only while records wait; after a failure, wait
                // from one second, doubling, with jitter.
                std::chrono::milliseconds retry = school::kSyncFirstRetry;
                for (;;) {
                    const school::SyncReport report = school::SyncOnce(laptop.history, laptop.config, stop);
                    if (report.outcome == school::SyncOutcome::Done) break;
                    ++failures;
                    std::uniform_real_distribution<double> spread(0.5, 1.0);
                    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(
                        static_cast<double>(retry.count()) * spread(random)));
                    retry = std::min(retry * 2, school::kSyncLongestRetry);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    done = true;
    monitor.join();

    const school::PgResult stored = server.Exec(
        "SELECT (SELECT count(*) FROM quizorb.sessions) + (SELECT count(*) FROM quizorb.items) + "
        "(SELECT count(*) FROM quizorb.session_ends), "
        "(SELECT count(DISTINCT (machine, seq)) FROM (SELECT machine, seq FROM quizorb.sessions UNION ALL "
        "SELECT machine, seq FROM quizorb.items UNION ALL SELECT machine, seq FROM quizorb.session_ends) r)");
    const long long rows = stored.Ok() ? std::atoll(stored.Text(0, 0).c_str()) : -1;
    const long long distinct = stored.Ok() ? std::atoll(stored.Text(0, 1).c_str()) : -1;
    std::printf("laptops %d, records %d, day %d s\n", options.laptops, options.records, options.daySeconds);
    std::printf(
        "all sent after %.1f s; %lld records on the server, %lld distinct; most connections at once %d; "
        "failed passes retried %d\n",
        seconds, rows, distinct, mostConnections.load(), failures.load());
    connection.reset();  // closed before the server stops
    Server("stop", pg);
    const bool ok = rows == options.records && distinct == rows;
    std::printf("%s\n", ok ? "every record stored exactly once" : "RECORDS MISSING OR TWICE");
    return ok ? 0 : 1;
}
