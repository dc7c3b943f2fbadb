#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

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

EngineRun RunEngine(std::vector<std::string> args)
{
    args.insert(args.begin(), "history");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = RunHistory(static_cast<int>(argv.size()), argv.data());
    std::string out = ::testing::internal::GetCapturedStdout();
    return EngineRun{code, std::move(out), ::testing::internal::GetCapturedStderr()};
}

TEST(EngineHistory, PrintsTheSameCsvAsTheProfileDialogSaves)
{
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
    const EngineRun run = RunEngine({"--db", folder.File().string(), "--profile", "zo\xc3\xab"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(
        run.out,
        "profile,mode,session,started,ended,settings,final score,item,answered,question,answer,right answer,"
        "kind,result,seconds,score change\r\n"
        "Zo\xc3\xab,drill,1,2023-11-14 22:13:20,2023-11-14 22:15:00,questions=10,,1,2023-11-14 22:13:20,"
        "7 \xc3\x97 8,54,1,answer,wrong,2.5,0\r\n");
}

TEST(EngineHistory, RefusesWhatItCannotRead)
{
    ScratchFolder folder;
    {
        history::HistoryStore store(folder.File());
    }
    const std::string oldFile = (folder.Path() / "old.sqlite3").string();
    {
        history::SqliteDb db;
        db.Open(oldFile, history::SqliteDb::Mode::ReadWriteCreate);
        history::MigrateTo(db, 1);
    }
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;  // part of what goes to standard error
    } cases[] = {
        {{"--db", folder.File().string()}, 2, "Usage:"},
        {{"--db", folder.File().string(), "--profile", "Guest", "--extra"}, 2, "Usage:"},
        {{"--db", folder.File().string(), "--profile", "Nobody"}, 1, "no profile called \"Nobody\""},
        {{"--db", (folder.Path() / "missing.sqlite3").string(), "--profile", "Guest"}, 1, "cannot open"},
        {{"--db", oldFile, "--profile", "Guest"}, 1, "start Quizorb once"},
    };
    for (const Case& c : cases) {
        const EngineRun run = RunEngine(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(RunEngine({"--db", folder.File().string(), "--profile", "guest"}).out,
              std::string(history::kCsvHeader.begin(), history::kCsvHeader.end()) + "\r\n");
}

}  // namespace
}  // namespace quizorb::engine
