/*
 * Builds one random drill question as text such as "12 + 345 = ?". GenerateQuestion repairs the
 * settings and picks one of the enabled kinds. When randomDigits is set, it draws new digit counts
 * and stores them back into the record before drawing the operands with DrawNumber. Subtraction
 * and division redraw until the first operand is not smaller, and multi-addition sorts its addends
 * in ascending order.
 */
#include "practice/drill/DrillGenerator.h"

#include <algorithm>
#include <vector>

#include "platform/Random.h"

namespace quizorb {
namespace {

enum class QuestionKind { Addition, Subtraction, Multiplication, Division, MultiAddition };

std::u16string Decimal(long value)
{
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

std::u16string Binary(long a, char16_t sign, long b)
{
    return Decimal(a) + u' ' + sign + u' ' + Decimal(b) + u" = ?";
}

// The shorter operand has the same number of digits as the longer one, one
// fewer or two fewer, never fewer than one.
int DrawShorterDigits(int longer)
{
    const int most = std::min(longer - 1, 2);
    // Example: longer 5 gives most 2, so the result is 5, 4 or 3. Longer 2 gives most 1, so 2 or
    // 1. Longer 1 gives most 0 and stays 1.
    return longer - (most > 0 ? DrawInRange(0, most) : 0);
}

}  // namespace

int DrawInRange(int low, int high)
{
    // Inclusive of both ends: DrawInRange(1, 9) takes Rand() % 9 and adds 1.
    return low + Rand() % (high - low + 1);
}

long DrawNumber(int digits, bool nonZeroUnits)
{
    // The leading digit is 1 to 9, so an n-digit number never has a leading zero; for example, 3
    // digits yields 100 to 999.
    long value = DrawInRange(1, 9);
    if (digits <= 1) return value;
    for (int place = 2; place < digits; ++place) value = value * 10 + DrawInRange(0, 9);
    // The units digit is drawn last. With nonZeroUnits it is 1 to 9, which multiplication asks for
    // so that no operand ends in 0.
    return value * 10 + DrawInRange(nonZeroUnits ? 1 : 0, 9);
}

std::u16string GenerateQuestion(DrillSettings& s)
{
    // A record outside its ranges could ask for a subtraction that never
    // comes out positive; the repaired record is the one in use.
    RepairDrillSettings(s);
    std::vector<QuestionKind> kinds;
    if (s.useAddition) kinds.push_back(QuestionKind::Addition);
    if (s.useSubtraction) kinds.push_back(QuestionKind::Subtraction);
    if (s.useMultiplication) kinds.push_back(QuestionKind::Multiplication);
    if (s.useDivision) kinds.push_back(QuestionKind::Division);
    if (s.useMultiAddition) kinds.push_back(QuestionKind::MultiAddition);
    const QuestionKind kind =
        kinds[static_cast<std::size_t>(DrawInRange(0, static_cast<int>(kinds.size()) - 1))];

    switch (kind) {
        case QuestionKind::Addition: {
            if (s.randomDigits) {
                s.addDigitsB = DrawInRange(1, kMaxOperandDigits);
                s.addDigitsA = DrawShorterDigits(s.addDigitsB);
            }
            const long a = DrawNumber(s.addDigitsA);
            const long b = DrawNumber(s.addDigitsB);
            return Binary(a, u'+', b);
        }
        case QuestionKind::Subtraction: {
            if (s.randomDigits) {
                s.subDigitsA = DrawInRange(1, kMaxOperandDigits);
                s.subDigitsB = DrawShorterDigits(s.subDigitsA);
            }
            long a = 0;
            long b = 0;
            do {
                a = DrawNumber(s.subDigitsA);
                b = DrawNumber(s.subDigitsB);
            } while (a < b);
            return Binary(a, u'-', b);
        }
        case QuestionKind::Multiplication: {
            if (s.randomDigits) {
                s.mulDigitsA = DrawInRange(1, kMaxOperandDigits);
                // The multiplier has at most as many digits as the multiplicand while that count
                // is within kMaxMultiplierDigits. Past it, the multiplier has at most
                // kMaxProductDigits minus the multiplicand's digits, which keeps the total within
                // bound.
                s.mulDigitsB =
                    DrawInRange(1, s.mulDigitsA <= kMaxMultiplierDigits ? s.mulDigitsA
                                                                        : kMaxProductDigits - s.mulDigitsA);
            }
            const long a = DrawNumber(s.mulDigitsA, true);
            const long b = DrawNumber(s.mulDigitsB, true);
            return Binary(a, kTimesSign, b);
        }
        case QuestionKind::Division: {
            if (s.randomDigits) {
                s.divDigitsA = DrawInRange(1, kMaxDivisionDigits);
                s.divDigitsB = DrawInRange(1, s.divDigitsA);
            }
            long a = 0;
            long b = 0;
            do {
                a = DrawNumber(s.divDigitsA);
                b = DrawNumber(s.divDigitsB);
            } while (a < b || b == 0);
            return Binary(a, kDivideSign, b);
        }
        case QuestionKind::MultiAddition: {
            if (s.randomDigits) s.multiAddSteps = DrawInRange(kMinMultiAddSteps, kMaxMultiAddSteps);
            std::vector<long> addends;
            for (int i = 0; i < s.multiAddSteps; ++i) {
                // With randomDigits each addend draws its own length, and the last count drawn is
                // the one left in the record.
                if (s.randomDigits) s.multiAddDigits = DrawInRange(1, kMaxOperandDigits);
                addends.push_back(DrawNumber(s.multiAddDigits));
            }
            // Sorting puts the smallest addend first: 40, 7 and 312 become "7 + 40 + 312 = ?".
            std::sort(addends.begin(), addends.end());
            std::u16string text;
            for (std::size_t i = 0; i < addends.size(); ++i)
                text += (i == 0 ? u"" : u" + ") + Decimal(addends[i]);
            return text + u" = ?";
        }
    }
    return {};
}

}  // namespace quizorb
