/*
 * Tests the rules behind the exercise screen's check and show-answer buttons. DecideExerciseCheck
 * takes a status text, the typed entry, the right answer and the entry last checked, and returns
 * one outcome. CanShowExerciseAnswer decides from the status alone.
 */
#include <gtest/gtest.h>

#include "practice/exercise/ExerciseRules.h"

namespace quizorb {
namespace {

using Outcome = CheckOutcome;

TEST(ExerciseRules, CheckComparesTheWholeTextExactly)
{
    // The status texts match the screen's status cells: empty is open, "1" is right, "-1" is wrong
    // and "-2" means the answer was shown. The right answer is always "2.5" in the loop below.
    const struct {
        const char16_t* status;
        const char16_t* entry;
        const char16_t* lastChecked;
        Outcome outcome;
    } cases[] = {
        {u"", u"2.5", u"", Outcome::Right},
        {u"", u"2.50", u"", Outcome::Wrong},  // numerically equal, written otherwise
        {u"", u"02.5", u"", Outcome::Wrong},
        {u"", u" 2.5", u"", Outcome::Wrong},
        {u"", u"", u"", Outcome::Ignored},      // nothing typed
        {u"-1", u"3", u"3", Outcome::Ignored},  // the same wrong entry again
        {u"-1", u"4", u"3", Outcome::Wrong},    // a new wrong entry counts again
        {u"-1", u"2.5", u"3", Outcome::Right},
        {u"1", u"7", u"2.5", Outcome::Ignored},  // already right
        {u"-2", u"7", u"", Outcome::AnswerShown},
        {u"-2", u"2.5", u"3", Outcome::AnswerShown},
        {u"-2", u"3", u"3", Outcome::Ignored},  // the entry last checked
    };
    for (const auto& c : cases) {
        // The failure message widens each char16_t unit into a char, which is enough for the ASCII
        // cases here.
        EXPECT_EQ(DecideExerciseCheck(c.status, c.entry, u"2.5", c.lastChecked), c.outcome)
            << "status '" << std::string(c.status, c.status + std::char_traits<char16_t>::length(c.status))
            << "' entry '" << std::string(c.entry, c.entry + std::char_traits<char16_t>::length(c.entry))
            << "'";
    }
}

TEST(ExerciseRules, ShowAnswerWorksUntilTheQuestionIsRight)
{
    EXPECT_TRUE(CanShowExerciseAnswer(u""));
    EXPECT_TRUE(CanShowExerciseAnswer(u"-1"));
    EXPECT_TRUE(CanShowExerciseAnswer(u"-2"));  // counted again every time
    EXPECT_FALSE(CanShowExerciseAnswer(u"1"));
}

}  // namespace
}  // namespace quizorb
