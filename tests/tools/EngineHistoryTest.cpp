/*
 * Runs the history, review and facts commands in-process by calling their entry functions with a
 * built argument list, and checks their exit code and captured standard output and error. Each
 * test builds its history file in a scratch folder, either through HistoryStore or through raw
 * schema migrations. Tests that print times set TZ to UTC first, so the printed dates are the same
 * on every machine.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "HistoryCommands.h"
#include "history/HistoryCsv.h"
#include "history/HistorySchema.h"
#include "history/HistoryTestSupport.h"

namespace quizorb::engine {
namespace {

using history::testing::ScratchFolder;

struct EngineRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Puts "command" in as argv[0]. The char pointers point into the strings held in `args`, which
// stay alive until the command returns. Both streams are captured for the whole call and read back
// after it; RunHistory is the default command.
EngineRun RunEngine(std::vector<std::string> args, int (*command)(int, char**) = RunHistory)
{
    args.insert(args.begin(), "command");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = command(static_cast<int>(argv.size()), argv.data());
    std::string out = ::testing::internal::GetCapturedStdout();
    return EngineRun{code, std::move(out), ::testing::internal::GetCapturedStderr()};
}

TEST(EngineHistory, PrintsTheSameCsvAsTheProfileDialogSaves)
{
    // With UTC, the start time prints as 2023-11-14 22:13:20, and the end at 1'700'000'100 prints
    // 100 seconds later as 22:15:00.
    setenv("TZ", "UTC", 1);
    tzset();
    ScratchFolder folder;
    {
        history::HistoryStore store(folder.File());
        const history::ProfileId zoe = store.AddProfile(u"Zo\u00eb", 2).id;
        const auto session = store.BeginSession(history::testing::Start(history::kModeDrill, zoe));
        store.AddItem(session, history::testing::Item(u"7 × 8", history::ItemResult::Wrong, u"54"));
        store.EndSession(session, history::SessionEnd{1'700'000'100, std::nullopt});
    }
    // The profile is asked for as "zoë" in lower case, so this also shows the lookup finding "Zoë"
    // regardless of the capital Z.
    const EngineRun run = RunEngine({"--db", folder.File().string(), "--profile", "zo\xc3\xab"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Rows end in CRLF, and the final score is empty because the session ended with nullopt. The
    // other values (questions=10, 2.5 seconds, the right answer) come from the testing Start and
    // Item defaults, and the × of the question appears as its UTF-8 bytes.
    EXPECT_EQ(
        run.out,
        "profile,mode,session,started,ended,settings,final score,item,answered,question,answer,right answer,"
        "kind,result,seconds,score change,review\r\n"
        "Zo\xc3\xab,drill,1,2023-11-14 22:13:20,2023-11-14 22:15:00,questions=10,,1,2023-11-14 22:13:20,"
        "7 \xc3\x97 8,54,1,answer,wrong,2.5,0,\r\n");
}

TEST(EngineHistory, RefusesWhatItCannotRead)
{
    ScratchFolder folder;
    {
        // Opening the store and closing it again leaves a current-schema history that has a Guest
        // profile, which the lower-case "guest" query below finds.
        history::HistoryStore store(folder.File());
    }
    const std::string newerFile = (folder.Path() / "newer.sqlite3").string();
    {
        history::SqliteDb db;
        // A file migrated only to schema 1 and then stamped with user_version 99 looks like one
        // written by a newer program.
        db.Open(newerFile, history::SqliteDb::Mode::ReadWriteCreate);
        history::MigrateTo(db, 1);
        db.Exec("PRAGMA user_version = 99");
    }
    // Exit code 2 marks a usage error and 1 a file or profile problem; `message` must appear
    // somewhere in standard error.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;  // part of what goes to standard error
    } cases[] = {
        {{"--db", folder.File().string()}, 2, "Usage:"},
        {{"--db", folder.File().string(), "--profile", "Guest", "--extra"}, 2, "Usage:"},
        {{"--db", folder.File().string(), "--profile", "Nobody"}, 1, "no profile called \"Nobody\""},
        {{"--db", (folder.Path() / "missing.sqlite3").string(), "--profile", "Guest"}, 1, "cannot open"},
        {{"--db", newerFile, "--profile", "Guest"}, 1, "made by a newer Quizorb"},
    };
    // Every refusal must leave standard output empty, so nothing partial is printed.
    for (const Case& c : cases) {
        const EngineRun run = RunEngine(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // A profile with no sessions prints just the header line, ending in CRLF.
    EXPECT_EQ(RunEngine({"--db", folder.File().string(), "--profile", "guest"}).out,
              std::string(history::kCsvHeader.begin(), history::kCsvHeader.end()) + "\r\n");
    // Asking for a missing file must not create it as a side effect.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing.sqlite3")) << "no file made";
}

// A history of an older Quizorb is brought up to date, as the program would.
TEST(EngineHistory, BringsAnOlderHistoryUpToDate)
{
    ScratchFolder folder;
    {
        history::SqliteDb db;
        db.Open(folder.File().string(), history::SqliteDb::Mode::ReadWriteCreate);
        // Only the schema 1 migration is applied; after the run, user_version must equal
        // kSchemaVersion, so the command upgrades the file in place.
        history::MigrateTo(db, 1);
    }
    const EngineRun run = RunEngine({"--db", folder.File().string(), "--profile", "Guest"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(history::testing::Count(folder.File(), "PRAGMA user_version"), history::kSchemaVersion);
}

// Anna missed two drill questions on 14 December and a times fact in the
// exercise on the 15th, then answered facts in the exercise.
class EngineReview : public ::testing::Test {
protected:
    EngineReview()
    {
        setenv("TZ", "UTC", 1);
        tzset();
        // The store is local to the constructor, so it is closed before any test body runs a
        // command against the file.
        history::HistoryStore store(folder.File());
        const history::ProfileId anna = store.AddProfile(u"Anna", 1).id;
        // Each call writes one session: every item is stamped with the session's start time and 2
        // seconds, and the session ends 60 seconds later.
        const auto run = [&](std::u16string_view mode, history::UnixSeconds at,
                             std::vector<std::pair<std::u16string, history::ItemResult>> items) {
            const auto session = store.BeginSession(history::testing::Start(mode, anna, at));
            for (auto& [question, result] : items) {
                history::ItemRecord item = history::testing::Item(question, result);
                item.answered = at;
                item.seconds = 2;
                store.AddItem(session, item);
            }
            store.EndSession(session, history::SessionEnd{at + 60, std::nullopt});
        };
        constexpr history::UnixSeconds kDecember14 = 1'765'713'600;  // 2025-12-14 12:00 UTC
        run(history::kModeDrill, kDecember14,
            {{u"683 - 371 = ?", history::ItemResult::Wrong},
             {u"20 + 5 = ?", history::ItemResult::AnswerShown}});
        // 86'400 seconds is one day, so the exercise is on 2025-12-15. The two right answers to 6
        // × 7 give that fact more than one answer in the grid.
        run(history::kModeExercise, kDecember14 + 86'400,
            {{u"7 × 8 = ?", history::ItemResult::Wrong},
             {u"6 × 7 = ?", history::ItemResult::Right},
             {u"6 × 7 = ?", history::ItemResult::Right},
             {u"9 × 9 = ?", history::ItemResult::Right}});
    }
    ScratchFolder folder;
};

TEST_F(EngineReview, ListsWhatIsDueOnADate)
{
    const std::string db = folder.File().string();
    // Items missed on the 14th are not yet due on that same day.
    EXPECT_EQ(RunEngine({"--db", db, "--profile", "anna", "--date", "2025-12-14"}, RunReview).out, "");
    // Both drill misses, the wrong one and the shown answer, come back one day later in box 1.
    // They are listed with "20 + 5" before "683 - 371", not in the order they were asked.
    EXPECT_EQ(RunEngine({"--db", db, "--profile", "anna", "--date", "2025-12-15"}, RunReview).out,
              "box 1\tdue 2025-12-15\tdrill\t20 + 5 = ?\t1\n"
              "box 1\tdue 2025-12-15\tdrill\t683 - 371 = ?\t1\n");
    // A later date lists everything due by then, including the times fact missed on the 15th, due
    // on the 16th. Its last column is the real product, 56.
    const EngineRun later = RunEngine({"--db", db, "--profile", "anna", "--date", "2026-01-01"}, RunReview);
    EXPECT_EQ(later.exitCode, 0) << later.err;
    EXPECT_EQ(later.out,
              "box 1\tdue 2025-12-15\tdrill\t20 + 5 = ?\t1\n"
              "box 1\tdue 2025-12-15\tdrill\t683 - 371 = ?\t1\n"
              "box 1\tdue 2025-12-16\tfact\t7 \xc3\x97 8 = ?\t56\n");
    // An impossible calendar date and a word are both refused as usage errors that name the
    // expected format.
    for (const char* wrong : {"2025-02-30", "tomorrow"}) {
        const EngineRun run = RunEngine({"--db", db, "--profile", "anna", "--date", wrong}, RunReview);
        EXPECT_EQ(run.exitCode, 2) << wrong;
        EXPECT_NE(run.err.find("YYYY-MM-DD"), std::string::npos) << run.err;
    }
}

TEST_F(EngineReview, PrintsTheFluencyGrid)
{
    const EngineRun run = RunEngine({"--db", folder.File().string(), "--profile", "Anna"}, RunFacts);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines;
    // Splits the output on '\n'; any text after the last newline is not kept. `end` is set in the
    // loop condition before it is first read.
    for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(run.out.substr(at, end - at));
    // One line before the column header, the header itself and ten rows, so the row for a is
    // lines[a + 1].
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], "\xc3\x97\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10");
    // The letter sits in column b of row a: row 7 has it under 8 (the wrong 7 × 8), row 6 under 7
    // and row 9 under 9.
    EXPECT_EQ(lines[7 + 1], "7\t.\t.\t.\t.\t.\t.\t.\tW\t.\t.");
    EXPECT_EQ(lines[6 + 1], "6\t.\t.\t.\t.\t.\t.\tF\t.\t.\t.");
    EXPECT_EQ(lines[9 + 1], "9\t.\t.\t.\t.\t.\t.\t.\t.\tS\t.");
}

}  // namespace
}  // namespace quizorb::engine
