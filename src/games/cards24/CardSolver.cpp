#include "games/cards24/CardSolver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "expr/ExprEvaluator.h"

namespace quizorb {
namespace {

// One expression template: its text over the letters A, B, C, D (one space
// between tokens) and which letter pairs may be exchanged without changing the
// value, one character per pair in the order (A,B) (A,C) (A,D) (B,C) (B,D) (C,D).
struct SolverTemplate {
    const char* text;
    const char* commutes;
};

// The templates are tried in this order, which is also the order of the answers.
constexpr SolverTemplate kTemplates[] = {
    {"A + B + C + D", "111111"},          // 0
    {"A + B + C - D", "110100"},          // 1
    {"A + B - C - D", "100001"},          // 2
    {"A + B - C * D", "100001"},          // 3
    {"A + B - C / D", "100000"},          // 4
    {"A - B - C - D", "000111"},          // 5
    {"A - B - C * D", "000001"},          // 6
    {"A - B - C / D", "000001"},          // 7
    {"A - B * C * D", "000111"},          // 8
    {"A - B * C / D", "000100"},          // 9
    {"A - B / C / D", "000111"},          // 10
    {"A * B + C + D", "100001"},          // 11
    {"A * B + C - D", "100000"},          // 12
    {"A * B + C * D", "100001"},          // 13
    {"A * B + C / D", "100000"},          // 14
    {"A * B - C - D", "100001"},          // 15
    {"A * B - C * D", "100001"},          // 16
    {"A * B - C / D", "100000"},          // 17
    {"A * B * C + D", "110100"},          // 18
    {"A * B * C - D", "110100"},          // 19
    {"A * B * C * D", "111111"},          // 20
    {"A * B * C / D", "110100"},          // 21
    {"A * B / C + D", "100000"},          // 22
    {"A * B / C - D", "100000"},          // 23
    {"A * B / C / D", "100001"},          // 24
    {"A / B + C + D", "000001"},          // 25
    {"A / B + C - D", "000000"},          // 26
    {"A / B + C / D", "000000"},          // 27
    {"A / B - C - D", "000001"},          // 28
    {"A / B - C * D", "000001"},          // 29
    {"A / B - C / D", "000000"},          // 30
    {"A / B / C + D", "000100"},          // 31
    {"A / B / C - D", "000100"},          // 32
    {"A / B / C / D", "000111"},          // 33
    {"( A + B ) * C + D", "100000"},      // 34
    {"( A + B ) * C - D", "100000"},      // 35
    {"( A + B ) * C * D", "100001"},      // 36
    {"( A + B ) * C / D", "100000"},      // 37
    {"( A + B ) / C + D", "100000"},      // 38
    {"( A + B ) / C - D", "100000"},      // 39
    {"( A + B ) / C / D", "100001"},      // 40
    {"( A - B ) * C + D", "000000"},      // 41
    {"( A - B ) * C - D", "000000"},      // 42
    {"( A - B ) * C * D", "000001"},      // 43
    {"( A - B ) * C / D", "000000"},      // 44
    {"( A - B ) / C + D", "000000"},      // 45
    {"( A - B ) / C - D", "000000"},      // 46
    {"( A - B ) / C / D", "000001"},      // 47
    {"A - ( B + C ) * D", "000100"},      // 48
    {"A - ( B + C ) / D", "000100"},      // 49
    {"A / ( B + C ) + D", "000100"},      // 50
    {"A / ( B + C ) - D", "000100"},      // 51
    {"A / B / ( C + D )", "000100"},      // 52
    {"A / ( B - C ) + D", "000000"},      // 53
    {"A / ( B - C ) - D", "000000"},      // 54
    {"A - B / ( C + D )", "000001"},      // 55
    {"A * B / ( C + D )", "100001"},      // 56
    {"A * B / ( C - D )", "100000"},      // 57
    {"A / B / ( C - D )", "000000"},      // 58
    {"( A + B + C ) * D", "110100"},      // 59
    {"( A + B + C ) / D", "110100"},      // 60
    {"( A + B - C ) * D", "100000"},      // 61
    {"( A + B - C ) / D", "100000"},      // 62
    {"( A - B - C ) * D", "000100"},      // 63
    {"( A - B - C ) / D", "000100"},      // 64
    {"( A - B * C ) * D", "000100"},      // 65
    {"( A - B * C ) / D", "000100"},      // 66
    {"( A - B / C ) * D", "000000"},      // 67
    {"( A - B / C ) / D", "000000"},      // 68
    {"( A * B + C ) * D", "100000"},      // 69
    {"( A * B + C ) / D", "100000"},      // 70
    {"( A * B - C ) * D", "100000"},      // 71
    {"( A * B - C ) / D", "100000"},      // 72
    {"( A / B + C ) * D", "000000"},      // 73
    {"( A / B + C ) / D", "000000"},      // 74
    {"( A / B - C ) * D", "000000"},      // 75
    {"( A / B - C ) / D", "000000"},      // 76
    {"A / ( B + C + D )", "000111"},      // 77
    {"A / ( B + C - D )", "000100"},      // 78
    {"A / ( B - C - D )", "000001"},      // 79
    {"A / ( B - C * D )", "000001"},      // 80
    {"A / ( B - C / D )", "000000"},      // 81
    {"A / ( B * C + D )", "000100"},      // 82
    {"A / ( B * C - D )", "000100"},      // 83
    {"A / ( B / C + D )", "000000"},      // 84
    {"A / ( B / C - D )", "000000"},      // 85
    {"( A + B ) * ( C + D )", "100001"},  // 86
    {"( A + B ) * ( C - D )", "100000"},  // 87
    {"( A + B ) / ( C + D )", "100001"},  // 88
    {"( A + B ) / ( C - D )", "100000"},  // 89
    {"( A - B ) * ( C - D )", "000000"},  // 90
    {"( A - B ) / ( C + D )", "000001"},  // 91
    {"( A - B ) / ( C - D )", "000000"},  // 92
};
static_assert(std::size(kTemplates) == 93);

// Templates whose two halves may be exchanged: A * B + C * D, A / B + C / D,
// ( A + B ) * ( C + D ) and ( A - B ) * ( C - D ).
bool HalvesExchange(std::size_t index)
{
    return index == 13 || index == 27 || index == 86 || index == 90;
}

// ( A - B ) * ( C - D ) and ( A - B ) / ( C - D ): negating both brackets gives
// the same value, so the form with both brackets negative is skipped.
bool SkipsDoubleNegative(std::size_t index)
{
    return index == 90 || index == 92;
}

// The letter pairs in the order of a commutation pattern.
constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

// A candidate: for each letter A..D, the hand position of its value. Equal
// values share the smallest hand position that holds them, so two tuples are
// equal exactly when they give the letters the same values.
using Tuple = std::array<int, 4>;

// The 24 orderings of the hand positions in lexicographic order.
std::array<Tuple, 24> MakeOrderings()
{
    std::array<Tuple, 24> orderings{};
    Tuple p = {0, 1, 2, 3};
    for (Tuple& ordering : orderings) {
        ordering = p;
        std::next_permutation(p.begin(), p.end());
    }
    return orderings;
}

const std::array<Tuple, 24> kOrderings = MakeOrderings();

// The letter pairs that a commutation pattern marks "1", in pattern order.
struct CommutingPairs {
    int pairs[6];
    int count = 0;
};

CommutingPairs PairsOf(const char* commutes)
{
    CommutingPairs result;
    for (int pair = 0; pair < 6; ++pair) {
        if (commutes[pair] == '1') result.pairs[result.count++] = pair;
    }
    return result;
}

// Moves interchangeable operands into hand order, pass after pass, until a
// pass exchanges nothing.
void PutInCanonicalOrder(Tuple& tuple, const CommutingPairs& commuting)
{
    bool exchanged = commuting.count > 0;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i < commuting.count; ++i) {
            int& first = tuple[kPairs[commuting.pairs[i]][0]];
            int& second = tuple[kPairs[commuting.pairs[i]][1]];
            if (first > second) {
                std::swap(first, second);
                exchanged = true;
            }
        }
    }
}

