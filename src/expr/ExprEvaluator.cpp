#include "expr/ExprEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "expr/NumberText.h"

namespace quizorb {

const char16_t* const kBadExpression = u"Bad expression.";
const char16_t* const kDivideByZero = u"Error: Divide by 0.";

namespace {

using View = std::u16string_view;

// Safety bounds of the exact evaluation. Well-formed input within the nesting
// limit stays far below them; they only make sure that no input can make the
// evaluation run away (Euclid's algorithm, for one, never ends on infinity).
constexpr int kMaxEvaluationDepth = 4 * ExprEvaluator::kMaxNesting + 64;
constexpr int kMaxRewriteRounds = 1000;
constexpr int kMaxEuclidSteps = 5000;

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool IsTimesOrDivide(char16_t c)
{
    return c == u'*' || c == u'/' || c == u'×' || c == u'÷';
}

bool IsOperator(char16_t c)
{
    return c == u'+' || c == u'-' || IsTimesOrDivide(c);
}

// The well-formedness rules, also reporting the deepest bracket nesting.
bool CheckWellFormed(View s, int& maxDepth)
{
    const size_t n = s.size();
    int depth = 0;
    maxDepth = 0;
    for (size_t j = 0; j < n; ++j) {
        const char16_t c = s[j];
        const bool last = j + 1 == n;
        const char16_t next = last ? u'\0' : s[j + 1];
        switch (c) {
            case u'+':
            case u'-':
                // A sign may open the text or follow "(", but never precede an
                // operator, a closing bracket or the end.
                if (last || IsOperator(next) || next == u')') return false;
                break;
            case u'*':
            case u'/':
            case u'×':
            case u'÷':
                if (j == 0 || last || IsOperator(next) || next == u')') return false;
                break;
            case u'(':
                if (++depth > maxDepth) maxDepth = depth;
                // No implied multiplication ("5(3)", "(1)(2)") and no empty "()".
                if (j > 0 && (IsDigit(s[j - 1]) || s[j - 1] == u')' || s[j - 1] == u'.')) return false;
                if (last || IsTimesOrDivide(next) || next == u')') return false;
                break;
            case u')':
                if (depth <= 0) return false;
                --depth;
                if (!last && (IsDigit(next) || next == u'(' || next == u'.')) return false;
                break;
            case u'.': {
                // A point needs a digit on at least one side ("5." and ".5" are
                // numbers) and a number holds at most one point.
                if (j == 0 && (last || !IsDigit(next))) return false;
                if (j > 0 && !IsDigit(s[j - 1]) && (last || !IsDigit(next))) return false;
                size_t k = j + 1;
                while (k < n && IsDigit(s[k])) ++k;
                if (k < n && s[k] == u'.') return false;
                break;
            }
            default:
                if (!IsDigit(c)) return false;
        }
    }
    return depth == 0;
}

bool IsSafeInput(View s)
{
    int maxDepth = 0;
    return CheckWellFormed(s, maxDepth) && maxDepth <= ExprEvaluator::kMaxNesting;
}

// Euclid's algorithm on whole-valued doubles; the result has the sign of b.
double GreatestCommonDivisor(double a, double b)
{
    double r = ExprEvaluator::RoundedRemainder(a, b);
    // Beyond the double range the remainders turn into NaN and never reach 0.
    if (!std::isfinite(a) || !std::isfinite(b)) throw kBadExpression;
    int steps = 0;
    while (r != 0) {
        if (std::isnan(r) || ++steps > kMaxEuclidSteps) throw kBadExpression;
        a = b;
        b = r;
        r = ExprEvaluator::RoundedRemainder(a, b);
    }
    return b;
}

// A number as the exact evaluation writes it. A number text that needs an
// exponent (magnitudes of 1e14 and more, or below 1e-4) has lost digits or
// cannot be reduced to a fraction, and infinity cannot be reduced at all; such
// a number is beyond what the evaluation can give exactly and makes the
// expression a bad one.
std::u16string WriteExact(double value)
{
    std::u16string text = WriteNumber(value);
    for (char16_t c : text) {
        if (!IsDigit(c) && c != u'-' && c != u'.') throw kBadExpression;
    }
    return text;
}

// Digits that directly follow the first point of a number text.
int CountDecimals(const std::u16string& s)
{
    size_t point = s.find(u'.');
    if (point == std::u16string::npos) return 0;
    int count = 0;
    for (size_t i = point + 1; i < s.size() && IsDigit(s[i]); ++i) ++count;
    return count;
}

// Splits a fraction text at its first "/"; a text without one is over "1".
std::pair<View, View> SplitFraction(View s)
{
    size_t slash = s.find(u'/');
    if (slash == View::npos) return {s, u"1"};
    return {s.substr(0, slash), s.substr(slash + 1)};
}

// The result text of a number text: reduced over 1, "n" or "n/d".
std::u16string ReduceOverOne(std::u16string numerator)
{
    std::u16string denominator = u"1";
    ExprEvaluator::ReduceFraction(numerator, denominator);
    if (denominator != u"1") {
        numerator += u'/';
        numerator += denominator;
    }
    return numerator;
}

// Positions of the operators `a` and `b` that stand outside all brackets, left
// to right. On well-formed text these are exactly the operators at which both
// parts are well formed, the splits that the exact evaluation takes.
std::vector<size_t> TopLevelOperators(View e, char16_t a, char16_t b)
{
    std::vector<size_t> positions;
    int depth = 0;
    for (size_t i = 0; i < e.size(); ++i) {
        const char16_t c = e[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && (c == a || c == b)) {
            positions.push_back(i);
        }
    }
    return positions;
}

// ---------------------------------------------------------------------------
// Value evaluation. On well-formed text an operator qualifies as a split
// exactly when it stands outside all brackets, so splitting at the rightmost
// qualifying "+"/"-" (else "*"/"/") and recursing is the same as one pass
// from the left: a sum of terms, each a product of factors, each a number or
// a bracketed sum, every operator applied in the same order. One pass keeps
// the work linear and the recursion as deep as the bracket nesting.

constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

class ValueParser {
public:
    explicit ValueParser(View s) : p_(s.data()), end_(s.data() + s.size()) {}

