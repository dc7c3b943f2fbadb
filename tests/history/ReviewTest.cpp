// The review queue: the Leitner schedule, what enters the queue and how
// answers move it, its filling from an older history, and how fluently a
// child knows each times fact.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HistoryTestSupport.h"
#include "history/FactFluency.h"
#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "history/ProgressData.h"
#include "history/ReviewQueue.h"
#include "history/ReviewSchedule.h"

namespace quizorb::history {
namespace {

using testing::ScratchFolder;

TEST(ReviewSchedule, MovesAsTheBoxesSay)
{
    // An arbitrary day number; only the differences from it matter.
    constexpr Day d = 20'000;
    // A right answer in box b moves to box b + 1, due after that box's days (2, 5, 12). A right
    // answer in box 4 leads to learned. Any wrong answer goes to box 1, due the next day.
    struct Case {
        ReviewPlace before;
        bool right;
        ReviewPlace after;
    } cases[] = {
        {{1, d}, true, {2, d + 2}},  {{2, d}, true, {3, d + 5}},
        {{3, d}, true, {4, d + 12}}, {{4, d}, true, {kLearnedBox, d}},
        {{1, d}, false, {1, d + 1}}, {{3, d - 4}, false, {1, d + 1}},
        {{4, d}, false, {1, d + 1}}, {{kLearnedBox, d}, true, {kLearnedBox, d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "box " << c.before.box << (c.right ? " right" : " wrong"));
        // Every answer is given on day d. The box 3 entry due d - 4 is answered late, and a miss
        // still puts it at d + 1.
        EXPECT_EQ(AfterReviewAnswer(c.before, c.right, d), c.after);
    }
    // MissedOn gives the place of a fresh miss: box 1, due the next day.
    EXPECT_EQ(MissedOn(d), (ReviewPlace{1, d + 1}));
}

TEST(ReviewSchedule, DatesReadAndWrite)
{
    // Day numbers count from the epoch's day, so the following day is 1.
    EXPECT_EQ(DayFromText(u"1970-01-02"), 1);
    EXPECT_EQ(DayText(*DayFromText(u"2026-12-14")), u"2026-12-14");
    // The span runs across a leap day, so the difference is 2 days rather than 1.
    EXPECT_EQ(*DayFromText(u"2028-03-01") - *DayFromText(u"2028-02-28"), 2);  // a leap year
    // Refused in turn: an impossible day of the month, an unpadded month, the wrong separator,
    // empty text and month 13.
    for (std::u16string_view wrong : {u"2026-02-30", u"2026-1-01", u"2026/01/01", u"", u"2026-13-01"})
        EXPECT_FALSE(DayFromText(wrong)) << std::string(wrong.begin(), wrong.end());
}

// A store with Guest playing, at noon of a chosen day.
class ReviewQueueTest : public ::testing::Test {
protected:
    static constexpr UnixSeconds kNoonOfDayOne = 1'765'713'600;  // 2025-12-14 12:00 UTC

    // Day n is n × 86'400 seconds after the fixture's first noon, so each run is at noon.
    UnixSeconds At(int day) const { return kNoonOfDayOne + day * 86'400; }
    // LocalDay turns the time into the Day value the queue stores.
    Day DayOf(int day) const { return LocalDay(At(day)); }

    // One run of `mode` with the given items, all answered on `day`.
    void Run(std::u16string_view mode, int day, const std::vector<ItemRecord>& items,
             ReviewRun review = ReviewRun::None)
    {
        SessionStart start = testing::Start(mode, kGuestProfileId, At(day));
        start.review = review;
        // The review kind is set on the start record, since the queue treats review runs
        // differently.
        const SessionHandle session = store.BeginSession(start);
        for (ItemRecord item : items) {
            // Every item is stamped with the run's day, so the queue sees all its answers on that
            // day.
            item.answered = At(day);
            store.AddItem(session, item);
        }
        // The session ends one minute after it started.
        store.EndSession(session, SessionEnd{At(day) + 60, std::nullopt});
    }
    static ItemRecord Answer(std::u16string question, ItemResult result, std::u16string right = u"56",
                             double seconds = 2)
    {
        ItemRecord item = testing::Item(std::move(question), result);
        // The right answer defaults to "56", while the given answer stays the helper's "1".
        item.rightAnswer = std::move(right);
        item.seconds = seconds;
        return item;
    }
    std::vector<ReviewItem> Queue(int day = 1000)
    {
        // Day 1000 lies past every due day in these tests, so every entry shows.
        return store.DueReviews(kGuestProfileId, DayOf(day), -1);
    }

    ScratchFolder folder;
    HistoryStore store{folder.File()};
};

TEST_F(ReviewQueueTest, MistakesEnterOnceAndGivenUpQuestionsStayOut)
{
    // Of the four drill items, the wrong one and the shown one are queued. The given-up one and
    // the right one are not.
    Run(kModeDrill, 0,
        {Answer(u"683 - 371 = ?", ItemResult::Wrong, u"312"),
         Answer(u"452 + 19 = ?", ItemResult::AnswerShown), Answer(u"81 ÷ 9 = ?", ItemResult::GivenUp),
         Answer(u"20 + 5 = ?", ItemResult::Right)});
    // The exercise miss queues the question itself and, as a separate fact entry, 3 × 4.
    Run(kModeExercise, 0, {Answer(u"( 3 × 4 ) + 2 = ?", ItemResult::Wrong, u"14")});
    // Games' mistakes are not queued.
    Run(kModeMission, 0, {Answer(u"7 × 8 = 54", ItemResult::Wrong)});

    const std::vector<ReviewItem> queued = Queue();
    std::vector<std::u16string> questions;
    for (const ReviewItem& item : queued) {
        questions.push_back(item.mode + u": " + item.question);
        // Everything was missed on day 0, so every entry sits in box 1, due day 1.
        EXPECT_EQ(item.place, MissedOn(DayOf(0)));
    }
    std::ranges::sort(questions);
    EXPECT_EQ(questions, (std::vector<std::u16string>{u"drill: 452 + 19 = ?", u"drill: 683 - 371 = ?",
                                                      u"exercise: ( 3 × 4 ) + 2 = ?", u"fact: 3 × 4 = ?"}));
    EXPECT_EQ(store.DueReviewCount(kGuestProfileId, DayOf(0)), 0) << "due the next day";
    // Nor is a question given up among the recent mistakes.
    {
        SqliteDb db = testing::OpenForReading(folder.File());
        const auto progress = LoadProgress(db, kGuestProfileId);
        ASSERT_TRUE(progress);
        for (const Mistake& mistake : progress->recentMistakes) EXPECT_NE(mistake.question, u"81 ÷ 9 = ?");
        EXPECT_EQ(progress->recentMistakes.size(), 4u);  // the mission game's one too
    }
    // On day 1 all four entries are due.
    EXPECT_EQ(store.DueReviewCount(kGuestProfileId, DayOf(1)), 4);

    // Missed again three days later: still one entry, back in box 1 from then.
    Run(kModeDrill, 3, {Answer(u"683 - 371 = ?", ItemResult::Wrong, u"312")});
    // The second miss of 683 - 371 updates its entry instead of adding one, so there are still 4
    // entries.
    EXPECT_EQ(Queue().size(), 4u);
    // Its due day moved to day 4, so on day 3 only the other three are due.
    EXPECT_EQ(store.DueReviews(kGuestProfileId, DayOf(3), -1).size(), 3u);
    EXPECT_EQ(store.DueReviews(kGuestProfileId, DayOf(4), -1).size(), 4u);
}

TEST_F(ReviewQueueTest, AFactAskedAloneIsQueuedAsTheFact)
{
    // A times fact asked on its own becomes one kReviewFact entry, even though both the exercise
    // and the drill missed it. Its right answer comes from the items.
    Run(kModeExercise, 0, {Answer(u"7 × 8 = ?", ItemResult::Wrong, u"56")});
    Run(kModeDrill, 0, {Answer(u"7 × 8 = ?", ItemResult::AnswerShown, u"56")});
    const std::vector<ReviewItem> queued = Queue();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].mode, kReviewFact);
    EXPECT_EQ(queued[0].question, u"7 × 8 = ?");
    EXPECT_EQ(queued[0].rightAnswer, u"56");
}

TEST_F(ReviewQueueTest, OnlyReviewRunsMoveItUpAndAnyMissSendsItBack)
{
    Run(kModeDrill, 0, {Answer(u"683 - 371 = ?", ItemResult::Wrong, u"312")});
    // Only one question is queued in this test, so the first entry is the one being followed.
    const auto place = [this] { return Queue().at(0).place; };
    Run(kModeDrill, 1, {Answer(u"683 - 371 = ?", ItemResult::Right, u"312")});
    EXPECT_EQ(place(), MissedOn(DayOf(0))) << "a right answer outside a review run moves nothing";

    // Right in review runs on the days it is due: boxes 2, 3, 4, then learned.
    int day = 1;
    // Each right review answer on the due day moves the entry up one box. Day 1 gives box 2 due
    // day 3, day 3 gives box 3 due day 8, and day 8 gives box 4 due day 20.
    for (int box = 2; box <= kLastBox; ++box) {
        Run(kModeDrill, day, {Answer(u"683 - 371 = ?", ItemResult::Right, u"312")}, ReviewRun::Mistakes);
        EXPECT_EQ(place(), (ReviewPlace{box, DayOf(day) + DaysInBox(box)}));
        day += DaysInBox(box);
    }
    // After that loop day is 20. A wrong answer there sends the entry to box 1, due day 21.
    Run(kModeDrill, day, {Answer(u"683 - 371 = ?", ItemResult::Wrong, u"312")}, ReviewRun::Mistakes);
    EXPECT_EQ(place(), MissedOn(DayOf(day))) << "wrong in a review run";
    // With box days of 1, 2, 5 and 12, right answers on days 21, 23, 28 and 40 carry the entry
    // through every box to learned.
    for (int box = 1; box <= kLastBox; ++box) {
        day += DaysInBox(box);
        Run(kModeDrill, day, {Answer(u"683 - 371 = ?", ItemResult::Right, u"312")}, ReviewRun::Mistakes);
    }
    EXPECT_TRUE(Queue().empty()) << "learned";

    // A miss anywhere brings a learned question back, as one entry.
    Run(kModeDrill, ++day, {Answer(u"683 - 371 = ?", ItemResult::Wrong, u"312")});
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(place(), MissedOn(DayOf(day)));
}

// A queue entry as the scenarios below expect it.
struct Queued {
    std::u16string entry;  // "mode: question"
    int box;
    int dueDay;  // counted from the first day
    // Defaulted equality lets vectors of entries be compared with EXPECT_EQ.
    bool operator==(const Queued&) const = default;
    // What a failure shows.
    friend void PrintTo(const Queued& q, std::ostream* out)
    {
        *out << std::string(q.entry.begin(), q.entry.end()) << " box " << q.box << " due " << q.dueDay;
    }
};

// What a day's runs leave in the queue, in a table of small histories. Each
// is also built again from its recorded items, as a school sync does, and
// must come out the same.
TEST(ReviewScenarios, EachRunMovesTheQueueAsTheScheduleSays)
{
    using R = ItemResult;
    // One run: its mode, its day counted from day zero, its review kind, and its items with their
    // results.
    struct Played {
        std::u16string_view mode;
        int day;
        ReviewRun review;
        std::vector<std::pair<std::u16string, R>> items;  // question, result
    };
    const std::u16string sum = u"683 - 371 = ?";
    // Most cases start from this: a drill miss on day 0, leaving box 1 due day 1.
    const auto missedOnDayZero = Played{kModeDrill, 0, ReviewRun::None, {{sum, R::Wrong}}};
    const auto review = [&](int day, std::vector<std::pair<std::u16string, R>> items) {
        return Played{kModeDrill, day, ReviewRun::Mistakes, std::move(items)};
    };
    struct Case {
        // Traces of the cases: a review on day 5 gives box 2, due 5 + 2 = 7. Further right reviews
        // on the same day 1 move the entry only once, so it stays at box 2 due day 3. A right
        // answer on day 0 or day 2 comes before the entry is due and moves nothing.
        const char* name;
        // A times-facts run moves no entry up and adds no entry, but its miss still sends a queued
        // 7 × 8 back to box 1, due day 2 + 1 = 3.
        std::vector<Played> runs;
        // The extra spaces in "47  + 38 = ? " still match the drill question, which keeps its mode
        // and text and is due day 3. 56 ÷ 8 is a table fact and becomes a fact entry, while 57 ÷ 8
        // is not and stays a drill entry.
        std::vector<Queued> queue;
    } cases[] = {
        {"a miss then a right retry in one review run stays in box 1",
         {missedOnDayZero, review(1, {{sum, R::Wrong}, {sum, R::Right}})},
         {{u"drill: " + sum, 1, 2}}},
        {"the first review run and three Agains in one day move it up once",
         {missedOnDayZero, review(1, {{sum, R::Right}}), review(1, {{sum, R::Right}}),
          review(1, {{sum, R::Right}}), review(1, {{sum, R::Right}})},
         {{u"drill: " + sum, 2, 3}}},
        {"a right answer to an item not yet due moves nothing",
         {missedOnDayZero, review(0, {{sum, R::Right}}), review(1, {{sum, R::Right}}),
          review(2, {{sum, R::Right}})},
         {{u"drill: " + sum, 2, 3}}},
        {"a late review moves it up from the day it is answered",
         {missedOnDayZero, review(5, {{sum, R::Right}})},
         {{u"drill: " + sum, 2, 7}}},
        {"a times-facts run moves nothing up and adds nothing",
         {{kModeExercise, 0, ReviewRun::None, {{u"7 × 8 = ?", R::Wrong}}},
          {kModeExercise, 0, ReviewRun::TimesFacts, {{u"7 × 8 = ?", R::Right}, {u"6 × 9 = ?", R::Wrong}}},
          {kModeExercise, 1, ReviewRun::TimesFacts, {{u"7 × 8 = ?", R::Right}}}},
         {{u"fact: 7 × 8 = ?", 1, 1}}},
        {"a miss in a times-facts run sends a queued fact back to box 1",
         {{kModeExercise, 0, ReviewRun::None, {{u"7 × 8 = ?", R::Wrong}}},
          {kModeExercise, 1, ReviewRun::Mistakes, {{u"7 × 8 = ?", R::Right}}},
          {kModeExercise, 2, ReviewRun::TimesFacts, {{u"7 × 8 = ?", R::Wrong}}}},
         {{u"fact: 7 × 8 = ?", 1, 3}}},
        {"the same question missed in two modes is one entry",
         {{kModeDrill, 0, ReviewRun::None, {{u"47 + 38 = ?", R::Wrong}}},
          {kModeExercise, 2, ReviewRun::None, {{u"47  + 38 = ? ", R::AnswerShown}}}},
         {{u"drill: 47 + 38 = ?", 1, 3}}},
        {"a hint in a game queues nothing",
         {{kModeMission, 0, ReviewRun::None, {{u"7 × 8 = 56", R::AnswerShown}}}},
         {}},
        {"a shown longer question queues its facts as a wrong one does",
         {{kModeExercise, 0, ReviewRun::None, {{u"( 3 × 4 ) + 2 = ?", R::AnswerShown}}}},
         {{u"exercise: ( 3 × 4 ) + 2 = ?", 1, 1}, {u"fact: 3 × 4 = ?", 1, 1}}},
        {"a division fact is queued as the division",
         {{kModeDrill, 0, ReviewRun::None, {{u"56 ÷ 8 = ?", R::Wrong}, {u"57 ÷ 8 = ?", R::Wrong}}}},
         {{u"drill: 57 ÷ 8 = ?", 1, 1}, {u"fact: 56 ÷ 8 = ?", 1, 1}}},
    };
    // The same noon as the fixture's first day.
    constexpr UnixSeconds kNoonOfDayZero = 1'765'713'600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const Day dayZero = LocalDay(kNoonOfDayZero);
        std::vector<Queued> live;
        {
            HistoryStore store(folder.File());
            for (const Played& run : c.runs) {
                const UnixSeconds at = kNoonOfDayZero + run.day * 86'400;
                SessionStart start = testing::Start(run.mode, kGuestProfileId, at);
                start.review = run.review;
                const SessionHandle session = store.BeginSession(start);
                for (const auto& [question, result] : run.items) {
                    ItemRecord item = testing::Item(question, result);
                    item.answered = at;
                    store.AddItem(session, item);
                }
                store.EndSession(session, SessionEnd{at + 60, std::nullopt});
            }
            // dayZero + 1000 lies past every due day, so every entry shows.
            for (const ReviewItem& item : store.DueReviews(kGuestProfileId, dayZero + 1000, -1)) {
                live.push_back(Queued{item.mode + u": " + item.question, item.place.box,
                                      static_cast<int>(item.place.due - dayZero)});
            }
            // Sorting by entry text keeps the comparison independent of the order in which the
            // queue returns entries.
            std::ranges::sort(live, {}, &Queued::entry);
            EXPECT_EQ(live, c.queue);
        }
        // After the store closes, RefillReviewQueue rebuilds the queue over a read-write
        // connection from the stored items alone, and the result must match the queue built live.
        SqliteDb db;
        ASSERT_EQ(db.Open(folder.File().string(), SqliteDb::Mode::ReadWrite), SQLITE_OK);
        ASSERT_EQ(RefillReviewQueue(db, kGuestProfileId), SQLITE_OK);
        std::vector<ReviewItem> rebuilt;
        ASSERT_EQ(LoadDueReviews(db, kGuestProfileId, dayZero + 1000, -1, rebuilt), SQLITE_OK);
        std::vector<Queued> again;
        for (const ReviewItem& item : rebuilt) {
            again.push_back(Queued{item.mode + u": " + item.question, item.place.box,
                                   static_cast<int>(item.place.due - dayZero)});
        }
        std::ranges::sort(again, {}, &Queued::entry);
        EXPECT_EQ(again, live) << "rebuilt from the items";
    }
}

// A hint or a shown answer is no mistake for fluency, a division counts for
// its fact, and right answers without a time leave a fluent fact fluent.
TEST_F(ReviewQueueTest, FluencyCountsShownAnswersDivisionsAndOnlyTimedAnswers)
{
    // 9 × 3: a hint in the mission game. 6 × 9: shown in the drill after two fast answers.
    Run(kModeMission, 0, {Answer(u"9 × 3 = 27", ItemResult::AnswerShown)});
    // The last three 6 × 9 answers are fast, fast and shown, which gives RightButSlow as in
    // FluencyOf's cases.
    Run(kModeDrill, 0,
        {Answer(u"6 × 9 = ?", ItemResult::Right, u"54", 1.0),
         Answer(u"6 × 9 = ?", ItemResult::Right, u"54", 2.0),
         Answer(u"6 × 9 = ?", ItemResult::AnswerShown, u"54", 9.0)});
    // 56 ÷ 8 twice within 3 s: 7 × 8 is then fluent; the mission game's right
    // equations, untimed, keep it so.
    Run(kModeExercise, 1,
        {Answer(u"56 ÷ 8 = ?", ItemResult::Right, u"7", 2.5),
         Answer(u"56 ÷ 8 = ?", ItemResult::Right, u"7", 3.0)});
    // Taken before the untimed mission answers, so that the check at the end shows those answers
    // changed nothing.
    const FluencyGrid afterDivisions = store.Fluency(kGuestProfileId);
    Run(kModeMission, 1,
        {Answer(u"7 × 8 = 56", ItemResult::Right), Answer(u"8 × 7 = 56", ItemResult::Right)});
    // 4 × 4: right just over 3 s, twice.
    Run(kModeDrill, 1,
        {Answer(u"4 × 4 = ?", ItemResult::Right, u"16", 3.001),
         Answer(u"4 × 4 = ?", ItemResult::Right, u"16", 3.2)});
    const FluencyGrid grid = store.Fluency(kGuestProfileId);
    EXPECT_EQ(afterDivisions[6][7], Fluency::Fluent) << "56 ÷ 8 is the fact 7 × 8";
    EXPECT_EQ(grid[6][7], Fluency::Fluent) << "untimed right answers keep it fluent";
    EXPECT_EQ(grid[8][2], Fluency::RightButSlow) << "a hint: not mostly wrong";
    EXPECT_EQ(grid[5][8], Fluency::RightButSlow) << "shown: no longer fluent, not mostly wrong";
    EXPECT_EQ(grid[3][3], Fluency::RightButSlow) << "3.001 s is not within 3 s";
}

// A history of the schema before the review queue: its missed drill and
// exercise questions (shown answers included) enter as if on the day they
// were missed, and each fact's last answers are filled.
TEST(ReviewMigration, AnOlderHistoryFillsTheQueue)
{
    ScratchFolder folder;
    constexpr UnixSeconds kNoon = 1'765'713'600;
    {
        SqliteDb db;
        ASSERT_EQ(db.Open(folder.File().string(), SqliteDb::Mode::ReadWriteCreate), SQLITE_OK);
        // MigrateTo(db, 3) leaves the schema from before the review queue, with no reviews rows.
        ASSERT_EQ(MigrateTo(db, 3), SQLITE_OK);
        // Sessions: 1 drill and 3 mission on the first day, 2 exercise and 4
        // drill on the third.
        std::string sql =
            "INSERT INTO sessions(id, profile_id, mode, started) VALUES"
            "(1, 1, 'drill', 0), (2, 1, 'exercise', 0), (3, 1, 'mission', 0), (4, 1, 'drill', 0);";
        // Appends one item insert. answered is noon of the given day, and the seconds are written
        // as an integer.
        const auto item = [&sql](int session, int day, const char* question, const char* rightAnswer,
                                 const char* result, int seconds) {
            sql +=
                "INSERT INTO items(session_id, answered, question, answer, right_answer, kind, result, "
                "seconds,"
                " score_change) VALUES(" +
                std::to_string(session) + ", " + std::to_string(kNoon + day * 86'400) + ", '" + question +
                "', '', '" + rightAnswer + "', 'answer', '" + result + "', " + std::to_string(seconds) +
                ", 0);";
        };
        item(1, 0, "683 - 371 = ?", "312", "wrong", 4);
        // Shown on day 0, this queues the fact 7 × 8 due first + 1. The right exercise answer on
        // day 2 is not in a review run, so the fact stays due first + 1.
        item(1, 0, "7 × 8 = ?", "56", "shown", 9);
        item(1, 0, "20 + 5 = ?", "25", "right", 2);
        // An untimed right answer for 6 × 7 from the mission game. It enters the fact's answers
        // but not the queue.
        item(3, 0, "6 × 7 = 42", "", "right", 0);
        item(2, 2, "7 × 8 = ?", "56", "right", 2);
        // Wrong on day 2, this queues the exercise question and the fact 6 × 7, both due third +
        // 1.
        item(2, 2, "( 6 × 7 ) - 2 = ?", "40", "wrong", 8);
        // This is shown on day 2 after the miss on day 0, and the later one sets the due day to
        // third + 1.
        item(4, 2, "683 - 371 = ?", "312", "shown", 4);
        ASSERT_EQ(db.Exec(sql.c_str()), SQLITE_OK);
    }
    // Opening the file with the store runs the migrations that fill the queue and the facts'
    // answers.
    HistoryStore store(folder.File());
    ASSERT_TRUE(store.IsOpen());
    const Day first = LocalDay(kNoon);
    const Day third = LocalDay(kNoon + 2 * 86'400);
    // third + 30 is past every due day, so every entry is listed.
    std::vector<ReviewItem> queued = store.DueReviews(kGuestProfileId, third + 30, -1);
    std::vector<std::pair<std::u16string, Day>> due;
    for (const ReviewItem& item : queued) due.emplace_back(item.mode + u": " + item.question, item.place.due);
    std::ranges::sort(due);
    EXPECT_EQ(due, (std::vector<std::pair<std::u16string, Day>>{
                       {u"drill: 683 - 371 = ?", third + 1},  // missed again on the third day
                       {u"exercise: ( 6 × 7 ) - 2 = ?", third + 1},
                       {u"fact: 6 × 7 = ?", third + 1},
                       {u"fact: 7 × 8 = ?", first + 1},
                   }));
    // 7 × 8: shown, then right in 2 s; 6 × 7: right in the mission game, then wrong.
    const FluencyGrid grid = store.Fluency(kGuestProfileId);
    EXPECT_EQ(grid[6][7], Fluency::RightButSlow);
    EXPECT_EQ(grid[5][6], Fluency::RightButSlow);
    // 1 × 1 was never asked.
    EXPECT_EQ(grid[0][0], Fluency::NotMet);
}

// A file of the schema before one entry per question: the same question
// queued by two screens becomes one entry (the lower box and the earlier due
// day win), and the questions an earlier program wrote as shown when the
// child pressed Finish become given up, leaving the queue.
TEST(ReviewMigration, DuplicatesMergeAndQuestionsLeftOpenAreGivenUp)
{
    ScratchFolder folder;
    constexpr UnixSeconds kNoon = 1'765'713'600;
    const Day first = LocalDay(kNoon);
    {
        SqliteDb db;
        ASSERT_EQ(db.Open(folder.File().string(), SqliteDb::Mode::ReadWriteCreate), SQLITE_OK);
        // Version 7 already has the reviews table but still allows one entry per mode and
        // question.
        ASSERT_EQ(MigrateTo(db, 7), SQLITE_OK);
        const std::string noon = std::to_string(kNoon);
        const std::string day = std::to_string(first);
        const std::string sql =
            "INSERT INTO sessions(id, profile_id, mode, started, uuid) VALUES"
            "(1, 1, 'drill', " +
            noon + ", 'a'), (2, 1, 'exercise', " + noon + ", 'b'), (3, 1, 'drill', " + noon +
            ", 'c');"
            "INSERT INTO items(session_id, answered, question, answer, right_answer, kind, result, seconds,"
            " score_change, uuid) VALUES"
            "(1, " +
            noon +
            ", '47 + 38 = ?', '84', '85', 'answer', 'wrong', 4, 0, 'i1'),"
            "(2, " +
            noon +
            ", '47 + 38 = ?', '', '85', 'answer', 'shown', 6, 0, 'i2'),"
            // Finish pressed at once: the selected question had a clock, the others none.
            "(3, " +
            noon +
            ", '20 + 5 = ?', '25', '25', 'answer', 'right', 2, 0, 'i3'),"
            "(3, " +
            std::to_string(kNoon + 30) +
            ", '31 + 9 = ?', '', '40', 'answer', 'shown', 0, 0, 'i4'),"
            "(3, " +
            std::to_string(kNoon + 30) +
            ", '52 - 8 = ?', '', '44', 'answer', 'shown', 3, 0, 'i5'),"
            "(3, " +
            std::to_string(kNoon + 30) +
            ", '6 × 7 = ?', '', '42', 'answer', 'shown', 0, 0, 'i6');"
            "INSERT INTO reviews(profile_id, mode, question, right_answer, box, due_day, moved) VALUES"
            "(1, 'drill', '47 + 38 = ?', '85', 3, " +
            day +
            " + 9, 0),"
            "(1, 'exercise', '47 + 38 = ?', '85', 2, " +
            day +
            " + 12, 0),"
            "(1, 'drill', '31 + 9 = ?', '40', 1, " +
            day +
            " + 1, 0),"
            "(1, 'drill', '52 - 8 = ?', '44', 1, " +
            day +
            " + 1, 0),"
            "(1, 'fact', '6 × 7 = ?', '42', 1, " +
            day + " + 1, 0);";
        // LastError explains a failed insert in the test output.
        ASSERT_EQ(db.Exec(sql.c_str()), SQLITE_OK) << db.LastError();
    }
    HistoryStore store(folder.File());
    ASSERT_TRUE(store.IsOpen());
    std::vector<std::tuple<std::u16string, int, Day>> queued;
    for (const ReviewItem& item : store.DueReviews(kGuestProfileId, first + 100, -1))
        queued.emplace_back(item.mode + u": " + item.question, item.place.box, item.place.due - first);
    std::ranges::sort(queued);
    // The merged 47 + 38 takes the exercise row's box 2 and the drill row's earlier due day, +9.
    // The entries for 31 + 9 and 6 × 7 go with their given-up items, and 52 - 8 stays in box 1.
    EXPECT_EQ(queued, (std::vector<std::tuple<std::u16string, int, Day>>{{u"drill: 52 - 8 = ?", 1, 1},
                                                                         {u"exercise: 47 + 38 = ?", 2, 9}}));
    SqliteDb db = testing::OpenForReading(folder.File());
    Statement givenUp(db,
                      "SELECT group_concat(uuid, ' ') FROM (SELECT uuid FROM items WHERE result = 'given_up' "
                      "ORDER BY uuid)");
    ASSERT_EQ(givenUp.Step(), SQLITE_ROW);
    // i4 and i6, shown with 0 seconds, became given up. i5 with 3 seconds and i2 with 6 seconds
    // stay shown.
    EXPECT_EQ(givenUp.Text(0), u"i4 i6");
}

TEST(FactFluency, StatesFromTheLastThreeAnswers)
{
    // A FactAnswer holds whether it was right, an optional time and, as its third field, whether
    // the answer was shown. In the cases, shown counts as neither right nor wrong.
    const FactAnswer fast{true, 2.0};
    const FactAnswer slow{true, 6.5};
    const FactAnswer untimed{true, std::nullopt};
    const FactAnswer wrong{false, 1.0};
    const FactAnswer shown{false, std::nullopt, true};
    const FactAnswer exactlyThree{true, 3.0};
    // 3.0 s is within the limit for fluent, while 3.001 s is not.
    const FactAnswer justOver{true, 3.001};
    // Read from the cases: two fast right answers among the last three make a fact fluent, as in
    // {fast, wrong, fast}, but a single fast answer does not. Answers older than the last three
    // are dropped first, so {fast, fast, wrong, wrong} is judged on fast, wrong, wrong.
    struct Case {
        std::vector<FactAnswer> recent;
        Fluency state;
    } cases[] = {
        {{}, Fluency::NotMet},
        {{wrong}, Fluency::MostlyWrong},
        {{fast}, Fluency::RightButSlow},
        {{fast, fast}, Fluency::Fluent},
        {{fast, wrong, fast}, Fluency::Fluent},
        {{fast, slow, untimed}, Fluency::RightButSlow},
        {{wrong, wrong, fast}, Fluency::MostlyWrong},
        {{wrong, fast, slow}, Fluency::RightButSlow},
        {{fast, fast, wrong, wrong}, Fluency::MostlyWrong},  // only the last three count
        {{slow, slow, slow, fast, fast}, Fluency::Fluent},
        {{fast, fast, shown}, Fluency::RightButSlow},
        {{shown}, Fluency::RightButSlow},
        {{shown, shown, wrong}, Fluency::MostlyWrong},
        {{exactlyThree, exactlyThree}, Fluency::Fluent},
        {{justOver, justOver}, Fluency::RightButSlow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FluencyOf(c.recent), c.state) << c.recent.size() << " answers";
    }
    // Stored as text, keeping the last three.
    std::u16string stored;
    // After four answers only the last three are stored. Each right one is "r" plus its seconds,
    // and the untimed one is a bare "r".
    for (const FactAnswer& answer : {wrong, slow, untimed, fast}) stored = WithRecentAnswer(stored, answer);
    EXPECT_EQ(stored, u"r6.5 r r2.0");
    EXPECT_EQ(ParseRecentAnswers(stored), (std::vector<FactAnswer>{slow, untimed, fast}));
    // To the millisecond, shown answers kept as shown.
    stored = WithRecentAnswer(WithRecentAnswer(u"", justOver), shown);
    EXPECT_EQ(stored, u"r3.001 s");
    EXPECT_EQ(ParseRecentAnswers(stored), (std::vector<FactAnswer>{justOver, shown}));
    // An untimed right answer leaves a fluent fact's answers as they are.
    EXPECT_EQ(WithRecentAnswer(u"r2.0 r1.5", untimed), u"r2.0 r1.5");
    EXPECT_EQ(WithRecentAnswer(u"r6.5", untimed), u"r6.5 r");
}

TEST_F(ReviewQueueTest, OnlyFactsAskedAloneAreTimed)
{
    // Two fast answers to 7 × 8 asked on its own, 1.5 s and 2.5 s, make it fluent.
    Run(kModeDrill, 0, {Answer(u"7 × 8 = ?", ItemResult::Right, u"56", 1.5)});
    Run(kModeExercise, 0, {Answer(u"7 × 8 = ?", ItemResult::Right, u"56", 2.5)});
    // 3 × 4 is answered right twice at 1.0 s, but inside longer questions, so it stays
    // RightButSlow.
    Run(kModeExercise, 0,
        {Answer(u"( 3 × 4 ) + 2 = ?", ItemResult::Right, u"14", 1.0),
         Answer(u"( 3 × 4 ) + 5 = ?", ItemResult::Right, u"17", 1.0)});
    // The given-up 9 × 9 is not counted. That leaves one fast right answer, which is not enough
    // for fluent.
    Run(kModeExercise, 0,
        {Answer(u"9 × 9 = ?", ItemResult::Right, u"81", 2.0),
         Answer(u"9 × 9 = ?", ItemResult::GivenUp, u"81", 2.0)});
    const FluencyGrid grid = store.Fluency(kGuestProfileId);
    EXPECT_EQ(grid[6][7], Fluency::Fluent);
    EXPECT_EQ(grid[2][3], Fluency::RightButSlow) << "met inside longer questions: not timed";
    EXPECT_EQ(grid[8][8], Fluency::RightButSlow) << "a question given up is no answer";
    // No fact is MostlyWrong here, so the not-met facts come first, in table order from 1 × 1.
    const std::vector<TimesFact> least = LeastFluentFacts(grid, 3);
    EXPECT_EQ(least, (std::vector<TimesFact>{{1, 1}, {1, 2}, {1, 3}}));  // none wrong: not met first
}

}  // namespace
}  // namespace quizorb::history
