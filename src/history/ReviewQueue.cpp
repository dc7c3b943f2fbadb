/*
 * Keeps each child's review queue table in step with finished practice items. QueueForReview turns
 * one item into queue moves: on a miss it sends the item's own question, and any times facts
 * inside it, back to box 1, and on a right answer in a mistakes run it moves the question up one
 * box. The refill functions delete rows and replay stored items oldest first through that same
 * QueueForReview path, so a rebuilt queue matches one built item by item.
 * MergeReviewQueueByQuestion rebuilds the table keyed by profile and question. LoadDueReviews and
 * CountDueReviews read the rows that are not learned and are due by a given day.
 */
#include "history/ReviewQueue.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "history/CanonicalQuestion.h"
#include "history/TimesFacts.h"

namespace quizorb::history {

namespace {

bool IsPracticeMode(std::u16string_view mode)
{
    // Only these two modes feed the queue; items of every other mode return early in
    // QueueForReview.
    return mode == kModeDrill || mode == kModeExercise;
}

// One entry of the queue as an item makes or moves it.
struct Entry {
    std::u16string mode;
    std::u16string question;
    std::u16string rightAnswer;
};

// The entry of an item's own question: a times fact asked alone as the fact.
Entry OwnEntry(std::u16string_view mode, std::u16string_view question, std::u16string_view rightAnswer)
{
    // Keying on the canonical form lets one question asked by different screens map to one entry;
    // for a bare fact the passed mode and right answer are replaced by the fact's own.
    const std::u16string canonical = CanonicalQuestion(question);
    if (const std::optional<AskedFact> bare = BareFact(canonical))
        return Entry{std::u16string(kReviewFact), FactQuestion(*bare), FactAnswerText(*bare)};
    return Entry{std::u16string(mode), canonical, std::u16string(rightAnswer)};
}

// The facts inside a longer question (none for a fact asked alone).
std::vector<Entry> InnerFactEntries(std::u16string_view question)
{
    std::vector<Entry> entries;
    // A fact asked alone is already the item's own entry, so returning empty here keeps it from
    // being queued twice.
    if (BareFact(CanonicalQuestion(question))) return entries;
    for (const TimesFact& fact : FindTimesFacts(question)) {
        const AskedFact asked{fact, false};
        // Each fact found is built with the same helpers OwnEntry uses, so an inner fact and the
        // same fact asked alone share one key.
        entries.push_back(Entry{std::u16string(kReviewFact), FactQuestion(asked), FactAnswerText(asked)});
    }
    return entries;
}

// Sends a queued question back to box 1, due the day after `when`; with
// `mayEnter` a question not queued yet enters there.
int SendBack(SqliteDb& db, ProfileId profile, const Entry& entry, UnixSeconds when, bool mayEnter)
{
    // Box 1, due the local day after `when`; the row's right answer and moved time are refreshed
    // too.
    const ReviewPlace place = MissedOn(LocalDay(when));
    Statement update(db,
                     "UPDATE reviews SET right_answer = ?, box = ?, due_day = ?, moved = ? "
                     "WHERE profile_id = ? AND question = ?");
    update.Bind(1, std::u16string_view(entry.rightAnswer))
        .Bind(2, place.box)
        .Bind(3, place.due)
        .Bind(4, when)
        .Bind(5, profile)
        .Bind(6, std::u16string_view(entry.question));
    const int rc = update.Run();
    // sqlite3_changes counts the rows the UPDATE touched, so zero means the question is not
    // queued; only then, and only with mayEnter, is a row inserted. An update error returns before
    // any insert.
    if (rc != SQLITE_OK || sqlite3_changes(db.Handle()) > 0 || !mayEnter) return rc;
    Statement insert(db,
                     "INSERT INTO reviews(profile_id, mode, question, right_answer, box, due_day, moved) "
                     "VALUES(?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, profile)
        .Bind(2, std::u16string_view(entry.mode))
        .Bind(3, std::u16string_view(entry.question))
        .Bind(4, std::u16string_view(entry.rightAnswer))
        .Bind(5, place.box)
        .Bind(6, place.due)
        .Bind(7, when);
    return insert.Run();
}

// Moves a queued question up after a right answer in a review run of the
// child's mistakes, when it is due.
int MoveUp(SqliteDb& db, ProfileId profile, const Entry& entry, UnixSeconds when)
{
    Statement find(db, "SELECT box, due_day FROM reviews WHERE profile_id = ? AND question = ?");
    find.Bind(1, profile).Bind(2, std::u16string_view(entry.question));
    const int rc = find.Step();
    // A question that is not queued has nothing to move, which counts as success.
    if (rc == SQLITE_DONE) return SQLITE_OK;  // not queued
    if (rc != SQLITE_ROW) return rc;
    const ReviewPlace before{static_cast<int>(find.Int(0)), find.Int(1)};
    // The read is finished before the same rows are written.
    find.Reset();
    const Day today = LocalDay(when);
    // Learned already, or not due yet (moved up today, or missed today).
    if (before.box > kLastBox || before.due > today) return SQLITE_OK;
    // Example: box 2 due day 100, answered right on day 101 gives box 3 due 106; from box 4 it
    // goes to the learned box.
    const ReviewPlace after = AfterReviewAnswer(before, true, today);
    Statement update(
        db, "UPDATE reviews SET box = ?, due_day = ?, moved = ? WHERE profile_id = ? AND question = ?");
    update.Bind(1, after.box)
        .Bind(2, after.due)
        .Bind(3, when)
        .Bind(4, profile)
        .Bind(5, std::u16string_view(entry.question));
    return update.Run();
}

}  // namespace

int QueueForReview(SqliteDb& db, ProfileId profile, std::u16string_view mode, ReviewRun review,
                   const ItemRecord& item)
{
    if (!IsPracticeMode(mode) || item.result == ItemResult::GivenUp) return SQLITE_OK;
    const Entry own = OwnEntry(mode, item.question, item.rightAnswer);
    if (item.result == ItemResult::Right) {
        // Only a mistakes run moves a question up; the inner facts of a right answer are never
        // moved.
        return review == ReviewRun::Mistakes ? MoveUp(db, profile, own, item.answered) : SQLITE_OK;
    }
    // A miss: only a times-facts run never makes new entries.
    const bool mayEnter = review != ReviewRun::TimesFacts;
    // The own entry goes first, then each inner fact; the first failing code stops the rest and is
    // returned.
    int rc = SendBack(db, profile, own, item.answered, mayEnter);
    for (const Entry& fact : InnerFactEntries(item.question)) {
        if (rc != SQLITE_OK) break;
        rc = SendBack(db, profile, fact, item.answered, mayEnter);
    }
    return rc;
}

namespace {

// Queues each item `items` gives (profile, mode, review run, answered,
// question, right answer, result), in the order it gives them.
int QueueEach(SqliteDb& db, Statement& items)
{
    int rc = items.Step();
    for (; rc == SQLITE_ROW; rc = items.Step()) {
        ItemRecord item;
        item.answered = items.Int(3);
        item.question = items.Text(4);
        item.rightAnswer = items.Text(5);
        // A result name that cannot be read counts as Wrong, so that item sends its question back.
        item.result = ResultFromName(items.TextView(6)).value_or(ItemResult::Wrong);
        const int queued =
            QueueForReview(db, items.Int(0), items.TextView(1), ReviewRunFromStored(items.Int(2)), item);
        // The first failed queue move ends the replay with its code.
        if (queued != SQLITE_OK) return queued;
    }
    // A replay that ran to the end reports SQLITE_OK; a step error is passed on.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

int RefillReviewQueues(SqliteDb& db)
{
    // Every row goes first, so the replay starts from empty queues and each miss enters dated by
    // its own answered time.
    const int rc = db.Exec("DELETE FROM reviews");
    if (rc != SQLITE_OK) return rc;
    Statement items(db,
                    "SELECT s.profile_id, s.mode, s.review, i.answered, i.question, i.right_answer, i.result "
                    "FROM sessions s JOIN items i ON i.session_id = s.id "
                    "WHERE s.mode IN ('drill', 'exercise') ORDER BY i.answered, i.id");
    return QueueEach(db, items);
}

int RefillReviewQueue(SqliteDb& db, ProfileId profile)
{
    Statement clear(db, "DELETE FROM reviews WHERE profile_id = ?");
    clear.Bind(1, profile);
    // Only this child's rows are cleared; other profiles' queues stay as they are.
    const int rc = clear.Run();
    if (rc != SQLITE_OK) return rc;
    Statement items(db,
                    "SELECT s.profile_id, s.mode, s.review, i.answered, i.question, i.right_answer, i.result "
                    "FROM sessions s JOIN items i ON i.session_id = s.id "
                    "WHERE s.profile_id = ? AND s.mode IN ('drill', 'exercise') "
                    "ORDER BY i.answered, s.started, s.uuid, i.id");
    items.Bind(1, profile);
    return QueueEach(db, items);
}

int MergeReviewQueueByQuestion(SqliteDb& db)
{
    // What each child missed, entry by entry: the basis of their queue.
    std::set<std::pair<ProfileId, std::u16string>> missed;
    {
        Statement items(db,
                        "SELECT s.profile_id, s.mode, i.question FROM sessions s "
                        "JOIN items i ON i.session_id = s.id "
                        "WHERE s.mode IN ('drill', 'exercise') AND i.result IN ('wrong', 'shown')");
        int rc = items.Step();
        for (; rc == SQLITE_ROW; rc = items.Step()) {
            const ProfileId profile = items.Int(0);
            // An empty right answer is passed because only the key is used here.
            missed.emplace(profile, OwnEntry(items.TextView(1), items.TextView(2), {}).question);
            for (const Entry& fact : InnerFactEntries(items.TextView(2)))
                missed.emplace(profile, fact.question);
        }
        if (rc != SQLITE_DONE) return rc;
    }
    // The rows as they are, merged by child and question.
    struct Row {
        std::u16string mode;
        std::u16string rightAnswer;
        ReviewPlace place;
        UnixSeconds moved = 0;
    };
    std::map<std::pair<ProfileId, std::u16string>, Row> merged;
    {
        Statement rows(db,
                       "SELECT profile_id, mode, question, right_answer, box, due_day, moved FROM reviews");
        int rc = rows.Step();
        for (; rc == SQLITE_ROW; rc = rows.Step()) {
            // Each stored row is re-keyed through OwnEntry, so rows of one question stored under
            // different forms or modes fall on one key.
            const Entry entry = OwnEntry(rows.TextView(1), rows.TextView(2), rows.TextView(3));
            const Row row{entry.mode, entry.rightAnswer,
                          ReviewPlace{static_cast<int>(rows.Int(4)), rows.Int(5)}, rows.Int(6)};
            const auto key = std::make_pair(rows.Int(0), entry.question);
            // Rows that no missed item backs are dropped.
            if (!missed.contains(key)) continue;
            const auto [at, inserted] = merged.emplace(key, row);
            if (inserted) continue;
            Row& kept = at->second;
            const Day earliest = std::min(kept.place.due, row.place.due);
            // The lower box wins, then the earlier due day. Example: kept box 2 due 110, row box 1
            // due 120: the row replaces it, then the due day becomes 110.
            if (std::pair(row.place.box, row.place.due) < std::pair(kept.place.box, kept.place.due))
                kept = row;
            kept.place.due = earliest;
        }
        if (rc != SQLITE_DONE) return rc;
    }
    // The new primary key on profile and question allows one row per question; the merged map's
    // unique keys are what let every insert below pass. The partial index covers only boxes up to
    // 4, matching the due queries.
    int rc = db.Exec(
        "DROP TABLE reviews;"
        "CREATE TABLE reviews("
        "  profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,"
        "  question TEXT NOT NULL,"
        "  mode TEXT NOT NULL,"
        "  right_answer TEXT NOT NULL,"
        "  box INTEGER NOT NULL,"
        "  due_day INTEGER NOT NULL,"
        "  moved INTEGER NOT NULL,"
        "  PRIMARY KEY(profile_id, question)) WITHOUT ROWID;"
        "CREATE INDEX reviews_due ON reviews(profile_id, due_day) WHERE box <= 4;");
    if (rc != SQLITE_OK) return rc;
    Statement insert(db,
                     "INSERT INTO reviews(profile_id, question, mode, right_answer, box, due_day, moved) "
                     "VALUES(?, ?, ?, ?, ?, ?, ?)");
    // The map yields rows ordered by profile, then question.
    for (const auto& [key, row] : merged) {
        insert.Bind(1, key.first)
            .Bind(2, std::u16string_view(key.second))
            .Bind(3, std::u16string_view(row.mode))
            .Bind(4, std::u16string_view(row.rightAnswer))
            .Bind(5, row.place.box)
            .Bind(6, row.place.due)
            .Bind(7, row.moved);
        // The statement is reset by Run, so it can be rebound for the next row.
        rc = insert.Run();
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

int LoadDueReviews(SqliteDb& db, ProfileId profile, Day day, int limit, std::vector<ReviewItem>& items)
{
    // The output is cleared first; on a step error it holds only the rows read so far.
    items.clear();
    Statement query(
        db,
        "SELECT mode, question, right_answer, box, due_day, moved FROM reviews "
        "WHERE profile_id = ? AND box <= ? AND due_day <= ? ORDER BY due_day, moved, question LIMIT ?");
    // Binding kLastBox as the box limit leaves learned questions out.
    query.Bind(1, profile).Bind(2, kLastBox).Bind(3, day).Bind(4, limit);
    int rc = query.Step();
    for (; rc == SQLITE_ROW; rc = query.Step()) {
        items.push_back(ReviewItem{query.Text(0), query.Text(1), query.Text(2),
                                   ReviewPlace{static_cast<int>(query.Int(3)), query.Int(4)}, query.Int(5)});
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int CountDueReviews(SqliteDb& db, ProfileId profile, Day day, int& count)
{
    // On failure the count stays 0.
    count = 0;
    Statement query(db, "SELECT COUNT(*) FROM reviews WHERE profile_id = ? AND box <= ? AND due_day <= ?");
    query.Bind(1, profile).Bind(2, kLastBox).Bind(3, day);
    const int rc = query.Step();
    if (rc != SQLITE_ROW) return rc;
    // COUNT(*) gives exactly one row whenever the step succeeds.
    count = static_cast<int>(query.Int(0));
    return SQLITE_OK;
}

}  // namespace quizorb::history
