/*
 * Tests the exercise print sheets: SeededExpressionQuestions turns settings and a seed into
 * questions with answers and a board layout, and ExpressionQuestionBox, ExpressionKeyBox and the
 * fixed exercise flows feed PlanSheets. Each key answer is checked two ways, by
 * DecideExerciseCheck and by filling it into the question and evaluating both sides of the equals
 * sign.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanChecks.h"
#include "expr/ExprEvaluator.h"
#include "practice/exercise/ExerciseRules.h"
#include "print/ExerciseSheets.h"

namespace quizorb {
namespace {

struct SettingsCase {
    const char* name;
    ExerciseSettings settings;
};

std::vector<SettingsCase> SettingsCases()
{
    std::vector<SettingsCase> cases;
    cases.push_back({"defaults", ExerciseSettings{}});
    ExerciseSettings s{};
    // Clearing noEquation turns equation questions on; the last case does the same on top of the
    // long decimal settings.
    s.noEquation = 0;
    cases.push_back({"equations", s});
    s = ExerciseSettings{};
    s.stepCount = 12;
    s.integerDigits = 3;
    s.decimalDigits = 2;
    s.bracketLevel = 3;
    // Twelve steps, three integer and two decimal digits and bracket level 3 make the longest
    // questions of these cases.
    cases.push_back({"long decimal questions", s});
    s.noEquation = 0;
    cases.push_back({"long decimal equations", s});
    return cases;
}

// The question with its blank filled by `answer`, split at "=" into two sides.
std::pair<std::u16string, std::u16string> FilledSides(const std::u16string& question,
                                                      const std::u16string& answer)
{
    std::u16string filled;
    for (char16_t c : question) {
        if (c == u'?') {
            filled += answer;
        } else {
            filled.push_back(c);
        }
    }
    // Splits at the first '='; with none the right side is empty. Example: "3 + ? = 5" with answer
    // "2" gives "3 + 2 " and " 5".
    const std::size_t equals = filled.find(u'=');
    return {filled.substr(0, equals), equals == std::u16string::npos ? u"" : filled.substr(equals + 1)};
}

TEST(ExerciseSheets, KeyAnswersAreRightAndTheCheckTakesThem)
{
    const ExprEvaluator evaluator;
    for (const SettingsCase& c : SettingsCases()) {
        SCOPED_TRACE(c.name);
        for (const PrintedExpression& q : SeededExpressionQuestions(c.settings, 17, 40)) {
            SCOPED_TRACE(std::string(q.question.question.begin(), q.question.question.end()));
            // The answer, compared with itself and no extra text, must be judged Right by the
            // exercise's own check.
            EXPECT_EQ(DecideExerciseCheck(u"", q.question.answer, q.question.answer, u""),
                      CheckOutcome::Right);
            const auto [left, right] = FilledSides(q.question.question, q.question.answer);
            // Both filled sides must evaluate to the same text, which shows the key answer solves
            // its question.
            EXPECT_EQ(evaluator.EvaluateToText(left), evaluator.EvaluateToText(right));
            // The box holds every character and the blank.
            EXPECT_TRUE(q.layout.hasBlank);
            for (const BoardCharacter& ch : q.layout.characters) {
                EXPECT_GE(ch.cell.left, q.bounds.left);
                EXPECT_GE(ch.cell.top, q.bounds.top);
                EXPECT_LE(ch.cell.right, q.bounds.right);
                EXPECT_LE(ch.cell.bottom, q.bounds.bottom);
            }
        }
    }
}

TEST(ExerciseSheets, SeededSetIsStableAndPlansKeepBoxesOnTheirPages)
{
    for (const SettingsCase& c : SettingsCases()) {
        SCOPED_TRACE(c.name);
        // Seed 3 twice with the same settings must give the same questions and answers, compared
        // item by item below.
        const auto first = SeededExpressionQuestions(c.settings, 3, 50);
        const auto second = SeededExpressionQuestions(c.settings, 3, 50);
        std::vector<SheetBox> boxes;
        std::vector<SheetBox> keys;
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].question.question, second[i].question.question);
            EXPECT_EQ(first[i].question.answer, second[i].question.answer);
            boxes.push_back(ExpressionQuestionBox(first[i]));
            keys.push_back(ExpressionKeyBox(first[i]));
        }
        for (const PageFrame& frame : {A4Page(), LetterPage()}) {
            // The exercise flows take no arguments, so the same flow serves every set here.
            const SheetPlan plan =
                PlanSheets(frame, boxes, ExpressionQuestionFlow(), keys, ExpressionKeyFlow());
            ExpectSoundPlan(frame, plan, boxes.size(), keys.size(), ExpressionQuestionFlow(),
                            ExpressionKeyFlow());
        }
    }
}

}  // namespace
}  // namespace quizorb
