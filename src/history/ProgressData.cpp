/*
 * Builds one child's progress from the history file: the sessions in start order, per-mode totals
 * summed from them, the fluency and mastery grids, and the newest wrong or shown items. Any query
 * that fails stops the load, returns nullopt and passes its SQLite code through `resultCode`; on
 * success SQLITE_OK is stored there instead.
 */
#include "history/ProgressData.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "history/TimesFactCounts.h"

namespace quizorb::history {

namespace {

constexpr std::array<std::u16string_view, 5> kModeOrder = {kModeCards24, kModeElimination, kModeMission,
                                                           kModeDrill, kModeExercise};

std::size_t ModeRank(std::u16string_view mode)
{
    const auto found = std::ranges::find(kModeOrder, mode);
    // A mode not in kModeOrder gets rank 5, which sorts it after every known mode.
    return static_cast<std::size_t>(found - kModeOrder.begin());
}

int Fail(int rc, int* resultCode)
{
    if (resultCode != nullptr) *resultCode = rc;
    return rc;
}

}  // namespace

std::optional<double> SessionSummary::RightRate() const
{
    // A session without items has no rate, so there is no division by zero; 7 right of 10 items
    // gives 0.7.
    if (items == 0) return std::nullopt;
    return static_cast<double>(right) / static_cast<double>(items);
}

std::optional<ProgressData> LoadProgress(SqliteDb& db, ProfileId profile, int* resultCode)
{
    ProgressData data;
    {
        // Sessions with the same `started` fall back to `id`, so their order is the same on every
        // load.
        Statement query(db,
                        "SELECT mode, started, ended, final_score, item_count, right_count, score_total, "
                        "seconds_total FROM sessions WHERE profile_id = ? ORDER BY started, id");
        query.Bind(1, profile);
        int rc = query.Step();
        for (; rc == SQLITE_ROW; rc = query.Step()) {
            SessionSummary session;
            session.mode = query.Text(0);
            session.started = query.Int(1);
            // A NULL end or final score leaves the field nullopt rather than 0.
            if (!query.IsNull(2)) session.ended = query.Int(2);
            if (!query.IsNull(3)) session.finalScore = static_cast<int>(query.Int(3));
            session.items = static_cast<int>(query.Int(4));
            session.right = static_cast<int>(query.Int(5));
            session.scoreTotal = static_cast<int>(query.Int(6));
            session.seconds = query.Real(7);
            data.sessions.push_back(std::move(session));
        }
        // A step that ends in anything but SQLITE_DONE is a read error, even after some rows were
        // read.
        if (rc != SQLITE_DONE) {
            Fail(rc, resultCode);
            return std::nullopt;
        }
    }
    for (const SessionSummary& session : data.sessions) {
        // Totals are built in the order modes were first played and then sorted: sessions drill,
        // cards24, drill give drill (2) then cards24 (1), which sorts to cards24 then drill.
        auto totals = std::ranges::find(data.totals, session.mode, &ModeTotals::mode);
        if (totals == data.totals.end()) {
            data.totals.push_back(ModeTotals{session.mode, 0, 0, 0, 0});
            totals = data.totals.end() - 1;
        }
        ++totals->sessions;
        totals->items += session.items;
        totals->right += session.right;
        totals->seconds += session.seconds;
    }
    // The sort is stable, so modes of equal rank, such as unknown ones, keep the order they were
    // first played.
    std::ranges::stable_sort(data.totals, {}, [](const ModeTotals& t) { return ModeRank(t.mode); });
    if (const int rc = LoadFluencyGrid(db, profile, data.fluency); rc != SQLITE_OK) {
        Fail(rc, resultCode);
        return std::nullopt;
    }
    if (const int rc = LoadMasteryGrid(db, profile, data.mastery); rc != SQLITE_OK) {
        Fail(rc, resultCode);
        return std::nullopt;
    }
    {
        Statement query(db,
                        "SELECT i.answered, s.mode, i.question, i.answer, i.right_answer, i.kind, i.result "
                        // Newest items first, stopping at the last mistake needed.
                        "FROM items i CROSS JOIN sessions s ON s.id = i.session_id "
                        "WHERE s.profile_id = ? AND i.result IN ('wrong', 'shown') ORDER BY i.answered DESC, "
                        "i.id DESC LIMIT ?");
        // Only the newest kRecentMistakeCount (20) mistakes are read; items with the same answer
        // time are ordered by the newest item id.
        query.Bind(1, profile).Bind(2, kRecentMistakeCount);
        int rc = query.Step();
        for (; rc == SQLITE_ROW; rc = query.Step()) {
            // A kind or result name the code does not know is read as an answer or as wrong, so
            // the row is kept rather than dropped.
            data.recentMistakes.push_back(Mistake{query.Int(0), query.Text(1), query.Text(2), query.Text(3),
                                                  query.Text(4),
                                                  KindFromName(query.Text(5)).value_or(ItemKind::Answer),
                                                  ResultFromName(query.Text(6)).value_or(ItemResult::Wrong)});
        }
        if (rc != SQLITE_DONE) {
            Fail(rc, resultCode);
            return std::nullopt;
        }
    }
    if (resultCode != nullptr) *resultCode = SQLITE_OK;
    return data;
}

}  // namespace quizorb::history
