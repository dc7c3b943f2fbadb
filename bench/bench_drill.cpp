// The column drill's work when a question is shown: the worksheet layout of
// the largest question of each kind, and a whole run of 100 generated
// questions laid out one after the other (what a run with every question
// visited once costs).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Random.h"
#include "practice/drill/DrillGenerator.h"
#include "practice/drill/Worksheet.h"

namespace {

using quizorb::BuildWorksheet;
using quizorb::DrillSettings;
using quizorb::EmptyCellString;

void BM_BuildWorksheet(benchmark::State& state, const char16_t* question)
{
    DrillSettings settings;
    std::u16string expected = EmptyCellString();
    const std::u16string entered = EmptyCellString();
    int current = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildWorksheet(question, expected, entered, current, settings));
    }
}
BENCHMARK_CAPTURE(BM_BuildWorksheet, NineAddendsOfNineDigits,
                  u"111111111 + 222222222 + 333333333 + 444444444 + 555555555 + 666666666 + 777777777 + "
                  u"888888888 + 999999999 = ?")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildWorksheet, FiveByFiveDigitMultiplication, u"98765 \u00D7 56789 = ?")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildWorksheet, FiveDigitDivisionByOneDigit, u"98765 \u00F7 7 = ?")
    ->Unit(benchmark::kMicrosecond);

void BM_GenerateAndLayOutARunOf100(benchmark::State& state)
{
    DrillSettings settings;
    settings.questionCount = 100;
    settings.randomDigits = 1;
    quizorb::SeedRandom(1);
    for (auto _ : state) {
        std::vector<std::u16string> questions;
        for (int i = 0; i < settings.questionCount; ++i)
            questions.push_back(quizorb::GenerateQuestion(settings));
        int current = 0;
        for (const std::u16string& question : questions) {
            std::u16string expected = EmptyCellString();
            benchmark::DoNotOptimize(
                BuildWorksheet(question, expected, EmptyCellString(), current, settings));
        }
    }
}
BENCHMARK(BM_GenerateAndLayOutARunOf100)->Unit(benchmark::kMillisecond);

}  // namespace
