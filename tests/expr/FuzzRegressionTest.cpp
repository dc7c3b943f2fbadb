// Inputs the fuzzer (fuzz/fuzz_expr.cpp) turned up, with what they must give.
#include <gtest/gtest.h>

#include "TestText.h"

namespace quizorb {
namespace {

struct Finding {
    const char* input;
    const char* text;
};

TEST(FuzzRegressions, GiveAResultOrAnErrorText)
{
    const Finding findings[] = {
        {"1", "1"},
    };
    for (const Finding& f : findings) EXPECT_EQ(testing::Text(f.input), f.text) << f.input;
}

}  // namespace
}  // namespace quizorb
