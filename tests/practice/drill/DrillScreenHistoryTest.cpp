// What the drill screen reports to the progress history.
#include <gtest/gtest.h>

#include "DrillScreenTestSupport.h"
#include "history/ProgressLog.h"
#include "practice/drill/DrillHistory.h"
#include "practice/drill/Worksheet.h"
#include "support/TimesGridOfReports.h"

namespace quizorb {
namespace {

using history::ItemKind;
using history::ItemReport;
using history::ItemResult;
using history::RecordingReporter;
using Kind = RecordingReporter::Kind;
using testing::DrillScreenFixture;

// A run of four questions, matching the four rows each StartOn call fills.
DrillSettings FourQuestions()
{
    DrillSettings settings;
    settings.questionCount = 4;
    return settings;
}

// A run started on known questions.
class DrillScreenHistory : public ::testing::Test {
protected:
    // Opens and starts the screen, then writes the given questions over the generated ones and
    // blanks each row's expected cells.
    void StartOn(std::initializer_list<std::u16string_view> questions)
    {
        history.events.clear();
        screen = f.OpenAndStart();
        int row = 0;
        const QString empty = QString::fromStdU16String(EmptyCellString());
        for (std::u16string_view question : questions) {
            screen->List()->SetCellText(
                row, DrillScreen::kQuestionColumn,
                QString::fromUtf16(question.data(), static_cast<qsizetype>(question.size())));
            screen->List()->SetCellText(row, DrillScreen::kExpectedColumn, empty);
            ++row;
        }
        // The first question laid out afresh.
        screen->List()->SelectRow(1);
        screen->List()->SelectRow(0);
        // Rewriting the rows and moving the selection must not start another session, so only the
        // Started event from OpenAndStart is recorded.
        ASSERT_EQ(history.events.size(), 1u);
        EXPECT_EQ(history.events[0].kind, Kind::Started);
        EXPECT_EQ(history.events[0].mode, history::kModeDrill);
    }
    // Seconds pass: the pacing service's clock moves on and the screen's
    // clock ticks.
    void Tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            // Each second advances the pacer's clock by 1000 ms before the clock timer fires, so
            // the screen measures elapsed time from that clock.
            f.shell->pacer.clockMs += 1'000;
            screen->Timers().Fire(DrillScreen::kClockTimer);
        }
    }

    // Declared before f, so the recorder is constructed before the screen opens and destroyed
    // after it closes.
    RecordingReporter history;
    DrillScreenFixture f{FourQuestions()};
    DrillScreen* screen = nullptr;
};

TEST_F(DrillScreenHistory, ChecksShownAnswersAndQuestionsGivenUpAreItemsOfTheRun)
{
    StartOn({u"7 × 8 = ?", u"157 ÷ 12 = ?", u"482 + 3917 = ?", u"6 × 7 = ?"});
    Tick(5);
    // Answer(true) enters a wrong result, here 66.
    f.Answer(true);  // 66
    f.Click(DrillScreen::kButtonIds.check);
    Tick(2);
    f.Answer();
    f.Click(DrillScreen::kButtonIds.check);
    // After a right answer, firing the move-on timer advances to the next question.
    screen->Timers().Fire(DrillScreen::kMoveOnTimer);
    ASSERT_EQ(screen->CurrentItem(), 1);
    Tick(3);
    f.Click(DrillScreen::kButtonIds.showAnswer);
    f.Click(DrillScreen::kButtonIds.run);  // "finish": the last two are given up

    // Each check and each shown answer is one item carrying the seconds since the item before: 5
    // before the wrong check, 2 more before the right one, 3 before showing; given-up questions
    // have no entry and 0 seconds.
    const std::vector<ItemReport> expected = {
        {u"7 × 8 = ?", u"66", u"56", ItemKind::Answer, ItemResult::Wrong, 5, 0},
        {u"7 × 8 = ?", u"56", u"56", ItemKind::Answer, ItemResult::Right, 2, 0},
        {u"157 ÷ 12 = ?", u"", u"13 R 1", ItemKind::Answer, ItemResult::AnswerShown, 3, 0},
        {u"482 + 3917 = ?", u"", u"4399", ItemKind::Answer, ItemResult::GivenUp, 0, 0},
        {u"6 × 7 = ?", u"", u"42", ItemKind::Answer, ItemResult::GivenUp, 0, 0},
    };
    EXPECT_EQ(history.Items(), expected);
    ASSERT_FALSE(history.events.empty());
    EXPECT_EQ(history.events.back().kind, Kind::Ended);
    // A drill run ends without a score.
    EXPECT_EQ(history.events.back().score, std::nullopt);

    // 7 × 8 asked twice, right once; 6 × 7 given up, so never answered.
    const history::MasteryGrid grid = testing::TimesGridOf(history);
    EXPECT_EQ(testing::TimesCell(grid, 7, 8), (history::MasteryCell{1, 2}));
    EXPECT_EQ(testing::TimesCell(grid, 6, 7), (history::MasteryCell{0, 0}));

    // A new run of the same questions is a session of its own.
    history.events.clear();
    f.Click(DrillScreen::kButtonIds.run);
    ASSERT_EQ(history.events.size(), 1u);
    EXPECT_EQ(history.events[0].kind, Kind::Started);
    // The settings text names each enabled kind with its two digit counts, here the defaults, and
    // multiple addition as steps x digits.
    EXPECT_EQ(history.events[0].settings, u"questions=4 add=4,4 sub=3,3 mul=3,1 div=3,2 sum=3x4");
}

