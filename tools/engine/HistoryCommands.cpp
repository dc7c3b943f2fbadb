/*
 * Three reports over a Quizorb history database: the profile's CSV export, its due review items
 * and its times-table fluency grid. Each command first reads its arguments with ReadArguments.
 * OpenProfile then opens the file, waits on locks, checks the schema and migrates it if needed,
 * and resolves the profile name to an id. Only after that is the data loaded and written to
 * standard output as UTF-8. Exit code 2 means bad arguments; 1 means an unusable file, a missing
 * profile, a failed read or a failed write.
 */
#include "HistoryCommands.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "history/FactFluency.h"
#include "history/HistoryCsv.h"
#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "history/ReviewQueue.h"
#include "history/SqliteDb.h"
#include "platform/Utf8.h"

namespace quizorb::engine {

namespace {

// The arguments --db FILE --profile NAME [--date YYYY-MM-DD] (the date only
// where `withDate`); false on anything else.
struct HistoryArguments {
    // Each pointer aims into argv and stays null until its option is seen; date stays null unless
    // --date is given.
    const char* file = nullptr;
    const char* profile = nullptr;
    const char* date = nullptr;
};

// A repeated option keeps its last value. ReadArguments returns false on an unknown word, an
// option with no value after it, or --date where it is not allowed. --db and --profile are both
// required.
bool ReadArguments(int argc, char** argv, bool withDate, HistoryArguments& arguments)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--db") == 0 && i + 1 < argc) {
            arguments.file = argv[++i];
        } else if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc) {
            arguments.profile = argv[++i];
        } else if (withDate && std::strcmp(argv[i], "--date") == 0 && i + 1 < argc) {
            arguments.date = argv[++i];
        } else {
            return false;
        }
    }
    return arguments.file != nullptr && arguments.profile != nullptr;
}

// Opens an existing history file, brings an older one up to date as the
// program would, and finds the profile; says what is wrong and returns false
// otherwise.
bool OpenProfile(const HistoryArguments& arguments, history::SqliteDb& db, history::ProfileId& id)
{
    const char* file = arguments.file;
    // The file is opened for writing because an older schema is migrated in place below.
    if (db.Open(file, history::SqliteDb::Mode::ReadWrite) != SQLITE_OK) {
        std::fprintf(stderr, "quizorb-engine: cannot open %s\n", file);
        return false;
    }
    // busy_timeout is in milliseconds, so a lock held by the running program is waited on for up
    // to five seconds instead of failing at once.
    db.Exec("PRAGMA busy_timeout = 5000");  // the program may be writing to it
    const int version = history::SchemaVersion(db);
    // A version of 0 or less is treated as not a history file, and the SQLite error is shown with
    // it.
    if (version <= 0) {
        std::fprintf(stderr, "quizorb-engine: %s is not a Quizorb history (%s)\n", file,
                     db.LastError().c_str());
        return false;
    }
    // A newer schema is refused rather than read, since this build does not know its tables.
    if (version > history::kSchemaVersion) {
        std::fprintf(stderr,
                     "quizorb-engine: %s has history version %d, made by a newer Quizorb; this program reads "
                     "version %d\n",
                     file, version, history::kSchemaVersion);
        return false;
    }
    // Migration runs only for an older version; a file already at kSchemaVersion is not migrated
    // before the profile lookup.
    if (version < history::kSchemaVersion && history::MigrateTo(db) != SQLITE_OK) {
        std::fprintf(stderr, "quizorb-engine: cannot bring %s up to date: %s\n", file,
                     db.LastError().c_str());
        return false;
    }
    const auto found = history::FindProfileByName(db, Utf8ToUtf16(arguments.profile));
    if (!found) {
        std::fprintf(stderr, "quizorb-engine: no profile called \"%s\" in %s\n", arguments.profile, file);
        return false;
    }
    // id is written only on success; the callers fill it with the guest id beforehand.
    id = *found;
    return true;
}

void PrintUtf8(const std::u16string& text)
{
    const std::string utf8 = Utf16ToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

}  // namespace

