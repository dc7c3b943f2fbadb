/*
 * Exercises HistoryStore on real files in scratch folders: creating the file, immediate writes,
 * text round trips, profiles and their removal, folder paths, the ProgressLog reporters and file
 * modes. Most tests act through the store and then check through a second connection (Count or
 * OpenForReading). The checks therefore cover what reached the file, not the store's memory.
 * ProgressLog is process-wide: reports go to the reporter installed with SetReporter until it is
 * replaced or removed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "HistoryTestSupport.h"
#include "history/DataFolder.h"
#include "history/ProgressLog.h"

namespace quizorb::history {
namespace {

using testing::Count;
using testing::ScratchFolder;

TEST(HistoryStore, NewFileUsesWalAndForeignKeysAndWritesEachRecordAtOnce)
{
    ScratchFolder folder;
    // The folder "deeper" does not exist yet, so opening the store has to create it.
    const std::filesystem::path file = folder.Path() / "deeper" / "history.sqlite3";
    HistoryStore store(file);
    ASSERT_TRUE(store.IsOpen());
    {
        SqliteDb db = testing::OpenForReading(file);
        Statement mode(db, "PRAGMA journal_mode");
        ASSERT_EQ(mode.Step(), SQLITE_ROW);
        // WAL mode is kept in the database file itself, so a separate connection can read it back.
        EXPECT_EQ(mode.Text(0), u"wal");
    }

    const SessionHandle session = store.BeginSession(testing::Start(kModeExercise));
    // BeginSession writes the session row at once, with no end time yet.
    EXPECT_EQ(Count(file, "SELECT COUNT(*) FROM sessions WHERE ended IS NULL"), 1);
    store.AddItem(session, testing::Item(u"(3 + 4) × 2", ItemResult::Wrong, u"10"));
    EXPECT_EQ(Count(file, "SELECT COUNT(*) FROM items"), 1);
    // The end time is read back as the only ended value to show that EndSession wrote it.
    store.EndSession(session, SessionEnd{1'700'000'100, std::nullopt});
    EXPECT_EQ(Count(file, "SELECT ended FROM sessions"), 1'700'000'100);
    EXPECT_EQ(store.PendingCount(), 0u);

    // Items of an ended or unknown session are ignored.
    store.AddItem(session, testing::Item(u"1 + 1"));
    store.AddItem(kNoSession, testing::Item(u"1 + 1"));
    // Still one item: neither the ended handle nor kNoSession wrote anything.
    EXPECT_EQ(Count(file, "SELECT COUNT(*) FROM items"), 1);

    // Foreign keys are on: an item needs its session.
    SqliteDb db;
    ASSERT_EQ(db.Open(file.string(), SqliteDb::Mode::ReadWriteCreate), SQLITE_OK);
    // SQLite enforces foreign keys per connection and only when asked, so this connection turns
    // them on before inserting an item for the missing session 999.
    ASSERT_EQ(db.Exec("PRAGMA foreign_keys = ON"), SQLITE_OK);
    EXPECT_NE(db.Exec("INSERT INTO items(session_id, answered, question, answer, kind, result, seconds, "
                      "score_change) VALUES(999, 0, 'q', 'a', 'answer', 'right', 0, 0)"),
              SQLITE_OK);
}

TEST(HistoryStore, TextInAnyScriptComesBackUnchanged)
{
    ScratchFolder folder;
    // Mixes several scripts and a character beyond the basic plane, which takes a surrogate pair
    // in UTF-16. This tests the conversion to SQLite text in both directions.
    const std::u16string question = u"\u0669 \u00d7 \u0668 = ?  \U0001F34E\u00f7\u2153";
    {
        HistoryStore store(folder.File());
        const SessionHandle session = store.BeginSession(testing::Start(kModeDrill));
        store.AddItem(session, testing::Item(question));
    }
    SqliteDb db = testing::OpenForReading(folder.File());
    Statement query(db, "SELECT question FROM items");
    ASSERT_EQ(query.Step(), SQLITE_ROW);
    EXPECT_EQ(query.Text(0), question);
}

TEST(HistoryStore, ProfilesAndTheLastChoiceAreRemembered)
{
    ScratchFolder folder;
    ProfileId anna = 0;
    {
        HistoryStore store(folder.File());
        // A new file starts with only the Guest profile, which is also the last profile.
        ASSERT_EQ(store.Profiles().size(), 1u);
        EXPECT_EQ(store.Profiles()[0], (Profile{kGuestProfileId, u"Guest", 0, u"", {}, {}, 0}));
        EXPECT_EQ(store.LastProfile(), kGuestProfileId);
        // AddProfile returns the new id together with an optional error message. The message is
        // printed if the add fails.
        const auto added = store.AddProfile(u"  Anna ", 3);
        ASSERT_FALSE(added.error) << std::string(added.error->begin(), added.error->end());
        anna = added.id;
        ASSERT_FALSE(store.AddProfile(u"\u674e\u534e", 5).error);
        // RenameProfile and the setters return an optional error, so EXPECT_FALSE means the change
        // was accepted.
        EXPECT_FALSE(store.RenameProfile(anna, u"Anna Maria"));
        EXPECT_FALSE(store.SetProfilePicture(anna, 7));
        // Each child, Guest too, chooses a language; back to the system's
        // is the empty choice.
        EXPECT_FALSE(store.SetProfileLanguage(anna, u"fr"));
        EXPECT_FALSE(store.SetProfileLanguage(kGuestProfileId, u"zh_CN"));
        EXPECT_FALSE(store.SetProfileLanguage(kGuestProfileId, u""));
        // Guest's language is set three times, and only the last choice, "de", is expected after
        // reopening.
        EXPECT_FALSE(store.SetProfileLanguage(kGuestProfileId, u"de"));
        // anna + 100 names no profile, so an error comes back.
        EXPECT_TRUE(store.SetProfileLanguage(anna + 100, u"de"));
        // Sound, volume and clock too; a volume out of range is kept in it.
        EXPECT_FALSE(store.SetPlaySettings(anna, PlaySettings{true, 40, true}));
        // 250 is outside the volume range. After reopening, Guest reads kFullVolume, so the value
        // is kept in range rather than refused.
        EXPECT_FALSE(store.SetPlaySettings(kGuestProfileId, PlaySettings{false, 250, false}));
        EXPECT_TRUE(store.SetPlaySettings(anna + 100, PlaySettings{}));
        store.SetLastProfile(anna);
    }
    // A second store on the same file shows that every change was stored, not only kept in memory.
    HistoryStore store(folder.File());
    ASSERT_EQ(store.Profiles().size(), 3u);
    EXPECT_EQ(store.Profiles()[0].language, u"de");
    // settingsChanged is copied from the loaded profile because it is a time; it is checked
    // separately below.
    EXPECT_EQ(store.Profiles()[1], (Profile{anna,
                                            u"Anna Maria",
                                            7,
                                            u"fr",
                                            PlaySettings{true, 40, true},
                                            {},
                                            store.Profiles()[1].settingsChanged}));
    EXPECT_GT(store.Profiles()[1].settingsChanged, 0) << "the time of the last change, for the latest to win";
    EXPECT_EQ(store.Profiles()[0].play, (PlaySettings{false, kFullVolume, false}));
    // A child who never chose plays with sound at full volume and the clocks shown.
    EXPECT_EQ(store.Profiles()[2].play, (PlaySettings{true, kFullVolume, false}));
    EXPECT_EQ(store.Profiles()[2].language, u"");
    EXPECT_EQ(store.Profiles()[2].name, u"\u674e\u534e");
    EXPECT_EQ(store.LastProfile(), anna);
}

TEST(HistoryStore, RemovingAProfileRemovesItsHistoryAndSettingsButNoOneElses)
{
    ScratchFolder folder;
    HistoryStore store(folder.File());
    const ProfileId anna = store.AddProfile(u"Anna", 1).id;
    const ProfileId ben = store.AddProfile(u"Ben", 2).id;
    // Guest, Anna and Ben each get one ended session with one item, so the removal can be checked
    // to touch only Anna's.
    for (ProfileId profile : {kGuestProfileId, anna, ben}) {
        const SessionHandle session = store.BeginSession(testing::Start(kModeDrill, profile));
        store.AddItem(session, testing::Item(u"2 × 3"));
        store.EndSession(session, SessionEnd{});
    }
    const std::filesystem::path annaSettings = ProfileSettingsFolder(folder.Path(), anna);
    std::filesystem::create_directories(annaSettings);
    // A file inside Anna's settings folder shows that the folder is removed together with its
    // contents.
    std::ofstream(annaSettings / "prac2.cfg") << "x";
    store.SetLastProfile(anna);

    EXPECT_FALSE(store.RemoveProfile(anna));
    EXPECT_EQ(store.FindProfile(anna), nullptr);
    EXPECT_FALSE(std::filesystem::exists(annaSettings));
    // Anna was the last profile, so removing her falls back to Guest.
    EXPECT_EQ(store.LastProfile(), kGuestProfileId);
    // Three sessions minus Anna's leaves 2, and the same goes for items. The profiles left are
    // Guest and Ben.
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM sessions"), 2);
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM items"), 2);
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM profiles"), 2);
    // A new profile never takes over the removed one's number (and folder).
    EXPECT_GT(store.AddProfile(u"Cleo", 0).id, ben);
}

TEST(HistoryStore, SettingsFolders)
{
    // Guest has no settings folder, which is shown as an empty path.
    EXPECT_EQ(ProfileSettingsFolder("/data/quizorb", kGuestProfileId), std::filesystem::path());
    EXPECT_EQ(ProfileSettingsFolder("/data/quizorb", 4), std::filesystem::path("/data/quizorb/profiles/4"));
    EXPECT_EQ(HistoryFile("/data/quizorb"), std::filesystem::path("/data/quizorb/history.sqlite3"));
}

TEST(HistoryStore, DataFolderFollowsXdgDataHome)
{
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied before any setenv, since setenv may invalidate the buffer that getenv
    // returned.
    const std::string xdg = savedXdg != nullptr ? savedXdg : "";
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome != nullptr ? savedHome : "";
    // HOME is fixed so that the fallback path below is known.
    setenv("HOME", "/home/kid", 1);
    struct Case {
        const char* xdg;
        const char* expected;
    } cases[] = {
        {"/srv/data", "/srv/data/quizorb"},
        {"", "/home/kid/.local/share/quizorb"},
        {"relative/path", "/home/kid/.local/share/quizorb"},  // only an absolute path counts
    };
    for (const Case& c : cases) {
        // The third argument 1 makes setenv overwrite any existing value.
        setenv("XDG_DATA_HOME", c.xdg, 1);
        EXPECT_EQ(DataFolder(), std::filesystem::path(c.expected)) << c.xdg;
    }
    // An unset variable, not only an empty one, must also fall back to HOME.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder(), std::filesystem::path("/home/kid/.local/share/quizorb"));
    // Puts back the variables that were set before the test.
    if (savedXdg != nullptr) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (savedHome != nullptr) setenv("HOME", home.c_str(), 1);
}

TEST(ProgressLog, ReportsGoToTheInstalledReporterOrNowhere)
{
    // No reporter is installed yet, so this report must not reach the recorder made on the next
    // line.
    ProgressLog::Start(kModeDrill, u"x");  // nothing installed: dropped
    // Nothing calls SetReporter here, so the three events below only arrive because constructing
    // the recorder installs it.
    RecordingReporter recorder;
    ProgressLog::Start(kModeCards24, u"target=24");
    // A Claim item with an empty right answer and a Wrong result. It must come back equal field by
    // field.
    ItemReport item{u"3 8 3 8", u"", u"8 ÷ (3 - 8 ÷ 3)", ItemKind::Claim, ItemResult::Wrong, 12.0, 0};
    ProgressLog::Item(item);
    ProgressLog::End(30);
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[0].mode, kModeCards24);
    EXPECT_EQ(recorder.events[0].settings, u"target=24");
    EXPECT_EQ(recorder.Items(), std::vector<ItemReport>{item});
    EXPECT_EQ(recorder.events[2].score, 30);
}

TEST(ProgressLog, StoreReporterWritesForTheCurrentProfileAndClosesOpenSessions)
{
    ScratchFolder folder;
    HistoryStore store(folder.File());
    const ProfileId anna = store.AddProfile(u"Anna", 1).id;
    {
        StoreReporter reporter(store);
        // From here on the reports go into store, for the profile chosen with SetProfile.
        ProgressLog::SetReporter(&reporter);
        reporter.SetProfile(anna);
        ProgressLog::Item(ItemReport{u"1 + 1", u"2", u"2"});  // before any session: ignored
        ProgressLog::Start(kModeDrill, u"a");
        ProgressLog::Item(ItemReport{u"7 × 8", u"56", u"56", ItemKind::Answer, ItemResult::Right, 3.5, 1});
        // Starting the mission while the drill is open ends the drill without a score. That is why
        // only one session ends with a final score.
        ProgressLog::Start(kModeMission, u"b");  // ends the drill run without a score
        ProgressLog::Item(ItemReport{u"6×7=42", u"6×7=42", u"42"});
        ProgressLog::End(120);
        ProgressLog::End(5);                   // nothing open: ignored
        // The elimination run gets no item and is never written, which keeps the total at three
        // sessions.
        ProgressLog::Start(kModeElimination);  // left without an item: never written
        ProgressLog::End(0);
        ProgressLog::Start(kModeExercise);
        ProgressLog::Item(ItemReport{u"1.5 + 2", u"3.5", u"3.5"});
        // The reporter is uninstalled first. Its destruction at the end of the scope then ends the
        // exercise run that is still open.
        ProgressLog::SetReporter(nullptr);
    }  // the reporter's end closes the exercise run
    const std::string annasEnded =
        "SELECT COUNT(*) FROM sessions WHERE ended IS NOT NULL AND profile_id = " + std::to_string(anna);
    // All three written sessions belong to Anna and are ended.
    EXPECT_EQ(Count(folder.File(), annasEnded.c_str()), 3);
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM sessions"), 3);  // drill, mission, exercise
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM items"), 3);
    EXPECT_EQ(Count(folder.File(), "SELECT final_score FROM sessions WHERE mode = 'mission'"), 120);
    EXPECT_EQ(Count(folder.File(), "SELECT COUNT(*) FROM sessions WHERE final_score IS NOT NULL"), 1);
}

TEST(HistoryStore, TheHistoryIsForItsOwnerOnly)
{
    using std::filesystem::perms;
    // As a login's usual umask would make them.
    const mode_t umaskBefore = ::umask(022);
    ScratchFolder scratch;
    struct Case {
        const char* what;
        bool earlier;  // made by an earlier version: folder 0755, file 0644
    };
    for (const Case& c : {Case{"a new history", false}, Case{"an earlier version's history", true}}) {
        const std::filesystem::path folder = scratch.Path() / c.what / "quizorb";
        const std::filesystem::path file = folder / "history.sqlite3";
        // The earlier case starts from a file and folder with the looser modes.
        if (c.earlier) {
            std::filesystem::create_directories(folder);
            std::filesystem::permissions(folder, static_cast<perms>(0755));
            {
                HistoryStore made(file);
                // Flush puts the file on disk before its mode is loosened.
                made.Flush();
            }
            std::filesystem::permissions(file, static_cast<perms>(0644));
        }
        HistoryStore store(file);
        const SessionHandle session = store.BeginSession(testing::Start(kModeDrill));
        store.AddItem(session, testing::Item(u"3 × 4"));
        // Flush must succeed. After it, the WAL and shared-memory files exist, so their modes can
        // be checked.
        ASSERT_TRUE(store.Flush());
        auto mode = [](const std::filesystem::path& path) {
            // Masking with perms::mask keeps only the permission bits, so the value compares
            // directly with octal modes.
            return static_cast<int>(std::filesystem::status(path).permissions() & perms::mask);
        };
        // Owner bits only: 0700 for the folder, 0600 for the database file and its -wal and -shm
        // companions.
        EXPECT_EQ(mode(folder), 0700) << c.what;
        EXPECT_EQ(mode(file), 0600) << c.what;
        ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal")) << c.what;
        EXPECT_EQ(mode(file.string() + "-wal"), 0600) << c.what;
        EXPECT_EQ(mode(file.string() + "-shm"), 0600) << c.what;
    }
    ::umask(umaskBefore);
}

}  // namespace
}  // namespace quizorb::history
