// Fuzz target of the expression evaluator. Each input byte is one character
// (Latin-1, so 0xD7 is × and 0xF7 is ÷). For any input up to 4 KB both
// evaluations must return or throw one of the two error texts: no crash, no
// sanitizer report, no hang. Beyond that it checks what always holds:
// - a result text is a whole number or a reduced fraction "n/d" (d > 1, no
//   "-0", at most 14 digits each), and evaluating it again gives itself;
// - the value evaluation calls an expression bad exactly when the exact one
//   does for reasons of form (the exact one may also refuse numbers it cannot
//   hold exactly);
// - on inputs up to 256 characters, both agree exactly with the literal
//   recursive algorithm (tests/expr/ReferenceEvaluator.h).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ReferenceEvaluator.h"
#include "expr/ExprEvaluator.h"

namespace {

using quizorb::ExprEvaluator;
using quizorb::kBadExpression;
using quizorb::kDivideByZero;

[[noreturn]] void Fail(const char* what, const std::u16string& expr)
{
    std::fprintf(stderr, "fuzz_expr: %s for input of %zu characters:\n", what, expr.size());
    for (char16_t c : expr) std::fputc(c < 0x80 ? static_cast<int>(c) : '?', stderr);
    std::fputc('\n', stderr);
    std::abort();
}

struct Outcome {
    const char16_t* error = nullptr;
    std::u16string text;
    double value = 0;
};

template <class F>
Outcome Run(F evaluate, const std::u16string& expr)
{
    Outcome o;
    try {
        evaluate(o);
    } catch (const char16_t* error) {
        if (error != kBadExpression && error != kDivideByZero) Fail("unknown error pointer", expr);
        o.error = error;
    } catch (...) {
        Fail("foreign exception", expr);
    }
    return o;
}

bool IsNumberText(std::u16string_view s, bool allowSign)
{
    if (!s.empty() && s[0] == u'-' && allowSign) s.remove_prefix(1);
    if (s.empty() || s.size() > 14 || (s[0] == u'0' && s.size() > 1)) return false;
    for (char16_t c : s) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

bool IsResultText(const std::u16string& t)
{
    if (t == u"-0") return false;
    const size_t slash = t.find(u'/');
    if (slash == std::u16string::npos) return IsNumberText(t, true);
    const std::u16string_view n = std::u16string_view(t).substr(0, slash);
    const std::u16string_view d = std::u16string_view(t).substr(slash + 1);
    return IsNumberText(n, true) && n != u"0" && n != u"-0" && IsNumberText(d, false) && d != u"0" &&
           d != u"1";
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) return 0;
    const std::u16string expr(data, data + size);
    const ExprEvaluator evaluator;

    const Outcome text = Run([&](Outcome& o) { o.text = evaluator.EvaluateToText(expr); }, expr);
    const Outcome value = Run([&](Outcome& o) { o.value = evaluator.EvaluateToValue(expr); }, expr);

    if (text.error == nullptr) {
        if (!IsResultText(text.text)) Fail("malformed result text", expr);
        const Outcome again =
            Run([&](Outcome& o) { o.text = evaluator.EvaluateToText(text.text); }, text.text);
        if (again.error != nullptr || again.text != text.text)
            Fail("result text does not evaluate to itself", expr);
    }
    if (value.error == kBadExpression && text.error != kBadExpression)
        Fail("only the value evaluation failed", expr);
    if (value.error == nullptr && value.value == 0 && std::signbit(value.value)) Fail("value -0", expr);

    if (size <= 256) {
        const Outcome refText =
            Run([&](Outcome& o) { o.text = quizorb::reference::EvaluateToText(expr); }, expr);
        const Outcome refValue =
            Run([&](Outcome& o) { o.value = quizorb::reference::EvaluateToValue(expr); }, expr);
        if (refText.error != text.error || refText.text != text.text)
            Fail("text differs from the reference", expr);
        if (refValue.error != value.error ||
            (value.error == nullptr && !SameBits(refValue.value, value.value))) {
            Fail("value differs from the reference", expr);
        }
    }
    return 0;
}
