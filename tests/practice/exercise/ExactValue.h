// Exact values of the exercise's expression texts, as rationals (GMP): the
// generator computes with doubles, so its results are checked against
// arithmetic that cannot round.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>

namespace quizorb::testing {

// A decimal literal ("12.5", "0.07") as an exact rational.
inline mpq_class DecimalValue(const std::u16string& literal)
{
    std::string digits;
    std::string denominator = "1";
    bool point = false;
    for (char16_t c : literal) {
        if (c == u'.') {
            point = true;
        } else {
            digits += static_cast<char>(c);
            if (point) denominator += '0';
        }
    }
    mpq_class value{mpz_class{digits, 10}, mpz_class{denominator, 10}};
    value.canonicalize();
    return value;
}

// Evaluates an expression of numbers, + - × ÷ (or * /) and brackets, with
// every token followed by one space. Returns nothing for malformed text or a
// division by zero.
class ExactEvaluator {
public:
    explicit ExactEvaluator(const std::u16string& text) : text_(text) {}

    std::optional<mpq_class> Evaluate()
    {
        std::optional<mpq_class> value = Sum();
        if (!value || pos_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    char16_t Peek() const { return pos_ < text_.size() ? text_[pos_] : u'\0'; }

    // Every token is followed by exactly one space.
    bool Skip()
    {
        if (Peek() != u' ') return false;
        ++pos_;
        return true;
    }

    std::optional<mpq_class> Sum()
    {
        std::optional<mpq_class> value = Product();
        while (value && (Peek() == u'+' || Peek() == u'-')) {
            const char16_t op = text_[pos_++];
            if (!Skip()) return std::nullopt;
            const std::optional<mpq_class> right = Product();
            if (!right) return std::nullopt;
            *value = op == u'+' ? mpq_class(*value + *right) : mpq_class(*value - *right);
        }
        return value;
    }

    std::optional<mpq_class> Product()
    {
        std::optional<mpq_class> value = Factor();
        while (value && (Peek() == u'*' || Peek() == u'/' || Peek() == u'×' || Peek() == u'÷')) {
            const char16_t op = text_[pos_++];
            if (!Skip()) return std::nullopt;
            const std::optional<mpq_class> right = Factor();
            if (!right) return std::nullopt;
            if (op == u'*' || op == u'×') {
                *value *= *right;
            } else {
                if (*right == 0) return std::nullopt;
                *value /= *right;
            }
        }
        return value;
    }

    std::optional<mpq_class> Factor()
    {
        if (Peek() == u'(') {
            ++pos_;
            if (!Skip()) return std::nullopt;
            std::optional<mpq_class> value = Sum();
            if (!value || Peek() != u')') return std::nullopt;
            ++pos_;
            if (!Skip()) return std::nullopt;
            return value;
        }
        const std::size_t start = pos_;
        bool point = false;
        while ((Peek() >= u'0' && Peek() <= u'9') || (Peek() == u'.' && !point)) {
            point = point || Peek() == u'.';
            ++pos_;
        }
        const std::u16string literal = text_.substr(start, pos_ - start);
        if (literal.empty() || literal.front() == u'.' || literal.back() == u'.' || !Skip())
            return std::nullopt;
        return DecimalValue(literal);
    }

    std::u16string text_;
    std::size_t pos_ = 0;
};

inline std::optional<mpq_class> ExactValue(const std::u16string& text)
{
    return ExactEvaluator(text).Evaluate();
}

}  // namespace quizorb::testing
