// The rules every sheet plan keeps, checked by the layout and the print tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/SheetLayout.h"

namespace quizorb {

// Checks the rules every plan keeps: each box inside the printable area and
// below its page's header band, no two boxes of a page overlapping, items in
// order, questions before the key, the key on pages of its own.
inline void ExpectSoundPlan(const PageFrame& frame, const SheetPlan& plan, std::size_t questions,
                            std::size_t answers, const SheetFlow& questionFlow, const SheetFlow& keyFlow)
{
    ASSERT_EQ(plan.questions.size(), questions);
    ASSERT_EQ(plan.answers.size(), answers);
    EXPECT_GE(plan.questionPages, 1);
    EXPECT_EQ(plan.pageCount > plan.questionPages, answers > 0);
    auto check = [&](const std::vector<PlacedBox>& boxes, const SheetFlow& flow, int firstPage, int endPage) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const PlacedBox& box = boxes[i];
            SCOPED_TRACE("item " + std::to_string(i));
            EXPECT_EQ(box.item, static_cast<int>(i));
            EXPECT_GE(box.page, firstPage);
            EXPECT_LT(box.page, endPage);
            if (i > 0) {
                EXPECT_GE(box.page, boxes[i - 1].page);
            }
            EXPECT_TRUE(frame.printable.Contains(box.rect));
            EXPECT_FALSE(HeaderBand(frame, flow, box.page, firstPage).Overlaps(box.rect));
            EXPECT_GT(box.scale, 0);
            EXPECT_LE(box.scale, 1);
            for (std::size_t j = 0; j < i; ++j) {
                if (boxes[j].page == box.page) {
                    EXPECT_FALSE(boxes[j].rect.Overlaps(box.rect)) << "with " << j;
                }
            }
        }
    };
    check(plan.questions, questionFlow, 0, plan.questionPages);
    check(plan.answers, keyFlow, plan.questionPages, plan.pageCount);
}

}  // namespace quizorb