    // A sum; a leading sign stands after an empty first term, which is 0.
    double Sum()
    {
        double acc = (p_ != end_ && (*p_ == u'+' || *p_ == u'-')) ? 0.0 : Product();
        while (p_ != end_ && (*p_ == u'+' || *p_ == u'-')) {
            const char16_t op = *p_++;
            const double v = Product();
            acc = op == u'+' ? acc + v : acc - v;
        }
        return acc;
    }

private:
    double Product()
    {
        double acc = Factor();
        while (p_ != end_ && (*p_ == u'*' || *p_ == u'/')) {
            const char16_t op = *p_++;
            const double v = Factor();
            if (op == u'*') {
                acc *= v;
            } else {
                if (v == 0) throw kDivideByZero;
                acc /= v;
            }
        }
        return acc;
    }

    double Factor()
    {
        if (*p_ == u'(') {
            ++p_;
            const double v = Sum();
            ++p_;  // the matching ")"
            return v;
        }
        // A decimal literal: digits with at most one point.
        const char16_t* const start = p_;
        std::uint64_t mantissa = 0;
        int digits = 0;
        int fractionDigits = 0;
        bool point = false;
        for (; p_ != end_; ++p_) {
            const char16_t c = *p_;
            if (IsDigit(c)) {
                mantissa = mantissa * 10 + static_cast<unsigned>(c - u'0');
                ++digits;
                fractionDigits += point;
            } else if (c == u'.') {
                point = true;
            } else {
                break;
            }
        }
        if (digits > 15) return ReadNumber(View(start, static_cast<size_t>(p_ - start)));
        // Below 2^53 and divided by an exact power of ten: correctly rounded.
        const double value = static_cast<double>(mantissa);
        return fractionDigits > 0 ? value / kExactPowersOfTen[fractionDigits] : value;
    }

