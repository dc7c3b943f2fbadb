#include "HistoryCommands.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "history/HistoryCsv.h"
#include "history/HistorySchema.h"
#include "history/SqliteDb.h"
#include "platform/Utf8.h"

namespace quizorb::engine {

int RunHistory(int argc, char** argv)
{
    const char* file = nullptr;
    const char* profile = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--db") == 0 && i + 1 < argc) {
            file = argv[++i];
        } else if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc) {
            profile = argv[++i];
        } else {
            file = nullptr;
            break;
        }
    }
    if (file == nullptr || profile == nullptr) {
        std::fputs("Usage: quizorb-engine history --db FILE --profile NAME\n", stderr);
        return 2;
    }
    history::SqliteDb db;
    if (db.Open(file, history::SqliteDb::Mode::ReadOnly) != SQLITE_OK) {
        std::fprintf(stderr, "quizorb-engine: cannot open %s\n", file);
        return 1;
    }
    const int version = history::SchemaVersion(db);
    if (version != history::kSchemaVersion) {
        if (version < 0) {
            std::fprintf(stderr, "quizorb-engine: %s is not a Quizorb history (%s)\n", file,
                         db.LastError().c_str());
        } else {
            std::fprintf(stderr,
                         "quizorb-engine: %s has history version %d, this program reads version %d; "
                         "start Quizorb once to bring it up to date\n",
                         file, version, history::kSchemaVersion);
        }
        return 1;
    }
    const auto id = history::FindProfileByName(db, Utf8ToUtf16(profile));
    if (!id) {
        std::fprintf(stderr, "quizorb-engine: no profile called \"%s\" in %s\n", profile, file);
        return 1;
    }
    const auto csv = history::ExportCsv(db, *id);
    if (!csv) {
        std::fprintf(stderr, "quizorb-engine: cannot read %s: %s\n", file, db.LastError().c_str());
        return 1;
    }
    const std::string utf8 = Utf16ToUtf8(*csv);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace quizorb::engine
