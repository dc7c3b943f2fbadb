#include "history/ReviewQueue.h"

#include <sqlite3.h>

#include <optional>
#include <string>

#include "history/TimesFacts.h"

namespace quizorb::history {

namespace {

bool IsPracticeMode(std::u16string_view mode)
{
    return mode == kModeDrill || mode == kModeExercise;
}

// Puts a missed question into box 1, or back there.
int Enter(SqliteDb& db, ProfileId profile, std::u16string_view mode, std::u16string_view question,
          std::u16string_view rightAnswer, UnixSeconds when)
{
    const ReviewPlace place = MissedOn(LocalDay(when));
    Statement upsert(db,
                     "INSERT INTO reviews(profile_id, mode, question, right_answer, box, due_day, moved) "
                     "VALUES(?, ?, ?, ?, ?, ?, ?) "
                     "ON CONFLICT(profile_id, mode, question) DO UPDATE SET "
                     "right_answer = excluded.right_answer, box = excluded.box, due_day = excluded.due_day, "
                     "moved = excluded.moved");
    upsert.Bind(1, profile)
        .Bind(2, mode)
        .Bind(3, question)
        .Bind(4, rightAnswer)
        .Bind(5, place.box)
        .Bind(6, place.due)
        .Bind(7, when);
    return upsert.Run();
}

// Moves a queued question up after a right answer in a review run.
int MoveUp(SqliteDb& db, ProfileId profile, std::u16string_view mode, std::u16string_view question,
           UnixSeconds when)
{
    Statement find(db, "SELECT box, due_day FROM reviews WHERE profile_id = ? AND mode = ? AND question = ?");
    find.Bind(1, profile).Bind(2, mode).Bind(3, question);
    int rc = find.Step();
    if (rc == SQLITE_DONE) return SQLITE_OK;  // not queued
    if (rc != SQLITE_ROW) return rc;
    const ReviewPlace before{static_cast<int>(find.Int(0)), find.Int(1)};
    find.Reset();
    if (before.box > kLastBox) return SQLITE_OK;  // learned already
    const ReviewPlace after = AfterReviewAnswer(before, true, LocalDay(when));
    Statement update(db,
                     "UPDATE reviews SET box = ?, due_day = ?, moved = ? "
                     "WHERE profile_id = ? AND mode = ? AND question = ?");
    update.Bind(1, after.box)
        .Bind(2, after.due)
        .Bind(3, when)
        .Bind(4, profile)
        .Bind(5, mode)
        .Bind(6, question);
    return update.Run();
}

}  // namespace

int QueueForReview(SqliteDb& db, ProfileId profile, std::u16string_view mode, bool reviewRun,
                   const ItemRecord& item)
{
    if (!IsPracticeMode(mode) || item.result == ItemResult::GivenUp) return SQLITE_OK;
    const bool right = item.result == ItemResult::Right;
    const bool missed = !right;
    // A times fact asked alone is queued as the fact.
    const std::optional<TimesFact> bare = BareTimesFact(item.question);
    const std::u16string ownMode = bare ? std::u16string(kReviewFact) : std::u16string(mode);
    const std::u16string ownQuestion = bare ? FactQuestion(*bare) : item.question;
    const std::u16string ownAnswer = bare ? NumberText(bare->left * bare->right) : item.rightAnswer;
    int rc = SQLITE_OK;
    if (missed) {
        rc = Enter(db, profile, ownMode, ownQuestion, ownAnswer, item.answered);
    } else if (reviewRun) {
        rc = MoveUp(db, profile, ownMode, ownQuestion, item.answered);
    }
    if (rc != SQLITE_OK || bare || item.result != ItemResult::Wrong) return rc;
    // The facts met in a longer question answered wrong.
    for (const TimesFact& fact : FindTimesFacts(item.question)) {
        rc = Enter(db, profile, kReviewFact, FactQuestion(fact), NumberText(fact.left * fact.right),
                   item.answered);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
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
        item.result = ResultFromName(items.TextView(6)).value_or(ItemResult::Wrong);
        const int queued = QueueForReview(db, items.Int(0), items.TextView(1), items.Int(2) != 0, item);
        if (queued != SQLITE_OK) return queued;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

int RefillReviewQueues(SqliteDb& db)
{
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

int LoadDueReviews(SqliteDb& db, ProfileId profile, Day day, int limit, std::vector<ReviewItem>& items)
{
    items.clear();
    Statement query(
        db,
        "SELECT mode, question, right_answer, box, due_day, moved FROM reviews "
        "WHERE profile_id = ? AND box <= ? AND due_day <= ? ORDER BY due_day, moved, question LIMIT ?");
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
    count = 0;
    Statement query(db, "SELECT COUNT(*) FROM reviews WHERE profile_id = ? AND box <= ? AND due_day <= ?");
    query.Bind(1, profile).Bind(2, kLastBox).Bind(3, day);
    const int rc = query.Step();
    if (rc != SQLITE_ROW) return rc;
    count = static_cast<int>(query.Int(0));
    return SQLITE_OK;
}

}  // namespace quizorb::history
