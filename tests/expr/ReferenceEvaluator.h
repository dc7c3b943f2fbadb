// A deliberately plain, literal implementation of both evaluations: rightmost
// qualifying split, every candidate tested with IsWellFormed, recursion on the
// left part. It is slow (quadratic per level, recursion as deep as the operand
// count) and exists only to check the production evaluator, which folds the
// operands instead, against it: both must give identical texts, values and
// errors. Built on the evaluator's public steps; numbers in the value
// evaluation are read with strtod as an independent check of ReadNumber.
#pragma once

#include <cstdlib>
#include <string>

#include "expr/ExprEvaluator.h"
#include "expr/NumberText.h"

namespace quizorb::reference {

using E = ExprEvaluator;

inline std::u16string Strip(const std::u16string& s)
{
    return std::u16string(E::StripOuterBrackets(s));
}

inline std::u16string ReduceOverOne(std::u16string n)
{
    std::u16string d = u"1";
    E::ReduceFraction(n, d);
    return d == u"1" ? n : n + u"/" + d;
}

// Guards the recursion of the reference itself; callers keep inputs short.
struct Depth {
    explicit Depth(int& d) : d_(d)
    {
        if (++d_ > 4000) throw kBadExpression;
    }
    ~Depth() { --d_; }
    int& d_;
};

inline double LeadingNumber(const std::u16string& e)
{
    std::string ascii;
    size_t i = 0;
    if (i < e.size() && (e[i] == u'+' || e[i] == u'-')) ascii += static_cast<char>(e[i++]);
    bool point = false;
    for (; i < e.size(); ++i) {
        if (e[i] >= u'0' && e[i] <= u'9') {
            ascii += static_cast<char>(e[i]);
        } else if (e[i] == u'.' && !point) {
            point = true;
            ascii += '.';
        } else {
            break;
        }
    }
    return std::strtod(ascii.c_str(), nullptr);
}

inline double Value(std::u16string e, int& depth)
{
    Depth guard(depth);
    e = Strip(e);
    if (e.empty()) return 0;
    for (size_t i = e.size(); i-- > 0;) {
        if (e[i] != u'+' && e[i] != u'-') continue;
        std::u16string l = e.substr(0, i), r = e.substr(i + 1);
        if (E::IsWellFormed(l) && E::IsWellFormed(r)) {
            double a = Value(l, depth), b = Value(r, depth);
            return e[i] == u'+' ? a + b : a - b;
        }
    }
    for (size_t i = e.size(); i-- > 0;) {
        if (e[i] != u'*' && e[i] != u'/') continue;
        std::u16string l = e.substr(0, i), r = e.substr(i + 1);
        if (E::IsWellFormed(l) && E::IsWellFormed(r)) {
            double a = Value(l, depth), b = Value(r, depth);
            if (e[i] == u'*') return a * b;
            if (b == 0) throw kDivideByZero;
            return a / b;
        }
    }
    return LeadingNumber(e);
}

inline std::u16string Exact(std::u16string e, int& depth)
{
    Depth guard(depth);
    e = Strip(e);
    if (e.empty()) return u"0";
    if (E::IsWellFormed(e) && E::IsPlainNumber(e)) return ReduceOverOne(e);
    for (size_t i = e.size(); i-- > 0;) {
        if (e[i] != u'+' && e[i] != u'-') continue;
        std::u16string l = e.substr(0, i), r = e.substr(i + 1);
        if (l.empty()) l.push_back(u'0');  // (assigning u"0" trips a GCC 12 -Wrestrict false alarm)
        if (!E::IsWellFormed(l) || !E::IsWellFormed(r)) continue;
        l = Strip(l);
        r = Strip(r);
        if (!E::IsPlainNumber(l)) l = Exact(l, depth);
        if (!E::IsPlainNumber(r)) r = Exact(r, depth);
        if (E::IsPlainNumber(l) && E::IsPlainNumber(r)) {
            std::u16string sum = ExactDecimalSum(l, r, e[i] == u'-');
            if (sum.empty()) {
                double a = ReadNumber(l), b = ReadNumber(r);
                sum = WriteNumber(e[i] == u'+' ? a + b : a - b);
            }
            return ReduceOverOne(sum);
        }
        e = E::RewriteSum(r, l, e[i]);
        break;
    }
    for (int round = 0; round < 1000; ++round) {
        bool rewritten = false;
        for (size_t i = e.size(); i-- > 0;) {
            if (e[i] != u'*' && e[i] != u'/') continue;
            std::u16string l = e.substr(0, i), r = e.substr(i + 1);
            if (!E::IsWellFormed(l) || !E::IsWellFormed(r)) continue;
            l = Strip(l);
            r = Strip(r);
            if (!E::IsPlainNumber(l)) l = Exact(l, depth);
            if (!E::IsPlainNumber(r)) r = Exact(r, depth);
            if (E::IsPlainNumber(l) && E::IsPlainNumber(r)) {
                if (e[i] == u'*') return ReduceOverOne(WriteNumber(ReadNumber(l) * ReadNumber(r)));
                E::ReduceFraction(l, r);
                return r == u"1" ? l : l + u"/" + r;
            }
            e = E::RewriteProduct(r, l, e[i]);
            rewritten = true;
            break;
        }
        if (!rewritten) return e;
    }
    throw kBadExpression;
}

// Both throw exactly what the production evaluator throws.
inline void CheckInput(const std::u16string& s)
{
    if (!E::IsWellFormed(s)) throw kBadExpression;
    int depth = 0, deepest = 0;
    for (char16_t c : s) {
        if (c == u'(' && ++depth > deepest) deepest = depth;
        if (c == u')') --depth;
    }
    if (deepest > E::kMaxNesting) throw kBadExpression;
}

inline std::u16string EvaluateToText(std::u16string expr)
{
    std::u16string s = E::Normalize(std::move(expr));
    CheckInput(s);
    int depth = 0;
    return Exact(s, depth);
}

inline double EvaluateToValue(std::u16string expr)
{
    std::u16string s = E::Normalize(std::move(expr));
    CheckInput(s);
    int depth = 0;
    double v = Value(s, depth);
    return v == 0 ? 0.0 : v;
}

}  // namespace quizorb::reference
