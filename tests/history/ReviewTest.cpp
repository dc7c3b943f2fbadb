// The review queue: the Leitner schedule, what enters the queue and how
// answers move it, its filling from an older history, and how fluently a
// child knows each times fact.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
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
    constexpr Day d = 20'000;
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
        EXPECT_EQ(AfterReviewAnswer(c.before, c.right, d), c.after);
    }
    EXPECT_EQ(MissedOn(d), (ReviewPlace{1, d + 1}));
}

TEST(ReviewSchedule, DatesReadAndWrite)
{
    EXPECT_EQ(DayFromText(u"1970-01-02"), 1);
    EXPECT_EQ(DayText(*DayFromText(u"2026-12-14")), u"2026-12-14");
    EXPECT_EQ(*DayFromText(u"2028-03-01") - *DayFromText(u"2028-02-28"), 2);  // a leap year
    for (std::u16string_view wrong : {u"2026-02-30", u"2026-1-01", u"2026/01/01", u"", u"2026-13-01"})
        EXPECT_FALSE(DayFromText(wrong)) << std::string(wrong.begin(), wrong.end());
}

// A store with Guest playing, at noon of a chosen day.
class ReviewQueueTest : public ::testing::Test {
protected:
    static constexpr UnixSeconds kNoonOfDayOne = 1'765'713'600;  // 2025-12-14 12:00 UTC

    UnixSeconds At(int day) const { return kNoonOfDayOne + day * 86'400; }
    Day DayOf(int day) const { return LocalDay(At(day)); }

    // One run of `mode` with the given items, all answered on `day`.
    void Run(std::u16string_view mode, int day, const std::vector<ItemRecord>& items, bool review = false)
    {
        SessionStart start = testing::Start(mode, kGuestProfileId, At(day));
        start.review = review;
        const SessionHandle session = store.BeginSession(start);
        for (ItemRecord item : items) {
            item.answered = At(day);
            store.AddItem(session, item);
        }
        store.EndSession(session, SessionEnd{At(day) + 60, std::nullopt});
    }
    static ItemRecord Answer(std::u16string question, ItemResult result, std::u16string right = u"56",
                             double seconds = 2)
    {
        ItemRecord item = testing::Item(std::move(question), result);
        item.rightAnswer = std::move(right);
        item.seconds = seconds;
        return item;
    }
    std::vector<ReviewItem> Queue(int day = 1000)
    {
        return store.DueReviews(kGuestProfileId, DayOf(day), -1);
    }

    ScratchFolder folder;
    HistoryStore store{folder.File()};
};

TEST_F(ReviewQueueTest, MistakesEnterOnceAndGivenUpQuestionsStayOut)
{
    Run(kModeDrill, 0,
        {Answer(u"683 - 371 = ?", ItemResult::Wrong, u"312"),
         Answer(u"452 + 19 = ?", ItemResult::AnswerShown), Answer(u"81 ÷ 9 = ?", ItemResult::GivenUp),
         Answer(u"20 + 5 = ?", ItemResult::Right)});
    Run(kModeExercise, 0, {Answer(u"( 3 × 4 ) + 2 = ?", ItemResult::Wrong, u"14")});
    // Games' mistakes are not queued.
    Run(kModeMission, 0, {Answer(u"7 × 8 = 54", ItemResult::Wrong)});

    const std::vector<ReviewItem> queued = Queue();
    std::vector<std::u16string> questions;
    for (const ReviewItem& item : queued) {
        questions.push_back(item.mode + u": " + item.question);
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
    EXPECT_EQ(store.DueReviewCount(kGuestProfileId, DayOf(1)), 4);

    // Missed again three days later: still one entry, back in box 1 from then.
    Run(kModeDrill, 3, {Answer(u"683 - 371 = ?", ItemResult::Wrong, u"312")});
    EXPECT_EQ(Queue().size(), 4u);
    EXPECT_EQ(store.DueReviews(kGuestProfileId, DayOf(3), -1).size(), 3u);
    EXPECT_EQ(store.DueReviews(kGuestProfileId, DayOf(4), -1).size(), 4u);
}

TEST_F(ReviewQueueTest, AFactAskedAloneIsQueuedAsTheFact)
{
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
    const auto place = [this] { return Queue().at(0).place; };
    Run(kModeDrill, 1, {Answer(u"683 - 371 = ?", ItemResult::Right, u"312")});
    EXPECT_EQ(place(), MissedOn(DayOf(0))) << "a right answer outside a review run moves nothing";

    // Right in review runs on the days it is due: boxes 2, 3, 4, then learned.
    int day = 1;
    for (int box = 2; box <= kLastBox; ++box) {
        Run(kModeDrill, day, {Answer(u"683 - 371 = ?", ItemResult::Right, u"312")}, true);
        EXPECT_EQ(place(), (ReviewPlace{box, DayOf(day) + DaysInBox(box)}));
        day += DaysInBox(box);
    }
    Run(kModeDrill, day, {Answer(u"683 - 371 = ?", ItemResult::Wrong, u"312")}, true);
    EXPECT_EQ(place(), MissedOn(DayOf(day))) << "wrong in a review run";
    for (int box = 2; box <= kLastBox; ++box) {
        Run(kModeDrill, ++day, {Answer(u"683 - 371 = ?", ItemResult::Right, u"312")}, true);
    }
    Run(kModeDrill, ++day, {Answer(u"683 - 371 = ?", ItemResult::Right, u"312")}, true);
    EXPECT_TRUE(Queue().empty()) << "learned";

    // A miss anywhere brings a learned question back, as one entry.
    Run(kModeDrill, ++day, {Answer(u"683 - 371 = ?", ItemResult::Wrong, u"312")});
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(place(), MissedOn(DayOf(day)));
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
        ASSERT_EQ(MigrateTo(db, 3), SQLITE_OK);
        // Sessions: 1 drill and 3 mission on the first day, 2 exercise and 4
        // drill on the third.
        std::string sql =
            "INSERT INTO sessions(id, profile_id, mode, started) VALUES"
            "(1, 1, 'drill', 0), (2, 1, 'exercise', 0), (3, 1, 'mission', 0), (4, 1, 'drill', 0);";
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
        item(1, 0, "7 × 8 = ?", "56", "shown", 9);
        item(1, 0, "20 + 5 = ?", "25", "right", 2);
        item(3, 0, "6 × 7 = 42", "", "right", 0);
        item(2, 2, "7 × 8 = ?", "56", "right", 2);
        item(2, 2, "( 6 × 7 ) - 2 = ?", "40", "wrong", 8);
        item(4, 2, "683 - 371 = ?", "312", "shown", 4);
        ASSERT_EQ(db.Exec(sql.c_str()), SQLITE_OK);
    }
    HistoryStore store(folder.File());
    ASSERT_TRUE(store.IsOpen());
    const Day first = LocalDay(kNoon);
    const Day third = LocalDay(kNoon + 2 * 86'400);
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
    EXPECT_EQ(grid[0][0], Fluency::NotMet);
}

TEST(FactFluency, StatesFromTheLastThreeAnswers)
{
    const FactAnswer fast{true, 2.0};
    const FactAnswer slow{true, 6.5};
    const FactAnswer untimed{true, std::nullopt};
    const FactAnswer wrong{false, 1.0};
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FluencyOf(c.recent), c.state) << c.recent.size() << " answers";
    }
    // Stored as text, keeping the last three.
    std::u16string stored;
    for (const FactAnswer& answer : {wrong, slow, untimed, fast}) stored = WithRecentAnswer(stored, answer);
    EXPECT_EQ(stored, u"r6.5 r r2.0");
    EXPECT_EQ(ParseRecentAnswers(stored), (std::vector<FactAnswer>{slow, untimed, fast}));
}

