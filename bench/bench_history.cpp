// Speed of the progress history: writing one record while a child plays
// (each in its own transaction; the median must stay under a millisecond),
// loading everything the progress screen shows from a history of 100,000
// items (under 100 ms), and building today's review run and the times-table
// fluency grid from it (each under 20 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HistoryFixture.h"
#include "history/FactFluency.h"
#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "history/ProgressData.h"
#include "history/ReviewQueue.h"

namespace {

using namespace quizorb::history;
using namespace quizorb::history::bench;

void BM_WriteOneItem(benchmark::State& state)
{
    ScratchFolder folder;
    HistoryStore store(folder.Path() / "history.sqlite3");
    const SessionHandle session =
        store.BeginSession(SessionStart{kGuestProfileId, u"drill", 1, u"questions=20"});
    int n = 0;
    for (auto _ : state) store.AddItem(session, SampleItem(n++));
    if (store.PendingCount() != 0) state.SkipWithError("records left waiting");
}
BENCHMARK(BM_WriteOneItem)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LoadProgress100k(benchmark::State& state)
{
    const std::filesystem::path& file = LargeHistory();
    for (auto _ : state) {
        SqliteDb db;
        db.Open(file.string(), SqliteDb::Mode::ReadOnly);
        const auto progress = LoadProgress(db, kGuestProfileId);
        if (!progress || progress->sessions.size() != 5000 || progress->mastery[0][0].total == 0) {
            state.SkipWithError("history not loaded");
        }
        benchmark::DoNotOptimize(progress);
    }
}
BENCHMARK(BM_LoadProgress100k)->Unit(benchmark::kMillisecond);

// Opening the file is part of each: the program opens it once, so this is
// the slower case.
void BM_TodaysReviews100k(benchmark::State& state)
{
    const std::filesystem::path& file = LargeHistory();
    const Day today = LocalDay(NowSeconds());
    for (auto _ : state) {
        SqliteDb db;
        db.Open(file.string(), SqliteDb::Mode::ReadOnly);
        std::vector<ReviewItem> items;
        int due = 0;
        if (LoadDueReviews(db, kGuestProfileId, today, kReviewRunSize, items) != 0 ||
            CountDueReviews(db, kGuestProfileId, today, due) != 0 || items.size() != kReviewRunSize ||
            due < 1000) {
            state.SkipWithError("review run not built");
        }
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_TodaysReviews100k)->Unit(benchmark::kMillisecond);

void BM_FluencyGrid100k(benchmark::State& state)
{
    const std::filesystem::path& file = LargeHistory();
    for (auto _ : state) {
        SqliteDb db;
        db.Open(file.string(), SqliteDb::Mode::ReadOnly);
        FluencyGrid grid;
        if (LoadFluencyGrid(db, kGuestProfileId, grid) != 0 || grid[0][0] == Fluency::NotMet) {
            state.SkipWithError("grid not loaded");
        }
        const std::vector<quizorb::history::TimesFact> practice = LeastFluentFacts(grid, kReviewRunSize);
        benchmark::DoNotOptimize(practice);
    }
}
BENCHMARK(BM_FluencyGrid100k)->Unit(benchmark::kMillisecond);

// Bringing a history of the schema before the review queue, with 100,000
// items, up to date: once, when the new program first opens it.
void BM_MigrateOlderHistory100k(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ScratchFolder folder;
        SqliteDb db;
        db.Open((folder.Path() / "history.sqlite3").string(), SqliteDb::Mode::ReadWriteCreate);
        MigrateTo(db, kSchemaVersion - 1);
        WriteSampleSessions(db);
        state.ResumeTiming();
        if (MigrateTo(db) != 0) state.SkipWithError("not migrated");
    }
}
BENCHMARK(BM_MigrateOlderHistory100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
