#include "history/TimesFacts.h"

#include <cstddef>
#include <string>

#include "history/HistoryRecords.h"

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

// Reads the token starting at text[i] (spaces skipped) and moves i past it;
// false at the end of the text.
bool NextToken(std::u16string_view text, std::size_t& i, Token& token)
{
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\u00a0')) ++i;
    if (i >= text.size()) return false;
    const char16_t c = text[i];
    if (!IsDigit(c)) {
        token.kind = c == u'\u00d7' || c == u'*'   ? TokenKind::Times
                     : c == u'\u00f7' || c == u'/' ? TokenKind::Divide
                                                   : TokenKind::Other;
        token.value = -1;
        ++i;
        return true;
    }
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
    token.kind = TokenKind::Number;
    token.value = value;
    return true;
}

bool IsTableNumber(const Token& token)
{
    return token.kind == TokenKind::Number && token.value >= 1 && token.value <= kTimesTableSize;
}

}  // namespace

std::vector<TimesFact> FindTimesFacts(std::u16string_view question)
{
    std::vector<TimesFact> facts;
    // The three tokens before the current one: before[2] is the nearest.
    Token before[3];
    std::size_t i = 0;
    for (Token token; NextToken(question, i, token);) {
        if (IsTableNumber(token) && before[2].kind == TokenKind::Times && IsTableNumber(before[1]) &&
            before[0].kind != TokenKind::Times && before[0].kind != TokenKind::Divide) {
            facts.push_back(TimesFact{before[1].value, token.value});
        }
        before[0] = before[1];
        before[1] = before[2];
        before[2] = token;
    }
    return facts;
}

std::optional<TimesFact> BareTimesFact(std::u16string_view question)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    for (Token token; NextToken(question, i, token);) tokens.push_back(token);
    // "a × b", then nothing or "= ?".
    if (tokens.size() != 3 && tokens.size() != 5) return std::nullopt;
    if (!IsTableNumber(tokens[0]) || tokens[1].kind != TokenKind::Times || !IsTableNumber(tokens[2]))
        return std::nullopt;
    if (tokens.size() == 5) {
        const std::size_t equals = question.find(u'=');
        const std::size_t mark = question.find(u'?');
        if (equals == std::u16string_view::npos || mark == std::u16string_view::npos || mark < equals)
            return std::nullopt;
    }
    return TimesFact{tokens[0].value, tokens[2].value};
}

std::u16string FactQuestion(const TimesFact& fact)
{
    return NumberText(fact.left) + u" \u00d7 " + NumberText(fact.right) + u" = ?";
}

}  // namespace quizorb::history
