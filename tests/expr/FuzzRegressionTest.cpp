// Inputs the fuzzer (fuzz/fuzz_expr.cpp, see docs/fuzzing.md) turned up, with
// what they must give now. Each found a fault of evaluating by rewriting
// without bounds: a number beyond the exact range written with an exponent,
// which is no result text, and a literal too long for a double, which reads as
// infinity and sent Euclid's algorithm into an endless loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TestText.h"

namespace quizorb {
namespace {

struct Finding {
    const char* input;
    const char* text;   // EvaluateToText
    const char* value;  // EvaluateToValue printed with %.17g, or the error text
};

std::string ValueText(const testing::ValueOutcome& outcome)
{
    if (!outcome.error.empty()) return outcome.error;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", outcome.value);
    return buffer;
}

TEST(FuzzRegressions, GiveAResultOrAnErrorText)
{
    const Finding findings[] = {
        // Was "-1e-05".
        {"-.00001", testing::kBad, "-1.0000000000000001e-05"},
        // Endless loop: 322 digits read as infinity.
        {"00000000000080010000000000000000000000000000000000000000041861672000000000000000"
         "00000000000000086167221502656021529020000000000000000007200000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000090265"
         "60",
         testing::kBad, "inf"},
    };
    for (const Finding& f : findings) {
        EXPECT_EQ(testing::Text(f.input), f.text) << f.input;
        EXPECT_EQ(ValueText(testing::Value(f.input)), f.value) << f.input;
    }
}

}  // namespace
}  // namespace quizorb
