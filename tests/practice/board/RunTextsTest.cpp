/*
 * Checks the texts the practice board shows for its clock, counters and score, and the search for
 * the next question still open.
 */
#include <gtest/gtest.h>

#include "practice/board/QuestionStatus.h"
#include "practice/board/RunTexts.h"

namespace quizorb {
namespace {

TEST(RunTexts, ClockWritesMinutesAndSecondsAfterSevenSpaces)
{
    const struct {
        int seconds;
        const char16_t* text;
    } cases[] = {
        {0, u"       00:00"},   {5, u"       00:05"},   {65, u"       01:05"},   {599, u"       09:59"},
        {600, u"       10:00"}, {754, u"       12:34"}, {5999, u"       99:59"},
    };
    // MM:SS after seven spaces: 754 seconds is 12 minutes and 34 seconds, and 5999 fills both
    // fields as 99:59.
    for (const auto& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

TEST(RunTexts, CountersAndScore)
{
    EXPECT_EQ(RightText(7, 10), u"       7/10");
    EXPECT_EQ(WrongText(3), u"       3");
    // Scores are padded to three characters with at least one leading space, so 100 widens to
    // four.
    EXPECT_EQ(ScoreText(5), u"  5");
    EXPECT_EQ(ScoreText(9), u"  9");
    EXPECT_EQ(ScoreText(10), u" 10");
    EXPECT_EQ(ScoreText(100), u" 100");
    // Percent is right times 100 over total, truncated toward zero, and 0 for an empty run rather
    // than a division by zero.
    EXPECT_EQ(ScorePercent(7, 10), 70);
    EXPECT_EQ(ScorePercent(2, 3), 66);  // truncated
    EXPECT_EQ(ScorePercent(0, 0), 0);
}

TEST(QuestionStatus, NextUnresolvedVisitsEveryOtherRowOnceFromAfterTheCurrent)
{
    const std::u16string open(kStatusUnanswered), wrong(kStatusWrong), right(kStatusRight),
        shown(kStatusShown);
    // The search starts after the current row, wraps past the end and skips the current row;
    // checked-wrong rows count as open, right and shown rows don't, and -1 means no other row is
    // open.
    EXPECT_EQ(NextUnresolvedRow({right, open, open}, 0), 1);
    EXPECT_EQ(NextUnresolvedRow({open, right, right}, 2), 0);   // wraps to row 0
    EXPECT_EQ(NextUnresolvedRow({wrong, right, right}, 1), 0);  // checked wrong is still open
    EXPECT_EQ(NextUnresolvedRow({open, right, shown}, 0), -1);  // only the current one is open
    EXPECT_EQ(NextUnresolvedRow({open}, 0), -1);
    EXPECT_EQ(NextUnresolvedRow({}, 0), -1);
    EXPECT_EQ(RunStateText(RunState::Finish), u"finish");
}

}  // namespace
}  // namespace quizorb