    const char16_t* p_;
    const char16_t* const end_;
};

// ---------------------------------------------------------------------------
// Exact evaluation by rewriting: fractions travel as text and a sum or
// product involving one is rewritten into an expression over whole numbers.

class ExactEvaluation {
public:
    // Result text of a well-formed expression.
    std::u16string Evaluate(View e)
    {
        DepthGuard guard(depth_);
        e = ExprEvaluator::StripOuterBrackets(e);
        if (e.empty()) return u"0";
        if (ExprEvaluator::IsPlainNumber(e)) return ReduceOverOne(std::u16string(e));

        const std::vector<size_t> ops = TopLevelOperators(e, u'+', u'-');
        if (ops.empty()) return ProductFold(e);

        auto term = [&](size_t j) {
            const size_t begin = j == 0 ? 0 : ops[j - 1] + 1;
            const size_t end = j < ops.size() ? ops[j] : e.size();
            return e.substr(begin, end - begin);
        };
        // Folding from the left gives what evaluating the left part (all but
        // the last operand) recursively gives, with one exception: a left part
        // "-5" is itself a plain number and enters the sum as written.
        std::u16string acc;
        size_t j = 1;
        const View first = term(0);
        if (!first.empty()) {
            acc = Operand(first);
        } else if (ops.size() >= 2 && e[ops[0]] == u'-' && ExprEvaluator::IsPlainNumber(term(1))) {
            acc = u"-";
            acc += term(1);
            j = 2;
        } else {
            acc = u"0";
        }
        for (; j <= ops.size(); ++j) acc = CombineSum(std::move(acc), Operand(term(j)), e[ops[j - 1]]);
        return acc;
    }

private:
    struct DepthGuard {
        explicit DepthGuard(int& depth) : depth_(depth)
        {
            if (++depth_ > kMaxEvaluationDepth) {
                --depth_;
                throw kBadExpression;
            }
        }
        ~DepthGuard() { --depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        int& depth_;
    };

    // An operand of a sum or product: brackets stripped, kept as written when
    // it is a plain number, otherwise evaluated.
    std::u16string Operand(View part)
    {
        part = ExprEvaluator::StripOuterBrackets(part);
        if (ExprEvaluator::IsPlainNumber(part)) return std::u16string(part);
        return Evaluate(part);
    }

    std::u16string CombineSum(std::u16string l, std::u16string r, char16_t op)
    {
        if (ExprEvaluator::IsPlainNumber(l) && ExprEvaluator::IsPlainNumber(r)) {
            // Decimal literals are added exactly ("3 - 2.99" is 1/100); only
            // operands too long for that fall back to double arithmetic.
            std::u16string sum = ExactDecimalSum(l, r, op == u'-');
            if (sum.empty()) {
                const double a = ReadNumber(l), b = ReadNumber(r);
                sum = WriteNumber(op == u'+' ? a + b : a - b);
            }
            return ReduceOverOne(std::move(sum));
        }
        return ProductStep(ExprEvaluator::RewriteSum(r, l, op));
    }

    std::u16string CombineProduct(std::u16string l, std::u16string r, char16_t op)
    {
        if (ExprEvaluator::IsPlainNumber(l) && ExprEvaluator::IsPlainNumber(r)) return PlainProduct(l, r, op);
        return ProductStep(ExprEvaluator::RewriteProduct(r, l, op));
    }

    static std::u16string PlainProduct(std::u16string& l, std::u16string& r, char16_t op)
    {
        if (op == u'*') return ReduceOverOne(WriteNumber(ReadNumber(l) * ReadNumber(r)));
        ExprEvaluator::ReduceFraction(l, r);
        if (r != u"1") {
            l += u'/';
            l += r;
        }
        return l;
    }

    // Products and quotients of a well-formed text with no sum outside
    // brackets, folded from the left. A text without such an operator is
    // returned as it is.
    std::u16string ProductFold(View e)
    {
        const std::vector<size_t> ops = TopLevelOperators(e, u'*', u'/');
        if (ops.empty()) return std::u16string(e);
        std::u16string acc = Operand(e.substr(0, ops[0]));
        for (size_t j = 0; j < ops.size(); ++j) {
            const size_t begin = ops[j] + 1;
            const size_t end = j + 1 < ops.size() ? ops[j + 1] : e.size();
            acc = CombineProduct(std::move(acc), Operand(e.substr(begin, end - begin)), e[ops[j]]);
        }
        return acc;
    }

    // The product step on a rewritten text, which joins plain numbers with
    // "*", "/" and brackets and so is always well formed. Without a leading
    // sign it folds from the left; a leading sign ("-3*(4)/(2*1)") makes it
    // split at the last "*" or "/" outside brackets, evaluate both sides and,
    // when a side is still a fraction, rewrite again and start over.
    std::u16string ProductStep(std::u16string e)
    {
        DepthGuard guard(depth_);
        for (int round = 0; round < kMaxRewriteRounds; ++round) {
            if (TopLevelOperators(e, u'+', u'-').empty()) return ProductFold(e);
            const std::vector<size_t> ops = TopLevelOperators(e, u'*', u'/');
            if (ops.empty()) return e;
            const View v = e;
            const size_t split = ops.back();
            const char16_t op = v[split];
            std::u16string l = Operand(v.substr(0, split));
            std::u16string r = Operand(v.substr(split + 1));
            if (ExprEvaluator::IsPlainNumber(l) && ExprEvaluator::IsPlainNumber(r))
                return PlainProduct(l, r, op);
            e = ExprEvaluator::RewriteProduct(r, l, op);
        }
        throw kBadExpression;
    }

