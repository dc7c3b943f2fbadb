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
    std::u16string mode;      // the screen that asks it: kModeDrill, kModeExercise or kReviewFact
    std::u16string question;  // in its one form (CanonicalQuestion); a fact as "7 × 8 = ?" or "56 ÷ 8 = ?"
    std::u16string rightAnswer;  // as the run showed it
    ReviewPlace place;
    UnixSeconds moved = 0;  // when it reached its box
    bool operator==(const ReviewItem&) const = default;
};

// What one finished item of a `mode` session of `profile` does to the queue,
// the session being a review run of the kind `review` (or none). One entry
// per question, whichever screen asked it:
// - a drill or exercise question answered wrong, or whose answer was shown,
//   enters box 1 (a times fact asked alone, "7 × 8" or "56 ÷ 8", enters as
//   the fact); one already queued goes back to box 1;
// - so do the times facts inside a longer question answered wrong or shown;
// - in a run of the child's mistakes, a right answer moves its question up a
//   box (from box 4: learned), but only when it is due that day: a question
//   moves up at most once a day, and a miss earlier in the run (the item then
//   due the next day) keeps it in box 1;
// - a times-facts run feeds the fluency grid only: a miss there sends an item
//   already queued back to box 1, a right answer moves nothing, and nothing
//   new enters;
// - elsewhere a right answer moves nothing; a question given up, and every
//   item of the games, change nothing.
// Returns the SQLite result code.
int QueueForReview(SqliteDb& db, ProfileId profile, std::u16string_view mode, ReviewRun review,
                   const ItemRecord& item);

// Builds every child's queue again from the items in the file, each placed as
// if it had entered when it was missed.
int RefillReviewQueues(SqliteDb& db);
// Fills one child's queue again from their items, in the order they were
// answered (ties by session, then in the session's order: the same on every machine):
// after records from another machine came in.
int RefillReviewQueue(SqliteDb& db, ProfileId profile);

// Keys the queue of a file written before one entry per question: rows of
// the same question from several screens become one (the lower box and the
// earlier due day win), and rows no longer backed by a missed item (a
// question re-marked as given up) leave.
int MergeReviewQueueByQuestion(SqliteDb& db);

// The items of `profile` due on `day` (due then or before, not learned),
// oldest first, at most `limit` (negative: all).
int LoadDueReviews(SqliteDb& db, ProfileId profile, Day day, int limit, std::vector<ReviewItem>& items);
int CountDueReviews(SqliteDb& db, ProfileId profile, Day day, int& count);

}  // namespace quizorb::history
