/*
 * Tests PlanSheets, which places question boxes and then key boxes on pages in the columns each
 * SheetFlow gives, scaling boxes that do not fit. The cases cover small, many, mixed, over-wide
 * and over-tall boxes and an empty key, checked by ExpectSoundPlan, then exact positions on a
 * custom frame, the key's own page and the empty set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanChecks.h"
#include "print/SheetLayout.h"

namespace quizorb {
namespace {

struct LayoutCase {
    const char* name;
    std::vector<SheetBox> questions;
    int columns;
    std::vector<SheetBox> answers;
    int keyColumns;
};

TEST(SheetLayout, EveryBoxInsideItsPageAndApart)
{
    const std::vector<SheetBox> many(40, SheetBox{150, 90});
    std::vector<SheetBox> mixed;
    // Widths cycle through seven values from 60 to 162 and heights through five from 40 to 260, so
    // neighbouring boxes differ in both.
    for (int i = 0; i < 30; ++i) mixed.push_back(SheetBox{60.0 + 17 * (i % 7), 40.0 + 55 * (i % 5)});
    const std::vector<LayoutCase> cases = {
        {"one small box", {SheetBox{100, 50}}, 2, {SheetBox{100, 20}}, 2},
        {"many boxes over pages", many, 3, many, 4},
        {"mixed heights", mixed, 2, mixed, 3},
        {"boxes wider than a column shrink", std::vector<SheetBox>(9, SheetBox{900, 200}), 2,
         std::vector<SheetBox>(5, SheetBox{2000, 30}), 1},
        {"boxes taller than a page shrink", std::vector<SheetBox>(3, SheetBox{100, 3000}), 1,
         std::vector<SheetBox>(2, SheetBox{50, 5000}), 2},
        {"no answers", many, 2, {}, 2},
    };
    for (const PageFrame& frame : {A4Page(), LetterPage()}) {
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(c.name);
            SheetFlow questionFlow;
            questionFlow.columns = c.columns;
            SheetFlow keyFlow;
            keyFlow.columns = c.keyColumns;
            // The key gets a 40-point title band, which the header check in ExpectSoundPlan must
            // keep clear.
            keyFlow.titleHeight = 40;
            const SheetPlan plan = PlanSheets(frame, c.questions, questionFlow, c.answers, keyFlow);
            ExpectSoundPlan(frame, plan, c.questions.size(), c.answers.size(), questionFlow, keyFlow);
        }
    }
}

TEST(SheetLayout, RowsFillPagesBeforeMovingOn)
{
    // 700 points of room below the title: six rows of 100 + 12 fit, the seventh goes over.
    PageFrame frame{600, 1000, SheetRect{50, 50, 500, 772}};
    SheetFlow flow;
    flow.columns = 2;
    // Twelve boxes, six rows of two, fill page 0, so box 12 opens page 1 below its running header
    // and box 13 sits beside it, one column of (500 - 12) / 2 = 244 plus the 12-point gap from the
    // left edge.
    const SheetPlan plan = PlanSheets(frame, std::vector<SheetBox>(16, SheetBox{200, 100}), flow, {}, flow);
    ASSERT_EQ(plan.questions.size(), 16u);
    EXPECT_EQ(plan.questions[11].page, 0);
    EXPECT_EQ(plan.questions[12].page, 1);
    EXPECT_DOUBLE_EQ(plan.questions[12].rect.top, 50 + flow.runningHeight);
    EXPECT_DOUBLE_EQ(plan.questions[13].rect.left, 50 + 244 + 12);
    EXPECT_EQ(plan.pageCount, 2);
}

TEST(SheetLayout, KeyStartsOnItsOwnPage)
{
    const PageFrame frame = A4Page();
    SheetFlow flow;
    // The key is moved to the next page even though it would fit beside the one question.
    const SheetPlan plan = PlanSheets(frame, {SheetBox{50, 50}}, flow, {SheetBox{50, 10}}, flow);
    EXPECT_EQ(plan.questionPages, 1);
    EXPECT_EQ(plan.pageCount, 2);
    EXPECT_EQ(plan.answers[0].page, 1);
}

TEST(SheetLayout, EmptyQuestionSetStillHasAPage)
{
    // With nothing to place there is still one question page and no key page.
    const SheetPlan plan = PlanSheets(A4Page(), {}, SheetFlow{}, {}, SheetFlow{});
    EXPECT_EQ(plan.questionPages, 1);
    EXPECT_EQ(plan.pageCount, 1);
}

}  // namespace
}  // namespace quizorb
