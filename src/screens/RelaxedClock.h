// Whether the child playing has chosen a relaxed clock. The screens then hide
// their clocks and count-downs; the rules, the scores and the times the
// history records stay exactly as they are.
#pragma once

namespace quizorb {

bool IsClockRelaxed();
void SetClockRelaxed(bool relaxed);

}  // namespace quizorb
