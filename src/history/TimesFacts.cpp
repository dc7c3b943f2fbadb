#include "history/TimesFacts.h"

#include <cstddef>

namespace quizorb::history {

namespace {

enum class TokenKind { Number, Times, Divide, Other };

struct Token {
    TokenKind kind = TokenKind::Other;
    int value = -1;  // a whole number's value (capped), -1 for a decimal
};

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::vector<Token> Tokenize(std::u16string_view text)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t c = text[i];
        if (c == u' ' || c == u'\u00a0') {
            ++i;
        } else if (IsDigit(c)) {
            int value = 0;
            while (i < text.size() && IsDigit(text[i])) {
                if (value < 1000) value = value * 10 + (text[i] - u'0');
                ++i;
            }
            if (i < text.size() && text[i] == u'.') {
                value = -1;
                ++i;
                while (i < text.size() && IsDigit(text[i])) ++i;
            }
            tokens.push_back(Token{TokenKind::Number, value});
        } else {
            const TokenKind kind = c == u'\u00d7' || c == u'*'   ? TokenKind::Times
                                   : c == u'\u00f7' || c == u'/' ? TokenKind::Divide
                                                                 : TokenKind::Other;
            tokens.push_back(Token{kind, -1});
            ++i;
        }
    }
    return tokens;
}

bool IsTableNumber(const Token& token)
{
    return token.kind == TokenKind::Number && token.value >= 1 && token.value <= kTimesTableSize;
}

}  // namespace

std::vector<TimesFact> FindTimesFacts(std::u16string_view question)
{
    const std::vector<Token> tokens = Tokenize(question);
    std::vector<TimesFact> facts;
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Times) continue;
        if (!IsTableNumber(tokens[k - 1]) || !IsTableNumber(tokens[k + 1])) continue;
        if (k >= 2 && (tokens[k - 2].kind == TokenKind::Times || tokens[k - 2].kind == TokenKind::Divide))
            continue;
        facts.push_back(TimesFact{tokens[k - 1].value, tokens[k + 1].value});
    }
    return facts;
}

void CountTimesFacts(MasteryGrid& grid, std::u16string_view question, bool right)
{
    for (const TimesFact& fact : FindTimesFacts(question)) {
        MasteryCell& cell =
            grid[static_cast<std::size_t>(fact.left - 1)][static_cast<std::size_t>(fact.right - 1)];
        ++cell.total;
        if (right) ++cell.right;
    }
}

}  // namespace quizorb::history