TEST_F(ReviewQueueTest, OnlyFactsAskedAloneAreTimed)
{
    Run(kModeDrill, 0, {Answer(u"7 × 8 = ?", ItemResult::Right, u"56", 1.5)});
    Run(kModeExercise, 0, {Answer(u"7 × 8 = ?", ItemResult::Right, u"56", 2.5)});
    Run(kModeExercise, 0,
        {Answer(u"( 3 × 4 ) + 2 = ?", ItemResult::Right, u"14", 1.0),
         Answer(u"( 3 × 4 ) + 5 = ?", ItemResult::Right, u"17", 1.0)});
    Run(kModeExercise, 0,
        {Answer(u"9 × 9 = ?", ItemResult::Right, u"81", 2.0),
         Answer(u"9 × 9 = ?", ItemResult::GivenUp, u"81", 2.0)});
    const FluencyGrid grid = store.Fluency(kGuestProfileId);
    EXPECT_EQ(grid[6][7], Fluency::Fluent);
    EXPECT_EQ(grid[2][3], Fluency::RightButSlow) << "met inside longer questions: not timed";
    EXPECT_EQ(grid[8][8], Fluency::RightButSlow) << "a question given up is no answer";
    const std::vector<TimesFact> least = LeastFluentFacts(grid, 3);
    EXPECT_EQ(least, (std::vector<TimesFact>{{1, 1}, {1, 2}, {1, 3}}));  // none wrong: not met first
}

}  // namespace
}  // namespace quizorb::history
