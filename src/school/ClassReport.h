// What a teacher sees of a class this week: each child's last activity and
// this week's answers, from the school's server; as CSV for a spreadsheet.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/FactFluency.h"
#include "history/SqliteDb.h"
#include "school/PgConnection.h"

namespace quizorb::school {

struct ChildWeek {
    std::string name;
    std::optional<std::int64_t> lastActivity;  // unix seconds of the last session or answer; none yet
    int answers = 0;                           // answers this week
    int right = 0;                             // right ones among them
    int inReviews = 0;                         // those of them in review runs
    std::int64_t profile = 0;                  // the child's profile in a teacher's copy (0 from the server)
};

// Monday 00:00 (local time) of the week holding `now` (unix seconds).
std::int64_t StartOfWeek(std::int64_t now);

// The children of `className`, by name, with their week since `weekStart`;
// the error in one line, or an empty text.
std::string LoadClassWeek(PgConnection& server, const std::string& className, std::int64_t weekStart,
                          std::vector<ChildWeek>& children);

// The same from a teacher's copy of their classes (a history file the
// teacher's sync pass fills), for while the server cannot be reached.
std::string LoadClassWeekFromCopy(history::SqliteDb& copy, const std::string& className,
                                  std::int64_t weekStart, std::vector<ChildWeek>& children);

// How many children of the class are fluent in each times fact
// ([a - 1][b - 1] for a × b), from a teacher's copy.
using ClassFluency = std::array<std::array<int, history::kTimesTableSize>, history::kTimesTableSize>;
std::string LoadClassFluency(history::SqliteDb& copy, const std::string& className, ClassFluency& fluent);

// The header line and one line per child, each ended by "\r\n": name, last
// activity ("YYYY-MM-DD HH:MM", local time; empty when none), answers and
// right answers this week, and the right ones in percent (empty without
// answers).
std::string ClassWeekCsv(const std::vector<ChildWeek>& children);

}  // namespace quizorb::school
