/*
 * Builds an elimination-game hint: a first expression of digit, operator and digit drawn from the
 * remaining square counts, and a second expression with the same value that the squares left after
 * the first can still form. SearchHintPair works on its own copy of the counts and decrements a
 * slot for each square the first expression takes, so FitsCounts checks the second expression only
 * against what is left. HintMessageText gives the message-box text for the two ways a search ends
 * without a pair.
 */
#include "games/elimination/HintSearch.h"

#include "expr/ExprEvaluator.h"
#include "platform/Random.h"
#include "platform/Translatable.h"

namespace quizorb {

namespace {

constexpr int kPlus = 10;  // statistic slots of the three hint operators
constexpr int kMinus = 11;
constexpr int kTimes = 12;
constexpr int kHintClasses = 13;  // the digits and "+", "-", "*" are checked against the counts

std::u16string Decimal(int value)
{
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

// The whole number at the start of a result text ("12", "-3", "7/2" -> 7).
int LeadingWholeNumber(const std::u16string& text)
{
    int value = 0;
    std::size_t i = text.size() > 0 && text[0] == u'-' ? 1 : 0;
    const bool negative = i == 1;
    for (; i < text.size() && IsDigitSquare(text[i]); ++i) value = value * 10 + (text[i] - u'0');
    return negative ? -value : value;
}

// True when some digit 1..9 other than `except` (0: none) is counted.
bool HasDigitBesides(const SquareCounts& counts, int except)
{
    for (int d = 1; d <= 9; ++d) {
        if (d != except && counts[static_cast<std::size_t>(d)] > 0) return true;
    }
    return false;
}

// Tallies each character of the text into its statistic slot and compares only the digit and "+",
// "-", "*" slots; for example "12+3" needs one each of 1, 2, "+" and 3.
bool FitsCounts(const std::u16string& text, const SquareCounts& counts)
{
    SquareCounts needed{};
    for (char16_t c : text) ++needed[static_cast<std::size_t>(StatisticIndex(c))];
    for (std::size_t i = 0; i < kHintClasses; ++i) {
        if (needed[i] > counts[i]) return false;
    }
    return true;
}

int DrawDigit()
{
    // Yields 1..9 and never 0, so hint expressions never use zero squares.
    return Rand() % 9 + 1;
}

}  // namespace

const char16_t* HintMessageText(HintMessage message)
{
    switch (message) {
        case HintMessage::None:
            return u"";
        case HintMessage::NoHint:
            return QZ_TRANSLATABLE(
                "Elimination",
                "No hint any more. It's up to you now!\n\rTry to add some squares to continue.");
        case HintMessage::NoHints:
            return QZ_TRANSLATABLE(
                "Elimination",
                "No hints any more. It's up to you now!\n\rTry to add some squares to continue.");
    }
    return u"";
}

HintPair SearchHintPair(SquareCounts counts)
{
    HintPair pair;
    // Returns a reference, so --count(x) changes the local copy of the counts.
    auto count = [&counts](int slot) -> int& { return counts[static_cast<std::size_t>(slot)]; };

    // The first digit.
    if (!HasDigitBesides(counts, 0)) return HintPair{HintMessage::NoHint, {}, {}};
    int d1 = DrawDigit();
    while (count(d1) == 0) d1 = DrawDigit();
    --count(d1);

    // The operator; the caller made sure one of the three is left.
    constexpr int kOperatorSlots[] = {kPlus, kMinus, kTimes};
    int op = kOperatorSlots[Rand() % 3];
    while (count(op) == 0) op = kOperatorSlots[Rand() % 3];
    --count(op);

    // The second digit, different from the first for a difference.
    const bool minus = op == kMinus;
    // For "-" the second digit must differ from the first, so only digits other than d1 can end
    // the loop below.
    if (!HasDigitBesides(counts, minus ? d1 : 0)) return HintPair{HintMessage::NoHint, {}, {}};
    int d2 = DrawDigit();
    while (count(d2) == 0 || (minus && d2 == d1)) d2 = DrawDigit();
    --count(d2);
    // Keeps the difference positive: drawing 3 then 7 gives "7-3", value 4.
    if (minus && d1 < d2) std::swap(d1, d2);

    pair.first = Decimal(d1) + kStatisticCharacters[static_cast<std::size_t>(op)] + Decimal(d2);
    // Digits 1..9 with "+", "-" or "*" give a whole value from 1 up to 81, so the leading whole
    // number is the full value.
    const int v = LeadingWholeNumber(ExprEvaluator().EvaluateToText(pair.first));

    for (int attempt = 1;; ++attempt) {
        if (count(kPlus) > 0) {
            // a runs from 0 to v-1; a = 0 writes v alone. With v = 4 and a = 1 this gives "1+3";
            // with v = 1 it is always "1".
            const int a = Rand() % v;
            pair.second = a == 0 ? Decimal(v) : Decimal(a) + u'+' + Decimal(v - a);
        } else if (count(kMinus) > 0) {
            const int k = DrawDigit();
            // With v = 4 and k = 2 this gives "6-2".
            pair.second = Decimal(v + k) + u'-' + Decimal(k);
        } else {
            return HintPair{HintMessage::NoHints, {}, {}};
        }
        // The texts can coincide: first "3+4" has v = 7, and a = 3 rebuilds "3+4", which is not
        // accepted.
        const bool usable = FitsCounts(pair.second, counts) && pair.second != pair.first;
        if (attempt > kHintAttempts) return HintPair{HintMessage::NoHints, {}, {}};
        if (usable) return pair;
    }
}

}  // namespace quizorb
