// Shared helpers of the history tests: a scratch folder and small readers
// of a history file.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "history/HistoryStore.h"
#include "history/SqliteDb.h"

namespace quizorb::history::testing {

// A fresh folder under the test's temporary directory, removed afterwards.
class ScratchFolder {
public:
    // mkdtemp fills in the trailing XXXXXX in place, which is why the pattern is a mutable string
    // passed through data().
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quizorb-history-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        // Owner rights are restored first so that remove_all can enter and empty the folder even
        // if a test narrowed it. Errors are collected in ignored instead of being thrown from the
        // destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Every test that uses File() works on the same file name inside its own folder.
    std::filesystem::path File() const { return path_ / "history.sqlite3"; }

private:
    std::filesystem::path path_;
};

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in void functions. A
// failed open is reported, and the unopened handle is still returned.
inline SqliteDb OpenForReading(const std::filesystem::path& file)
{
    SqliteDb db;
    EXPECT_EQ(db.Open(file.string(), SqliteDb::Mode::ReadOnly), SQLITE_OK) << file;
    return db;
}

inline std::int64_t Count(const std::filesystem::path& file, const char* sql)
{
    SqliteDb db = OpenForReading(file);
    // -1 is what comes back when the query gives no result, and no count or version in these tests
    // equals it.
    return db.QueryInt(sql, -1);
}

inline ItemRecord Item(std::u16string question, ItemResult result = ItemResult::Right,
                       std::u16string answer = u"1")
{
    // Right answers score 10 and all others 0, so two right drill items give a score total of 20.
    const int scoreChange = result == ItemResult::Right ? 10 : 0;
    // Every item is answered at the same fixed time, with the right answer "1" and 2.5 seconds.
    // Tests overwrite the fields they need.
    return ItemRecord{
        1'700'000'000, std::move(question), std::move(answer), std::u16string(u"1"), ItemKind::Answer, result,
        2.5,           scoreChange};
}

inline SessionStart Start(std::u16string_view mode, ProfileId profile = kGuestProfileId,
                          UnixSeconds started = 1'700'000'000)
{
    // Every session gets the settings text "questions=10".
    return SessionStart{profile, std::u16string(mode), started, u"questions=10"};
}

}  // namespace quizorb::history::testing
