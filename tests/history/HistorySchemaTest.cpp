/*
 * Checks that history files written under older schema versions are upgraded when a HistoryStore
 * opens them, with their records kept, and that a file from a newer program is left untouched.
 * Each test first builds a file directly with SqliteDb and MigrateTo at a chosen version. It then
 * opens that file with HistoryStore and finally inspects it through a separate read-only
 * connection. The inner scopes destroy the store before those read-only checks, so they see only
 * what the store put in the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "HistoryTestSupport.h"
#include "history/HistorySchema.h"
#include "history/ProgressData.h"

namespace quizorb::history {
namespace {

using testing::Count;
using testing::ScratchFolder;

// A file as the first schema wrote it: one child with one finished session.
void WriteFirstSchemaFile(const std::filesystem::path& file)
{
    // Migrating an empty file to version 1 gives the first schema, so the inserts below use only
    // its columns. Session 1 gets two items: a wrong 7 × 8 and a right 3 × 4.
    SqliteDb db;
    ASSERT_EQ(db.Open(file.string(), SqliteDb::Mode::ReadWriteCreate), SQLITE_OK);
    ASSERT_EQ(MigrateTo(db, 1), SQLITE_OK);
    ASSERT_EQ(SchemaVersion(db), 1);
    ASSERT_EQ(
        db.Exec(
            "INSERT INTO profiles(id, name, picture) VALUES(2, 'Anna', 3);"
            "INSERT INTO meta(key, value) VALUES('last_profile', '2');"
            "INSERT INTO sessions(id, profile_id, mode, started, ended, settings) "
            "  VALUES(1, 2, 'drill', 100, 200, 'x');"
            "INSERT INTO items(session_id, answered, question, answer, kind, result, seconds, score_change)"
            "  VALUES(1, 150, '7 × 8', '54', 'answer', 'wrong', 4.0, 0),"
            "        (1, 160, '3 × 4', '12', 'answer', 'right', 2.0, 1);"),
        SQLITE_OK);
}

TEST(HistorySchema, FirstSchemaFileIsMigratedWithItsRecordsKept)
{
    ScratchFolder folder;
    WriteFirstSchemaFile(folder.File());
    {
        HistoryStore store(folder.File());
        ASSERT_TRUE(store.IsOpen());
        // Two profiles: the Guest profile a store starts with, and the inserted profile with id 2,
        // which comes second.
        ASSERT_EQ(store.Profiles().size(), 2u);
        EXPECT_EQ(store.Profiles()[1], (Profile{2, u"Anna", 3, u"", {}, {}, 0}));  // the system's language
        EXPECT_EQ(store.LastProfile(), 2);
        // Writing the columns the first schema lacked works at once.
        SessionStart start = testing::Start(kModeMission, 2);
        // The mission session is written into the upgraded file. A PendingCount of 0 shows it
        // reached the file rather than waiting in memory.
        const SessionHandle session = store.BeginSession(start);
        store.AddItem(session, testing::Item(u"6×7=42"));
        store.EndSession(session, SessionEnd{300, 42});
        EXPECT_EQ(store.PendingCount(), 0u);
    }
    SqliteDb db = testing::OpenForReading(folder.File());
    EXPECT_EQ(SchemaVersion(db), kSchemaVersion);
    // LoadProgress works on the raw connection, so it reads what the migration and the store
    // actually left in the file.
    const auto progress = LoadProgress(db, 2);
    ASSERT_TRUE(progress);
    ASSERT_EQ(progress->sessions.size(), 2u);
    // sessions[0] is the first schema's drill session: 2 items, 1 right, and no final score
    // because its row had none.
    EXPECT_EQ(progress->sessions[0].items, 2);
    EXPECT_EQ(progress->sessions[0].right, 1);
    EXPECT_FALSE(progress->sessions[0].finalScore);
    EXPECT_EQ(progress->sessions[1].finalScore, 42);
    ASSERT_EQ(progress->recentMistakes.size(), 1u);
    EXPECT_EQ(progress->recentMistakes[0].question, u"7 × 8");
    EXPECT_EQ(progress->recentMistakes[0].rightAnswer, u"");  // unknown before the second schema
    // The times-table counts were made from the old items.
    EXPECT_EQ(progress->mastery[6][7], (MasteryCell{0, 1}));
    EXPECT_EQ(progress->mastery[2][3], (MasteryCell{1, 1}));
    EXPECT_EQ(progress->mastery[5][6], (MasteryCell{1, 1}));  // the mission equation written after
    // An empty foreign_key_check means every migrated item still points at an existing session and
    // every session at a profile.
    EXPECT_EQ(db.QueryInt("PRAGMA foreign_key_check", 0), 0);
}

TEST(HistorySchema, EveryStartingVersionReachesTheSameSchema)
{
    // The schema reached from each older version equals the one a new file gets.
    auto schemaOf = [](const std::filesystem::path& file) {
        SqliteDb db = testing::OpenForReading(file);
        // Sorting by name makes the text independent of the order in which migrations created the
        // objects.
        Statement query(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
        std::u16string schema;
        while (query.Step() == SQLITE_ROW)
            schema += query.Text(0) + u" " + query.Text(1) + u" " + query.Text(2) + u"\n";
        return schema;
    };
    ScratchFolder folder;
    const std::filesystem::path fresh = folder.Path() / "fresh.sqlite3";
    {
        HistoryStore store(fresh);
    }
    // Every version below kSchemaVersion is tried as a starting point, including 0.
    for (int start = 0; start < kSchemaVersion; ++start) {
        SCOPED_TRACE(start);
        const std::filesystem::path file = folder.Path() / ("from" + std::to_string(start) + ".sqlite3");
        {
            SqliteDb db;
            ASSERT_EQ(db.Open(file.string(), SqliteDb::Mode::ReadWriteCreate), SQLITE_OK);
            // Only the schema is created, with no rows, so the comparison below concerns structure
            // alone.
            ASSERT_EQ(MigrateTo(db, start), SQLITE_OK);
        }
        {
            // Opening the file with a HistoryStore is what upgrades it. The store is destroyed
            // before schemaOf reads the file.
            HistoryStore store(file);
        }
        // Type, name and SQL text of every schema object must match. A column added with another
        // definition or a missing index would show up here.
        EXPECT_EQ(schemaOf(file), schemaOf(fresh));
        // user_version is the schema number the store keeps, and it must end at kSchemaVersion.
        EXPECT_EQ(Count(file, "PRAGMA user_version"), kSchemaVersion);
    }
}

TEST(HistorySchema, FileOfANewerProgramIsLeftAloneAndRecordsWait)
{
    ScratchFolder folder;
    {
        SqliteDb db;
        ASSERT_EQ(db.Open(folder.File().string(), SqliteDb::Mode::ReadWriteCreate), SQLITE_OK);
        // MigrateTo without a version brings the file to the current schema. Setting user_version
        // to 99 afterwards marks it as written by a newer program.
        ASSERT_EQ(MigrateTo(db), SQLITE_OK);
        ASSERT_EQ(db.Exec("PRAGMA user_version = 99"), SQLITE_OK);
    }
    HistoryStore store(folder.File());
    EXPECT_FALSE(store.IsOpen());
    const SessionHandle session = store.BeginSession(testing::Start(kModeDrill));
    store.EndSession(session, SessionEnd{1, std::nullopt});
    // The session's start and end both wait in memory, which gives 2 pending records.
    EXPECT_EQ(store.PendingCount(), 2u);
    EXPECT_FALSE(store.TakeNotice());
    // The version is still 99 and no session row was added, so nothing was migrated or written.
    EXPECT_EQ(Count(folder.File(), "PRAGMA user_version"), 99);
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM sessions"), 0);
}

}  // namespace
}  // namespace quizorb::history