TEST_F(DrillScreenHistory, ARunEndsWhenEveryQuestionIsResolvedOrTheChildLeaves)
{
    // One pass ends by resolving all four questions, the other by leaving after two; StartOn
    // restarts the screen for each pass.
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaving" : "last question");
        StartOn({u"1 + 1 = ?", u"2 + 2 = ?", u"3 + 3 = ?", u"4 + 4 = ?"});
        for (int row = 0; row < (leave ? 2 : 4); ++row) {
            f.Answer();
            f.Click(DrillScreen::kButtonIds.check);
            screen->Timers().Fire(DrillScreen::kMoveOnTimer);
        }
        if (leave) f.shell->Back();
        // Leaving reports only the two resolved questions; the unresolved ones become no items on
        // this path.
        ASSERT_EQ(history.Items().size(), leave ? 2u : 4u);
        ASSERT_FALSE(history.events.empty());
        EXPECT_EQ(history.events.back().kind, Kind::Ended);
        // Nothing more once the run is over.
        const std::size_t reported = history.events.size();
        // Back after the finished run adds no events.
        if (!leave) f.shell->Back();
        EXPECT_EQ(history.events.size(), reported);
    }
}

TEST(DrillHistory, ResultsAreReadFromTheAnswerRows)
{
    struct Case {
        std::u16string_view question;
        std::u16string_view right;
    };
    const Case cases[] = {
        {u"482 + 3917 = ?", u"4399"}, {u"12 + 30 + 7 = ?", u"49"}, {u"503 - 27 = ?", u"476"},
        {u"123 × 45 = ?", u"5535"},   {u"144 ÷ 12 = ?", u"12"},    {u"157 ÷ 12 = ?", u"13 R 1"},
        {u"not a question", u""},
    };
    for (const Case& c : cases) {
        // The right answer comes from the question text alone: a division gives quotient R
        // remainder, as 157 = 13 × 12 + 1, and text that isn't a question gives an empty answer.
        const ItemReport item = DrillItemReport(c.question, EmptyCellString(), ItemResult::Wrong, 1);
        EXPECT_EQ(item.rightAnswer, c.right) << std::string(c.question.begin(), c.question.end());
        // Nothing entered: every place of the child's result is open.
        EXPECT_EQ(item.answer.find_first_not_of(u"_ R"), std::u16string::npos);
    }
}

TEST(DrillHistory, SettingsNameTheKindsInUse)
{
    DrillSettings settings;
    settings.questionCount = 20;
    settings.useAddition = settings.useDivision = settings.useMultiAddition = 0;
    // Disabled kinds are left out, and each enabled one carries its two digit counts.
    EXPECT_EQ(DrillRunSettings(settings), u"questions=20 sub=3,3 mul=3,1");
    settings.randomDigits = 1;
    // In random-digit mode the kinds drop their counts and a single digits=random is added.
    EXPECT_EQ(DrillRunSettings(settings), u"questions=20 sub mul digits=random");
}

}  // namespace
}  // namespace quizorb
