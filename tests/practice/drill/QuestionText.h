// Reads a generated drill question back into its operator and operands.
#pragma once

#include <string>
#include <vector>

namespace quizorb::testing {

struct ParsedQuestion {
    char16_t sign = 0;  // '+', '-', u'×' or u'÷'
    std::vector<std::u16string> operands;
    bool wellFormed = false;  // operands joined by " sign ", ending in " = ?"
};

// Walks the body once. A space closes a number and must be followed by a sign and another space.
// "12 + 5 = ?" yields '+', "12" and "5". A missing tail, mixed signs, a non-digit, a leading zero
// or a single operand leaves wellFormed false.
inline ParsedQuestion ParseQuestion(const std::u16string& text)
{
    ParsedQuestion parsed;
    const std::u16string tail = u" = ?";
    if (text.size() < tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
        return parsed;
    const std::u16string body = text.substr(0, text.size() - tail.size());
    std::u16string number;
    for (std::size_t i = 0; i <= body.size(); ++i) {
        if (i == body.size() || body[i] == u' ') {
            if (number.empty()) return parsed;
            parsed.operands.push_back(number);
            number.clear();
            if (i == body.size()) break;
            // body[i + 1] is the sign and body[i + 2] the space after it; i += 2 plus the loop's
            // ++ lands on the next number's first digit.
            if (i + 3 > body.size() || body[i + 2] != u' ') return parsed;
            if (parsed.sign != 0 && parsed.sign != body[i + 1]) return parsed;
            parsed.sign = body[i + 1];
            i += 2;
            continue;
        }
        if (body[i] < u'0' || body[i] > u'9') return parsed;
        if (number.empty() && body[i] == u'0') return parsed;  // no leading zeros, no zero operand
        number += body[i];
    }
    parsed.wellFormed = parsed.operands.size() >= 2;
    return parsed;
}

inline long long NumberOf(const std::u16string& digits)
{
    // Narrowing each char16_t is exact for the ASCII digits that ParseQuestion admits.
    return std::stoll(std::string(digits.begin(), digits.end()));
}

}  // namespace quizorb::testing
