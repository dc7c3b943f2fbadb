// How fluently a child knows each times-table fact, from its last three
// answers: a fact is known fluently when it was answered right within 3
// seconds in at least two of them and its answer was not shown (a hint or
// "show answer") in any. Only a fact asked as a question of its own
// ("7 × 8 = ?" or "56 ÷ 8 = ?" in the drill, the exercise or a review) is
// timed; a fact met inside a longer question or in a game's equation counts
// as answered, right, wrong or shown, without a time. Fluency is judged on
// the timed answers: a right answer without a time never makes a fluent fact
// less fluent.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryRecords.h"
#include "history/SqliteDb.h"
#include "history/TimesFacts.h"

namespace quizorb::history {

enum class Fluency {
    NotMet,        // never answered
    MostlyWrong,   // more wrong than right among its last answers
    RightButSlow,  // mostly right, but not twice within the time
    Fluent,        // right within the time in two of its last three answers
};

inline constexpr double kFluentSeconds = 3;
inline constexpr std::size_t kRecentAnswers = 3;

struct FactAnswer {
    bool right = false;
    std::optional<double> seconds;  // none: not timed
    // The answer was shown (a hint, "show answer"): not right, but no
    // mistake either; only wrong answers make a fact mostly wrong.
    bool shown = false;
    bool operator==(const FactAnswer&) const = default;
};

// The state of a fact whose last answers, oldest first, are `recent`.
Fluency FluencyOf(const std::vector<FactAnswer>& recent);

// The last answers as stored with a fact ("r2.4 w s r": right in 2.4 s,
// wrong, shown, right untimed; times to the millisecond), oldest first, and
// the same with `answer` added (keeping the last kRecentAnswers). A right
// answer without a time is not added to a fluent fact's.
std::vector<FactAnswer> ParseRecentAnswers(std::u16string_view stored);
std::u16string WithRecentAnswer(std::u16string_view stored, const FactAnswer& answer);

using FluencyGrid = std::array<std::array<Fluency, kTimesTableSize>, kTimesTableSize>;

// Reads the fluency of every fact of `profile` into `grid`; returns the
// SQLite result code.
int LoadFluencyGrid(SqliteDb& db, ProfileId profile, FluencyGrid& grid);

// The facts to practise, least fluent first (mostly wrong, not met yet,
// right but slow, fluent; within a state in table order), at most `limit`.
std::vector<TimesFact> LeastFluentFacts(const FluencyGrid& grid, std::size_t limit);

}  // namespace quizorb::history
