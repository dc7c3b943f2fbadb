// Speed of the expression evaluator: typical 24-point candidates, long
// expressions, and the whole load of the 24-point solver (every hand of four
// card values 1..13, every ordering, every template), which must stay well
// under a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "expr/ExprEvaluator.h"

namespace {

using quizorb::ExprEvaluator;

// The entry "A" is not an expression and is never benchmarked, because CandidateArgs skips every
// entry that starts with 'A'. The registered indexes are therefore 0 to 4, 6 and 7. These
// candidates spell their operators as ASCII * and /, while LongExpression uses × and ÷.
const char16_t* const kCandidates[] = {
    u"8 / ( 3 - 8 / 3 )",      u"( 1 + 2 ) * ( 3 + 5 )", u"13 * 2 - 1 - 1",
    u"( 12 - 4 ) * ( 2 + 1 )", u"6 / ( 1 - 3 / 4 )",     u"A",
    u"10 * 10 - 4 * 19",       u"( 7 - 13 / 13 ) * 4",
};

// Expressions with many operands and deep brackets.
std::u16string LongExpression(int kind)
{
    // A kind outside 0 to 2 falls through the switch and returns an empty string. The
    // DenseRange(0, 2) registrations below keep kind inside the handled cases.
    std::u16string s;
    switch (kind) {
        case 0:  // 200 operands, no brackets
            s = u"1";
            // Each pass appends an operator and a two-operand term. Even i appends " - 12 ÷ 4" and
            // odd i appends " + 7 × 3", so the expression begins "1 - 12 ÷ 4 + 7 × 3".
            for (int i = 0; i < 199; ++i) s += i % 2 ? u" + 7 × 3" : u" - 12 ÷ 4";
            break;
        case 1:  // nested 50 deep
            // Each pass opens one bracket, so 50 are open when the innermost "1" is written. The
            // 50 ')' appended after it close them all.
            for (int i = 0; i < 50; ++i) s += u"7 - (2 × 3 + ";
            s += u"1";
            s += std::u16string(50, u')');
            break;
        case 2:  // decimals and fractions, 60 operands
            s = u"0.5";
            // With i % 3 == 0 (i = 0, 3, …, 57) a " - 0.25" is appended, and " + 1 ÷ 3" otherwise.
            // That gives 20 subtractions of 0.25 and 39 additions of a third.
            for (int i = 0; i < 59; ++i) s += i % 3 ? u" + 1 ÷ 3" : u" - 0.25";
            break;
    }
    return s;
}

// Registers one benchmark run per usable index into kCandidates, and state.range(0) later selects
// the expression.
void CandidateArgs(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < static_cast<int>(std::size(kCandidates)); ++i) {
        if (kCandidates[i][0] != u'A') b->Arg(i);
    }
}

void BM_EvaluateToValue(benchmark::State& state)
{
    const ExprEvaluator evaluator;
    const std::u16string expr = kCandidates[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.EvaluateToValue(expr));
    // The label narrows each char16_t to a char, which keeps ASCII text intact. The long
    // expressions contain × and ÷, so their benchmarks label with the length instead.
    state.SetLabel(std::string(expr.begin(), expr.end()));
}
BENCHMARK(BM_EvaluateToValue)->Apply(CandidateArgs);

void BM_EvaluateToText(benchmark::State& state)
{
    const ExprEvaluator evaluator;
    const std::u16string expr = kCandidates[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.EvaluateToText(expr));
    state.SetLabel(std::string(expr.begin(), expr.end()));
}
BENCHMARK(BM_EvaluateToText)->Apply(CandidateArgs);

void BM_LongValue(benchmark::State& state)
{
    const ExprEvaluator evaluator;
    const std::u16string expr = LongExpression(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.EvaluateToValue(expr));
    state.SetLabel(std::to_string(expr.size()) + " chars");
}
BENCHMARK(BM_LongValue)->DenseRange(0, 2);

void BM_LongText(benchmark::State& state)
{
    const ExprEvaluator evaluator;
    const std::u16string expr = LongExpression(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.EvaluateToText(expr));
    state.SetLabel(std::to_string(expr.size()) + " chars");
}
BENCHMARK(BM_LongText)->DenseRange(0, 2);

// The evaluator signals errors such as this division by zero by throwing a const char16_t*. Every
// iteration therefore times the throw and the catch as well as the evaluation.
void BM_DivideByZeroError(benchmark::State& state)
{
    const ExprEvaluator evaluator;
    const std::u16string expr = u"8 / ( 3 - 3 ) + 1";
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(evaluator.EvaluateToValue(expr));
        } catch (const char16_t* error) {
            benchmark::DoNotOptimize(error);
        }
    }
}
BENCHMARK(BM_DivideByZeroError);