int RunHistory(int argc, char** argv)
{
    HistoryArguments arguments;
    if (!ReadArguments(argc, argv, false, arguments)) {
        std::fputs("Usage: quizorb-engine history --db FILE --profile NAME\n", stderr);
        return 2;
    }
    history::SqliteDb db;
    // The guest id only gives id a starting value; OpenProfile overwrites it on success, and the
    // run stops otherwise.
    history::ProfileId id = history::kGuestProfileId;
    if (!OpenProfile(arguments, db, id)) return 1;
    // No value means the export failed; the message comes from SQLite's last error.
    const auto csv = history::ExportCsv(db, id);
    if (!csv) {
        std::fprintf(stderr, "quizorb-engine: cannot read %s: %s\n", arguments.file, db.LastError().c_str());
        return 1;
    }
    PrintUtf8(*csv);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int RunReview(int argc, char** argv)
{
    HistoryArguments arguments;
    if (!ReadArguments(argc, argv, true, arguments)) {
        std::fputs("Usage: quizorb-engine review --db FILE --profile NAME [--date YYYY-MM-DD]\n", stderr);
        return 2;
    }
    // The default is the local calendar day of the current time. A --date replaces it, and a date
    // that does not parse leaves day empty, which exits with 2 before the file is opened.
    std::optional<history::Day> day = history::LocalDay(history::NowSeconds());
    if (arguments.date != nullptr) day = history::DayFromText(Utf8ToUtf16(arguments.date));
    if (!day) {
        std::fprintf(stderr, "quizorb-engine: \"%s\" is not a date of the form YYYY-MM-DD\n", arguments.date);
        return 2;
    }
    history::SqliteDb db;
    history::ProfileId id = history::kGuestProfileId;
    if (!OpenProfile(arguments, db, id)) return 1;
    std::vector<history::ReviewItem> items;
    if (history::LoadDueReviews(db, id, *day, -1, items) != SQLITE_OK) {
        std::fprintf(stderr, "quizorb-engine: cannot read %s: %s\n", arguments.file, db.LastError().c_str());
        return 1;
    }
    for (const history::ReviewItem& item : items) {
        // The box number becomes a single character by adding it to '0', so box 3 prints as "box
        // 3".
        PrintUtf8(u"box " + std::u16string(1, static_cast<char16_t>(u'0' + item.place.box)) + u"\tdue " +
                  history::DayText(item.place.due) + u"\t" + item.mode + u"\t" + item.question + u"\t" +
                  item.rightAnswer + u"\n");
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int RunFacts(int argc, char** argv)
{
    HistoryArguments arguments;
    if (!ReadArguments(argc, argv, false, arguments)) {
        std::fputs("Usage: quizorb-engine facts --db FILE --profile NAME\n", stderr);
        return 2;
    }
    history::SqliteDb db;
    history::ProfileId id = history::kGuestProfileId;
    if (!OpenProfile(arguments, db, id)) return 1;
    history::FluencyGrid grid;
    if (history::LoadFluencyGrid(db, id, grid) != SQLITE_OK) {
        std::fprintf(stderr, "quizorb-engine: cannot read %s: %s\n", arguments.file, db.LastError().c_str());
        return 1;
    }
    // The key line comes first, followed by the header row: its corner cell and then the factors 1
    // to kTimesTableSize, separated by tabs.
    std::string text = "F fluent, S right but slow, W mostly wrong, . not met yet\n\xc3\x97";
    for (int b = 1; b <= history::kTimesTableSize; ++b) text += "\t" + std::to_string(b);
    text += "\n";
    // Each row starts with its factor a and holds one letter for each b. The grid is indexed from
    // zero, so the fact 3 x 7 is grid[2][6].
    for (int a = 1; a <= history::kTimesTableSize; ++a) {
        text += std::to_string(a);
        for (int b = 1; b <= history::kTimesTableSize; ++b) {
            switch (grid[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)]) {
                case history::Fluency::NotMet:
                    text += "\t.";
                    break;
                case history::Fluency::MostlyWrong:
                    text += "\tW";
                    break;
                case history::Fluency::RightButSlow:
                    text += "\tS";
                    break;
                case history::Fluency::Fluent:
                    text += "\tF";
                    break;
            }
        }
        text += "\n";
    }
    // The whole grid is built in one string and written at once; the exit code comes from flushing
    // standard output.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace quizorb::engine
