// What the progress screen and the parents' report show of one child:
// every session with its counts, totals per mode, the times-table mastery
// grid and the recent mistakes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/FactFluency.h"
#include "history/HistoryRecords.h"
#include "history/SqliteDb.h"
#include "history/TimesFacts.h"

namespace quizorb::history {

inline constexpr int kRecentMistakeCount = 20;

struct SessionSummary {
    std::u16string mode;
    UnixSeconds started = 0;
    std::optional<UnixSeconds> ended;  // none when the program stopped before the session's end
    std::optional<int> finalScore;
    int items = 0;
    int right = 0;
    int scoreTotal = 0;  // sum of the items' score changes
    double seconds = 0;  // sum of the items' seconds

    // Right answers out of all items, 0..1; nullopt without items.
    std::optional<double> RightRate() const;
};

struct ModeTotals {
    std::u16string mode;
    int sessions = 0;
    int items = 0;
    int right = 0;
    double seconds = 0;
};

struct Mistake {
    UnixSeconds answered = 0;
    std::u16string mode;
    std::u16string question;
    std::u16string answer;
    std::u16string rightAnswer;
    ItemKind kind = ItemKind::Answer;
    ItemResult result = ItemResult::Wrong;
};

struct ProgressData {
    std::vector<SessionSummary> sessions;  // oldest first
    std::vector<ModeTotals> totals;        // one per mode played, in the order of the kMode names
    MasteryGrid mastery{};                 // from the drill, the exercise and the mission game
    FluencyGrid fluency{};                 // how fluently each fact is known
    std::vector<Mistake> recentMistakes;   // newest first, at most kRecentMistakeCount
};

// Reads the history of `profile` from `db`; nullopt when the file cannot be
// read (the SQLite result code goes to `*resultCode` when given).
std::optional<ProgressData> LoadProgress(SqliteDb& db, ProfileId profile, int* resultCode = nullptr);

}  // namespace quizorb::history
