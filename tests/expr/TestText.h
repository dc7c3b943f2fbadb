// Helpers of the evaluator tests: UTF-8 test tables, outcomes as printable
// text (a result or an error text), and a check that nothing but the two
// error pointers is ever thrown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "expr/ExprEvaluator.h"

namespace quizorb::testing {

// The tables only use characters below U+0800.
inline std::u16string U16(std::string_view utf8)
{
    std::u16string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xC0 && i + 1 < utf8.size()) {
            out.push_back(static_cast<char16_t>(((c & 0x1F) << 6) | (utf8[++i] & 0x3F)));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

inline std::string U8(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out += "\\u" + std::to_string(static_cast<int>(c));
        }
    }
    return out;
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
    const CExprEvaluator evaluator;
    return TextOutcome([&] { return evaluator.EvaluateToText(U16(expr)); });
}

inline ValueOutcome Value(std::string_view expr)
{
    const CExprEvaluator evaluator;
    return GetValueOutcome([&] { return evaluator.EvaluateToValue(U16(expr)); });
}

constexpr const char* kBad = "Bad expression.";
constexpr const char* kDivZero = "Error: Divide by 0.";

}  // namespace quizorb::testing
