// What the exercise screen reports to the progress history.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "controls/QuestionList.h"
#include "controls/SkinButton.h"
#include "history/ProgressLog.h"
#include "practice/exercise/ExerciseHistory.h"
#include "practice/exercise/ExerciseScreen.h"
#include "practice/exercise/ExerciseSettingsDialog.h"
#include "support/ShellTestHarness.h"
#include "support/TimesGridOfReports.h"

namespace quizorb {
namespace {

using history::ItemKind;
using history::ItemReport;
using history::ItemResult;
using history::RecordingReporter;
using Kind = RecordingReporter::Kind;

// Builds a QString from the view's explicit size, so the text does not have to end with a null.
QString Q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// One question row as the test writes it into the list: the question as shown, with its trailing
// space, and the answer as text.
struct KnownQuestion {
    std::u16string_view question;
    std::u16string_view answer;
};

// A run of known questions in a folder of its own (the screen writes
// "prac4.cfg" when it closes).
class ExerciseScreenHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // The screen reads and writes its settings file in the current folder, so each test works
        // inside its own temporary folder.
        QDir::setCurrent(folder_.path());
    }
    void TearDown() override
    {
        // The shell is destroyed before the folder is restored, so the file the screen saves on
        // closing lands in the temporary folder.
        shell.reset();
        QDir::setCurrent(runtimeFolder_);
    }

    // Launches the screen and sets the question count to the number of known questions. It then
    // overwrites the generated question and answer cells with the given texts, so later checks
    // have predictable results.
    void StartOn(std::initializer_list<KnownQuestion> questions)
    {
        history.events.clear();
        screen = shell->Launch<ExerciseScreen>(kExerciseIndex);
        ASSERT_NE(screen, nullptr);
        // The script runs only when the settings timer opens the dialog, so it has to be
        // registered before that timer is fired.
        shell->dialogs.Answer([count = static_cast<int>(questions.size())](QDialog& dialog) {
            auto& settingsDialog = static_cast<ExerciseSettingsDialog&>(dialog);
            settingsDialog.Trackbar(ExerciseSettingsDialog::kQuestionCount)->setValue(count);
            settingsDialog.Button(ExerciseSettingsDialog::kOk)->click();
        });
        screen->Timers().Fire(ExerciseScreen::kSettingsTimer);
        // Clicking OK starts a run at once: the run button reads Finish, and exactly one Started
        // event has been recorded, carrying the run's settings text.
        ASSERT_EQ(screen->State(), RunState::Finish);
        ASSERT_EQ(history.events.size(), 1u);
        EXPECT_EQ(history.events[0].kind, Kind::Started);
        EXPECT_EQ(history.events[0].mode, history::kModeExercise);
        // Kept so that later tests can compare other runs' settings text with this run's.
        settings = history.events[0].settings;
        int row = 0;
        for (const KnownQuestion& known : questions) {
            screen->List()->SetCellText(row, ExerciseScreen::kQuestionColumn, Q(known.question));
            screen->List()->SetCellText(row, ExerciseScreen::kAnswerColumn, Q(known.answer));
            ++row;
        }
        // Moving the selection away and back to row 0 puts the screen on the first rewritten
        // question. The assertion below shows that changing question reports nothing.
        screen->List()->SelectRow(1);
        screen->List()->SelectRow(0);
        ASSERT_EQ(history.events.size(), 1u);  // the run's start only
    }
    void Click(int id)
    {
        QAbstractButton* button = screen->Control(id);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    void Type(const QString& text)
    {
        QLineEdit* box = screen->AnswerBox();
        box->setFocus();
        // Ctrl+A and then Delete empty the box first, so the typed text replaces the earlier entry
        // instead of being added to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Seconds pass: the pacing service's clock moves on and the screen's
    // clock ticks.
    void Tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            // Each pass adds 1000 ms and fires one clock tick. For example, Tick(4) before the
            // first check gives the 4 seconds seen in that item's report.
            shell->pacer.clockMs += 1'000;
            screen->Timers().Fire(ExerciseScreen::kClockTimer);
        }
    }

    // Collects every event the screen sends to the history, in order; Items() picks out the item
    // reports alone.
    RecordingReporter history;
    const QString runtimeFolder_ = QDir::currentPath();
    QTemporaryDir folder_;
    std::unique_ptr<testing::ShellTestHarness> shell = std::make_unique<testing::ShellTestHarness>();
    ExerciseScreen* screen = nullptr;
    std::u16string settings;
};