    int depth_ = 0;
};

}  // namespace

std::u16string ExprEvaluator::EvaluateToText(std::u16string expr) const
{
    expr = Normalize(std::move(expr));
    if (!IsSafeInput(expr)) throw kBadExpression;
    ExactEvaluation evaluation;
    return evaluation.Evaluate(expr);
}

double ExprEvaluator::EvaluateToValue(std::u16string expr) const
{
    expr = Normalize(std::move(expr));
    if (!IsSafeInput(expr)) throw kBadExpression;
    if (expr.empty()) return 0.0;
    const double value = ValueParser(expr).Sum();
    return value == 0 ? 0.0 : value;  // never -0
}

std::u16string ExprEvaluator::Normalize(std::u16string expr)
{
    size_t out = 0;
    for (size_t i = 0; i < expr.size(); ++i) {
        char16_t c = expr[i];
        if (c == u' ') continue;
        if (c == u'×') {
            c = u'*';
        } else if (c == u'÷') {
            c = u'/';
        }
        expr[out++] = c;
    }
    expr.resize(out);
    return expr;
}

bool ExprEvaluator::IsWellFormed(std::u16string_view s)
{
    int maxDepth = 0;
    return CheckWellFormed(s, maxDepth);
}

std::u16string_view ExprEvaluator::StripOuterBrackets(std::u16string_view s)
{
    while (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
        int count = 0;
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            if (s[i] == u'(') {
                ++count;
            } else if (s[i] == u')') {
                --count;
            }
            // The first bracket closes before the end: "(1)+(2)".
            if (count == 0) return s;
        }
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

bool ExprEvaluator::IsPlainNumber(std::u16string_view s)
{
    size_t i = !s.empty() && s[0] == u'-' ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digit = true;
        } else if (s[i] == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

double ExprEvaluator::RoundedRemainder(double a, double b)
{
    if (b == 0) throw kDivideByZero;
    const double q = std::fabs(a) / std::fabs(b);
    // The fraction part keeps the sign of b; adding 0.5 absorbs floating error.
    return std::floor((q - std::floor(q)) * b + 0.5);
}

void ExprEvaluator::ReduceFraction(std::u16string& numerator, std::u16string& denominator)
{
    numerator = WriteExact(ReadNumber(numerator));
    denominator = WriteExact(ReadNumber(denominator));
    const int decimals = std::max(CountDecimals(numerator), CountDecimals(denominator));
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    const double n = ReadNumber(numerator) * scale;
    const double d = ReadNumber(denominator) * scale;
    const double g = GreatestCommonDivisor(n, d);
    double top = n / g, bottom = d / g;
    if (top > 0 && bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    numerator = WriteExact(top);
    denominator = WriteExact(bottom);
}

std::u16string ExprEvaluator::RewriteSum(std::u16string_view r, std::u16string_view l, char16_t op)
{
    const auto [a, b] = SplitFraction(l);
    const auto [c, d] = SplitFraction(r);
    const double left = ReadNumber(b), right = ReadNumber(d);
    const double g = GreatestCommonDivisor(left, right);
    const double common = left * right / g;
    std::u16string text;
    text.reserve(l.size() + r.size() + 48);
    text += u'(';
    text += a;
    text += u'*';
    text += WriteExact(common / left);
    text += op;
    text += u'(';
    text += c;
    text += u'*';
    text += WriteExact(common / right);
    text += u"))/";
    text += WriteExact(common);
    return text;
}

std::u16string ExprEvaluator::RewriteProduct(std::u16string_view r, std::u16string_view l, char16_t op)
{
    const auto [x1, x2] = SplitFraction(l);
    const auto [x3, x4] = SplitFraction(r);
    std::u16string text;
    if (op != u'*' && op != u'/') return text;
    const bool times = op == u'*';
    text.reserve(l.size() + r.size() + 8);
    text += x1;
    text += u"*(";
    text += times ? x3 : x4;
    text += u")/(";
    text += times ? x2 : x3;
    text += u'*';
    text += times ? x4 : x2;
    text += u')';
    return text;
}

}  // namespace quizorb
