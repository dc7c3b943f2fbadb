/*
 * Builds a teacher's weekly report of one class. StartOfWeek gives the Monday cut-off, and each
 * loader counts every child's answers since that second. LoadClassWeek reads the school's
 * PostgreSQL server, while LoadClassWeekFromCopy reads the same figures from the teacher's local
 * SQLite copy that the sync pass fills. LoadClassFluency adds up the per-fact fluency grids of the
 * class's profiles in that copy, and ClassWeekCsv turns the loaded rows into CSV text. Each loader
 * clears or zeroes its output first and returns an error line, or an empty string on success.
 */
#include "school/ClassReport.h"

#include <sqlite3.h>

#include <charconv>
#include <ctime>

namespace quizorb::school {

namespace {

// from_chars stops at the first non-digit and leaves value untouched on failure, so "12abc" gives
// 12 and "" or "abc" gives 0.
std::int64_t ParseInt(const std::string& text)
{
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// One CSV field: quoted when it holds a comma, a quote or a line break.
std::string Field(const std::string& text)
{
    // A field with none of these characters goes out as it is; otherwise every quote is doubled
    // inside surrounding quotes, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Formats in the machine's local time zone; 32 bytes hold the 16 characters of "YYYY-MM-DD HH:MM"
// with room to spare.
std::string LocalMinute(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

std::int64_t StartOfWeek(std::int64_t now)
{
    const std::time_t time = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&time, &local);
    // tm_wday counts from Sunday = 0, so (wday + 6) % 7 is the number of days since Monday:
    // Wednesday (3) steps back 2, Sunday (0) steps back 6, Monday (1) stays. A day of the month
    // below 1 is left for mktime to normalise into the previous month.
    local.tm_mday -= (local.tm_wday + 6) % 7;  // back to Monday
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // -1 lets mktime work out whether daylight saving applies on that Monday, which may differ
    // from `now`.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

std::string LoadClassWeek(PgConnection& server, const std::string& className, std::int64_t weekStart,
                          std::vector<ChildWeek>& children)
{
    // The output is cleared before any check, so on an error the caller holds an empty list rather
    // than stale rows.
    children.clear();
    if (!server.Ok()) return server.Error();
    // The class is looked up first so that a missing class, or one this login cannot read, gives a
    // message instead of an empty report.
    const PgResult known = server.Exec("SELECT 1 FROM quizorb.classes WHERE name = $1", {className});
    if (!known.Ok()) return known.Error();
    if (known.Rows() == 0) return "There is no class named \"" + className + "\" that this login may read.";
    // GREATEST skips NULLs, so a child with sessions but no answers still gets a last activity,
    // and only a child with neither gets NULL. Given-up items do not count as answers, and review
    // answers are those whose session has review set. weekStart goes up as text, like every other
    // parameter.
    const PgResult rows = server.Exec(
        "SELECT c.name, GREATEST((SELECT max(s.started) FROM quizorb.sessions s WHERE s.child_id = c.id), "
        "  (SELECT max(i.answered) FROM quizorb.items i WHERE i.child_id = c.id)), "
        "  (SELECT count(*) FROM quizorb.items i WHERE i.child_id = c.id AND i.answered >= $2 "
        "     AND i.result <> 'given_up'), "
        "  (SELECT count(*) FROM quizorb.items i WHERE i.child_id = c.id AND i.answered >= $2 "
        "     AND i.result = 'right'), "
        "  (SELECT count(*) FROM quizorb.items i JOIN quizorb.sessions s ON s.id = i.session_id "
        "     WHERE i.child_id = c.id AND i.answered >= $2 AND i.result <> 'given_up' AND s.review) "
        "FROM quizorb.children c JOIN quizorb.memberships m ON m.child_id = c.id "
        "JOIN quizorb.classes k ON k.id = m.class_id WHERE k.name = $1 ORDER BY c.name, c.id",
        {className, std::to_string(weekStart)});
    if (!rows.Ok()) return rows.Error();
    for (int row = 0; row < rows.Rows(); ++row) {
        ChildWeek child;
        child.name = rows.Text(row, 0);
        // A NULL in column 1 means no session and no answer ever, which leaves lastActivity empty.
        if (!rows.IsNull(row, 1)) child.lastActivity = ParseInt(rows.Text(row, 1));
        child.answers = static_cast<int>(ParseInt(rows.Text(row, 2)));
        child.right = static_cast<int>(ParseInt(rows.Text(row, 3)));
        child.inReviews = static_cast<int>(ParseInt(rows.Text(row, 4)));
        children.push_back(child);
    }
    return {};
}

std::string LoadClassWeekFromCopy(history::SqliteDb& copy, const std::string& className,
                                  std::int64_t weekStart, std::vector<ChildWeek>& children)
{
    children.clear();
    // ?2 is bound once and used in all three counts. The copy links children to local profiles
    // through profiles.school_child, so a child without a profile in the copy yields no row.
    history::Statement rows(
        copy,
        "SELECT c.name, p.id, "
        "  (SELECT max(max(s.started), IFNULL(max(i.answered), 0)) FROM sessions s "
        "     LEFT JOIN items i ON i.session_id = s.id WHERE s.profile_id = p.id), "
        "  (SELECT count(*) FROM sessions s JOIN items i ON i.session_id = s.id "
        "     WHERE s.profile_id = p.id AND i.answered >= ?2 AND i.result <> 'given_up'), "
        "  (SELECT count(*) FROM sessions s JOIN items i ON i.session_id = s.id "
        "     WHERE s.profile_id = p.id AND i.answered >= ?2 AND i.result = 'right'), "
        "  (SELECT count(*) FROM sessions s JOIN items i ON i.session_id = s.id "
        "     WHERE s.profile_id = p.id AND i.answered >= ?2 AND i.result <> 'given_up' AND s.review <> 0) "
        "FROM school_classes k JOIN school_children c ON c.id = k.child "
        "JOIN profiles p ON p.school_child = c.id WHERE k.class = ?1 ORDER BY c.name, c.id");
    rows.BindUtf8(1, className).Bind(2, weekStart);
    int rc = rows.Step();
    for (; rc == SQLITE_ROW; rc = rows.Step()) {
        ChildWeek child;
        child.name = rows.Utf8(0);
        if (!rows.IsNull(2)) child.lastActivity = rows.Int(2);
        child.answers = static_cast<int>(rows.Int(3));
        child.right = static_cast<int>(rows.Int(4));
        child.inReviews = static_cast<int>(rows.Int(5));
        // Only this loader sets the profile; rows from the server keep 0.
        child.profile = rows.Int(1);
        children.push_back(child);
    }
    // The loop ends on the first result other than a row; anything but SQLITE_DONE means the read
    // failed part-way and is reported as one message.
    return rc == SQLITE_DONE ? std::string() : "The copy of the classes cannot be read.";
}

std::string LoadClassFluency(history::SqliteDb& copy, const std::string& className, ClassFluency& fluent)
{
    // Zeroing first makes the counts start afresh even when the caller reuses a filled grid.
    for (auto& row : fluent) row.fill(0);
    std::vector<history::ProfileId> profiles;
    {
        // Profile ids are collected up front inside their own scope, so this query has ended
        // before the per-profile grid reads start on the same database.
        history::Statement rows(
            copy,
            "SELECT p.id FROM school_classes k JOIN profiles p ON p.school_child = k.child "
            "WHERE k.class = ?");
        rows.BindUtf8(1, className);
        while (rows.Step() == SQLITE_ROW) profiles.push_back(rows.Int(0));
    }
    for (const history::ProfileId profile : profiles) {
        history::FluencyGrid grid;
        if (history::LoadFluencyGrid(copy, profile, grid) != SQLITE_OK)
            return "The copy of the classes cannot be read.";
        // Each cell counts the profiles whose grid marks that fact Fluent: three fluent children
        // give 3 in that cell.
        for (std::size_t a = 0; a < grid.size(); ++a) {
            for (std::size_t b = 0; b < grid[a].size(); ++b)
                fluent[a][b] += grid[a][b] == history::Fluency::Fluent;
        }
    }
    return {};
}

std::string ClassWeekCsv(const std::vector<ChildWeek>& children)
{
    // The header names six columns, in the same order as the fields written for each child below.
    std::string csv =
        "child,last activity,answers this week,right this week,right this week (%),answers in review runs "
        "this "
        "week\r\n";
    for (const ChildWeek& child : children) {
        csv += Field(child.name) + ',' + (child.lastActivity ? LocalMinute(*child.lastActivity) : "") + ',' +
               std::to_string(child.answers) + ',' + std::to_string(child.right) + ',' +
               (child.answers > 0 ? std::to_string((200 * child.right + child.answers) / (2 * child.answers))
                                  : "") +
               ',' + std::to_string(child.inReviews) + "\r\n";
    }
    return csv;
}

}  // namespace quizorb::school
