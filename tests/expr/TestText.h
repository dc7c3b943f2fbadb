// Helpers of the evaluator tests: UTF-8 test tables, outcomes as printable
// text (a result or an error text), and a check that nothing but the two
// error pointers is ever thrown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "expr/ExprEvaluator.h"
#include "platform/Utf8.h"

namespace quizorb::testing {

// The tables are written in UTF-8.
inline std::u16string U16(std::string_view utf8)
{
    return Utf8ToUtf16(utf8);
}

inline std::string U8(std::u16string_view text)
{
    return Utf16ToUtf8(text);
}

// The error thrown, as text; fails the test for anything but the two errors.
inline std::string ErrorText(const char16_t* error)
{
    EXPECT_TRUE(error == kBadExpression || error == kDivideByZero) << "unexpected error object";
    return U8(error);
}

template <class F>
std::string TextOutcome(F evaluate)
{
    try {
        return U8(evaluate());
    } catch (const char16_t* error) {
        return ErrorText(error);
    } catch (...) {
        ADD_FAILURE() << "threw something other than an error text";
        return "<other exception>";
    }
}

struct ValueOutcome {
    std::string error;  // empty when a value was returned
    double value = 0;
};

template <class F>
ValueOutcome GetValueOutcome(F evaluate)
{
    try {
        return {"", evaluate()};
    } catch (const char16_t* error) {
        return {ErrorText(error), 0};
    } catch (...) {
        ADD_FAILURE() << "threw something other than an error text";
        return {"<other exception>", 0};
    }
}

inline std::string Text(std::string_view expr)
{
    const ExprEvaluator evaluator;
    return TextOutcome([&] { return evaluator.EvaluateToText(U16(expr)); });
}

inline ValueOutcome Value(std::string_view expr)
{
    const ExprEvaluator evaluator;
    return GetValueOutcome([&] { return evaluator.EvaluateToValue(U16(expr)); });
}

constexpr const char* kBad = "Bad expression.";
constexpr const char* kDivZero = "Error: Divide by 0.";

}  // namespace quizorb::testing