// The seen list of one template. A tuple of hand positions 0..3 packs into
// eight bits, so membership is one bit.
class SeenTuples {
public:
    static unsigned Key(int a, int b, int c, int d)
    {
        return static_cast<unsigned>(a | b << 2 | c << 4 | d << 6);
    }
    bool Contains(unsigned key) const { return (bits_[key >> 6] >> (key & 63)) & 1u; }
    void Add(unsigned key) { bits_[key >> 6] |= std::uint64_t{1} << (key & 63); }

private:
    std::array<std::uint64_t, 4> bits_{};
};

// Decimal text of a card value, at most 20 characters.
struct NumberText {
    char16_t text[24];
    int length = 0;
};

NumberText MakeNumberText(long value)
{
    char16_t digits[24];
    int count = 0;
    unsigned long magnitude = value < 0 ? 0ul - static_cast<unsigned long>(value) : value;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    NumberText number;
    if (value < 0) number.text[number.length++] = u'-';
    while (count > 0) number.text[number.length++] = digits[--count];
    return number;
}

// Longest candidate text: 11 tokens, 10 spaces, four numbers of at most 20
// characters each.
constexpr std::size_t kMaxCandidate = 11 + 10 + 4 * 20;

// Writes the template with every letter replaced by the decimal text of the
// value at its hand position; returns the length written.
std::size_t Substitute(char16_t* out, const char* pattern, const Tuple& tuple,
                       const std::array<NumberText, 4>& numbers)
{
    std::size_t length = 0;
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (*c >= 'A' && *c <= 'D') {
            const NumberText& number = numbers[tuple[*c - 'A']];
            for (int i = 0; i < number.length; ++i) out[length++] = number.text[i];
        } else {
            out[length++] = static_cast<char16_t>(*c);
        }
    }
    return length;
}

