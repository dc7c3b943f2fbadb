// A history for the benchmarks: a scratch folder, sample items and a file
// of 100,000 items (5,000 sessions of 20, over the five modes) for Guest,
// with its times facts and review queue.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "history/HistoryStore.h"
#include "history/ReviewQueue.h"
#include "history/TimesFactCounts.h"

namespace quizorb::history::bench {

// A scratch folder removed at the end of the run.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quizorb-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Item n: a times fact, or in the drill (`drill`) a sum of its own, so that
// the drill's mistakes fill a long review queue.
inline ItemRecord SampleItem(int n, bool drill = false)
{
    const int a = n % 10 + 1;
    const int b = n / 7 % 10 + 1;
    const bool right = n % 7 != 0;
    auto number = [](int value) {
        std::u16string text;
        for (char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
        return text;
    };
    return ItemRecord{1'700'000'000 + n,
                      drill ? number(n) + u" + " + number(n % 97) + u" = ?" : number(a) + u" × " + number(b),
                      right ? u"12" : u"13",
                      u"12",
                      ItemKind::Answer,
                      right ? ItemResult::Right : ItemResult::Wrong,
                      3.5,
                      right ? 10 : 0};
}

// Writes 5,000 sessions of 20 items, spread over the five modes, for Guest
// into an open history file (of any schema that has the second's columns).
inline void WriteSampleSessions(SqliteDb& db)
{
    db.Exec("BEGIN");
    const char16_t* const modes[] = {u"cards24", u"elimination", u"mission", u"drill", u"exercise"};
    Statement session(
        db, "INSERT INTO sessions(profile_id, mode, started, ended, settings) VALUES(1, ?, ?, ?, '')");
    Statement item(
        db,
        "INSERT INTO items(session_id, answered, question, answer, right_answer, kind, result, seconds, "
        "score_change) VALUES(?, ?, ?, ?, ?, 'answer', ?, ?, ?)");
    int n = 0;
    for (int s = 0; s < 5000; ++s) {
        session.Bind(1, std::u16string_view(modes[s % 5]))
            .Bind(2, 1'700'000'000 + s * 600)
            .Bind(3, 1'700'000'000 + s * 600 + 500);
        session.Run();
        const std::int64_t sessionId = db.LastInsertId();
        for (int i = 0; i < 20; ++i, ++n) {
            const ItemRecord record = SampleItem(n, s % 5 == 3);
            item.Bind(1, sessionId)
                .Bind(2, record.answered)
                .Bind(3, std::u16string_view(record.question))
                .Bind(4, std::u16string_view(record.answer))
                .Bind(5, std::u16string_view(record.rightAnswer))
                .Bind(6, ResultName(record.result))
                .Bind(7, record.seconds)
                .Bind(8, record.scoreChange);
            item.Run();
        }
    }
    db.Exec("COMMIT");
}

// The sample sessions in a file of today's schema, with the times facts and
// review queue the store keeps for each item it writes.
inline const std::filesystem::path& LargeHistory()
{
    static ScratchFolder folder;
    static const std::filesystem::path file = [] {
        const std::filesystem::path path = folder.Path() / "history.sqlite3";
        {
            HistoryStore create(path);
        }
        SqliteDb db;
        db.Open(path.string(), SqliteDb::Mode::ReadWriteCreate);
        WriteSampleSessions(db);
        db.Exec("BEGIN");
        RecountAllTimesFacts(db);
        RefillReviewQueues(db);
        db.Exec("COMMIT");
        return path;
    }();
    return file;
}

}  // namespace quizorb::history::bench
