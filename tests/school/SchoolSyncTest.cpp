// A laptop's sync against the test server: what it tells and when it stops
// trying, settings where the latest change wins, a server too new to write
// to, and a child forgotten on a laptop coming back whole.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "SchoolSetup.h"
#include "history/HistoryStore.h"
#include "platform/Utf8.h"
#include "school/ClassAdmin.h"
#include "school/ClassReport.h"
#include "school/SchoolSync.h"

namespace quizorb::school {
namespace {

using history::HistoryStore;
using history::ProfileId;
using testing::TestSchool;

// Each test gets its own folder under the system temp directory, which TestSchool empties and
// recreates.
std::filesystem::path Folder(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("quizorb-sync-" + name);
}

// A child of the class on a laptop, with a few answers played.
ProfileId PlayOn(const TestSchool::Laptop& laptop, const std::string& child, int answers)
{
    // Finds or makes the school profile for the child id (the display name is fixed), then writes
    // one drill session. An id of 0 results if the profile cannot be made.
    HistoryStore store(laptop.history);
    std::optional<std::u16string> error;
    const ProfileId id = store.SchoolProfile(Utf8ToUtf16(child), u"Mia", error).value_or(0);
    const auto session = store.BeginSession(
        history::SessionStart{id, u"drill", history::NowSeconds(), u"", history::ReviewRun::None});
    // Answers alternate, starting right, so 3 answers give 2 right and 1 wrong. The session, each
    // item and the end are one waiting record each: 3 answers make 5 records, 2 answers make 4.
    for (int i = 0; i < answers; ++i) {
        history::ItemRecord item;
        item.answered = history::NowSeconds();
        item.question = u"6 × 7 = ?";
        item.answer = i % 2 == 0 ? u"42" : u"48";
        item.rightAnswer = u"42";
        item.result = i % 2 == 0 ? history::ItemResult::Right : history::ItemResult::Wrong;
        item.seconds = 2;
        store.AddItem(session, item);
    }
    store.EndSession(session, history::SessionEnd{history::NowSeconds(), std::nullopt});
    return id;
}

std::string FileText(const std::filesystem::path& file)
{
    // Reads the whole file as bytes. A file that cannot be opened yields an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How often the server's log says the role's password was refused.
int RefusedLogins(const std::string& role)
{
    const std::string log = FileText(std::filesystem::path(testing::ServerFolder()) / "server.log");
    const std::string refusal = "password authentication failed for user \"" + role + "\"";
    int count = 0;
    // Searching again from one past each match counts every occurrence of the refusal in the
    // server log.
    for (auto at = log.find(refusal); at != std::string::npos; at = log.find(refusal, at + 1)) ++count;
    return count;
}

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::seconds limit = std::chrono::seconds(10))
{
    // Polls every 20 ms. It returns true as soon as the condition holds, and false only once a
    // check fails after the limit (10 s by default) has passed.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(SchoolSync, ARefusedLoginIsToldOnceAndTriedAgainOnlyWhenThePasswordChanges)
{
    QUIZORB_NEED_TEST_SERVER();
    TestSchool school("sync_refused", Folder("refused"));
    // The role's ~/.pgpass line gets a wrong password, so the first login is refused. PasswordOf
    // still returns the real one.
    const std::string role = school.AddClassRole("4B", "NotThePassword42");
    const std::string mia = school.AddChildTo("4B", "Mia");
    const TestSchool::Laptop laptop = school.MakeLaptop("a", "4B");
    const ProfileId child = PlayOn(laptop, mia, 3);

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    {
        // SchoolSync runs a worker on its own. TakeNotice hands over a pending outcome once and
        // then returns nullopt.
        SchoolSync sync(laptop.history, laptop.school);
        std::optional<SyncOutcome> notice;
        ASSERT_TRUE(WaitFor([&] { return (notice = sync.TakeNotice()).has_value(); }));
        EXPECT_EQ(notice, SyncOutcome::LoginRefused);
        // No retry loop: the worker waits for the settings to change.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        // After three seconds the worker has still made only one pass, and the server log shows
        // one refusal.
        EXPECT_EQ(sync.Passes(), 1u);
        EXPECT_EQ(sync.TakeNotice(), std::nullopt) << "told once";
        EXPECT_EQ(RefusedLogins(role), 1);

        // The right line in ~/.pgpass: the worker goes on by itself.
        std::ofstream(std::getenv("PGPASSFILE"))
            << "*:*:*:" << role << ":" << school.PasswordOf("4B") << "\n";
        // The file's modification time is set five seconds ahead, so it is later than the time of
        // the refused pass.
        std::filesystem::last_write_time(
            std::getenv("PGPASSFILE"),
            std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
        // Success needs a second pass that ends in Done. The limit is WaitFor's default of 10 s.
        ASSERT_TRUE(WaitFor([&] { return sync.LastOutcome() == SyncOutcome::Done && sync.Passes() >= 2; }));
    }
    // The captures are read only after the worker's scope ends, so everything it printed is
    // included.
    const std::string printed =
        ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    // There is still one refusal, so the retry used the new password and was not refused again.
    EXPECT_EQ(RefusedLogins(role), 1);
    HistoryStore store(laptop.history);
    // Nothing waits: all records reached the server.
    EXPECT_EQ(store.WaitingForSchool(child), 0);

    // Neither password is anywhere the program writes or prints.
    for (const std::string& secret : {std::string("NotThePassword42"), school.PasswordOf("4B")}) {
        EXPECT_EQ(printed.find(secret), std::string::npos);
        // Every file under the laptop's data folder, the history included, is read as bytes and
        // searched.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(laptop.folder / "data")) {
            EXPECT_EQ(FileText(entry.path()).find(secret), std::string::npos) << entry.path();
        }
    }
}

TEST(SchoolSync, AWrongClassAndANewerServerAreToldAndNothingIsWritten)
{
    QUIZORB_NEED_TEST_SERVER();
    TestSchool school("sync_refusals", Folder("refusals"));
    school.AddClassRole("4B");
    const std::string mia = school.AddChildTo("4B", "Mia");
    TestSchool::Laptop laptop = school.MakeLaptop("a", "4B");
    const ProfileId child = PlayOn(laptop, mia, 2);
    // The stop flag is never set here, so each SyncOnce call runs its pass to the end.
    const std::atomic<bool> stop{false};

    SchoolConfig wrongClass = laptop.school;
    wrongClass.className = "9Z";
    // A config whose class name does not match the role's class is refused with WrongClass.
    EXPECT_EQ(SyncOnce(laptop.history, wrongClass, stop).outcome, SyncOutcome::WrongClass);

    // Raising the server's schema version by one makes it newer than the laptop knows. The pass
    // refuses to write: the server has no items, and all 4 records (a session, 2 items and its
    // end) still wait.
    ASSERT_TRUE(school.Admin().Exec("UPDATE quizorb.schema_version SET version = version + 1").Ok());
    EXPECT_EQ(SyncOnce(laptop.history, laptop.school, stop).outcome, SyncOutcome::NewerSchema);
    EXPECT_EQ(school.Admin().Exec("SELECT count(*) FROM quizorb.items").Text(0, 0), "0");
    EXPECT_EQ(HistoryStore(laptop.history).WaitingForSchool(child), 4);

    // With the version restored, the same laptop sends all 4 records, and the server holds its 2
    // items.
    ASSERT_TRUE(school.Admin().Exec("UPDATE quizorb.schema_version SET version = version - 1").Ok());
    const SyncReport report = SyncOnce(laptop.history, laptop.school, stop);
    EXPECT_EQ(report.outcome, SyncOutcome::Done) << report.error;
    EXPECT_EQ(report.sent, 4);
    EXPECT_EQ(school.Admin().Exec("SELECT count(*) FROM quizorb.items").Text(0, 0), "2");
}

TEST(SchoolSync, TheLatestSettingsChangeWinsOnEveryLaptop)
{
    QUIZORB_NEED_TEST_SERVER();
    TestSchool school("sync_settings", Folder("settings"));
    school.AddClassRole("4B");
    const std::string mia = school.AddChildTo("4B", "Mia");
    const TestSchool::Laptop laptops[] = {school.MakeLaptop("a", "4B"), school.MakeLaptop("b", "4B")};
    const ProfileId a = PlayOn(laptops[0], mia, 1);
    const ProfileId b = PlayOn(laptops[1], mia, 1);
    {
        HistoryStore store(laptops[0].history);
        store.SetProfilePicture(a, 3);
    }
    // The 5 ms pause makes laptop b's picture and play settings the later change.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    {
        HistoryStore store(laptops[1].history);
        store.SetProfilePicture(b, 7);
        store.SetPlaySettings(b, history::PlaySettings{false, 30, true});
    }
    // The later change goes up first; the earlier one arrives after it and loses.
    const std::atomic<bool> stop{false};
    // Order b, a, b, a: b's later change reaches the server first, a's earlier change arrives
    // after it and loses, and the last passes bring b's values down to both laptops.
    for (int k : {1, 0, 1, 0})
        ASSERT_EQ(SyncOnce(laptops[k].history, laptops[k].school, stop).outcome, SyncOutcome::Done);
    // Both profiles end with b's picture 7 and b's play settings; a's picture 3 is gone.
    for (int k = 0; k < 2; ++k) {
        HistoryStore store(laptops[k].history);
        const history::Profile* profile = store.FindProfile(k == 0 ? a : b);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->picture, 7) << k;
        EXPECT_EQ(profile->play, (history::PlaySettings{false, 30, true})) << k;
    }
}

TEST(SchoolSync, AChildForgottenOnALaptopComesBackWithEverythingTheyPlayedThere)
{
    QUIZORB_NEED_TEST_SERVER();
    TestSchool school("sync_forget", Folder("forget"));
    school.AddClassRole("4B");
    const std::string mia = school.AddChildTo("4B", "Mia");
    const TestSchool::Laptop laptop = school.MakeLaptop("a", "4B");
    const ProfileId child = PlayOn(laptop, mia, 5);
    const std::atomic<bool> stop{false};
    {
        HistoryStore store(laptop.history);
        // Not while the answers wait to go up...
        EXPECT_TRUE(store.RemoveProfile(child).has_value());
        EXPECT_NE(store.FindProfile(child), nullptr);
    }
    ASSERT_EQ(SyncOnce(laptop.history, laptop.school, stop).outcome, SyncOutcome::Done);
    {
        // ...but once they are on the server.
        HistoryStore store(laptop.history);
        EXPECT_EQ(store.SizeOf(child).items, 5);
        // After the pass the 5 items are still local, and removing now succeeds with nullopt.
        EXPECT_EQ(store.RemoveProfile(child), std::nullopt);
    }
    ProfileId again = 0;
    {
        HistoryStore store(laptop.history);
        std::optional<std::u16string> error;
        // Choosing the same child id again makes a new, empty profile.
        again = store.SchoolProfile(Utf8ToUtf16(mia), u"Mia", error).value_or(0);
        EXPECT_EQ(store.SizeOf(again).items, 0);
    }
    const SyncReport report = SyncOnce(laptop.history, laptop.school, stop);
    ASSERT_EQ(report.outcome, SyncOutcome::Done) << report.error;
    // 7 records come back from the server: the session, its 5 items and its end.
    EXPECT_EQ(report.received, 7);
    HistoryStore store(laptop.history);
    EXPECT_EQ(store.SizeOf(again).items, 5);
    // All five answers are to one question, two of them wrong, so one review is due by tomorrow.
    EXPECT_EQ(store.DueReviewCount(again, history::LocalDay(history::NowSeconds()) + 1), 1);
}

// A run of the child's mistakes and a times-facts run arrive on the class's
// other laptops as what they were, so that the review queue there comes out
// as on the laptop played: the fact right in the times-facts run stays in
// box 1 on both.
TEST(SchoolSync, ReviewRunsArriveAsTheirKindAndTheQueuesAgree)
{
    QUIZORB_NEED_TEST_SERVER();
    TestSchool school("sync_reviews", Folder("reviews"));
    school.AddClassRole("4B");
    const std::string mia = school.AddChildTo("4B", "Mia");
    const TestSchool::Laptop laptops[] = {school.MakeLaptop("a", "4B"), school.MakeLaptop("b", "4B")};
    const history::UnixSeconds now = history::NowSeconds();
    const history::UnixSeconds yesterday = now - 86'400;
    {
        HistoryStore store(laptops[0].history);
        std::optional<std::u16string> error;
        const ProfileId id = store.SchoolProfile(Utf8ToUtf16(mia), u"Mia", error).value_or(0);
        // Plays one session of the given review kind at time `at`. Each item is answered at `at`,
        // and the session ends 30 s later.
        const auto play = [&](history::ReviewRun review, history::UnixSeconds at, std::u16string settings,
                              std::initializer_list<std::pair<std::u16string, history::ItemResult>> items) {
            const auto session =
                store.BeginSession(history::SessionStart{id, u"exercise", at, settings, review});
            for (const auto& [question, result] : items) {
                history::ItemRecord item;
                item.answered = at;
                item.question = question;
                item.rightAnswer = u"56";
                item.result = result;
                item.seconds = 2;
                store.AddItem(session, item);
            }
            store.EndSession(session, history::SessionEnd{at + 30, std::nullopt});
        };
        // Yesterday both facts were wrong. Now the mistakes run gets 7 × 8 right, and a minute
        // later the times-facts run gets 6 × 9 right.
        play(history::ReviewRun::None, yesterday, u"questions=2",
             {{u"7 × 8 = ?", history::ItemResult::Wrong}, {u"6 × 9 = ?", history::ItemResult::Wrong}});
        play(history::ReviewRun::Mistakes, now, u"questions=2", {{u"7 × 8 = ?", history::ItemResult::Right}});
        play(history::ReviewRun::TimesFacts, now + 60, std::u16string(history::kTimesFactsRunSettings),
             {{u"6 × 9 = ?", history::ItemResult::Right}});
    }
    {
        // Mia picked on the second laptop, where she has not played yet.
        HistoryStore store(laptops[1].history);
        std::optional<std::u16string> error;
        // Picking the child on b makes the profile that the records from a attach to.
        ASSERT_TRUE(store.SchoolProfile(Utf8ToUtf16(mia), u"Mia", error));
    }
    const std::atomic<bool> stop{false};
    // a sends first, then b receives what a sent.
    for (int k : {0, 1}) {
        const SyncReport report = SyncOnce(laptops[k].history, laptops[k].school, stop);
        ASSERT_EQ(report.outcome, SyncOutcome::Done) << k << ": " << report.error;
    }
    std::vector<std::vector<history::ReviewItem>> queues;
    for (const auto& laptop : laptops) {
        HistoryStore store(laptop.history);
        const history::Profile* child = nullptr;
        for (const history::Profile& profile : store.Profiles())
            if (profile.schoolChild == Utf8ToUtf16(mia)) child = &profile;
        ASSERT_NE(child, nullptr);
        // The day is 100 days ahead, so every queued fact is due and in the queue.
        queues.push_back(store.DueReviews(child->id, history::LocalDay(now) + 100, -1));
        history::SqliteDb db;
        ASSERT_EQ(db.Open(laptop.history.string(), history::SqliteDb::Mode::ReadOnly), SQLITE_OK);
        // Each session's review column, ordered by start time and concatenated, reads as 012, and
        // QueryInt turns that into 12.
        EXPECT_EQ(
            db.QueryInt("SELECT group_concat(review, '') FROM (SELECT review FROM sessions ORDER BY started)",
                        -1),
            12)
            << "none, mistakes, times facts";
    }
    // Both laptops queue the same two facts. 7 × 8, right in the mistakes run, is in box 2. 6 × 9,
    // right only in the times-facts run, stays in box 1.
    ASSERT_EQ(queues[0].size(), 2u);
    EXPECT_EQ(queues[0], queues[1]);
    for (const history::ReviewItem& item : queues[1]) {
        EXPECT_EQ(item.place.box, item.question == u"7 × 8 = ?" ? 2 : 1)
            << std::string(item.question.begin(), item.question.end());
    }
}

TEST(SchoolSync, ATeachersCopyHoldsTheirClassesAndSendsNothing)
{
    QUIZORB_NEED_TEST_SERVER();
    TestSchool school("sync_teacher", Folder("teacher"));
    school.AddClassRole("4B");
    school.AddClassRole("4C");
    const std::string mia = school.AddChildTo("4B", "Mia");
    const std::string noah = school.AddChildTo("4B", "Noah");
    const std::string zoe = school.AddChildTo("4C", "Zoe");
    TestSchool::Laptop laptops[] = {school.MakeLaptop("a", "4B"), school.MakeLaptop("b", "4B"),
                                    school.MakeLaptop("c", "4C")};
    PlayOn(laptops[0], mia, 3);
    PlayOn(laptops[1], noah, 4);
    PlayOn(laptops[2], zoe, 2);
    const std::atomic<bool> stop{false};
    for (const auto& laptop : laptops)
        ASSERT_EQ(SyncOnce(laptop.history, laptop.school, stop).outcome, SyncOutcome::Done);
    // AddTeacher returns a NewClass whose pgpassLine is appended to the test's pgpass file. Teach
    // returns an empty string on success.
    const NewClass smith = AddTeacher(school.Admin(), "Ms Smith");
    ASSERT_EQ(Teach(school.Admin(), "Ms Smith", "4B"), "");
    std::ofstream(std::getenv("PGPASSFILE"), std::ios::app) << smith.pgpassLine << "\n";

    // The teacher's laptop uses a 4B config with the teacher's role set as teacher.
    TestSchool::Laptop teacher = school.MakeLaptop("teacher", "4B");
    teacher.school.teacher = smith.role;
    HistoryStore(teacher.history).Flush();  // the program makes its copy's file at its start
    const SyncReport report = SyncOnce(teacher.history, teacher.school, stop, {}, SyncMode::Teacher);
    ASSERT_EQ(report.outcome, SyncOutcome::Done) << report.error;
    EXPECT_EQ(report.sent, 0);
    // In Teacher mode nothing is sent. The copy receives the 5 records from laptop a (3 answers)
    // and the 6 from laptop b (4 answers), and none from 4C.
    EXPECT_EQ(report.received, 5 + 6);

    history::SqliteDb copy;
    ASSERT_EQ(copy.Open(teacher.history.string(), history::SqliteDb::Mode::ReadWrite), 0);
    // The copy holds the two 4B children and no child of 4C.
    EXPECT_EQ(copy.QueryInt("SELECT count(*) FROM school_classes WHERE class = '4B'", -1), 2);
    EXPECT_EQ(copy.QueryInt("SELECT count(*) FROM school_children", -1), 2) << "nothing of 4C";
    // A positive fetched value in meta shows the copy recorded a fetch.
    EXPECT_GT(copy.QueryInt("SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'fetched'", 0), 0);
    // The copy says what the server says.
    std::vector<ChildWeek> fromServer, fromCopy;
    ASSERT_EQ(LoadClassWeek(school.Admin(), "4B", 0, fromServer), "");
    ASSERT_EQ(LoadClassWeekFromCopy(copy, "4B", 0, fromCopy), "");
    // The week report built from the copy must match the one built from the server, compared as
    // CSV.
    EXPECT_EQ(ClassWeekCsv(fromCopy), ClassWeekCsv(fromServer));
    EXPECT_EQ(fromCopy.size(), 2u);
    ClassFluency fluent{};
    ASSERT_EQ(LoadClassFluency(copy, "4B", fluent), "");
    // Indices are the factors minus one: [5][6] is 6 × 7 as asked, and [6][5] is 7 × 6, which no
    // one played.
    EXPECT_EQ(fluent[5][6], 1) << "Mia's 6 × 7: right, wrong, right, in 2 seconds";
    EXPECT_EQ(fluent[6][5], 0);

    // A teacher's login must not send: its copy has nothing to send, and
    // a teacher's role may not write.
    EXPECT_EQ(HistoryStore(teacher.history).OldestWaitingForSchool(), std::nullopt);
}

TEST(SchoolSync, AfterTheYearsEndNoCopyKeepsWhatServesNoOne)
{
    QUIZORB_NEED_TEST_SERVER();
    TestSchool school("sync_year_end", Folder("year-end"));
    school.AddClassRole("4B");
    const std::string mia = school.AddChildTo("4B", "Mia");
    const std::string noah = school.AddChildTo("4B", "Noah");
    TestSchool::Laptop a = school.MakeLaptop("a", "4B");
    TestSchool::Laptop b = school.MakeLaptop("b", "4B");
    TestSchool::Laptop c = school.MakeLaptop("c", "4B");
    // Mia plays on laptops a and b, Noah on c.
    const ProfileId miaOnA = PlayOn(a, mia, 3);
    PlayOn(b, mia, 4);
    PlayOn(c, noah, 2);
    const std::atomic<bool> stop{false};
    // Order a, b, c, a: the last pass on a brings down the records the same child played on b.
    for (const auto* laptop : {&a, &b, &c, &a})
        ASSERT_EQ(SyncOnce(laptop->history, laptop->school, stop).outcome, SyncOutcome::Done);
    const NewClass smith = AddTeacher(school.Admin(), "Ms Smith");
    ASSERT_EQ(Teach(school.Admin(), "Ms Smith", "4B"), "");
    std::ofstream(std::getenv("PGPASSFILE"), std::ios::app) << smith.pgpassLine << "\n";
    TestSchool::Laptop teacher = school.MakeLaptop("teacher", "4B");
    teacher.school.teacher = smith.role;
    HistoryStore(teacher.history).Flush();
    ASSERT_EQ(SyncOnce(teacher.history, teacher.school, stop, {}, SyncMode::Teacher).outcome,
              SyncOutcome::Done);

    // What each copy holds: profiles of school children, sessions (all, and
    // those played on other machines), items, and whether it keeps cursors
    // of other machines.
    auto held = [](const std::filesystem::path& file) {
        history::SqliteDb db;
        EXPECT_EQ(db.Open(file.string(), history::SqliteDb::Mode::ReadWrite), 0);
        return std::to_string(
                   db.QueryInt("SELECT count(*) FROM profiles WHERE school_child IS NOT NULL", -1)) +
               " " + std::to_string(db.QueryInt("SELECT count(*) FROM sessions", -1)) + " " +
               std::to_string(db.QueryInt("SELECT count(*) FROM sessions WHERE machine IS NOT NULL", -1)) +
               " " + std::to_string(db.QueryInt("SELECT count(*) FROM items", -1)) + " " +
               std::to_string(db.QueryInt("SELECT count(*) FROM school_cursors WHERE machine <> "
                                          "(SELECT value FROM meta WHERE key = 'machine')",
                                          -1) > 0);
    };
    ASSERT_EQ(held(a.history), "1 2 1 7 1") << "Mia's own session, and hers from b";
    // The teacher's copy holds two children, three sessions all from other machines, and 3 + 4 + 2
    // = 9 items.
    ASSERT_EQ(held(teacher.history), "2 3 3 9 1");

    // The year ends for 4B, and next year's Lea joins.
    int removed = 0;
    // EndTheYear removes 4B's two children and reports how many it removed.
    ASSERT_EQ(EndTheYear(school.Admin(), "4B", removed), "");
    ASSERT_EQ(removed, 2);
    school.AddChildTo("4B", "Lea");
    ASSERT_EQ(SyncOnce(a.history, a.school, stop).outcome, SyncOutcome::Done);
    ASSERT_EQ(SyncOnce(teacher.history, teacher.school, stop, {}, SyncMode::Teacher).outcome,
              SyncOutcome::Done);

    // Laptop a keeps what Mia played on it, and forgets what came from b;
    // her reviews and fluency now follow from a's answers only.
    EXPECT_EQ(held(a.history), "1 1 0 3 0");
    // Laptop a keeps only its own session and its 3 items, and drops b's session and the cursor of
    // b.
    EXPECT_EQ(HistoryStore(a.history).SizeOf(miaOnA).items, 3);
    // The teacher's copy holds next year's class only: Lea, without records.
    EXPECT_EQ(held(teacher.history), "1 0 0 0 0");
    history::SqliteDb copy;
    ASSERT_EQ(copy.Open(teacher.history.string(), history::SqliteDb::Mode::ReadWrite), 0);
    // The teacher's copy has no profile left for the removed children, and no reviews or times
    // facts.
    EXPECT_EQ(copy.QueryInt("SELECT count(*) FROM profiles WHERE name IN ('Mia', 'Noah')", -1), 0);
    EXPECT_EQ(copy.QueryInt("SELECT count(*) FROM reviews", -1), 0);
    EXPECT_EQ(copy.QueryInt("SELECT count(*) FROM times_facts", -1), 0);
}

TEST(SchoolSync, SentCountsOnlyWhatTheServerStoredInThisPass)
{
    QUIZORB_NEED_TEST_SERVER();
    TestSchool school("sync_sent", Folder("sent"));
    school.AddClassRole("4B");
    const std::string mia = school.AddChildTo("4B", "Mia");
    const std::string leo = school.AddChildTo("4B", "Leo");
    TestSchool::Laptop a = school.MakeLaptop("a", "4B");
    TestSchool::Laptop b = school.MakeLaptop("b", "4B");
    PlayOn(a, mia, 3);  // a session, three items and its end
    PlayOn(b, leo, 2);
    const std::atomic<bool> stop{false};
    // Counts of sessions, items and session ends on the server, joined into one string such as 1 3
    // 1.
    const std::string onServer =
        "SELECT (SELECT count(*) FROM quizorb.sessions) || ' ' || "
        "(SELECT count(*) FROM quizorb.items) || ' ' || "
        "(SELECT count(*) FROM quizorb.session_ends)";

    // The server commits a's batch, but the laptop cannot mark it sent (the
    // program holds the history): the next pass sends it again, and the
    // server keeps each record once.
    history::SqliteDb program;
    ASSERT_EQ(program.Open(a.history.string(), history::SqliteDb::Mode::ReadWrite), 0);
    SyncHooks hooks;
    // Right after the server commits, the hook takes an exclusive lock on a's history, so the pass
    // cannot mark the batch sent. It reports Unreachable with nothing counted as sent.
    hooks.afterServerCommit = [&] { program.Exec("BEGIN EXCLUSIVE"); };
    const SyncReport interrupted = SyncOnce(a.history, a.school, stop, hooks);
    EXPECT_EQ(interrupted.outcome, SyncOutcome::Unreachable);
    EXPECT_EQ(interrupted.sent, 0);
    ASSERT_EQ(program.Exec("ROLLBACK"), 0);
    // The lock is released. The server already holds a's session, its 3 items and its end.
    EXPECT_EQ(school.Admin().Exec(onServer).Text(0, 0), "1 3 1");
    const SyncReport again = SyncOnce(a.history, a.school, stop);
    ASSERT_EQ(again.outcome, SyncOutcome::Done) << again.error;
    // The resend is accepted, but sent counts only what the server stored in this pass, so it is 0
    // and the server's counts stay the same.
    EXPECT_EQ(again.sent, 0) << "all five were on the server already";
    EXPECT_EQ(school.Admin().Exec(onServer).Text(0, 0), "1 3 1");

    // Leo leaves the class before b's records go up: they stay on b, and
    // none of them counts as sent.
    ASSERT_EQ(RemoveChild(school.Admin(), "4B", "Leo"), "");
    // The child has left the class, so b's records are not stored, and none of them counts as
    // sent.
    const SyncReport left = SyncOnce(b.history, b.school, stop);
    ASSERT_EQ(left.outcome, SyncOutcome::Done) << left.error;
    EXPECT_EQ(left.sent, 0);

    // Records the server did not have count one each.
    PlayOn(a, mia, 2);
    const SyncReport more = SyncOnce(a.history, a.school, stop);
    ASSERT_EQ(more.outcome, SyncOutcome::Done) << more.error;
    // Two more answers make a new session, its 2 items and its end, so 4 are counted and the
    // totals become 2 5 2.
    EXPECT_EQ(more.sent, 1 + 2 + 1);
    EXPECT_EQ(school.Admin().Exec(onServer).Text(0, 0), "2 5 2");
}

}  // namespace
}  // namespace quizorb::school
