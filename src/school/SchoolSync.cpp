/*
 * Keeps a local SQLite history and the school's PostgreSQL server in step. SchoolSync runs a
 * worker thread that calls SyncOnce in a loop and chooses its next wait from the outcome: an idle
 * wait, a jittered back-off, or a halt until school.conf or ~/.pgpass changes. Each SyncOnce
 * builds a Pass, which opens the history, reads or makes the machine id, logs in and checks the
 * server schema. On a laptop the Pass then copies the class list, forgets removed children's
 * other-machine records, sends the outbox and brings down new records by per-machine cursors. In
 * teacher mode it copies every readable class with a profile per child, forgets, brings down and
 * notes the time. The class-copy step fills classChildren_, which sending and bringing down
 * consult, so it must run first.
 */
#include "school/SchoolSync.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "history/DataFolder.h"
#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "history/ReviewQueue.h"
#include "history/SqliteDb.h"
#include "history/TimesFactCounts.h"
#include "school/ServerLink.h"
#include "school/ServerSchema.h"
#include "school/Uuid.h"

namespace quizorb::school {

using history::SqliteDb;
using history::Statement;

namespace {

// The server keeps only whether a session was a review run; a times-facts
// run says so in its settings text.
history::ReviewRun ReviewRunFromServer(const std::string& review, const std::string& settings)
{
    // "t" is PostgreSQL's text for boolean true. A review session whose settings equal the
    // times-facts run settings, with each UTF-16 unit narrowed to one byte, is a times-facts run,
    // and any other review session is a mistakes run.
    if (review != "t") return history::ReviewRun::None;
    const std::u16string_view facts = history::kTimesFactsRunSettings;
    return settings == std::string(facts.begin(), facts.end()) ? history::ReviewRun::TimesFacts
                                                               : history::ReviewRun::Mistakes;
}

// How long one statement or the login may take before the pass gives up.
constexpr std::chrono::seconds kStepTime{10};
// How many rows come down in one page.
constexpr int kPageSize = 1000;
// How many children of one name a teacher's copy tells apart by number.
constexpr int kMostNamesake = 1000;
// How long a local step waits for the program's own writes.
constexpr int kLocalBusyMilliseconds = 250;

// --- Text ---------------------------------------------------------------------

std::string NumberText(std::int64_t value)
{
    return std::to_string(value);
}

// A double as text that reads back exactly, whatever the locale says.
std::string RealText(double value)
{
    char text[64];
    // to_chars without a format gives the shortest text that reads back to the same double and
    // ignores the locale. If it fails, "0" is sent.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

std::int64_t ParseInt(const std::string& text)
{
    // Unparsable text leaves 0, and parsing stops at the first non-digit, so "" gives 0 and "7x"
    // gives 7.
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double ParseReal(const std::string& text)
{
    // Same rule for doubles: an empty or unparsable text gives 0.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A PostgreSQL array literal of text values ("{"a","b\"c",NULL}"), so that a
// whole batch goes up in one statement per table.
std::string ArrayLiteral(const std::vector<PgParameter>& values)
{
    // Every value is quoted, so the text NULL stays a string and only a nullopt becomes an array
    // NULL. {"a", nullopt, b"c} gives {"a",NULL,"b\"c"}, and an empty list gives {}.
    std::string text = "{";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        if (!values[i]) {
            text += "NULL";
            continue;
        }
        text += '"';
        for (const char c : *values[i]) {
            if (c == '"' || c == '\\') text += '\\';
            text += c;
        }
        text += '"';
    }
    return text + "}";
}

// Columns of one statement's arrays.
struct Columns {
    // One vector per column. Callers add a whole row at a time, so all columns have the same
    // length and unnest zips them back into rows on the server.
    explicit Columns(std::size_t count) : values(count) {}
    void Add(std::size_t column, PgParameter value) { values[column].push_back(std::move(value)); }
    std::vector<PgParameter> Parameters() const
    {
        std::vector<PgParameter> parameters;
        for (const auto& column : values) parameters.emplace_back(ArrayLiteral(column));
        return parameters;
    }
    // The first column's length stands for every column's, since each Add call sequence fills all
    // of them.
    bool Empty() const { return values.empty() || values.front().empty(); }
    std::vector<std::vector<PgParameter>> values;
};

// --- Classifying failures ---------------------------------------------------------

// Whether a failed login is worth trying again. libpq and the server say why
// in words only; a refused password or an unknown role or database is not
// worth it, a server starting up, too busy or not there is.
bool IsRefusedLogin(const std::string& error)
{
    // A plain substring test on libpq's message. "password authentication failed for user …"
    // counts as refused and halts retrying, while a timeout or "Connection refused" matches
    // nothing and is retried as unreachable.
    for (const char* refusal : {"password authentication failed", "no password supplied", "does not exist",
                                "pg_hba.conf", "permission denied", "certificate verify failed",
                                "does not match host name", "server does not support SSL",
                                // A server that does not offer SCRAM over TLS: pg_hba.conf to mend.
                                "channel binding"}) {
        if (error.find(refusal) != std::string::npos) return true;
    }
    return false;
}

// --- The local history ----------------------------------------------------------

struct LocalFile {
    SqliteDb db;
    bool Open(const std::filesystem::path& file, std::string& error)
    {
        if (db.Open(file.string(), SqliteDb::Mode::ReadWrite) != SQLITE_OK) {
            error = "the history cannot be opened";
            return false;
        }
        // Another connection of the program that holds the write lock makes a local step wait up
        // to 250 ms before it fails as busy.
        sqlite3_busy_timeout(db.Handle(), kLocalBusyMilliseconds);
        // SQLite turns foreign keys off on each new connection, so they are turned on for this
        // one.
        db.Exec("PRAGMA foreign_keys = ON");
        // The history must be at exactly this program's schema version; older and newer histories
        // are both refused.
        if (history::SchemaVersion(db) != history::kSchemaVersion) {
            error = "the history is not at this program's version";
            return false;
        }
        return true;
    }
    // One local transaction around `body`; false when it could not commit.
    template <typename Body>
    bool InTransaction(Body&& body)
    {
        // IMMEDIATE takes the write lock at BEGIN, so a busy history fails before the body runs. A
        // false body or a failed COMMIT rolls back everything the body wrote.
        if (db.Exec("BEGIN IMMEDIATE") != SQLITE_OK) return false;
        if (!body() || db.Exec("COMMIT") != SQLITE_OK) {
            db.Exec("ROLLBACK");
            return false;
        }
        return true;
    }
};

// This history's machine id, made the first time it is needed: a random id,
// so that laptops cloned from one image each make their own.
std::string MachineId(LocalFile& local, bool fresh)
{
    // `fresh` skips the stored id and overwrites it. An empty result means the new id could not be
    // written, which Run reports as a busy history.
    if (!fresh) {
        Statement query(local.db, "SELECT value FROM meta WHERE key = 'machine'");
        if (query.Step() == SQLITE_ROW) return query.Utf8(0);
    }
    const std::string id = NewUuid();
    Statement upsert(local.db,
                     "INSERT INTO meta(key, value) VALUES('machine', ?) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    upsert.BindUtf8(1, id);
    return upsert.Run() == SQLITE_OK ? id : std::string();
}

// --- One pass ------------------------------------------------------------------------

class Pass {
public:
    Pass(const std::filesystem::path& file, const SchoolConfig& config, const std::atomic<bool>& stop,
         const SyncHooks& hooks, SyncMode mode)
        : file_(file), config_(config), stop_(stop), hooks_(hooks), mode_(mode)
    {
    }

    SyncReport Run()
    {
        // The history and machine id come before the login, so a history that cannot be opened
        // fails without touching the server.
        if (!local_.Open(file_, report_.error)) return Fail(SyncOutcome::Unreachable);
        machine_ = MachineId(local_, false);
        if (machine_.empty()) return Fail(SyncOutcome::Unreachable, "the history is busy");
        std::string error;
        const bool teacher = mode_ == SyncMode::Teacher;
        if (teacher && config_.teacher.empty())
            return Fail(SyncOutcome::LoginRefused, "school.conf names no teacher");
        // A teacher logs in as the role that school.conf names, replacing the connection's user.
        // ServerLink::Connect gives up at the deadline or when `stop` is set.
        link_ = ServerLink::Connect(
            teacher ? ConnectionAs(config_.connection, config_.teacher) : config_.connection, Deadline(),
            stop_, error);
        if (!link_) {
            if (stop_.load()) return Fail(SyncOutcome::Stopped);
            return Fail(IsRefusedLogin(error) ? SyncOutcome::LoginRefused : SyncOutcome::Unreachable, error);
        }
        if (teacher) {
            // Each step runs only if the one before succeeded, and NoteFetched records the time
            // only when the whole teacher pass went through.
            if (CheckSchema() && CopyTeachersClasses() && ForgetRemoved(true) && BringDown()) NoteFetched();
            return report_;
        }
        // In laptop mode the class list must come down before ForgetRemoved, SendWaiting and
        // BringDown, since all three go by classChildren_ or school_children.
        if (!CheckSchema() || !CopyClassList() || !ForgetRemoved(false) || !SendWaiting() || !BringDown())
            return report_;
        return report_;
    }

private:
    SyncReport& Fail(SyncOutcome outcome, std::string error = {})
    {
        // A stop request overrides the outcome, so a step that failed because the pass was stopped
        // reports Stopped and is not retried as unreachable.
        report_.outcome = stop_.load() ? SyncOutcome::Stopped : outcome;
        // An empty error keeps whatever message an earlier step put in the report.
        if (!error.empty()) report_.error = std::move(error);
        return report_;
    }
    // Each call gives a fresh 10 seconds, so the limit applies per statement, not to the whole
    // pass.
    ServerLink::Clock::time_point Deadline() const { return ServerLink::Clock::now() + kStepTime; }

    // Runs one statement on the server; nullopt (with the pass failed) when
    // it did not run.
    std::optional<PgResult> Server(const std::string& sql, const std::vector<PgParameter>& parameters = {})
    {
        std::optional<PgResult> result = link_->Exec(sql, parameters, Deadline());
        if (!result) {
            Fail(SyncOutcome::Unreachable, "the server did not answer in time");
            return std::nullopt;
        }
        if (!result->Ok()) {
            Fail(SyncOutcome::Unreachable, result->Error());
            // The rollback closes any transaction that SendBatch or BringDownChild opened, so the
            // next statement is not refused inside a failed transaction. Its own result is
            // ignored.
            link_->Exec("ROLLBACK", {}, Deadline());
            return std::nullopt;
        }
        return result;
    }

    bool CheckSchema()
    {
        const auto version = Server("SELECT version FROM quizorb.schema_version");
        if (!version) return false;
        // A missing or duplicated version row reads as -1 and is reported as a schema that is not
        // set up.
        const int found = version->Rows() == 1 ? static_cast<int>(ParseInt(version->Text(0, 0))) : -1;
        if (found > kServerSchemaVersion) {
            Fail(SyncOutcome::NewerSchema, "the server's schema is version " + std::to_string(found));
            return false;
        }
        if (found < kServerSchemaVersion) {
            Fail(SyncOutcome::Unreachable,
                 "the server's schema is not set up yet (quizorb-engine school init)");
            return false;
        }
        return true;
    }

    // The class's children, kept in the history for the profile dialog and
    // for while the server cannot be reached.
    bool CopyClassList()
    {
        // count(*) returns one row for a missing class too, so a class that does not exist and one
        // that this login cannot see both end in WrongClass.
        const auto known =
            Server("SELECT count(*) FROM quizorb.classes WHERE name = $1", {config_.className});
        if (!known) return false;
        if (known->Rows() != 1 || known->Text(0, 0) == "0") {
            Fail(SyncOutcome::WrongClass, "the server has no class of that name for this login");
            return false;
        }
        const auto children = Server(
            "SELECT DISTINCT c.id, c.name FROM quizorb.children c "
            "JOIN quizorb.memberships m ON m.child_id = c.id JOIN quizorb.classes k ON k.id = m.class_id "
            "WHERE k.name = $1 ORDER BY c.id",
            {config_.className});
        if (!children) return false;
        // The server rows are ordered by id like the local query, so the two lists compare equal
        // when nothing changed and the local table is not rewritten.
        std::vector<std::pair<std::string, std::string>> list;
        for (int row = 0; row < children->Rows(); ++row) {
            list.emplace_back(children->Text(row, 0), children->Text(row, 1));
            // classChildren_ is filled even when the local copy is unchanged, since sending and
            // bringing down need it in this pass.
            classChildren_.insert(children->Text(row, 0));
        }
        std::vector<std::pair<std::string, std::string>> before;
        {
            Statement query(local_.db, "SELECT id, name FROM school_children ORDER BY id");
            while (query.Step() == SQLITE_ROW) before.emplace_back(query.Utf8(0), query.Utf8(1));
        }
        if (before == list) return true;
        const bool copied = local_.InTransaction([&] {
            if (local_.db.Exec("DELETE FROM school_children") != SQLITE_OK) return false;
            Statement insert(local_.db, "INSERT INTO school_children(id, name) VALUES(?, ?)");
            for (const auto& [id, name] : list) {
                insert.Reset();
                insert.BindUtf8(1, id).BindUtf8(2, name);
                if (insert.Run() != SQLITE_OK) return false;
            }
            return true;
        });
        if (!copied) return Fail(SyncOutcome::Unreachable, "the history is busy"), false;
        report_.changed = true;
        return true;
    }

    // The teacher's classes and their children, with a profile here for
    // each child, so that their records come down.
    bool CopyTeachersClasses()
    {
        // Every class this teacher role can read, so a child in two classes comes up once per
        // class.
        const auto rows = Server(
            "SELECT k.name, c.id, c.name FROM quizorb.classes k JOIN quizorb.memberships m ON m.class_id = "
            "k.id "
            "JOIN quizorb.children c ON c.id = m.child_id ORDER BY k.name, c.name, c.id");
        if (!rows) return false;
        // Both tables are rewritten whole on every teacher pass, which is why `changed` is set
        // each time.
        const bool copied = local_.InTransaction([&] {
            if (local_.db.Exec("DELETE FROM school_classes") != SQLITE_OK) return false;
            if (local_.db.Exec("DELETE FROM school_children") != SQLITE_OK) return false;
            // OR IGNORE lets a child who belongs to several classes be inserted as a child only
            // once.
            Statement member(local_.db, "INSERT OR IGNORE INTO school_classes(class, child) VALUES(?, ?)");
            Statement child(local_.db, "INSERT OR IGNORE INTO school_children(id, name) VALUES(?, ?)");
            Statement linked(local_.db, "SELECT 1 FROM profiles WHERE school_child = ?");
            Statement profile(local_.db, "INSERT OR IGNORE INTO profiles(name, school_child) VALUES(?, ?)");
            for (int row = 0; row < rows->Rows(); ++row) {
                const std::string id = rows->Text(row, 1);
                const std::string name = rows->Text(row, 2);
                classChildren_.insert(id);
                member.Reset();
                child.Reset();
                member.BindUtf8(1, rows->Text(row, 0)).BindUtf8(2, id);
                child.BindUtf8(1, id).BindUtf8(2, name);
                if (member.Run() != SQLITE_OK || child.Run() != SQLITE_OK) return false;
                linked.Reset();
                linked.BindUtf8(1, id);
                // A child who already has a local profile keeps it, under whatever name it has.
                if (linked.Step() == SQLITE_ROW) continue;
                // Names are unique here; two children of one name get a number.
                for (int n = 1;; ++n) {
                    if (n > kMostNamesake) return false;
                    profile.Reset();
                    profile.BindUtf8(1, n == 1 ? name : name + " " + std::to_string(n)).BindUtf8(2, id);
                    if (profile.Run() != SQLITE_OK) return false;
                    if (sqlite3_changes(local_.db.Handle()) > 0) break;  // else the name is taken
                }
            }
            return true;
        });
        if (!copied) return Fail(SyncOutcome::Unreachable, "the history is busy"), false;
        report_.changed = true;
        return true;
    }

    // What came down for a child who is no longer in the class (the year's
    // end, a move, a removal) serves no one here: a teacher's copy forgets
    // the child whole, profile, answers and settings; a laptop forgets what
    // the child played on other laptops, and keeps what was played on it.
    // Runs right after the class list came down, which it goes by.
    bool ForgetRemoved(bool teacher)
    {
        // Profiles linked to a child who is no longer in any copied class.
        constexpr const char* kGone =
            "SELECT id FROM profiles WHERE school_child IS NOT NULL "
            "AND school_child NOT IN (SELECT id FROM school_children)";
        std::vector<history::ProfileId> touched;
        {
            // A laptop only touches such profiles that hold sessions from other machines; one with
            // only this machine's sessions keeps everything.
            const std::string sql = teacher ? std::string(kGone)
                                            : std::string(kGone) +
                                                  " AND id IN (SELECT profile_id FROM sessions WHERE machine "
                                                  "IS NOT NULL AND machine <> ?)";
            Statement query(local_.db, sql.c_str());
            if (!teacher) query.BindUtf8(1, machine_);
            while (query.Step() == SQLITE_ROW) touched.push_back(query.Int(0));
        }
        const bool forgotten = local_.InTransaction([&] {
            // The cursors go too, so that a child who comes back gets
            // everything again.
            Statement cursors(
                local_.db,
                "DELETE FROM school_cursors WHERE child NOT IN (SELECT id FROM school_children) "
                "AND (? OR machine <> ?)");
            // With 1 the first test is true and every cursor of a departed child goes (teacher).
            // With 0 only the other machines' cursors go, and this machine's own cursor stays.
            cursors.Bind(1, teacher ? 1 : 0).BindUtf8(2, machine_);
            if (cursors.Run() != SQLITE_OK) return false;
            if (touched.empty()) return true;
            // A teacher deletes the whole profile; a laptop deletes only sessions that came from
            // other machines, leaving those with no machine or with its own.
            Statement remove(
                local_.db, teacher ? "DELETE FROM profiles WHERE id = ?"
                                   : "DELETE FROM sessions WHERE profile_id = ? AND machine IS NOT NULL AND "
                                     "machine <> ?");
            for (const history::ProfileId profile : touched) {
                remove.Reset();
                remove.Bind(1, profile);
                if (!teacher) remove.BindUtf8(2, machine_);
                if (remove.Run() != SQLITE_OK) return false;
                // Reviews and fluency from what is left.
                if (!teacher && (history::RefillReviewQueue(local_.db, profile) != SQLITE_OK ||
                                 history::RecountTimesFacts(local_.db, profile) != SQLITE_OK))
                    return false;
            }
            return true;
        });
        if (!forgotten) return Fail(SyncOutcome::Unreachable, "the history is busy"), false;
        // The settings folders are removed only after the database commit, and failures to remove
        // them are ignored.
        if (teacher) {
            for (const history::ProfileId profile : touched) {
                std::error_code ignored;
                std::filesystem::remove_all(history::ProfileSettingsFolder(file_.parent_path(), profile),
                                            ignored);
            }
        }
        report_.changed = report_.changed || !touched.empty();
        return true;
    }

    // When the teacher's copy was last brought up to date.
    void NoteFetched()
    {
        Statement upsert(local_.db,
                         "INSERT INTO meta(key, value) VALUES('fetched', ?) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        upsert.BindUtf8(1, std::to_string(history::NowSeconds()));
        // The result is not checked; a failed note leaves the previous time.
        upsert.Run();
    }

    // --- Up ---------------------------------------------------------------------

    bool SendWaiting()
    {
        for (;;) {
            // The stop flag is checked between batches, so a stop waits for at most one batch to
            // finish.
            if (stop_.load()) return Fail(SyncOutcome::Stopped), false;
            const int sent = SendBatch();
            if (sent < 0) return false;
            // Zero means the outbox was empty when read.
            if (sent == 0) return true;
        }
    }

    // Sends the oldest waiting records in one transaction and marks them
    // sent; the number of outbox entries done, or -1.
    int SendBatch()
    {
        // Outbox rows are joined by kind. An item finds its session through its own session_id, a
        // session or end record points at its session directly, and a settings record points at
        // the profile (alias q). At most kSyncBatchSize rows are read, oldest seq first.
        Statement batch(
            local_.db,
            "SELECT o.seq, o.kind, s.uuid, p.school_child, s.mode, s.started, s.settings, s.review, s.ended, "
            "  s.final_score, i.uuid, i.answered, i.question, i.answer, i.right_answer, i.kind, i.result, "
            "  i.seconds, i.score_change, q.school_child, q.picture, q.language, q.sound_on, q.volume, "
            "  q.clock_shown, q.settings_changed "
            "FROM outbox o "
            "LEFT JOIN items i ON o.kind = 'item' AND i.id = o.row_id "
            "LEFT JOIN sessions s ON o.kind <> 'settings' "
            "  AND s.id = CASE WHEN o.kind = 'item' THEN i.session_id ELSE o.row_id END "
            "LEFT JOIN profiles p ON p.id = s.profile_id "
            "LEFT JOIN profiles q ON o.kind = 'settings' AND q.id = o.row_id "
            "ORDER BY o.seq LIMIT ?");
        batch.Bind(1, kSyncBatchSize);
        // The column counts match the number of arrays that each unnest below takes: 8, 13 and 6.
        Columns sessions(8), items(13), ends(6);
        std::vector<std::vector<PgParameter>> settings;
        std::int64_t last = 0;
        int records = 0;
        // The highest seq sent of each child and kind, for this machine's
        // own cursors.
        std::map<std::pair<std::string, std::string>, std::int64_t> sentUpTo;
        int rc = batch.Step();
        for (; rc == SQLITE_ROW; rc = batch.Step()) {
            // `last` follows every row read, skipped ones too, so the closing DELETE also clears
            // records that cannot be sent from this laptop.
            last = batch.Int(0);
            ++records;
            const std::string kind = batch.Utf8(1);
            const std::string child = kind == "settings" ? batch.Utf8(19) : batch.Utf8(3);
            // A record of a child no longer in the class (or forgotten here)
            // can never go up from this laptop.
            if (child.empty() || !classChildren_.contains(child)) continue;
            // Settings have no cursors, so only session, item and end kinds are noted.
            if (kind != "settings") sentUpTo[{child, kind}] = last;
            const PgParameter seq = NumberText(last);
            if (kind == "session") {
                const PgParameter values[] = {
                    batch.Utf8(2), child,         machine_,      seq,
                    batch.Utf8(4), batch.Utf8(5), batch.Utf8(6), batch.Int(7) != 0 ? "t" : "f"};
                for (std::size_t c = 0; c < std::size(values); ++c) sessions.Add(c, values[c]);
            } else if (kind == "item") {
                const PgParameter values[] = {batch.Utf8(10),
                                              batch.Utf8(2),
                                              child,
                                              machine_,
                                              seq,
                                              batch.Utf8(11),
                                              batch.Utf8(12),
                                              batch.Utf8(13),
                                              batch.Utf8(14),
                                              batch.Utf8(15),
                                              batch.Utf8(16),
                                              RealText(batch.Real(17)),
                                              batch.Utf8(18)};
                for (std::size_t c = 0; c < std::size(values); ++c) items.Add(c, values[c]);
            } else if (kind == "end") {
                // An end record whose session has no end time is left out of the batch, though it
                // still leaves the outbox with the rest.
                if (batch.IsNull(8)) continue;
                const PgParameter values[] = {
                    batch.Utf8(2), child,
                    machine_,      seq,
                    batch.Utf8(8), batch.IsNull(9) ? PgParameter() : PgParameter(batch.Utf8(9))};
                for (std::size_t c = 0; c < std::size(values); ++c) ends.Add(c, values[c]);
            } else {
                settings.push_back({child, batch.Utf8(20), batch.Utf8(21), batch.Int(22) != 0 ? "t" : "f",
                                    batch.Utf8(23), batch.Int(24) != 0 ? "t" : "f", batch.Utf8(25)});
            }
        }
        batch.Reset();
        if (rc != SQLITE_DONE) return Fail(SyncOutcome::Unreachable, "the history is busy"), -1;
        // Zero is returned only when the outbox had no rows; a batch of nothing but skipped rows
        // still runs and returns its count, so SendWaiting goes on.
        if (records == 0) return 0;

        // One server transaction holds the whole batch, so either all of its tables take it or
        // none do.
        if (!Server("BEGIN")) return -1;
        // What the server stored in this pass: a record it had already (sent
        // before a crash, say) is not counted again.
        int stored = 0;
        // Affected counts only rows actually written; a conflicting id inserts nothing and adds 0.
        auto counted = [&stored](std::optional<PgResult> result) {
            if (result) stored += result->Affected();
            return result.has_value();
        };
        if (!sessions.Empty() &&
            !counted(Server(
                "INSERT INTO quizorb.sessions(id, child_id, machine, seq, mode, started, settings, review) "
                "SELECT * FROM unnest($1::uuid[], $2::uuid[], $3::uuid[], $4::bigint[], $5::text[], "
                "$6::bigint[], $7::text[], $8::boolean[]) ON CONFLICT (id) DO NOTHING",
                sessions.Parameters())))
            return Resend(), -1;
        if (!items.Empty() &&
            !counted(Server(
                "INSERT INTO quizorb.items(id, session_id, child_id, machine, seq, answered, question, "
                "answer, right_answer, kind, result, seconds, score_change) "
                "SELECT * FROM unnest($1::uuid[], $2::uuid[], $3::uuid[], $4::uuid[], $5::bigint[], "
                "$6::bigint[], $7::text[], $8::text[], $9::text[], $10::text[], $11::text[], "
                "$12::double precision[], $13::integer[]) ON CONFLICT (id) DO NOTHING",
                items.Parameters())))
            return Resend(), -1;
        if (!ends.Empty() &&
            !counted(Server(
                "INSERT INTO quizorb.session_ends(session_id, child_id, machine, seq, ended, final_score) "
                "SELECT * FROM unnest($1::uuid[], $2::uuid[], $3::uuid[], $4::bigint[], $5::bigint[], "
                "$6::integer[]) ON CONFLICT (session_id) DO NOTHING",
                ends.Parameters())))
            return Resend(), -1;
        for (const auto& values : settings) {
            // The latest change wins, whichever machine sends it first.
            if (!counted(Server(
                    "INSERT INTO quizorb.child_settings(child_id, picture, language, sound_on, volume, "
                    "clock_shown, changed) VALUES($1, $2, $3, $4, $5, $6, $7) "
                    "ON CONFLICT (child_id) DO UPDATE SET picture = excluded.picture, "
                    "language = excluded.language, sound_on = excluded.sound_on, volume = excluded.volume, "
                    "clock_shown = excluded.clock_shown, changed = excluded.changed "
                    "WHERE quizorb.child_settings.changed < excluded.changed",
                    values)))
                return -1;
        }
        if (!Server("COMMIT")) return -1;
        // The hook runs between the server's commit and the local marking.
        if (hooks_.afterServerCommit) hooks_.afterServerCommit();
        // Marked sent only now: after a crash here the batch goes again and
        // the server keeps each record once (its id).
        const bool marked = local_.InTransaction([&] {
            // seq is increasing, so this clears every row read in this batch and none added after
            // it.
            Statement done(local_.db, "DELETE FROM outbox WHERE seq <= ?");
            done.Bind(1, last);
            if (done.Run() != SQLITE_OK) return false;
            // What this machine sent need not come down again: a child whose
            // own records came down here once (a cursor of this machine
            // exists) has every one of them. A child forgotten here has no
            // such cursor, and gets them all back.
            Statement advance(
                local_.db,
                "UPDATE school_cursors SET seq = max(seq, ?) WHERE child = ? AND machine = ? AND kind = ?");
            for (const auto& [childAndKind, seq] : sentUpTo) {
                advance.Reset();
                advance.Bind(1, seq)
                    .BindUtf8(2, childAndKind.first)
                    .BindUtf8(3, machine_)
                    .BindUtf8(4, childAndKind.second);
                if (advance.Run() != SQLITE_OK) return false;
            }
            return true;
        });
        if (!marked) return Fail(SyncOutcome::Unreachable, "the history is busy"), -1;
        report_.sent += stored;
        return records;
    }

    // Another machine already sent records under this machine's id: the
    // history was copied with a laptop image. This copy takes a new id and
    // sends its records again under it.
    void Resend()
    {
        // The server's message names the unique constraint on machine and seq only when another
        // history used this id. Any other error leaves the id as it is.
        if (report_.error.find("machine_seq_key") == std::string::npos) return;
        // The new id is stored now and read back by the next pass. The outbox still holds the
        // batch, so it goes again under the new id after the back-off.
        MachineId(local_, true);
        report_.error = "this history was copied from another machine; it now has an id of its own";
    }

    // --- Down ---------------------------------------------------------------------

    struct Child {
        history::ProfileId profile;
        std::string id;
    };

    // Only profiles of children in the class set are fetched; other linked profiles are left as
    // they are.
    bool BringDown()
    {
        std::vector<Child> children;
        {
            Statement query(local_.db,
                            "SELECT id, school_child FROM profiles WHERE school_child IS NOT NULL");
            while (query.Step() == SQLITE_ROW) {
                if (classChildren_.contains(query.Utf8(1)))
                    children.push_back(Child{query.Int(0), query.Utf8(1)});
            }
        }
        for (const Child& child : children) {
            if (stop_.load()) return Fail(SyncOutcome::Stopped), false;
            if (!BringDownChild(child)) return false;
        }
        return true;
    }

    // The cursors of one child and kind: the machines and how far each came.
    std::pair<std::vector<PgParameter>, std::vector<PgParameter>> Cursors(const Child& child,
                                                                          const std::string& kind)
    {
        // Seqs are read as text and go into the bigint array literal unchanged.
        std::vector<PgParameter> machines, seqs;
        Statement query(local_.db, "SELECT machine, seq FROM school_cursors WHERE child = ? AND kind = ?");
        query.BindUtf8(1, child.id).BindUtf8(2, kind);
        while (query.Step() == SQLITE_ROW) {
            machines.emplace_back(query.Utf8(0));
            seqs.emplace_back(query.Utf8(1));
        }
        return {machines, seqs};
    }

    bool BringDownChild(const Child& child)
    {
        // One snapshot for the three tables, so that every item's session
        // and every end's session is among what comes down.
        if (!Server("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")) return false;
        int came = 0;
        for (const std::string kind : {"session", "item", "end"}) {
            for (;;) {
                int fetched = 0;
                const int added = BringDownPage(child, kind, fetched);
                if (added < 0) return false;
                came += added;
                // A short page means this kind is exhausted. Each full page has already advanced
                // the cursors, so the next query starts after it.
                if (fetched < kPageSize) break;
            }
        }
        const auto settings = Server(
            "SELECT picture, language, sound_on, volume, clock_shown, changed FROM quizorb.child_settings "
            "WHERE child_id = $1",
            {child.id});
        // COMMIT ends the read-only snapshot; the settings row was read inside it.
        if (!settings || !Server("COMMIT")) return false;
        bool settingsChanged = false;
        if (settings->Rows() == 1) {
            Statement update(local_.db,
                             "UPDATE profiles SET picture = ?, language = ?, sound_on = ?, volume = ?, "
                             "clock_shown = ?, settings_changed = ? WHERE id = ? AND settings_changed < ?");
            // The local row is updated only when the server's change time is later, so a newer
            // local change is not overwritten.
            const std::int64_t changed = ParseInt(settings->Text(0, 5));
            update.Bind(1, ParseInt(settings->Text(0, 0)))
                .BindUtf8(2, settings->Text(0, 1))
                .Bind(3, settings->Text(0, 2) == "t" ? 1 : 0)
                .Bind(4, std::clamp<std::int64_t>(ParseInt(settings->Text(0, 3)), 0, history::kFullVolume))
                .Bind(5, settings->Text(0, 4) == "t" ? 1 : 0)
                .Bind(6, changed)
                .Bind(7, child.profile)
                .Bind(8, changed);
            if (update.Run() != SQLITE_OK)
                return Fail(SyncOutcome::Unreachable, "the history is busy"), false;
            // changes() is 0 when the local settings were already as new, so `changed` is set only
            // for a real update.
            settingsChanged = sqlite3_changes(local_.db.Handle()) > 0;
        }
        if (came > 0) {
            // Reviews and fluency follow from all the child's answers, in the
            // order they were given, the same on every machine.
            const bool redone = local_.InTransaction([&] {
                return history::RefillReviewQueue(local_.db, child.profile) == SQLITE_OK &&
                       history::RecountTimesFacts(local_.db, child.profile) == SQLITE_OK;
            });
            if (!redone) return Fail(SyncOutcome::Unreachable, "the history is busy"), false;
        }
        report_.received += came;
        report_.changed = report_.changed || came > 0 || settingsChanged;
        return true;
    }

    // One page of `kind` records: how many were new here (`fetched` says
    // how many came), or -1.
    int BringDownPage(const Child& child, const std::string& kind, int& fetched)
    {
        auto [machines, seqs] = Cursors(child, kind);
        // A machine without a cursor joins NULL and starts from 0: with a cursor (A, 40) and none
        // for B, A's records after seq 40 and all of B's come down. Ordering by machine and seq
        // means that a page cut at the limit ends on a gap-free prefix for each machine it
        // reaches.
        const std::string cursor =
            " LEFT JOIN unnest($2::uuid[], $3::bigint[]) AS k(machine, seq) ON k.machine = r.machine "
            "WHERE r.child_id = $1 AND r.seq > COALESCE(k.seq, 0) "
            "ORDER BY r.machine, r.seq LIMIT " +
            std::to_string(kPageSize);
        std::string sql;
        if (kind == "session") {
            sql =
                "SELECT r.machine, r.seq, r.id, r.mode, r.started, r.settings, r.review FROM "
                "quizorb.sessions r";
        } else if (kind == "item") {
            sql =
                "SELECT r.machine, r.seq, r.id, r.session_id, r.answered, r.question, r.answer, "
                "r.right_answer, "
                "r.kind, r.result, r.seconds, r.score_change FROM quizorb.items r";
        } else {
            sql = "SELECT r.machine, r.seq, r.session_id, r.ended, r.final_score FROM quizorb.session_ends r";
        }
        // This machine's own records come down too (once): after "Remove…"
        // forgot a child here, picking the child again brings back what
        // they played here as well; records still here are kept once.
        const auto rows = Server(sql + cursor, {child.id, ArrayLiteral(machines), ArrayLiteral(seqs)});
        if (!rows) return -1;
        if (rows->Rows() == 0) return 0;
        int added = 0;
        const bool applied = local_.InTransaction([&] {
            // The highest seq seen per machine in this page, which becomes that machine's cursor.
            std::map<std::string, std::int64_t> reached;
            Statement session(
                local_.db,
                "INSERT INTO sessions(profile_id, mode, started, settings, review, uuid, machine) "
                "VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT(uuid) DO NOTHING");
            Statement item(
                local_.db,
                "INSERT INTO items(session_id, answered, question, answer, right_answer, kind, result, "
                "seconds, score_change, uuid) SELECT id, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM sessions "
                "WHERE uuid = ? ON CONFLICT(uuid) DO NOTHING");
            Statement end(
                local_.db,
                "UPDATE sessions SET ended = ?, final_score = ? WHERE uuid = ? AND machine IS NOT NULL");
            for (int row = 0; row < rows->Rows(); ++row) {
                const std::string machine = rows->Text(row, 0);
                // A machine not yet in `reached` starts at 0 through operator[].
                reached[machine] = std::max(reached[machine], ParseInt(rows->Text(row, 1)));
                int rc = SQLITE_OK;
                if (kind == "session") {
                    session.Reset();
                    session.Bind(1, child.profile)
                        .BindUtf8(2, rows->Text(row, 3))
                        .Bind(3, ParseInt(rows->Text(row, 4)))
                        .BindUtf8(4, rows->Text(row, 5))
                        .Bind(5,
                              static_cast<int>(ReviewRunFromServer(rows->Text(row, 6), rows->Text(row, 5))))
                        .BindUtf8(6, rows->Text(row, 2))
                        .BindUtf8(7, machine);
                    rc = session.Run();
                } else if (kind == "item") {
                    item.Reset();
                    item.Bind(1, ParseInt(rows->Text(row, 4)))
                        .BindUtf8(2, rows->Text(row, 5))
                        .BindUtf8(3, rows->Text(row, 6))
                        .BindUtf8(4, rows->Text(row, 7))
                        .BindUtf8(5, rows->Text(row, 8))
                        .BindUtf8(6, rows->Text(row, 9))
                        .Bind(7, ParseReal(rows->Text(row, 10)))
                        .Bind(8, ParseInt(rows->Text(row, 11)))
                        .BindUtf8(9, rows->Text(row, 2))
                        .BindUtf8(10, rows->Text(row, 3));
                    rc = item.Run();
                } else {
                    end.Reset();
                    end.Bind(1, ParseInt(rows->Text(row, 3)));
                    if (rows->IsNull(row, 4)) {
                        end.BindNull(2);
                    } else {
                        end.Bind(2, ParseInt(rows->Text(row, 4)));
                    }
                    end.BindUtf8(3, rows->Text(row, 2));
                    rc = end.Run();
                }
                if (rc != SQLITE_OK) return false;
                // changes() counts rows actually inserted, or the session that an end updated;
                // conflicts count 0.
                added += sqlite3_changes(local_.db.Handle());
            }
            Statement advance(local_.db,
                              "INSERT INTO school_cursors(child, machine, kind, seq) VALUES(?, ?, ?, ?) "
                              "ON CONFLICT(child, machine, kind) DO UPDATE SET seq = max(seq, excluded.seq)");
            for (const auto& [machine, seq] : reached) {
                advance.Reset();
                advance.BindUtf8(1, child.id).BindUtf8(2, machine).BindUtf8(3, kind).Bind(4, seq);
                if (advance.Run() != SQLITE_OK) return false;
            }
            return true;
        });
        if (!applied) return Fail(SyncOutcome::Unreachable, "the history is busy"), -1;
        // fetched is set only after the page was applied, so a failed page returns -1 with fetched
        // left at 0.
        fetched = rows->Rows();
        return added;
    }

    // The Pass holds references to the caller's objects, so it must not outlive the SyncOnce call
    // that builds it.
    const std::filesystem::path& file_;
    const SchoolConfig& config_;
    const std::atomic<bool>& stop_;
    const SyncHooks& hooks_;
    SyncMode mode_;
    SyncReport report_;
    LocalFile local_;
    std::string machine_;
    std::unique_ptr<ServerLink> link_;
    // Server ids of the children in the class, or in the teacher's classes. It decides which
    // outbox records go up and which profiles are brought down.
    std::set<std::string> classChildren_;
};

}  // namespace

SyncReport SyncOnce(const std::filesystem::path& historyFile, const SchoolConfig& config,
                    const std::atomic<bool>& stop, const SyncHooks& hooks, SyncMode mode)
{
    return Pass(historyFile, config, stop, hooks, mode).Run();
}

std::string ConnectionAs(const std::string& connection, const std::string& role)
{
    // An unparsable string becomes an empty list, which leaves only user=role.
    std::vector<ConnectionSetting> settings =
        ParseConnectionString(connection).value_or(std::vector<ConnectionSetting>{});
    // Every user setting is dropped before the role is added, so "host=h user=class_4b" becomes
    // host=h with user set to the role.
    std::erase_if(settings, [](const ConnectionSetting& setting) { return setting.first == "user"; });
    settings.emplace_back("user", role);
    return ConnectionString(settings);
}

// --- The worker ---------------------------------------------------------------------

SchoolSync::SchoolSync(std::filesystem::path historyFile, SchoolConfig config, SyncHooks hooks, SyncMode mode)
    : historyFile_(std::move(historyFile)), config_(std::move(config)), hooks_(std::move(hooks)), mode_(mode)
{
    // The thread starts last in the constructor, after every member it reads is set.
    thread_ = std::thread([this] { Run(); });
}

SchoolSync::~SchoolSync()
{
    {
        // Setting stop under the mutex means a Sleep cannot check its predicate between the store
        // and the notify and then miss the wake-up.
        std::lock_guard lock(mutex_);
        stop_.store(true);
    }
    wakeUp_.notify_all();
    // Joining waits for the running pass, which checks the stop flag between steps and batches.
    thread_.join();
}

void SchoolSync::Wake()
{
    {
        std::lock_guard lock(mutex_);
        // Only a wakeable Sleep, the idle wait after a successful pass, ends early for this.
        woken_ = true;
    }
    wakeUp_.notify_all();
}

std::optional<SyncOutcome> SchoolSync::TakeNotice()
{
    std::lock_guard lock(mutex_);
    // Each notice is handed out once: it is returned and cleared together.
    return std::exchange(notice_, std::nullopt);
}

void SchoolSync::Sleep(std::chrono::milliseconds wait, bool wakeable)
{
    std::unique_lock lock(mutex_);
    wakeUp_.wait_for(lock, wait, [&] { return stop_.load() || (wakeable && woken_); });
    // woken_ is cleared after every wait, so a Wake that arrives during a back-off or a halted
    // wait is dropped.
    woken_ = false;
}

std::string SchoolSync::ConfigStamp() const
{
    // The stamp is the whole text of school.conf plus the time ~/.pgpass was last written. An
    // unreadable file or a missing pgpass just leaves its part out.
    std::ostringstream stamp;
    std::ifstream config(config_.file, std::ios::binary);
    stamp << config.rdbuf();
    // The password lives in ~/.pgpass: mending it is a change too.
    std::error_code error;
    const char* pgpass = std::getenv("PGPASSFILE");
    const char* home = std::getenv("HOME");
    const std::filesystem::path passwords =
        pgpass != nullptr ? std::filesystem::path(pgpass)
                          : std::filesystem::path(home != nullptr ? home : "") / ".pgpass";
    const auto written = std::filesystem::last_write_time(passwords, error);
    if (!error) stamp << '\n' << written.time_since_epoch().count();
    return stamp.str();
}

void SchoolSync::Run()
{
    std::mt19937 jitter{std::random_device{}()};
    // retry is the current back-off base, reset after a success or a halt.
    std::chrono::milliseconds retry = kSyncFirstRetry;
    std::optional<std::string> haltedAt;  // set while stopped trying: the settings then
    while (!stop_.load()) {
        if (haltedAt) {
            // While halted, nothing changes until the stamp does; the check repeats every
            // kSyncHaltedLook and does not answer to Wake.
            if (ConfigStamp() == *haltedAt) {
                Sleep(kSyncHaltedLook, false);
                continue;
            }
            std::ifstream file(config_.file, std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            SchoolConfigResult read = ReadSchoolConfig(text.str(), config_.file);
            // The new stamp is taken before checking the file, so a file that still fails is not
            // re-read until it changes again.
            haltedAt = ConfigStamp();
            if (!read.config) continue;
            config_ = std::move(*read.config);
            haltedAt.reset();
        }
        const SyncReport report = SyncOnce(historyFile_, config_, stop_, hooks_, mode_);
        ++passes_;
        // These counters and the last outcome are written only by this thread.
        lastOutcome_.store(report.outcome);
        if (report.changed) ++changes_;
        switch (report.outcome) {
            case SyncOutcome::Done:
                retry = kSyncFirstRetry;
                Sleep(kSyncIdleWait, true);
                break;
            case SyncOutcome::Unreachable: {
                // Laptops coming back online together do not all knock at once.
                std::uniform_real_distribution<double> spread(0.5, 1.0);
                Sleep(std::chrono::milliseconds(
                          static_cast<std::int64_t>(static_cast<double>(retry.count()) * spread(jitter))),
                      false);
                retry = std::min(retry * 2, kSyncLongestRetry);
                break;
            }
            // These outcomes would repeat unchanged, so the thread leaves a notice and halts until
            // school.conf or ~/.pgpass changes.
            case SyncOutcome::LoginRefused:
            case SyncOutcome::WrongClass:
            case SyncOutcome::NewerSchema: {
                {
                    std::lock_guard lock(mutex_);
                    notice_ = report.outcome;
                }
                haltedAt = ConfigStamp();
                retry = kSyncFirstRetry;
                break;
            }
            case SyncOutcome::Stopped:
                // Stopped means the destructor asked to stop, so the thread ends.
                return;
        }
    }
}

}  // namespace quizorb::school
