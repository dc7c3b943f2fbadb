// Speed of the exercise's question generation. A run generates all of its
// questions at once when it starts (up to 100), so the heaviest settings
// (100 steps, 8 integer and 8 decimal digits, brackets level 5, equation
// mode) must still give a whole run without a noticeable pause.
#include <benchmark/benchmark.h>

#include "platform/Random.h"
#include "practice/exercise/ExpressionGenerator.h"

namespace {

using quizorb::ExerciseSettings;

ExerciseSettings Heaviest(bool equation)
{
    ExerciseSettings s;
    s.stepCount = ExerciseSettings::kMaxStepCount;
    s.integerDigits = ExerciseSettings::kMaxIntegerDigits;
    s.decimalDigits = ExerciseSettings::kMaxDecimalDigits;
    s.bracketLevel = ExerciseSettings::kMaxBracketLevel;
    s.noEquation = equation ? 0 : 1;
    return s;
}

// One question; the generator runs on from seed 1, so every iteration draws
// a different question.
void BM_GenerateQuestion(benchmark::State& state, ExerciseSettings settings)
{
    quizorb::SeedRandom(1);
    std::size_t length = 0;
    for (auto _ : state) {
        const quizorb::ExpressionQuestion q = quizorb::GenerateExpressionQuestion(settings);
        length += q.question.size();
        benchmark::DoNotOptimize(q);
    }
    state.counters["chars/question"] =
        benchmark::Counter(static_cast<double>(length), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_GenerateQuestion, defaults, ExerciseSettings{});
BENCHMARK_CAPTURE(BM_GenerateQuestion, heaviest_equation, Heaviest(true))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateQuestion, heaviest_ordinary, Heaviest(false))->Unit(benchmark::kMicrosecond);

// A whole run of 100 questions at the heaviest settings, as the screen
// generates it when a run starts.
void BM_GenerateRunOfHundredHeaviest(benchmark::State& state)
{
    ExerciseSettings settings = Heaviest(true);
    settings.questionCount = ExerciseSettings::kMaxQuestionCount;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        quizorb::SeedRandom(++seed);
        for (int i = 0; i < settings.questionCount; ++i) {
            benchmark::DoNotOptimize(quizorb::GenerateExpressionQuestion(settings));
        }
    }
}
BENCHMARK(BM_GenerateRunOfHundredHeaviest)->Unit(benchmark::kMillisecond);

}  // namespace
