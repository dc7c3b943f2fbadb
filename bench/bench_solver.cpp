// The 24-point solver over every distinct hand of card values 1 to 13
// (1820 multisets, each in ascending order), and over single hands.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "games/cards24/CardSolver.h"

namespace {

// Keeping a ≤ b ≤ c ≤ d yields each multiset once, in ascending order: 1820 hands.
std::vector<std::array<int, 4>> DistinctHands()
{
    std::vector<std::array<int, 4>> hands;
    for (int a = 1; a <= 13; ++a) {
        for (int b = a; b <= 13; ++b) {
            for (int c = b; c <= 13; ++c) {
                for (int d = c; d <= 13; ++d) hands.push_back({a, b, c, d});
            }
        }
    }
    return hands;
}

void BM_SolveAllDistinctHands(benchmark::State& state)
{
    const std::vector<std::array<int, 4>> hands = DistinctHands();
    std::size_t answers = 0;
    for (auto _ : state) {
        // Resetting on each pass makes the "answers" counter report the count of a single sweep
        // rather than a sum over iterations.
        answers = 0;
        for (const auto& hand : hands) answers += quizorb::SolveCards(hand).size();
        benchmark::DoNotOptimize(answers);
    }
    state.counters["hands"] = static_cast<double>(hands.size());
    state.counters["answers"] = static_cast<double>(answers);
}
BENCHMARK(BM_SolveAllDistinctHands)->Unit(benchmark::kMillisecond);

void BM_SolveOneHand(benchmark::State& state)
{
    // The four Args values become the hand in the order given, so {3, 3, 8, 8} is solved as 3, 3,
    // 8, 8.
    const std::array<int, 4> hand = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                     static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
    for (auto _ : state) benchmark::DoNotOptimize(quizorb::SolveCards(hand));
}
BENCHMARK(BM_SolveOneHand)
    ->Args({3, 3, 8, 8})
    ->Args({2, 4, 8, 10})
    ->Args({13, 13, 13, 13})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
