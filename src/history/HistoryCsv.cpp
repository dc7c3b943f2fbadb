/*
 * Turns a profile's stored sessions and items into CSV text, and finds a profile by its name. One
 * joined query walks the sessions in start order together with their items. Each row becomes one
 * line: the session fields, then the item fields (or empty places for a session without items),
 * then the name of the review run. Sessions are numbered 1, 2, ... in that order, and items are
 * numbered within each session, instead of showing the stored ids.
 */
#include "history/HistoryCsv.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "history/ProfileRules.h"

namespace quizorb::history {

const std::u16string_view kCsvHeader =
    u"profile,mode,session,started,ended,settings,final score,item,answered,question,answer,right "
    u"answer,kind,"
    u"result,seconds,score change,review";

namespace {

std::u16string Widen(const char* ascii)
{
    std::u16string text;
    for (; *ascii != '\0'; ++ascii) text.push_back(static_cast<char16_t>(*ascii));
    return text;
}

std::u16string LocalTime(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r converts in the machine's local time zone, so the same history exports with
    // different times on machines in different zones.
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return Widen(text);
}

std::u16string Number(std::int64_t value)
{
    return Widen(std::to_string(value).c_str());
}

std::u16string Seconds(double value)
{
    char text[32];
    // Seconds keep one decimal, so 3.27 is written "3.3".
    std::snprintf(text, sizeof text, "%.1f", value);
    return Widen(text);
}

}  // namespace

std::u16string_view ReviewRunName(ReviewRun run)
{
    switch (run) {
        case ReviewRun::None:
            // None has an empty name, so the last column of an ordinary session's lines stays
            // empty.
            return u"";
        case ReviewRun::Mistakes:
            return u"mistakes";
        case ReviewRun::TimesFacts:
            return u"times facts";
    }
    // Reached only for a value outside the enumerators.
    return u"";
}

std::u16string CsvField(std::u16string_view text)
{
    // A field with no comma, quote, CR or LF is kept as it is; any other field is wrapped in
    // quotes with each quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(u",\"\r\n") == std::u16string_view::npos) return std::u16string(text);
    std::u16string quoted = u"\"";
    for (char16_t c : text) {
        if (c == u'"') quoted.push_back(u'"');
        quoted.push_back(c);
    }
    quoted.push_back(u'"');
    return quoted;
}

std::optional<ProfileId> FindProfileByName(SqliteDb& db, std::u16string_view name)
{
    Statement query(db, "SELECT id, name FROM profiles");
    const std::u16string trimmed = TrimName(name);
    for (int rc = query.Step(); rc == SQLITE_ROW; rc = query.Step()) {
        // The trimmed name is compared with each stored name through SameName, the rule that
        // profile names follow; the first match wins.
        if (SameName(query.Text(1), trimmed)) return query.Int(0);
    }
    return std::nullopt;
}

std::optional<std::u16string> ExportCsv(SqliteDb& db, ProfileId profile)
{
    Statement query(
        db,
        "SELECT p.name, s.id, s.mode, s.started, s.ended, s.settings, s.final_score, i.id, i.answered, "
        "i.question, i.answer, i.right_answer, i.kind, i.result, i.seconds, i.score_change, s.review "
        "FROM sessions s JOIN profiles p ON p.id = s.profile_id "
        "LEFT JOIN items i ON i.session_id = s.id "
        "WHERE s.profile_id = ? ORDER BY s.started, s.id, i.id");
    query.Bind(1, profile);
    std::u16string csv(kCsvHeader);
    csv += u"\r\n";
    // ORDER BY keeps each session's rows together, so a change of session id marks the next
    // session and starts its item numbers again.
    std::int64_t lastSession = 0;
    int sessionNumber = 0;
    int itemNumber = 0;
    int rc = query.Step();
    for (; rc == SQLITE_ROW; rc = query.Step()) {
        if (query.Int(1) != lastSession) {
            lastSession = query.Int(1);
            ++sessionNumber;
            itemNumber = 0;
        }
        // The LEFT JOIN gives a session without items one row whose item columns are NULL; a NULL
        // item id marks that row.
        const bool hasItem = !query.IsNull(7);
        std::u16string line;
        bool first = true;
        auto field = [&line, &first](std::u16string_view text) {
            if (!first) line += u',';
            first = false;
            line += CsvField(text);
        };
        field(query.Text(0));
        field(query.Text(2));
        field(Number(sessionNumber));
        field(LocalTime(query.Int(3)));
        field(query.IsNull(4) ? std::u16string() : LocalTime(query.Int(4)));
        field(query.Text(5));
        field(query.IsNull(6) ? std::u16string() : Number(query.Int(6)));
        if (hasItem) {
            field(Number(++itemNumber));
            field(LocalTime(query.Int(8)));
            field(query.Text(9));
            field(query.Text(10));
            field(query.Text(11));
            field(query.Text(12));
            field(query.Text(13));
            field(Seconds(query.Real(14)));
            field(Number(query.Int(15)));
        } else {
            // Each comma also separates its own field, so the review field written next still
            // lands in the header's last column.
            line += u",,,,,,,,,";  // the nine item fields stay empty
        }
        field(ReviewRunName(ReviewRunFromStored(query.Int(16))));
        csv += line;
        csv += u"\r\n";
    }
    // A failing step drops the text built so far, so a caller never receives a cut-off export.
    if (rc != SQLITE_DONE) return std::nullopt;
    return csv;
}

}  // namespace quizorb::history
