// Writes what a screen reported into a scratch history file, through the
// same reporter the program uses, and reads back the times-table grid of
// Guest: does a screen's item count towards the grid?
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "history/HistoryStore.h"
#include "history/ProgressData.h"
#include "history/ProgressLog.h"
#include "history/SqliteDb.h"

namespace quizorb::testing {

inline history::MasteryGrid TimesGridOf(const history::RecordingReporter& recorded)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quizorb-grid-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    history::MasteryGrid grid{};
    {
        history::HistoryStore store(folder / "history.sqlite3");
        {
            history::StoreReporter reporter(store);
            using Kind = history::RecordingReporter::Kind;
            for (const history::RecordingReporter::Event& event : recorded.events) {
                switch (event.kind) {
                    case Kind::Started:
                        reporter.SessionStarted(event.mode, event.settings, event.review);
                        break;
                    case Kind::Item:
                        reporter.ItemFinished(event.item);
                        break;
                    case Kind::Ended:
                        reporter.SessionEnded(event.score);
                        break;
                }
            }
        }
        EXPECT_TRUE(store.Flush());
        history::SqliteDb db;
        EXPECT_EQ(db.Open((folder / "history.sqlite3").string(), history::SqliteDb::Mode::ReadOnly), 0);
        const std::optional<history::ProgressData> progress =
            history::LoadProgress(db, history::kGuestProfileId);
        EXPECT_TRUE(progress.has_value());
        if (progress) grid = progress->mastery;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return grid;
}

// The cell of a × b.
inline history::MasteryCell TimesCell(const history::MasteryGrid& grid, int a, int b)
{
    return grid[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)];
}

}  // namespace quizorb::testing
