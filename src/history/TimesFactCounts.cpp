#include "history/TimesFactCounts.h"

#include <sqlite3.h>

namespace quizorb::history {

bool CountsForMastery(std::u16string_view mode)
{
    return mode == kModeDrill || mode == kModeExercise || mode == kModeMission;
}

int CountItemTimesFacts(SqliteDb& db, ProfileId profile, std::u16string_view mode,
                        std::u16string_view question, bool right)
{
    if (!CountsForMastery(mode)) return SQLITE_OK;
    const std::vector<TimesFact> facts = FindTimesFacts(question);
    if (facts.empty()) return SQLITE_OK;
    Statement upsert(
        db,
        "INSERT INTO times_facts(profile_id, factor1, factor2, right_count, total) VALUES(?, ?, ?, ?, 1) "
        "ON CONFLICT(profile_id, factor1, factor2) DO UPDATE SET "
        "right_count = right_count + excluded.right_count, total = total + 1");
    for (const TimesFact& fact : facts) {
        upsert.Bind(1, profile).Bind(2, fact.left).Bind(3, fact.right).Bind(4, right ? 1 : 0);
        const int rc = upsert.Run();
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

int RecountAllTimesFacts(SqliteDb& db)
{
    int rc = db.Exec("DELETE FROM times_facts");
    if (rc != SQLITE_OK) return rc;
    Statement items(db,
                    "SELECT s.profile_id, s.mode, i.question, i.result = 'right' "
                    "FROM sessions s JOIN items i ON i.session_id = s.id");
    for (rc = items.Step(); rc == SQLITE_ROW; rc = items.Step()) {
        const int counted =
            CountItemTimesFacts(db, items.Int(0), items.TextView(1), items.TextView(2), items.Int(3) != 0);
        if (counted != SQLITE_OK) return counted;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int LoadMasteryGrid(SqliteDb& db, ProfileId profile, MasteryGrid& grid)
{
    grid = MasteryGrid{};
    Statement query(db, "SELECT factor1, factor2, right_count, total FROM times_facts WHERE profile_id = ?");
    query.Bind(1, profile);
    int rc = query.Step();
    for (; rc == SQLITE_ROW; rc = query.Step()) {
        const std::int64_t a = query.Int(0);
        const std::int64_t b = query.Int(1);
        if (a < 1 || a > kTimesTableSize || b < 1 || b > kTimesTableSize) continue;
        grid[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)] =
            MasteryCell{static_cast<int>(query.Int(2)), static_cast<int>(query.Int(3))};
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace quizorb::history
