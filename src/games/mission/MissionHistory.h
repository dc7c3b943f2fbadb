// What the mission game tells the progress history: each submitted
// selection and each completed mission as an item, and the missions
// completed as the game's score.
#pragma once

#include <string_view>

#include "history/ProgressLog.h"

namespace quizorb {

// The item for a submission of the selected `digits` (in click order),
// which the game read as `equation` ("6×7 = 42"; empty when it read none).
// An equation is Right, or AnswerShown when the hint selected it: the
// product is the question, the result the child's answer and the right
// answer ("6×7", "42", "42"). A selection that is no equation is Wrong:
// the digits are the question and the answer, the right answer
// "no equation".
history::ItemReport MissionSubmissionReport(std::u16string_view equation, std::u16string_view digits,
                                            bool selectedByHint, double seconds, int healthChange);

// The item for completing mission `missionIndex` (0-based) with
// `greens` of its `goal` green squares eliminated: "MISSION 3", "5/5".
history::ItemReport MissionCompleteReport(int missionIndex, int greens, int goal, double seconds);

}  // namespace quizorb
