/*
 * Keeps the per-profile times_facts table in step with answered items. CountItemTimesFacts finds
 * an item's facts with FindTimesFacts or BareFact and upserts one row per fact, adding to its
 * counts and rewriting its recent-answer text. The two recount functions delete rows and replay
 * stored items through it in answer order, because the recent text depends on that order.
 * LoadMasteryGrid reads the counts back into the 10 × 10 grid. Each function returns an SQLite
 * result code and stops at the first one that is not SQLITE_OK.
 */
#include "history/TimesFactCounts.h"

#include <sqlite3.h>

#include <string>

#include "history/FactFluency.h"

namespace quizorb::history {

bool CountsForMastery(std::u16string_view mode)
{
    return mode == kModeDrill || mode == kModeExercise || mode == kModeMission;
}

int CountItemTimesFacts(SqliteDb& db, ProfileId profile, std::u16string_view mode,
                        std::u16string_view question, ItemResult result, double seconds)
{
    // A question left open is no answer at all.
    if (!CountsForMastery(mode) || result == ItemResult::GivenUp) return SQLITE_OK;
    const std::optional<AskedFact> bare = BareFact(question);
    std::vector<TimesFact> facts = FindTimesFacts(question);
    // A lone division such as "56 ÷ 8" has no "×" for FindTimesFacts to find, so its fact comes
    // from BareFact instead: {7, 8}.
    if (bare && bare->division) facts = {bare->fact};
    if (facts.empty()) return SQLITE_OK;
    const bool right = result == ItemResult::Right;
    const bool shown = result == ItemResult::AnswerShown;
    // A fact asked on its own in a practice run is timed.
    const bool timed = mode != kModeMission && bare.has_value() && !shown;
    const FactAnswer answer{right, timed ? std::optional<double>(seconds) : std::nullopt, shown};
    // Both statements are prepared once and rebound for each fact. Each is reset or run before the
    // next binding.
    Statement recent(db,
                     "SELECT recent FROM times_facts WHERE profile_id = ? AND factor1 = ? AND factor2 = ?");
    // A new row starts at total 1 with right_count 0 or 1, and an existing row adds those. The ON
    // CONFLICT target needs a unique key on the three columns.
    Statement upsert(db,
                     "INSERT INTO times_facts(profile_id, factor1, factor2, right_count, total, recent) "
                     "VALUES(?, ?, ?, ?, 1, ?) "
                     "ON CONFLICT(profile_id, factor1, factor2) DO UPDATE SET "
                     "right_count = right_count + excluded.right_count, total = total + 1, "
                     "recent = excluded.recent");
    // A question that holds the same fact twice counts it twice. The second pass reads the recent
    // text that the first pass wrote.
    for (const TimesFact& fact : facts) {
        recent.Bind(1, profile).Bind(2, fact.left).Bind(3, fact.right);
        int rc = recent.Step();
        const std::u16string before =
            rc == SQLITE_ROW ? std::u16string(recent.TextView(0)) : std::u16string();
        recent.Reset();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
        upsert.Bind(1, profile)
            .Bind(2, fact.left)
            .Bind(3, fact.right)
            .Bind(4, right ? 1 : 0)
            .Bind(5, std::u16string_view(WithRecentAnswer(before, answer)));
        rc = upsert.Run();
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

namespace {

// Counts each item `items` gives (profile, mode, question, result,
// seconds), in the order it gives them, so that each fact keeps its last
// answers.
int CountEach(SqliteDb& db, Statement& items)
{
    int rc = items.Step();
    for (; rc == SQLITE_ROW; rc = items.Step()) {
        // A result name that ResultFromName does not know counts as Wrong.
        const ItemResult result = ResultFromName(items.TextView(3)).value_or(ItemResult::Wrong);
        const int counted = CountItemTimesFacts(db, items.Int(0), items.TextView(1), items.TextView(2),
                                                result, items.Real(4));
        if (counted != SQLITE_OK) return counted;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

int RecountAllTimesFacts(SqliteDb& db)
{
    // Every row is removed first, so a fact whose items are all gone ends with no row rather than
    // its old counts.
    const int rc = db.Exec("DELETE FROM times_facts");
    if (rc != SQLITE_OK) return rc;
    Statement items(db,
                    "SELECT s.profile_id, s.mode, i.question, i.result, i.seconds "
                    "FROM sessions s JOIN items i ON i.session_id = s.id ORDER BY i.answered, i.id");
    return CountEach(db, items);
}

int RecountTimesFacts(SqliteDb& db, ProfileId profile)
{
    Statement clear(db, "DELETE FROM times_facts WHERE profile_id = ?");
    clear.Bind(1, profile);
    const int rc = clear.Run();
    if (rc != SQLITE_OK) return rc;
    // Items with equal answered values are ordered by session start, session uuid and item id, so
    // the replay order is fixed.
    Statement items(db,
                    "SELECT s.profile_id, s.mode, i.question, i.result, i.seconds "
                    "FROM sessions s JOIN items i ON i.session_id = s.id WHERE s.profile_id = ? "
                    "ORDER BY i.answered, s.started, s.uuid, i.id");
    items.Bind(1, profile);
    return CountEach(db, items);
}

int LoadMasteryGrid(SqliteDb& db, ProfileId profile, MasteryGrid& grid)
{
    // The grid is reset first, so a fact with no row reads as {0, 0}. A row for 7 × 8 lands in
    // grid[6][7].
    grid = MasteryGrid{};
    Statement query(db, "SELECT factor1, factor2, right_count, total FROM times_facts WHERE profile_id = ?");
    query.Bind(1, profile);
    int rc = query.Step();
    for (; rc == SQLITE_ROW; rc = query.Step()) {
        const std::int64_t a = query.Int(0);
        const std::int64_t b = query.Int(1);
        // Rows outside 1..10 are skipped instead of indexing past the grid.
        if (a < 1 || a > kTimesTableSize || b < 1 || b > kTimesTableSize) continue;
        grid[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)] =
            MasteryCell{static_cast<int>(query.Int(2)), static_cast<int>(query.Int(3))};
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace quizorb::history