// The 24-point solver's template table.
const char* const kTemplates[] = {
    "A + B + C + D",         "A + B + C - D",         "A + B - C - D",         "A + B - C * D",
    "A + B - C / D",         "A - B - C - D",         "A - B - C * D",         "A - B - C / D",
    "A - B * C * D",         "A - B * C / D",         "A - B / C / D",         "A * B + C + D",
    "A * B + C - D",         "A * B + C * D",         "A * B + C / D",         "A * B - C - D",
    "A * B - C * D",         "A * B - C / D",         "A * B * C + D",         "A * B * C - D",
    "A * B * C * D",         "A * B * C / D",         "A * B / C + D",         "A * B / C - D",
    "A * B / C / D",         "A / B + C + D",         "A / B + C - D",         "A / B + C / D",
    "A / B - C - D",         "A / B - C * D",         "A / B - C / D",         "A / B / C + D",
    "A / B / C - D",         "A / B / C / D",         "( A + B ) * C + D",     "( A + B ) * C - D",
    "( A + B ) * C * D",     "( A + B ) * C / D",     "( A + B ) / C + D",     "( A + B ) / C - D",
    "( A + B ) / C / D",     "( A - B ) * C + D",     "( A - B ) * C - D",     "( A - B ) * C * D",
    "( A - B ) * C / D",     "( A - B ) / C + D",     "( A - B ) / C - D",     "( A - B ) / C / D",
    "A - ( B + C ) * D",     "A - ( B + C ) / D",     "A / ( B + C ) + D",     "A / ( B + C ) - D",
    "A / B / ( C + D )",     "A / ( B - C ) + D",     "A / ( B - C ) - D",     "A - B / ( C + D )",
    "A * B / ( C + D )",     "A * B / ( C - D )",     "A / B / ( C - D )",     "( A + B + C ) * D",
    "( A + B + C ) / D",     "( A + B - C ) * D",     "( A + B - C ) / D",     "( A - B - C ) * D",
    "( A - B - C ) / D",     "( A - B * C ) * D",     "( A - B * C ) / D",     "( A - B / C ) * D",
    "( A - B / C ) / D",     "( A * B + C ) * D",     "( A * B + C ) / D",     "( A * B - C ) * D",
    "( A * B - C ) / D",     "( A / B + C ) * D",     "( A / B + C ) / D",     "( A / B - C ) * D",
    "( A / B - C ) / D",     "A / ( B + C + D )",     "A / ( B + C - D )",     "A / ( B - C - D )",
    "A / ( B - C * D )",     "A / ( B - C / D )",     "A / ( B * C + D )",     "A / ( B * C - D )",
    "A / ( B / C + D )",     "A / ( B / C - D )",     "( A + B ) * ( C + D )", "( A + B ) * ( C - D )",
    "( A + B ) / ( C + D )", "( A + B ) / ( C - D )", "( A - B ) * ( C - D )", "( A - B ) / ( C + D )",
    "( A - B ) / ( C - D )",
};

// Every template with every ordering of every hand, without the solver's
// duplicate filters: an upper bound of the evaluations of a full sweep
// (93 x 24 x 1820 = 4 062 240). Includes building each candidate text.
void BM_SolverSweep(benchmark::State& state)
{
    const ExprEvaluator evaluator;
    // The hands are non-decreasing quadruples a ≤ b ≤ c ≤ d, one per multiset of values 1 to 13,
    // which makes 1820 hands.
    std::vector<std::array<int, 4>> hands;
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d) hands.push_back({a, b, c, d});
    std::int64_t evaluations = 0;
    for (auto _ : state) {
        int hits = 0;
        for (const auto& hand : hands) {
            std::array<int, 4> order = {0, 1, 2, 3};
            // Because order starts sorted, next_permutation visits all 24 orderings before it
            // returns false. Hands with repeated values still get 24, which repeats identical
            // texts and keeps the count an upper bound.
            do {
                for (const char* t : kTemplates) {
                    std::u16string text;
                    text.reserve(32);
                    // Letters A to D are replaced by the hand value at the permuted position.
                    // Values 10 to 13 get two digits, so 13 becomes '1' then '3'. Every other
                    // character is widened as is, so the templates must stay ASCII.
                    for (const char* p = t; *p; ++p) {
                        if (*p >= 'A' && *p <= 'D') {
                            const int value = hand[order[*p - 'A']];
                            if (value >= 10) text += char16_t(u'0' + value / 10);
                            text += char16_t(u'0' + value % 10);
                        } else {
                            text += char16_t(*p);
                        }
                    }
                    try {
                        // Only an exact value of 24 counts as a hit. A throw, for example from "A
                        // / ( B - C ) + D" when B equals C, is swallowed, and the evaluation is
                        // still counted below.
                        if (evaluator.EvaluateToValue(std::move(text)) == 24) ++hits;
                    } catch (const char16_t*) {
                    }
                    ++evaluations;
                }
            } while (std::next_permutation(order.begin(), order.end()));
        }
        benchmark::DoNotOptimize(hits);
    }
    // evaluations accumulates over every iteration, and kIsRate divides it by the elapsed time, so
    // the counter reports evaluations per second.
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverSweep)->Unit(benchmark::kMillisecond);

}  // namespace
