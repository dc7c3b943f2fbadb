#include "practice/exercise/ExpressionGenerator.h"

#include <algorithm>
#include <cmath>

#include "expr/NumberText.h"
#include "platform/Random.h"
#include "practice/exercise/ExpressionNumbers.h"

namespace quizorb {
namespace {

enum class Operation { Add = 0, Sub = 1, Mul = 2, Div = 3 };
constexpr int kOperationCount = 4;

// An addition of 0 or a multiplication by 1 survives one time in this many.
constexpr int kTrivialStepOdds = 10;
// The acceptance value of a step that is never accepted (a zero split by
// "*" or "/").
constexpr long long kNeverAccepted = -1;

bool IsNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

bool IsOperatorChar(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

// A fresh draw reduced modulo n (n > 0); as in C, for draws below n this is
// the draw itself.
long long DrawMod(long long n)
{
    return Rand() % n;
}

long long PowerOfTen(int exponent)
{
    long long value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

bool Enabled(const ExerciseSettings& settings, Operation op)
{
    switch (op) {
        case Operation::Add:
            return settings.useAdd != 0;
        case Operation::Sub:
            return settings.useSub != 0;
        case Operation::Mul:
            return settings.useMul != 0;
        case Operation::Div:
            return settings.useDiv != 0;
    }
    return false;
}

char16_t Symbol(Operation op)
{
    constexpr char16_t kSymbols[] = u"+-*/";
    return kSymbols[static_cast<int>(op)];
}

// The operator next to a number: the nearest operator or bracket before it
// (an opening bracket, or nothing, reads as "+") ...
char16_t OperatorBefore(const std::u16string& text, std::size_t first)
{
    for (std::size_t i = first; i-- > 0;) {
        if (IsOperatorChar(text[i])) return text[i];
        if (text[i] == u'(') break;
    }
    return u'+';
}

// ... and after it (a closing bracket, or nothing, reads as "+").
char16_t OperatorAfter(const std::u16string& text, std::size_t last)
{
    for (std::size_t i = last + 1; i < text.size(); ++i) {
        if (IsOperatorChar(text[i])) return text[i];
        if (text[i] == u')') break;
    }
    return u'+';
}

// Bracket nesting at position `first`.
int DepthAt(const std::u16string& text, std::size_t first)
{
    const auto begin = text.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(first);
    return static_cast<int>(std::count(begin, end, u'(') - std::count(begin, end, u')'));
}

// floor(log10(value) + 0.5) for value > 0: the power of ten nearest in the
// logarithm, e.g. the number of decimals when value is L / K.
int RoundedLog10(double value)
{
    return static_cast<int>(std::floor(std::log10(value) + 0.5));
}

// One pass from left to right that turns each pair of spaces into one.
std::u16string CollapseDoubleSpaces(const std::u16string& text)
{
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == u' ' && i + 1 < text.size() && text[i + 1] == u' ') ++i;
    }
    return result;
}

// The operands A and B of a step with A op B equal to the token's value K.
struct Operands {
    double a = 0;
    double b = 0;
};

// One expansion step on text; returns whether it was accepted (and applied).
bool TryExpansionStep(std::u16string& text, const ExerciseSettings& settings)
{
    const int integerDigits = settings.integerDigits;
    const int decimalDigits = settings.decimalDigits;
    const long long limit = PowerOfTen(integerDigits);  // W: operands' digits stay below it

    const NumberSpan span = PickNumber(text);
    const std::u16string token = text.substr(span.first, span.last - span.first + 1);
    const double k = ReadNumber(token);
    long long digits = DigitsAsInteger(k);  // L
    int depth = DepthAt(text, span.first);
    const char16_t before = OperatorBefore(text, span.first);
    const char16_t after = OperatorAfter(text, span.last);

    // A whole number may gain decimals: L then counts m extra decimals (K
    // stays), so the operands written below get them.
    if (digits > 0 && decimalDigits > 0 && token.find(u'.') == std::u16string::npos) {
        const int magnitude = RoundedLog10(static_cast<double>(digits));  // q
        if (integerDigits > magnitude + 1) {
            const long long extra =
                decimalDigits == 1 ? 1
                                   : DrawMod(std::min(integerDigits - magnitude - 1, decimalDigits - 1)) + 1;
            digits *= PowerOfTen(static_cast<int>(extra));
        }
    }

    // The operation, drawn until an enabled one comes up. A zero needs its
    // own scale for "+" and "-"; it is drawn once, after the first draw of the
    // operation, whichever operation is used in the end.
    const bool zero = k == 0 || digits == 0;
    auto op = static_cast<Operation>(DrawMod(kOperationCount));
    int zeroScaleDecimals = 0;  // t
    if (zero && decimalDigits > 0) zeroScaleDecimals = static_cast<int>(DrawMod(decimalDigits)) + 1;
    while (!Enabled(settings, op)) op = static_cast<Operation>(DrawMod(kOperationCount));

    const double scale = zero ? static_cast<double>(PowerOfTen(zeroScaleDecimals))  // u
                              : static_cast<double>(digits) / k;
    Operands operands;
    switch (op) {
        case Operation::Add: {
            const long long v = digits > 1 ? DrawMod(digits - 1) + 1 : 0;
            operands.a = static_cast<double>(v) / scale;
            operands.b = k - operands.a;
            break;
        }
        case Operation::Sub: {
            const long long v = digits + DrawMod(limit - digits);
            operands.a = static_cast<double>(v) / scale;
            operands.b = operands.a - k;
            break;
        }
        case Operation::Mul:
            if (digits > 0) {
                long long n = DrawMod(digits) + 1;
                while (digits % n != 0) --n;
                const int decimals = RoundedLog10(static_cast<double>(digits) / k);            // w
                const int split = decimals > 0 ? static_cast<int>(DrawMod(decimals)) + 1 : 0;  // f
                operands.a = static_cast<double>(n) / static_cast<double>(PowerOfTen(split));
                operands.b =
                    static_cast<double>(digits / n) / static_cast<double>(PowerOfTen(decimals - split));
            }
            break;
        case Operation::Div: {
            long long x = Rand();
            if (digits > 0) {
                x = x % ((limit - 1) / digits) + 1;
                const int decimals = RoundedLog10(static_cast<double>(digits) / k);  // w
                const int divisorDecimals = decimalDigits != decimals
                                                ? static_cast<int>(DrawMod(decimalDigits - decimals)) + 1
                                                : 0;  // g
                operands.b = static_cast<double>(x) / static_cast<double>(PowerOfTen(divisorDecimals));
                operands.a = k * operands.b;
            } else {
                x = x % limit + 1;
                const int divisorDecimals =
                    decimalDigits > 0 ? static_cast<int>(DrawMod(decimalDigits)) + 1 : 0;  // h
                operands.b = static_cast<double>(x) / static_cast<double>(PowerOfTen(divisorDecimals));
                operands.a = 0;
            }
            break;
        }
    }

    // Brackets keep the value where the neighbours bind tighter or subtract.
    const bool additive = op == Operation::Add || op == Operation::Sub;
    const bool bracketed =
        additive ? (before == u'*' || before == u'/' || before == u'-' || after == u'*' || after == u'/')
                 : before == u'/';
    std::u16string replacement =
        FormatNumber(operands.a) + u' ' + Symbol(op) + u' ' + FormatNumber(operands.b) + u' ';
    if (bracketed) {
        replacement = u"( " + replacement + u") ";
        ++depth;
    }

    // Additions of 0 and multiplications by 1 pass one time in ten; a zero is
    // never split by "*" or "/".
    long long acceptance = 0;  // c
    if (additive) {
        if (operands.a == 0 || operands.b == 0) acceptance = DrawMod(kTrivialStepOdds);
    } else {
        if (operands.a == 1 || operands.b == 1) acceptance = DrawMod(kTrivialStepOdds);
        if (zero) acceptance = kNeverAccepted;
    }
    if (depth > settings.bracketLevel || acceptance != 0) return false;

    text = CollapseDoubleSpaces(text.substr(0, span.first) + replacement + text.substr(span.last + 1));
    return true;
}

void ReplaceAll(std::u16string& text, char16_t from, char16_t to)
{
    std::replace(text.begin(), text.end(), from, to);
}

}  // namespace

NumberSpan PickNumber(const std::u16string& text)
{
    const auto position = static_cast<std::size_t>(DrawMod(static_cast<long long>(text.size())));
    std::size_t inside = position;
    if (!IsNumberChar(text[inside])) {
        // The nearest number to the left, else the nearest to the right.
        std::size_t i = position;
        while (i > 0 && !IsNumberChar(text[i - 1])) --i;
        if (i > 0) {
            inside = i - 1;
        } else {
            inside = position;
            while (!IsNumberChar(text[inside])) ++inside;
        }
    }
    NumberSpan span{inside, inside};
    while (span.first > 0 && IsNumberChar(text[span.first - 1])) --span.first;
    while (span.last + 1 < text.size() && IsNumberChar(text[span.last + 1])) ++span.last;
    return span;
}

std::u16string ExpandExpression(std::u16string text, int steps, const ExerciseSettings& settings)
{
    for (int done = 0; done < steps;) {
        if (TryExpansionStep(text, settings)) ++done;
    }
    return text;
}

ExpressionQuestion GenerateExpressionQuestion(const ExerciseSettings& settings)
{
    int leftSteps = settings.stepCount;
    int rightSteps = 0;
    if (settings.EquationMode()) {
        leftSteps = static_cast<int>(DrawMod(settings.stepCount + 1));
        rightSteps = settings.stepCount - leftSteps;
    }

    // The target: never 0 when only "*" and "/" are enabled, since a zero
    // cannot be split by them.
    const long long range = PowerOfTen(settings.integerDigits);  // p
    const long long whole =
        settings.useAdd != 0 || settings.useSub != 0 ? DrawMod(range) : DrawMod(range - 1) + 1;  // n
    const int decimals =
        settings.decimalDigits >= 1 ? static_cast<int>(DrawMod(settings.decimalDigits)) + 1 : 0;
    const double target = static_cast<double>(whole) / static_cast<double>(PowerOfTen(decimals));
    const std::u16string seed = FormatNumber(target) + u' ';

    std::u16string left = ExpandExpression(seed, leftSteps, settings);
    std::u16string right = ExpandExpression(seed, rightSteps, settings);

    ExpressionQuestion result;
    if (!settings.EquationMode()) {
        result.question = left + u"= ? ";
        result.answer = right;
        std::erase(result.answer, u' ');
    } else {
        std::u16string& hidden = Rand() % 2 != 0 ? right : left;
        const NumberSpan span = PickNumber(hidden);
        result.answer = hidden.substr(span.first, span.last - span.first + 1);
        hidden.replace(span.first, span.last - span.first + 1, u"?");
        result.question = left + u"= " + right;
    }
    ReplaceAll(result.question, u'*', u'×');
    ReplaceAll(result.question, u'/', u'÷');
    return result;
}

}  // namespace quizorb
