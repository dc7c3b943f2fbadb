/*
 * Checks the decisions behind the drill screen's check and show-answer buttons, made from the
 * question's status text, the entered cells, the expected cells and, for a check, the entry last
 * checked.
 */
#include <gtest/gtest.h>

#include "practice/drill/DrillRules.h"
#include "practice/drill/Worksheet.h"

namespace quizorb {
namespace {

// A full-length cell string whose first cells are replaced by start, so short literals compare
// like real entries.
std::u16string Cells(std::u16string_view start)
{
    std::u16string cells = EmptyCellString();
    cells.replace(0, start.size(), start);
    return cells;
}

TEST(DrillRules, CheckCountsEachDifferentEntryOnce)
{
    // Across the cases, status 1 ignores every check and -2 always reports the shown answer; under
    // -1 an entry equal to the last checked one is ignored, while the same entry under an empty
    // status counts again.
    const std::u16string expected = Cells(u"NN43");
    const std::u16string none = EmptyCellString();
    const struct {
        const char16_t* status;
        std::u16string entered;
        std::u16string lastChecked;
        CheckOutcome outcome;
    } cases[] = {
        {u"", Cells(u"NN43"), none, CheckOutcome::Right},
        {u"", Cells(u"NN42"), none, CheckOutcome::Wrong},
        {u"", Cells(u"NNN3"), none, CheckOutcome::Wrong},                // a cell left empty
        {u"", none, none, CheckOutcome::Ignored},                        // nothing typed
        {u"-1", Cells(u"NN42"), Cells(u"NN42"), CheckOutcome::Ignored},  // the same wrong entry again
        {u"-1", Cells(u"NN41"), Cells(u"NN42"), CheckOutcome::Wrong},    // a new wrong entry counts
        {u"-1", Cells(u"NN43"), Cells(u"NN42"), CheckOutcome::Right},
        {u"", Cells(u"NN42"), Cells(u"NN42"), CheckOutcome::Wrong},  // reopened by typing: counts again
        {u"1", Cells(u"NN43"), none, CheckOutcome::Ignored},
        {u"-2", Cells(u"NN42"), none, CheckOutcome::AnswerShown},
        {u"-2", none, none, CheckOutcome::AnswerShown},
    };
    for (const auto& c : cases) {
        // The failure message narrows the first four cells to char, which is enough for the ASCII
        // entries here.
        EXPECT_EQ(DecideCheck(c.status, c.entered, expected, c.lastChecked), c.outcome)
            << std::string(c.entered.begin(), c.entered.begin() + 4);
    }
}

TEST(DrillRules, ShowAnswerOnlyForOpenQuestions)
{
    const std::u16string expected = Cells(u"12");
    // Showing the answer on an open or checked-wrong question scores right only when the entry
    // already matches; on status 1 or -2 it does nothing.
    EXPECT_EQ(DecideShowAnswer(u"", Cells(u"12"), expected), ShowAnswerOutcome::Right);
    EXPECT_EQ(DecideShowAnswer(u"", EmptyCellString(), expected), ShowAnswerOutcome::Wrong);
    EXPECT_EQ(DecideShowAnswer(u"-1", Cells(u"13"), expected), ShowAnswerOutcome::Wrong);
    EXPECT_EQ(DecideShowAnswer(u"1", Cells(u"12"), expected), ShowAnswerOutcome::Ignored);
    EXPECT_EQ(DecideShowAnswer(u"-2", Cells(u"13"), expected), ShowAnswerOutcome::Ignored);
}

}  // namespace
}  // namespace quizorb