TEST_F(ExerciseScreenHistory, ChecksShownAnswersAndQuestionsGivenUpAreItemsOfTheRun)
{
    StartOn({{u"6 × 7 = ? ", u"42"}, {u"( 2 + 3 ) × 4 = ? ", u"20"}, {u"8 × ? = 56 ", u"7"}});
    // The settings text for three questions, with the dialog's other values left as they were.
    EXPECT_EQ(settings, u"questions=3 steps=3 digits=1.0 brackets=1 ops=+-×÷");
    // Four seconds pass before the first check, so the wrong item reports 4. The next check comes
    // one second later and reports 1.
    Tick(4);
    Type(QStringLiteral("41"));
    Click(ExerciseScreen::kButtonIds.check);
    Tick(1);
    Type(QStringLiteral("42"));
    Click(ExerciseScreen::kButtonIds.check);
    screen->Timers().Fire(ExerciseScreen::kMoveOnTimer);
    ASSERT_EQ(screen->CurrentItem(), 1);
    Tick(2);
    Click(ExerciseScreen::kButtonIds.showAnswer);
    Click(ExerciseScreen::kButtonIds.showAnswer);  // shown already: no second item
    screen->Timers().Fire(ExerciseScreen::kMoveOnTimer);
    ASSERT_EQ(screen->CurrentItem(), 2);
    // The entry is typed but never checked, so the given-up item below has an empty entry and 0
    // seconds.
    Type(QStringLiteral("6"));              // never checked
    Click(ExerciseScreen::kButtonIds.run);  // "finish": the last one is given up

    // Each report begins with the question text without its trailing space, the entry checked, the
    // right answer, the kind, the result and the seconds.
    const std::vector<ItemReport> expected = {
        {u"6 × 7 = ?", u"41", u"42", ItemKind::Answer, ItemResult::Wrong, 4, 0},
        {u"6 × 7 = ?", u"42", u"42", ItemKind::Answer, ItemResult::Right, 1, 0},
        {u"( 2 + 3 ) × 4 = ?", u"", u"20", ItemKind::Answer, ItemResult::AnswerShown, 2, 0},
        {u"8 × ? = 56", u"", u"7", ItemKind::Answer, ItemResult::GivenUp, 0, 0},
    };
    EXPECT_EQ(history.Items(), expected);
    ASSERT_FALSE(history.events.empty());
    EXPECT_EQ(history.events.back().kind, Kind::Ended);
    // An exercise run reports no score in its Ended event.
    EXPECT_EQ(history.events.back().score, std::nullopt);

    // Only the product the child works out counts towards the grid.
    const history::MasteryGrid grid = testing::TimesGridOf(history);
    // Only 6 × 7, the question the child checked, fills a cell. The bracketed question, whose
    // answer was shown, and the given-up 8 × ? = 56 leave their cells empty.
    EXPECT_EQ(testing::TimesCell(grid, 6, 7), (history::MasteryCell{1, 2}));
    EXPECT_EQ(testing::TimesCell(grid, 5, 4), (history::MasteryCell{}));
    EXPECT_EQ(testing::TimesCell(grid, 8, 7), (history::MasteryCell{}));
}

TEST_F(ExerciseScreenHistory, ARunEndsWhenEveryQuestionIsResolvedOrTheChildLeaves)
{
    // The same run is played twice: once answered to the end, and once left with Back after the
    // first question.
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaving" : "last question");
        StartOn({{u"1 + 1 = ? ", u"2"}, {u"2 + 2 = ? ", u"4"}});
        Type(QStringLiteral("2"));
        Click(ExerciseScreen::kButtonIds.check);
        screen->Timers().Fire(ExerciseScreen::kMoveOnTimer);
        if (!leave) {
            Type(QStringLiteral("4"));
            Click(ExerciseScreen::kButtonIds.check);
            screen->Timers().Fire(ExerciseScreen::kMoveOnTimer);
        }
        // Leaving with Back ends the run with only the checked item reported. Finish, by contrast,
        // reports the open questions as given up.
        if (leave) shell->Back();
        ASSERT_EQ(history.Items().size(), leave ? 1u : 2u);
        ASSERT_FALSE(history.events.empty());
        EXPECT_EQ(history.events.back().kind, Kind::Ended);
        // Nothing more once the run is over.
        const std::size_t reported = history.events.size();
        // Back after a run that has already ended must add no event, so each run ends exactly
        // once.
        if (!leave) shell->Back();
        EXPECT_EQ(history.events.size(), reported);
    }
}

// Builds the settings text on its own. Zeroed operator flags drop their signs from ops, two
// decimal digits show as digits=1.2, and noEquation set to 0 adds the word equations.
TEST(ExerciseHistory, SettingsNameTheOperatorsAndTheEquationForm)
{
    ExerciseSettings settings;
    settings.questionCount = 20;
    settings.decimalDigits = 2;
    settings.useAdd = settings.useDiv = 0;
    settings.noEquation = 0;
    EXPECT_EQ(ExerciseRunSettings(settings), u"questions=20 steps=3 digits=1.2 brackets=1 ops=-× equations");
}

// A review run is a session of its kind, Again included: the child's
// mistakes with the screen's settings text, times facts with their own.
TEST_F(ExerciseScreenHistory, AReviewRunIsRecordedAsItsKind)
{
    // Reviews of mistakes reuse the screen's settings text, while times-facts reviews carry a
    // fixed text of their own.
    struct Case {
        history::ReviewRun kind;
        bool settingsOfTheScreen;
    } cases[] = {{history::ReviewRun::Mistakes, true}, {history::ReviewRun::TimesFacts, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        StartOn({{u"6 × 7 = ? ", u"42"}});
        // The review run replaces the questions StartOn wrote with a single one, so one right
        // check ends it and the button reads Again.
        screen->StartReviewRun({{u"7 × 8 = ?", u"56"}}, c.kind);
        Type(QStringLiteral("56"));
        Click(ExerciseScreen::kButtonIds.check);
        screen->Timers().Fire(ExerciseScreen::kMoveOnTimer);
        ASSERT_EQ(screen->State(), RunState::Again);
        Click(ExerciseScreen::kButtonIds.run);  // Again
        std::vector<RecordingReporter::Event> starts;
        for (const auto& event : history.events)
            if (event.kind == Kind::Started) starts.push_back(event);
        ASSERT_EQ(starts.size(), 3u);  // the settings' run, the review run and Again
        for (std::size_t i = 1; i < starts.size(); ++i) {
            EXPECT_EQ(starts[i].review, c.kind);
            EXPECT_EQ(starts[i].settings,
                      c.settingsOfTheScreen ? settings : std::u16string(history::kTimesFactsRunSettings));
        }
        // The first run, started from the settings, is not a review.
        EXPECT_EQ(starts[0].review, history::ReviewRun::None);
        // Leaving closes the screen, so the next case's StartOn launches it anew.
        shell->Back();
    }
}

}  // namespace
}  // namespace quizorb
