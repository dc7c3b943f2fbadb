// When a missed question comes back: a Leitner schedule of four boxes. A
// missed question enters box 1 and is due the next day; each right answer in
// a review run moves it up one box and further out (2 days after reaching
// box 2, 5 after box 3, 12 after box 4); a right answer in box 4 retires it
// as learned; a wrong one sends it back to box 1.
#pragma once

#include <cstdint>
#include <optional>

#include "history/HistoryRecords.h"

namespace quizorb::history {

// A calendar day of the local time zone, counted from 1 January 1970.
using Day = std::int64_t;

Day LocalDay(UnixSeconds time);
// The day of a date; nullopt for a date that does not exist.
std::optional<Day> DayOfDate(int year, int month, int day);
// "YYYY-MM-DD".
std::optional<Day> DayFromText(std::u16string_view text);
// The date of a day as "YYYY-MM-DD".
std::u16string DayText(Day day);

inline constexpr int kFirstBox = 1;
inline constexpr int kLastBox = 4;
inline constexpr int kLearnedBox = 5;  // retired: no longer due

// Days from reaching `box` (1..4) until it is due.
int DaysInBox(int box);

struct ReviewPlace {
    int box = kFirstBox;
    Day due = 0;  // the first day it is due (unused once learned)
    bool operator==(const ReviewPlace&) const = default;
};

// Where a question missed on `day` goes: box 1, due the next day.
ReviewPlace MissedOn(Day day);
// Where an answer in a review run on `day` moves a question at `place`.
ReviewPlace AfterReviewAnswer(const ReviewPlace& place, bool right, Day day);

}  // namespace quizorb::history
