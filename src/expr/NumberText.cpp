#include "expr/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace quizorb {
namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Powers of ten that doubles hold exactly; a whole mantissa below 2^53 divided
// by one of them is the correctly rounded value of the decimal literal.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// At most this many digits are accumulated into an __int128 (below 1.7e38,
// with room for one addition).
constexpr int kMaxExactDigits = 36;

struct Decimal {
    bool negative = false;
    __int128 digits = 0;  // all significant digits as a whole number
    int count = 0;        // number of significant digits in `digits`
    int scale = 0;        // digits after the point
};

// Parses an optional "-", digits and at most one point (at least one digit).
// Leading zeros and trailing zeros after the point carry no information and are
// dropped, so only the significant digits count against kMaxExactDigits.
bool ParseDecimal(std::u16string_view s, Decimal& out)
{
    size_t i = 0;
    if (i < s.size() && s[i] == u'-') {
        out.negative = true;
        ++i;
    }
    size_t point = std::u16string_view::npos;
    bool anyDigit = false;
    for (size_t j = i; j < s.size(); ++j) {
        if (IsDigit(s[j])) {
            anyDigit = true;
        } else if (s[j] == u'.' && point == std::u16string_view::npos) {
            point = j;
        } else {
            return false;
        }
    }
    if (!anyDigit) return false;
    size_t end = s.size();
    if (point != std::u16string_view::npos) {
        while (end > point + 1 && s[end - 1] == u'0') --end;
        if (end == point + 1) end = point;  // nothing but zeros after the point
    }
    for (size_t j = i; j < end; ++j) {
        if (s[j] == u'.') continue;
        if (j > point && point != std::u16string_view::npos) ++out.scale;
        if (out.count == 0 && s[j] == u'0') continue;
        if (++out.count > kMaxExactDigits) return false;
        out.digits = out.digits * 10 + (s[j] - u'0');
    }
    return true;
}

}  // namespace

std::u16string WriteNumber(double value)
{
    if (value == 0) return u"0";
    if (value == std::floor(value) && std::fabs(value) < 1e14) {
        // A whole number of at most 14 digits: "%.14g" writes just its digits.
        std::int64_t whole = static_cast<std::int64_t>(value);
        char16_t buffer[16];
        char16_t* p = buffer + sizeof buffer / sizeof buffer[0];
        const bool negative = whole < 0;
        if (negative) whole = -whole;
        do {
            *--p = static_cast<char16_t>(u'0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        if (negative) *--p = u'-';
        return std::u16string(p, buffer + sizeof buffer / sizeof buffer[0]);
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 14);
    return std::u16string(buffer, result.ptr);
}

double ReadNumber(std::u16string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const size_t start = i;
    // What WriteNumber writes for results beyond the double range reads back
    // as such, so that later steps can reject it instead of taking it for 0.
    const std::u16string_view rest = text.substr(i);
    if (rest.starts_with(u"inf"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (rest.starts_with(u"nan")) return std::numeric_limits<double>::quiet_NaN();
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    int leadingDigits = 0;  // digits before the point once leading zeros are skipped
    bool point = false;
    bool nonZeroSeen = false;
    for (; i < n; ++i) {
        char16_t c = text[i];
        if (IsDigit(c)) {
            if (digits < 19) mantissa = mantissa * 10 + static_cast<unsigned>(c - u'0');
            ++digits;
            if (point) ++fractionDigits;
            if (c != u'0') nonZeroSeen = true;
            if (!point && nonZeroSeen) ++leadingDigits;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return 0.0;
    size_t end = i;
    long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            negativeExponent = text[j] == u'-';
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            for (; j < n && IsDigit(text[j]); ++j) {
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - u'0');
            }
            if (negativeExponent) exponent = -exponent;
            end = j;
        }
    }
    double value;
    if (end == i && digits <= 15) {
        // Fast path: the mantissa is below 2^53 and the power of ten is exact.
        value = static_cast<double>(mantissa);
        if (fractionDigits > 0) value /= kExactPowersOfTen[fractionDigits];
    } else {
        std::string ascii(end - start, '\0');
        for (size_t k = start; k < end; ++k) ascii[k - start] = static_cast<char>(text[k]);
        auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            // Leave the double range: large magnitudes become infinity, tiny ones 0.
            long magnitude = nonZeroSeen ? leadingDigits + exponent : 0;
            value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        } else if (result.ec != std::errc()) {
            value = 0.0;
        }
    }
    return negative ? -value : value;
}

std::u16string ExactDecimalSum(std::u16string_view left, std::u16string_view right, bool subtract)
{
    Decimal a, b;
    if (!ParseDecimal(left, a) || !ParseDecimal(right, b)) return {};
    const int scale = a.scale > b.scale ? a.scale : b.scale;
    if (a.count + (scale - a.scale) > kMaxExactDigits + 1 ||
        b.count + (scale - b.scale) > kMaxExactDigits + 1) {
        return {};
    }
    __int128 x = a.digits, y = b.digits;
    for (int k = a.scale; k < scale; ++k) x *= 10;
    for (int k = b.scale; k < scale; ++k) y *= 10;
    if (a.negative) x = -x;
    if (b.negative != subtract) y = -y;
    __int128 sum = x + y;
    if (sum == 0) return u"0";
    const bool negative = sum < 0;
    unsigned __int128 magnitude = static_cast<unsigned __int128>(negative ? -sum : sum);
    std::u16string reversed;
    while (magnitude != 0 || static_cast<int>(reversed.size()) <= scale) {
        reversed.push_back(static_cast<char16_t>(u'0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    std::u16string text;
    if (negative) text.push_back(u'-');
    for (size_t k = reversed.size(); k-- > 0;) {
        text.push_back(reversed[k]);
        if (k == static_cast<size_t>(scale) && scale > 0) text.push_back(u'.');
    }
    return text;
}

}  // namespace quizorb
