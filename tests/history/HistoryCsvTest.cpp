/*
 * These tests check how CsvField quotes a single field and how ExportCsv writes one profile's
 * history. The export runs from a store written and then closed, and it is read back through a
 * separate read-only connection.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include "HistoryTestSupport.h"
#include "history/HistoryCsv.h"

namespace quizorb::history {
namespace {

TEST(HistoryCsv, FieldsAreQuotedOnlyWhenNeeded)
{
    struct Case {
        std::u16string_view text;
        std::u16string_view expected;
    } cases[] = {
        {u"7 × 8", u"7 × 8"},
        {u"", u""},
        {u"a,b", u"\"a,b\""},
        {u"say \"hi\"", u"\"say \"\"hi\"\"\""},
        {u"two\nlines", u"\"two\nlines\""},
    };
    // A field is quoted only when it contains a comma, a quote or a newline, and any quotes inside
    // are doubled; an empty field stays empty.
    for (const Case& c : cases) EXPECT_EQ(CsvField(c.text), c.expected);
}

TEST(HistoryCsv, OneLinePerItemAndOnePerSessionWithoutItems)
{
    // Times are formatted in local time, so UTC makes the expected text fixed: 1'700'000'000
    // prints as 2023-11-14 22:13:20.
    setenv("TZ", "UTC", 1);
    tzset();
    testing::ScratchFolder folder;
    ProfileId anna = 0;
    {
        // The store's scope closes before the database is read, so all records are written by the
        // time of the export.
        HistoryStore store(folder.File());
        anna = store.AddProfile(u"Anna, \u00e9", 1).id;
        const SessionHandle drill =
            store.BeginSession(SessionStart{anna, u"drill", 1'700'000'000, u"count=2, ops=×"});
        ItemRecord item = testing::Item(u"7 × 8", ItemResult::Wrong, u"54");
        item.answered = 1'700'000'010;
        item.rightAnswer = u"56";
        store.AddItem(drill, item);
        item.question = u"6 × 6";
        item.answer = u"36";
        item.rightAnswer = u"36";
        item.result = ItemResult::Right;
        item.scoreChange = 10;
        // 3.25 seconds is exported as 3.2, one decimal place.
        item.seconds = 3.25;
        store.AddItem(drill, item);
        store.EndSession(drill, SessionEnd{1'700'000'060, std::nullopt});
        // A session with no items still gives one line: its item columns are empty and its final
        // score of 0 is shown.
        const SessionHandle cards = store.BeginSession(SessionStart{anna, u"cards24", 1'700'003'600, u""});
        store.EndSession(cards, SessionEnd{1'700'003'700, 0});
        // Review runs say which they are in the last column.
        for (const ReviewRun review : {ReviewRun::Mistakes, ReviewRun::TimesFacts}) {
            // Each review run starts a minute apart by its enum value, so the two runs have
            // different start times.
            const UnixSeconds at = 1'700'007'200 + 60 * static_cast<int>(review);
            const SessionHandle run = store.BeginSession(SessionStart{anna, u"exercise", at, u"r", review});
            item.answered = at;
            store.AddItem(run, item);
            store.EndSession(run, SessionEnd{at + 10, std::nullopt});
        }
        // The guest's session at the same time as Anna's must not appear in her export.
        store.BeginSession(SessionStart{kGuestProfileId, u"drill", 1'700'000'000, u""});  // someone else's
    }
    SqliteDb db = testing::OpenForReading(folder.File());
    // The lookup ignores case, so a lower-case name finds "Anna, é".
    EXPECT_EQ(FindProfileByName(db, u"anna, \u00e9"), anna);
    EXPECT_EQ(FindProfileByName(db, u"Nobody"), std::nullopt);
    const auto csv = ExportCsv(db, anna);
    ASSERT_TRUE(csv);
    const std::u16string expected =
        std::u16string(kCsvHeader) +
        u"\r\n"
        u"\"Anna, \u00e9\",drill,1,2023-11-14 22:13:20,2023-11-14 22:14:20,\"count=2, ops=×\",,"
        u"1,2023-11-14 22:13:30,7 × 8,54,56,answer,wrong,2.5,0,\r\n"
        u"\"Anna, \u00e9\",drill,1,2023-11-14 22:13:20,2023-11-14 22:14:20,\"count=2, ops=×\",,"
        u"2,2023-11-14 22:13:30,6 × 6,36,36,answer,right,3.2,10,\r\n"
        u"\"Anna, \u00e9\",cards24,2,2023-11-14 23:13:20,2023-11-14 23:15:00,,0,,,,,,,,,,\r\n"
        u"\"Anna, \u00e9\",exercise,3,2023-11-15 00:14:20,2023-11-15 00:14:30,r,,"
        u"1,2023-11-15 00:14:20,6 × 6,36,36,answer,right,3.2,10,mistakes\r\n"
        u"\"Anna, \u00e9\",exercise,4,2023-11-15 00:15:20,2023-11-15 00:15:30,r,,"
        u"1,2023-11-15 00:15:20,6 × 6,36,36,answer,right,3.2,10,times facts\r\n";
    EXPECT_EQ(*csv, expected);
}

}  // namespace
}  // namespace quizorb::history
