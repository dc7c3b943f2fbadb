// The shared arithmetic evaluator: whole numbers and decimals with + - × ÷
// (also * and /) and brackets, computed exactly as text (a whole number or a
// reduced fraction such as 7/2) or as a double.
#pragma once

#include <string>
#include <string_view>

namespace quizorb {

// The two error texts. Errors are thrown as one of these pointers (type
// const char16_t*), nothing else is thrown; callers compare the pointers.
extern const char16_t* const kBadExpression;  // "Bad expression."
extern const char16_t* const kDivideByZero;   // "Error: Divide by 0."

// Stateless; an instance may be shared or made where needed.
class ExprEvaluator {
public:
    // Exact result: a whole number ("36", "-3") or "numerator/denominator" in
    // lowest terms with a positive denominator ("7/2", "-1/2"). The empty
    // expression gives "0". Numbers of 1e14 and more, or below 1e-4, cannot be
    // carried exactly and give kBadExpression.
    std::u16string EvaluateToText(std::u16string expr) const;
    // The result as a double.
    double EvaluateToValue(std::u16string expr) const;

    // Deeper bracket nesting is rejected as a bad expression, which keeps the
    // recursion of both evaluations within a small, fixed stack depth.
    static constexpr int kMaxNesting = 256;

    // --- The steps both evaluations are built from (public for testing). ---

    // Removes spaces (U+0020 only) and turns × into * and ÷ into /.
    static std::u16string Normalize(std::u16string expr);
    // Characters, operator placement, brackets and decimal points; never throws.
    static bool IsWellFormed(std::u16string_view s);
    // Removes bracket pairs that enclose the whole text: "((5))" -> "5", while
    // "(1)+(2)" stays as it is.
    static std::u16string_view StripOuterBrackets(std::u16string_view s);
    // A signed decimal literal: an optional "-", digits and at most one point.
    // Anything with a bracket or another operator is not plain.
    static bool IsPlainNumber(std::u16string_view s);
    // Remainder of a by b, rounded to a whole number; non-zero results carry the
    // sign of b. Throws kDivideByZero when b is 0.
    static double RoundedRemainder(double a, double b);
    // Brings numerator/denominator (number texts) to lowest terms with whole
    // parts: "2.5" over "1" becomes "5" over "2". Throws kDivideByZero when the
    // denominator is 0, and kBadExpression when a number is outside the range
    // that is written without an exponent (1e-4 <= |x| < 1e14, or 0).
    static void ReduceFraction(std::u16string& numerator, std::u16string& denominator);
    // Rewrites l op r (op "+" or "-", each side a fraction text "a/b" or a
    // number) into an expression over whole numbers: "1/2" + "1/3" gives
    // "(1*3+(1*2))/6".
    static std::u16string RewriteSum(std::u16string_view r, std::u16string_view l, char16_t op);
    // Rewrites l op r (op "*" or "/") the same way: "1/2" * "3" gives
    // "1*(3)/(2*1)". Any other operator gives an empty string.
    static std::u16string RewriteProduct(std::u16string_view r, std::u16string_view l, char16_t op);
};

}  // namespace quizorb
