// Each child's review queue: the drill and exercise questions they missed and
// the times facts they answered wrong, each in a box of the Leitner schedule
// (ReviewSchedule.h), kept in the history file (table reviews) and moved in
// the same transaction as each item.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryRecords.h"
#include "history/ReviewSchedule.h"
#include "history/SqliteDb.h"

namespace quizorb::history {

// The kind of a queued times fact (drill and exercise questions keep their
// mode's name).
inline constexpr std::u16string_view kReviewFact = u"fact";
// The most items one review run takes.
inline constexpr int kReviewRunSize = 20;

struct ReviewItem {
    std::u16string mode;         // kModeDrill, kModeExercise or kReviewFact
    std::u16string question;     // as the child saw it; a fact as "7 × 8 = ?"
    std::u16string rightAnswer;  // as the run showed it
    ReviewPlace place;
    UnixSeconds moved = 0;  // when it reached its box
    bool operator==(const ReviewItem&) const = default;
};

// What one finished item of a `mode` session of `profile` does to the queue
// (`reviewRun`: the session is a review run):
// - a drill or exercise question answered wrong, or whose answer was shown,
//   enters box 1 (a question that is a times fact alone enters as the fact);
//   one already queued goes back to box 1, never making a second entry;
// - each times fact of a question answered wrong enters box 1 the same way;
// - in a review run, a right answer moves its question up a box (from box 4:
//   learned); elsewhere a right answer moves nothing;
// - a question given up, and every item of the games, change nothing.
// Returns the SQLite result code.
int QueueForReview(SqliteDb& db, ProfileId profile, std::u16string_view mode, bool reviewRun,
                   const ItemRecord& item);

// Builds every child's queue again from the items in the file, each placed as
// if it had entered when it was missed.
int RefillReviewQueues(SqliteDb& db);
// Fills one child's queue again from their items, in the order they were
// answered (ties by session, then in the session's order: the same on every machine):
// after records from another machine came in.
int RefillReviewQueue(SqliteDb& db, ProfileId profile);

// The items of `profile` due on `day` (due then or before, not learned),
// oldest first, at most `limit` (negative: all).
int LoadDueReviews(SqliteDb& db, ProfileId profile, Day day, int limit, std::vector<ReviewItem>& items);
int CountDueReviews(SqliteDb& db, ProfileId profile, Day day, int& count);

}  // namespace quizorb::history