bool IsDigit(std::u16string_view text, std::size_t at)
{
    return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
}

// True when the first occurrence of `op` followed by " 1" is an operation by
// a lone 1 (the 1 is not the start of 10, 11, 12 ...).
bool FirstIsByLoneOne(std::u16string_view text, std::u16string_view pattern)
{
    const std::size_t at = text.find(pattern);
    return at != std::u16string_view::npos && !IsDigit(text, at + 3);
}

// How the trivial-one filter judges an answer.
enum class OneVerdict { Keep, Withdraw, LeftOne };

OneVerdict JudgeTrivialOne(std::u16string_view text)
{
    if (FirstIsByLoneOne(text, u"/ 1")) return OneVerdict::Withdraw;
    if (FirstIsByLoneOne(text, u"* 1")) return OneVerdict::Withdraw;
    const std::size_t at = text.find(u"1 *");
    if (at != std::u16string_view::npos && (at == 0 || !IsDigit(text, at - 1))) return OneVerdict::LeftOne;
    return OneVerdict::Keep;
}

}  // namespace

std::vector<std::u16string> SolveCards(const std::array<int, 4>& values, double target)
{
    const ExprEvaluator evaluator;
    std::vector<std::u16string> answers;
    std::u16string firstWithdrawn;
    bool withdrewAny = false;
    int leftOnes = 0;

    // Hand position of each hand position's value: the first place holding it.
    Tuple handPosition{};
    std::array<NumberText, 4> numbers;
    for (int i = 0; i < 4; ++i) {
        handPosition[i] =
            static_cast<int>(std::find(values.begin(), values.end(), values[i]) - values.begin());
        numbers[i] = MakeNumberText(values[i]);
    }

    char16_t buffer[kMaxCandidate];
    for (std::size_t index = 0; index < std::size(kTemplates); ++index) {
        const SolverTemplate& form = kTemplates[index];
        const CommutingPairs commuting = PairsOf(form.commutes);
        SeenTuples seen;
        for (const Tuple& ordering : kOrderings) {
            Tuple tuple;
            for (int letter = 0; letter < 4; ++letter) tuple[letter] = handPosition[ordering[letter]];
            PutInCanonicalOrder(tuple, commuting);
            const auto& [a, b, c, d] = tuple;

            if (SkipsDoubleNegative(index) && values[a] < values[b] && values[c] < values[d]) continue;
            const unsigned key = SeenTuples::Key(a, b, c, d);
            if (seen.Contains(key)) continue;
            if (HalvesExchange(index) && seen.Contains(SeenTuples::Key(c, d, a, b))) continue;
            seen.Add(key);

            const std::u16string_view text(buffer, Substitute(buffer, form.text, tuple, numbers));
            double value = 0.0;
            try {
                value = evaluator.EvaluateToValue(std::u16string(text));
            } catch (const char16_t*) {
                continue;  // a division by zero on the way: not an answer
            }
            const double error = value - target;
            if (!(error > -1e-8 && error < 1e-8)) continue;

            OneVerdict verdict = JudgeTrivialOne(text);
            if (verdict == OneVerdict::LeftOne) {
                verdict = leftOnes++ > 0 ? OneVerdict::Withdraw : OneVerdict::Keep;
            }
            if (verdict == OneVerdict::Withdraw) {
                if (!withdrewAny) firstWithdrawn = std::u16string(text);
                withdrewAny = true;
                continue;
            }
            answers.emplace_back(text);
        }
    }
    // The filter only thins out equivalent forms; a hand that has an answer
    // must not appear unsolvable because all its forms use a lone 1.
    if (answers.empty() && withdrewAny) answers.push_back(std::move(firstWithdrawn));
    return answers;
}

}  // namespace quizorb
