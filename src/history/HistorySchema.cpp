#include "history/HistorySchema.h"

#include <sqlite3.h>

#include <string>

#include "history/ReviewQueue.h"
#include "history/TimesFactCounts.h"

namespace quizorb::history {

namespace {

// Migration k takes a file from version k - 1 to version k. Never edit one
// that has shipped; add a new one.
const char* const kMigrations[kSchemaVersion] = {
    // 1: profiles, sessions and their items.
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE profiles("
    "  id INTEGER PRIMARY KEY,"
    "  name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
    "  picture INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO profiles(id, name, picture) VALUES(1, 'Guest', 0);"
    "CREATE TABLE sessions("
    "  id INTEGER PRIMARY KEY,"
    "  profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,"
    "  mode TEXT NOT NULL,"
    "  started INTEGER NOT NULL,"
    "  ended INTEGER,"
    "  settings TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE items("
    "  id INTEGER PRIMARY KEY,"
    "  session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,"
    "  answered INTEGER NOT NULL,"
    "  question TEXT NOT NULL,"
    "  answer TEXT NOT NULL,"
    "  kind TEXT NOT NULL CHECK(kind IN ('answer', 'claim')),"
    "  result TEXT NOT NULL CHECK(result IN ('right', 'wrong', 'shown')),"
    "  seconds REAL NOT NULL,"
    "  score_change INTEGER NOT NULL);",
    // 2: the right answer of each item (for the list of mistakes), the
    // games' final score, each session's running counts of its items (kept
    // by a trigger, so that the progress screen reads one row per session
    // instead of every item), and indexes for the progress screen.
    "ALTER TABLE items ADD COLUMN right_answer TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE sessions ADD COLUMN final_score INTEGER;"
    "ALTER TABLE sessions ADD COLUMN item_count INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE sessions ADD COLUMN right_count INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE sessions ADD COLUMN score_total INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE sessions ADD COLUMN seconds_total REAL NOT NULL DEFAULT 0;"
    "UPDATE sessions SET"
    "  item_count = (SELECT COUNT(*) FROM items WHERE session_id = sessions.id),"
    "  right_count = (SELECT COUNT(*) FROM items WHERE session_id = sessions.id AND result = 'right'),"
    "  score_total = (SELECT TOTAL(score_change) FROM items WHERE session_id = sessions.id),"
    "  seconds_total = (SELECT TOTAL(seconds) FROM items WHERE session_id = sessions.id);"
    "CREATE TRIGGER items_counted AFTER INSERT ON items BEGIN"
    "  UPDATE sessions SET item_count = item_count + 1,"
    "    right_count = right_count + (new.result = 'right'),"
    "    score_total = score_total + new.score_change,"
    "    seconds_total = seconds_total + new.seconds"
    "  WHERE id = new.session_id;"
    "END;"
    "CREATE TABLE times_facts("
    "  profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,"
    "  factor1 INTEGER NOT NULL,"
    "  factor2 INTEGER NOT NULL,"
    "  right_count INTEGER NOT NULL DEFAULT 0,"
    "  total INTEGER NOT NULL DEFAULT 0,"
    "  PRIMARY KEY(profile_id, factor1, factor2)) WITHOUT ROWID;"
    "CREATE INDEX sessions_by_profile ON sessions(profile_id, started);"
    "CREATE INDEX items_by_session ON items(session_id);",
    // 3: each profile's language; empty for the system's.
    "ALTER TABLE profiles ADD COLUMN language TEXT NOT NULL DEFAULT '';",
    // 4: a result for a question given up (left open at the end of a run),
    // which needs the items table made again for its CHECK; review runs;
    // each times fact's last answers; the review queues.
    "CREATE TABLE items_new("
    "  id INTEGER PRIMARY KEY,"
    "  session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,"
    "  answered INTEGER NOT NULL,"
    "  question TEXT NOT NULL,"
    "  answer TEXT NOT NULL,"
    "  kind TEXT NOT NULL CHECK(kind IN ('answer', 'claim')),"
    "  result TEXT NOT NULL CHECK(result IN ('right', 'wrong', 'shown', 'given_up')),"
    "  seconds REAL NOT NULL,"
    "  score_change INTEGER NOT NULL,"
    "  right_answer TEXT NOT NULL DEFAULT '');"
    "INSERT INTO items_new(id, session_id, answered, question, answer, kind, result, seconds, score_change,"
    "  right_answer)"
    "  SELECT id, session_id, answered, question, answer, kind, result, seconds, score_change, right_answer"
    "  FROM items;"
    "DROP TABLE items;"
    "ALTER TABLE items_new RENAME TO items;"
    "CREATE INDEX items_by_session ON items(session_id);"
    "CREATE TRIGGER items_counted AFTER INSERT ON items BEGIN"
    "  UPDATE sessions SET item_count = item_count + 1,"
    "    right_count = right_count + (new.result = 'right'),"
    "    score_total = score_total + new.score_change,"
    "    seconds_total = seconds_total + new.seconds"
    "  WHERE id = new.session_id;"
    "END;"
    "ALTER TABLE sessions ADD COLUMN review INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE times_facts ADD COLUMN recent TEXT NOT NULL DEFAULT '';"
    "CREATE TABLE reviews("
    "  profile_id INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,"
    "  mode TEXT NOT NULL,"
    "  question TEXT NOT NULL,"
    "  right_answer TEXT NOT NULL,"
    "  box INTEGER NOT NULL,"
    "  due_day INTEGER NOT NULL,"
    "  moved INTEGER NOT NULL,"
    "  PRIMARY KEY(profile_id, mode, question)) WITHOUT ROWID;"
    "CREATE INDEX reviews_due ON reviews(profile_id, due_day) WHERE box <= 4;",
    // 5: each profile's sound, volume (percent) and clock.
    "ALTER TABLE profiles ADD COLUMN sound_on INTEGER NOT NULL DEFAULT 1;"
    "ALTER TABLE profiles ADD COLUMN volume INTEGER NOT NULL DEFAULT 100;"
    "ALTER TABLE profiles ADD COLUMN clock_shown INTEGER NOT NULL DEFAULT 1;",
    // 6: joining a school. A profile may stand for a child of the school's
    // server (school_child, the child's id there), with the time its
    // settings last changed (milliseconds) for "the latest change wins".
    // Every session and item gets a random id made here, so that a record
    // sent twice is stored once and records from many machines never
    // collide; records that came from another machine name it. The outbox
    // lists, in order, what waits to go up; school_children is the local
    // copy of the class list; school_cursors how far each other machine's
    // sessions, items and session ends of each child have come down.
    "ALTER TABLE profiles ADD COLUMN school_child TEXT;"
    "ALTER TABLE profiles ADD COLUMN settings_changed INTEGER NOT NULL DEFAULT 0;"
    "CREATE UNIQUE INDEX profiles_by_school_child ON profiles(school_child) WHERE school_child IS NOT NULL;"
    "ALTER TABLE sessions ADD COLUMN uuid TEXT;"
    "ALTER TABLE sessions ADD COLUMN machine TEXT;"
    "ALTER TABLE items ADD COLUMN uuid TEXT;"
    "UPDATE sessions SET uuid = " QZ_NEW_UUID_SQL
    ";"
    "UPDATE items SET uuid = " QZ_NEW_UUID_SQL
    ";"
    "CREATE UNIQUE INDEX sessions_by_uuid ON sessions(uuid);"
    "CREATE UNIQUE INDEX items_by_uuid ON items(uuid);"
    "CREATE TABLE outbox("
    "  seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  kind TEXT NOT NULL CHECK(kind IN ('session', 'item', 'end', 'settings')),"
    "  row_id INTEGER NOT NULL,"
    "  queued INTEGER NOT NULL);"
    "CREATE TABLE school_children("
    "  id TEXT PRIMARY KEY,"
    "  name TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE school_cursors("
    "  child TEXT NOT NULL,"
    "  machine TEXT NOT NULL,"
    "  kind TEXT NOT NULL,"
    "  seq INTEGER NOT NULL,"
    "  PRIMARY KEY(child, machine, kind)) WITHOUT ROWID;"
    "CREATE INDEX outbox_by_row ON outbox(row_id);",
    // 7: a teacher's copy of their classes: which child is in which class.
    "CREATE TABLE school_classes("
    "  class TEXT NOT NULL,"
    "  child TEXT NOT NULL,"
    "  PRIMARY KEY(class, child)) WITHOUT ROWID;",
    // 8: questions left open at Finish, which earlier programs wrote as
    // answers shown, become given up where they can be told apart: written
    // in one burst as the run ended, so at its last second, each with no
    // time (only the question then selected had a clock running, so it
    // stays shown). The review queue then keeps one entry per question
    // whatever the screen (MergeReviewQueueByQuestion), and the times facts
    // are counted again (shown answers and divisions count differently).
    "UPDATE items SET result = 'given_up' "
    "WHERE result = 'shown' AND seconds = 0 "
    "  AND session_id IN (SELECT id FROM sessions WHERE mode IN ('drill', 'exercise')) "
    "  AND answered = (SELECT MAX(last.answered) FROM items last WHERE last.session_id = items.session_id);",
};

// The version that brought each times fact's last answers and the review
// queues: both are filled from the items then (the counts of version 2's
// table times_facts with them).
constexpr int kReviewsVersion = 4;
// The version that keys the review queue by question alone and counts the
// times facts again.
constexpr int kOneEntryPerQuestionVersion = 8;

}  // namespace

int SchemaVersion(SqliteDb& db)
{
    return static_cast<int>(db.QueryInt("PRAGMA user_version", -1));
}

bool IsNewerThanProgram(SqliteDb& db)
{
    return SchemaVersion(db) > kSchemaVersion;
}

int MigrateTo(SqliteDb& db, int target)
{
    Statement versionQuery(db, "PRAGMA user_version");
    if (versionQuery.PrepareResult() != SQLITE_OK) return versionQuery.PrepareResult();
    int rc = versionQuery.Step();
    if (rc != SQLITE_ROW) return rc;
    int version = static_cast<int>(versionQuery.Int(0));
    versionQuery.Reset();
    if (version > kSchemaVersion) return SQLITE_ERROR;
    while (version < target) {
        rc = db.Exec("BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) return rc;
        // Another program may have migrated the file meanwhile.
        rc = versionQuery.Step();
        const int current = rc == SQLITE_ROW ? static_cast<int>(versionQuery.Int(0)) : version;
        versionQuery.Reset();
        if (current != version) {
            db.Exec("ROLLBACK");
            if (current > kSchemaVersion) return SQLITE_ERROR;
            version = current;
            continue;
        }
        rc = db.Exec(kMigrations[version]);
        // The times-table counts and the review queues need the question
        // parser, which SQL lacks.
        if (rc == SQLITE_OK && version + 1 == kReviewsVersion) rc = RecountAllTimesFacts(db);
        if (rc == SQLITE_OK && version + 1 == kReviewsVersion) rc = RefillReviewQueues(db);
        if (rc == SQLITE_OK && version + 1 == kOneEntryPerQuestionVersion)
            rc = MergeReviewQueueByQuestion(db);
        if (rc == SQLITE_OK && version + 1 == kOneEntryPerQuestionVersion) rc = RecountAllTimesFacts(db);
        if (rc == SQLITE_OK) {
            const std::string bump = "PRAGMA user_version = " + std::to_string(version + 1);
            rc = db.Exec(bump.c_str());
        }
        if (rc == SQLITE_OK) rc = db.Exec("COMMIT");
        if (rc != SQLITE_OK) {
            db.Exec("ROLLBACK");
            return rc;
        }
        ++version;
    }
    return SQLITE_OK;
}

}  // namespace quizorb::history
