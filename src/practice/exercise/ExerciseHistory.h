// What the mixed-expression exercise tells the progress history: the
// settings of a run and each checked, shown or given-up question as an item.
#pragma once

#include <string>
#include <string_view>

#include "history/ProgressLog.h"
#include "practice/exercise/ExerciseSettings.h"

namespace quizorb {

// The settings of a run, such as "questions=10 steps=3 digits=1.0
// brackets=1 ops=+-×÷" (whole and decimal digits of the numbers), with
// " equations" in the equation form.
std::u16string ExerciseRunSettings(const ExerciseSettings& settings);

// The item for `question` as the list shows it (trailing spaces dropped),
// the child's `entry` and the right `answer`; a shown answer carries no
// entry of the child's.
history::ItemReport ExerciseItemReport(std::u16string_view question, std::u16string_view entry,
                                       std::u16string_view answer, history::ItemResult result,
                                       double seconds);

}  // namespace quizorb
