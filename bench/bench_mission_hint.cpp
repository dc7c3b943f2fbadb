// The mission game's hint search over 10,000 seeded boards (a new game on
// seed s with the greens of mission s % 20) and the adversarial boards.
// BM_HintSearchSpread times every board on its own (the fastest of three
// runs, to keep other processes' noise out) and reports the median, the
// 99th percentile and the worst time in milliseconds, with the worst board:
// its seed, or 10000 + its place in the adversarial list. It also prints
// the worst board's name.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "games/mission/KnownBoards.h"
#include "games/mission/MissionHint.h"

namespace {

constexpr int kSeededBoards = 10000;

struct Board {
    std::string name;
    int id;
    quizorb::HintBoard board;
};

const std::vector<Board>& AllBoards()
{
    static const std::vector<Board> boards = [] {
        std::vector<Board> all;
        for (int seed = 0; seed < kSeededBoards; ++seed) {
            all.push_back({"seed " + std::to_string(seed), seed,
                           quizorb::SeededBoard(static_cast<std::uint32_t>(seed))});
        }
        const std::vector<quizorb::NamedBoard> adversarial = quizorb::AdversarialBoards();
        for (std::size_t i = 0; i < adversarial.size(); ++i) {
            all.push_back({adversarial[i].name, kSeededBoards + static_cast<int>(i), adversarial[i].board});
        }
        return all;
    }();
    return boards;
}

double MillisecondsFor(const quizorb::HintBoard& board)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(quizorb::FindHint(board));
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
    }
    return best;
}

void BM_HintSearchSpread(benchmark::State& state)
{
    const std::vector<Board>& boards = AllBoards();
    std::vector<std::pair<double, std::size_t>> times;
    for (auto _ : state) {
        times.clear();
        for (std::size_t i = 0; i < boards.size(); ++i)
            times.emplace_back(MillisecondsFor(boards[i].board), i);
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double fraction) {
        return times[static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1))].first;
    };
    const Board& worst = boards[times.back().second];
    state.counters["boards"] = static_cast<double>(times.size());
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = times.back().first;
    state.counters["worst_board"] = worst.id;
    std::printf("hint search over %zu boards: median %.3f ms, p99 %.3f ms, worst %.3f ms on %s\n",
                times.size(), at(0.5), at(0.99), times.back().first, worst.name.c_str());
}
BENCHMARK(BM_HintSearchSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each adversarial board on its own.
void BM_HintSearchAdversarial(benchmark::State& state)
{
    const std::vector<quizorb::NamedBoard> boards = quizorb::AdversarialBoards();
    const quizorb::NamedBoard& named = boards[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(quizorb::FindHint(named.board));
    state.SetLabel(named.name);
}
BENCHMARK(BM_HintSearchAdversarial)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
