// Each child's running counts of the times-table facts met, kept in the
// history file beside the items (table times_facts) and updated in the same
// transaction as each item, so that the grid loads in one small query.
#pragma once

#include <string_view>

#include "history/HistoryRecords.h"
#include "history/SqliteDb.h"
#include "history/TimesFacts.h"

namespace quizorb::history {

// The modes whose questions count towards the times-table grid: the drill,
// the exercise and the mission game.
bool CountsForMastery(std::u16string_view mode);

// Counts the facts of one item of `mode` for `profile`, answered with
// `result` in `seconds`, and keeps it among each fact's last answers (a
// shown answer as shown); a question given up counts for nothing. A
// division asked alone with divisor and quotient 1 to 10 counts for its
// fact (56 ÷ 8 for 7 × 8). Returns the SQLite result code.
int CountItemTimesFacts(SqliteDb& db, ProfileId profile, std::u16string_view mode,
                        std::u16string_view question, ItemResult result, double seconds);
// Counts the facts of every item in the file again from the start.
int RecountAllTimesFacts(SqliteDb& db);
// Counts one child's facts again from their items in the order they were
// answered (ties as in RefillReviewQueue): after records from another
// machine came in.
int RecountTimesFacts(SqliteDb& db, ProfileId profile);
// Reads the grid of `profile` into `grid`; returns the SQLite result code.
int LoadMasteryGrid(SqliteDb& db, ProfileId profile, MasteryGrid& grid);

}  // namespace quizorb::history
