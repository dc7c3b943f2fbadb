// Opening a child's progress over 100,000 items: reading the progress data
// and building and painting the progress view with its five charts, the
// times-table grid and the mistakes (under 100 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "HistoryFixture.h"
#include "history/ProgressData.h"
#include "progress/ProgressView.h"

namespace {

using namespace quizorb::history;
using namespace quizorb::history::bench;

void BM_OpenProgressView100k(benchmark::State& state)
{
    const std::filesystem::path& file = LargeHistory();
    for (auto _ : state) {
        SqliteDb db;
        db.Open(file.string(), SqliteDb::Mode::ReadOnly);
        const auto progress = LoadProgress(db, kGuestProfileId);
        if (!progress) state.SkipWithError("history not loaded");
        quizorb::ProgressView view(nullptr, QStringLiteral("Guest"), *progress);
        view.resize(981, 699);
        const QPixmap shown = view.grab();  // lays out and paints everything once
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_OpenProgressView100k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
