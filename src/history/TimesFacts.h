// The times-table facts met in a question: every multiplication of two whole
// numbers from 1 to 10 that the question asks the child to work out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quizorb::history {

inline constexpr int kTimesTableSize = 10;

struct TimesFact {
    int left = 0;   // 1..10
    int right = 0;  // 1..10
    bool operator==(const TimesFact&) const = default;
};

// Finds "a × b" (also "*") where a and b are whole numbers 1 to 10 and the
// product is really worked out: the left number does not already belong to a
// multiplication or division on its left ("2 × 3 × 4" asks 2 × 3 only, "12 ÷
// 3 × 4" asks neither). Decimals such as 2.5 never count.
std::vector<TimesFact> FindTimesFacts(std::u16string_view question);

// The fact a question asks when it is that fact alone: "7 × 8", "7 × 8 = ?".
std::optional<TimesFact> BareTimesFact(std::u16string_view question);
// A fact asked as a question of its own: "7 × 8 = ?".
std::u16string FactQuestion(const TimesFact& fact);

// A times fact asked alone, as a product ("7 × 8 = ?") or as a division
// whose divisor and quotient are 1 to 10 ("56 ÷ 8 = ?"). A division counts
// for the fact quotient × divisor: 56 ÷ 8 is the fact 7 × 8 (row 7, column 8
// of the grid).
struct AskedFact {
    TimesFact fact;
    bool division = false;
    bool operator==(const AskedFact&) const = default;
};
std::optional<AskedFact> BareFact(std::u16string_view question);
// The question as a review asks it ("7 × 8 = ?", "56 ÷ 8 = ?") and its
// answer ("56", "7").
std::u16string FactQuestion(const AskedFact& asked);
std::u16string FactAnswerText(const AskedFact& asked);

// How often each fact was answered and how often rightly; rows are the left
// number, columns the right number, both counted from 1.
struct MasteryCell {
    int right = 0;
    int total = 0;
    bool operator==(const MasteryCell&) const = default;
};
using MasteryGrid = std::array<std::array<MasteryCell, kTimesTableSize>, kTimesTableSize>;

}  // namespace quizorb::history
