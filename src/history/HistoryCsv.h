// The history of one child as comma-separated values, one line per item (a
// session without items has one line of its own), for spreadsheets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "history/HistoryRecords.h"
#include "history/SqliteDb.h"

namespace quizorb::history {

// The header line of the export, without its line end.
extern const std::u16string_view kCsvHeader;

// The profile called `name` (compared as profile names are), if any.
std::optional<ProfileId> FindProfileByName(SqliteDb& db, std::u16string_view name);

// The whole history of `profile`, header first, lines ended by "\r\n";
// times are local, "YYYY-MM-DD HH:MM:SS"; the last column names the review
// run a line belongs to. nullopt when the file cannot be read.
std::optional<std::u16string> ExportCsv(SqliteDb& db, ProfileId profile);

// A review run as the last column names it: "" (none), "mistakes",
// "times facts".
std::u16string_view ReviewRunName(ReviewRun run);

// One field as CSV: quoted when it holds a comma, a quote or a line break.
std::u16string CsvField(std::u16string_view text);

}  // namespace quizorb::history
