/*
 * Tests the drill print sheets: SeededDrillQuestions generates a fixed set from settings and a
 * seed, DrillKeyCells gives the key's filled cells, and DrillQuestionBox, DrillKeyBox and the two
 * drill flows feed PlanSheets. Each settings case pushes one operation to large digit counts, so
 * the key, the worksheet cells and the page plans are checked on the widest questions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanChecks.h"
#include "practice/drill/DrillRules.h"
#include "print/DrillSheets.h"

namespace quizorb {
namespace {

// Pairs settings with a name that SCOPED_TRACE prints on failure.
struct SettingsCase {
    const char* name;
    DrillSettings settings;
};

std::vector<SettingsCase> SettingsCases()
{
    std::vector<SettingsCase> cases;
    cases.push_back({"defaults", DrillSettings{}});
    // Every operation kind switched off; each case below copies this and turns exactly one back
    // on, so its questions come only from that kind.
    DrillSettings only{};
    only.useAddition = only.useSubtraction = only.useMultiplication = only.useDivision =
        only.useMultiAddition = 0;
    DrillSettings s = only;
    s.useAddition = 1;
    s.addDigitsA = s.addDigitsB = 9;
    cases.push_back({"nine-digit additions", s});
    s = only;
    s.useMultiAddition = 1;
    s.multiAddSteps = 9;
    s.multiAddDigits = 9;
    cases.push_back({"nine addends of nine digits", s});
    s = only;
    s.useMultiplication = 1;
    s.mulDigitsA = 5;
    s.mulDigitsB = 5;
    cases.push_back({"long multiplications", s});
    s = only;
    s.useDivision = 1;
    s.divDigitsA = 5;
    s.divDigitsB = 1;
    cases.push_back({"long divisions", s});
    // Starts again from the defaults rather than from only, so random digits are tried with all
    // default kinds on.
    s = DrillSettings{};
    s.randomDigits = 1;
    cases.push_back({"random digits", s});
    return cases;
}

TEST(DrillSheets, KeyIsWhatTheDrillsCheckTakesAsRight)
{
    for (const SettingsCase& c : SettingsCases()) {
        SCOPED_TRACE(c.name);
        // Seed 31 and forty questions for every case.
        const std::vector<PrintedDrillQuestion> questions = SeededDrillQuestions(c.settings, 31, 40);
        ASSERT_EQ(questions.size(), 40u);
        for (const PrintedDrillQuestion& q : questions) {
            SCOPED_TRACE(std::string(q.question.begin(), q.question.end()));
            ASSERT_FALSE(q.worksheet.cells.empty());
            // The key's cells, entered as the answer with empty extra texts, must be judged Right
            // by the same DecideCheck the drill itself uses.
            EXPECT_EQ(DecideCheck(u"", DrillKeyCells(q), q.expected, u""), CheckOutcome::Right);
            // Every cell lies in the box's squares, so nothing is drawn outside it.
            const int left = kGridLeft + q.firstColumn * kGridSize;
            const int top = kGridTop + q.firstRow * kGridSize;
            for (const WorksheetCell& cell : q.worksheet.cells) {
                EXPECT_GE(cell.left, left);
                EXPECT_GE(cell.top, top);
                EXPECT_LE(cell.right, left + q.columns * kGridSize);
                EXPECT_LE(cell.bottom, top + q.rows * kGridSize);
            }
        }
    }
}

TEST(DrillSheets, SeededSetIsStableAndLeavesTheSettingsAlone)
{
    DrillSettings settings{};
    settings.randomDigits = 1;
    const DrillSettings before = settings;
    const auto first = SeededDrillQuestions(settings, 8, 25);
    const auto second = SeededDrillQuestions(settings, 8, 25);
    // Generating a set must leave the settings passed in unchanged.
    EXPECT_EQ(settings, before);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].question, second[i].question);
        EXPECT_EQ(first[i].expected, second[i].expected);
    }
    // Seed 9 must differ from seed 8; joining the first two questions keeps one chance match from
    // failing the test.
    EXPECT_NE(
        SeededDrillQuestions(settings, 9, 25)[0].question + SeededDrillQuestions(settings, 9, 25)[1].question,
        first[0].question + first[1].question);
}

TEST(DrillSheets, PlansKeepEveryQuestionOnItsPage)
{
    for (const SettingsCase& c : SettingsCases()) {
        SCOPED_TRACE(c.name);
        // Sixty questions give each page of both sizes many boxes, with one key box per question.
        const auto questions = SeededDrillQuestions(c.settings, 5, 60);
        std::vector<SheetBox> boxes;
        std::vector<SheetBox> keys;
        for (const auto& q : questions) {
            boxes.push_back(DrillQuestionBox(q));
            keys.push_back(DrillKeyBox(q));
        }
        for (const PageFrame& frame : {A4Page(), LetterPage()}) {
            // The drill flows are built from the questions themselves and rebuilt per frame, then
            // checked against the same plan.
            const SheetFlow questionFlow = DrillQuestionFlow(questions);
            const SheetFlow keyFlow = DrillKeyFlow(questions);
            const SheetPlan plan = PlanSheets(frame, boxes, questionFlow, keys, keyFlow);
            ExpectSoundPlan(frame, plan, boxes.size(), keys.size(), questionFlow, keyFlow);
            // Even the widest sums keep squares near their full size to write in.
            for (const PlacedBox& box : plan.questions) EXPECT_GE(box.scale, 0.85) << box.item;
        }
    }
}

}  // namespace
}  // namespace quizorb
