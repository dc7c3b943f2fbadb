/*
 * Reads question text as tokens: numbers, times signs, division signs, and any other single
 * character. From these tokens it finds the times-table facts a question asks. FindTimesFacts
 * slides a three-token window over the whole text. LoneOperation accepts only a bare "a op b" or
 * "a op b = ?", and BareTimesFact and BareFact build on it. FactQuestion and FactAnswerText go the
 * other way, writing a fact back as review text.
 */
#include "history/TimesFacts.h"

#include <array>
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
    // Any character that is not a digit or a space is a one-character token, so "=" and "?" come
    // out as Other.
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
        // Digits stop adding once the value reaches 1000, so 12345 reads as 1234. Such a number
        // can never overflow or fall in 1..10.
        if (value < 1000) value = value * 10 + (text[i] - u'0');
        ++i;
    }
    // A decimal point turns the number into -1 and its fraction digits are skipped. So "2.5" is
    // one Number token that IsTableNumber refuses.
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
        // The window starts as Other tokens, so a product at the very start passes the before[0]
        // test. In "2 × 3", the 3 sees × and then 2 and records {2, 3}.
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

namespace {

// The three tokens of "a × b" or "a ÷ b" when the question is that alone,
// followed by nothing or "= ?".
std::optional<std::array<Token, 3>> LoneOperation(std::u16string_view question)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    for (Token token; NextToken(question, i, token);) tokens.push_back(token);
    // Three tokens make "a op b". Five allow two more, which the check below ties to an "=" with a
    // "?" after it. The operator's kind is left for the callers to test.
    if (tokens.size() != 3 && tokens.size() != 5) return std::nullopt;
    if (tokens[0].kind != TokenKind::Number || tokens[2].kind != TokenKind::Number) return std::nullopt;
    if (tokens.size() == 5) {
        const std::size_t equals = question.find(u'=');
        const std::size_t mark = question.find(u'?');
        if (equals == std::u16string_view::npos || mark == std::u16string_view::npos || mark < equals)
            return std::nullopt;
    }
    return std::array<Token, 3>{tokens[0], tokens[1], tokens[2]};
}

}  // namespace

std::optional<TimesFact> BareTimesFact(std::u16string_view question)
{
    const auto tokens = LoneOperation(question);
    if (!tokens || (*tokens)[1].kind != TokenKind::Times || !IsTableNumber((*tokens)[0]) ||
        !IsTableNumber((*tokens)[2]))
        return std::nullopt;
    return TimesFact{(*tokens)[0].value, (*tokens)[2].value};
}

std::optional<AskedFact> BareFact(std::u16string_view question)
{
    if (const auto product = BareTimesFact(question)) return AskedFact{*product, false};
    const auto tokens = LoneOperation(question);
    if (!tokens || (*tokens)[1].kind != TokenKind::Divide || !IsTableNumber((*tokens)[2]))
        return std::nullopt;
    const int dividend = (*tokens)[0].value;
    const int divisor = (*tokens)[2].value;
    // The divisor is already 1..10, so there is no division by zero. The dividend must be positive
    // (a decimal reads as -1), divide exactly, and give a quotient of at most 10. So 56 ÷ 8 gives
    // {7, 8}, and 120 ÷ 10 is refused.
    if (dividend < 1 || dividend % divisor != 0 || dividend / divisor > kTimesTableSize) return std::nullopt;
    return AskedFact{TimesFact{dividend / divisor, divisor}, true};
}

std::u16string FactQuestion(const AskedFact& asked)
{
    if (!asked.division) return FactQuestion(asked.fact);
    return NumberText(asked.fact.left * asked.fact.right) + u" \u00f7 " + NumberText(asked.fact.right) +
           u" = ?";
}

std::u16string FactAnswerText(const AskedFact& asked)
{
    // A division's answer is the quotient, which is the fact's left number. A product's answer is
    // left × right. So {7, 8} answers "7" or "56".
    return NumberText(asked.division ? asked.fact.left : asked.fact.left * asked.fact.right);
}

std::u16string FactQuestion(const TimesFact& fact)
{
    return NumberText(fact.left) + u" \u00d7 " + NumberText(fact.right) + u" = ?";
}

}  // namespace quizorb::history
