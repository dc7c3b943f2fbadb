// What the column drill tells the progress history: the settings of a run
// and each checked, shown or given-up question as an item.
#pragma once

#include <string>
#include <string_view>

#include "history/ProgressLog.h"
#include "practice/drill/DrillSettings.h"

namespace quizorb {

// The settings of a run, such as "questions=10 add=4,4 mul=3,1" (the kinds
// in use with their operands' digit counts) or "questions=10 add mul
// digits=random".
std::u16string DrillRunSettings(const DrillSettings& settings);

// The result a question asks for, read from the answer row of its worksheet
// in `cells` (the expected or the entered places): the sum, difference or
// product, or for a division the quotient, followed by " R " and the
// remainder when the division does not come out even ("13 R 1"). A place
// left empty shows as "_". Empty for a text that is not a drill question.
std::u16string DrillResultText(std::u16string_view question, std::u16string_view cells);

// The item for `question` ("7 × 8 = ?") with the entered places
// `entered`: the child's result and the right one as DrillResultText gives
// them; a shown answer carries no answer of the child's.
history::ItemReport DrillItemReport(std::u16string_view question, std::u16string_view entered,
                                    history::ItemResult result, double seconds);

}  // namespace quizorb
