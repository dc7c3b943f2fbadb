// The texts of a practice screen's header and score, as drawn on its board.
#pragma once

#include <string>

namespace quizorb {

// Seven spaces put a header value right of its label ("Time:", "Right:",
// "Wrong:"), which is drawn from the same top-left corner.
inline constexpr int kHeaderValueIndent = 7;

// The clock, minutes and seconds with two digits each while the minutes are
// below ten: "       00:05", "       12:34", "       99:59".
std::u16string ClockText(int elapsedSeconds);
// "       7/10": right answers out of the questions of the run.
std::u16string RightText(int rightCount, int questionCount);
// "       3": wrong answers.
std::u16string WrongText(int wrongCount);
// The score in percent: "  5" below ten, " 70", " 100".
std::u16string ScoreText(int scorePercent);
// rightCount * 100 / questionCount, truncated; 0 for an empty run.
int ScorePercent(int rightCount, int questionCount);

}  // namespace quizorb
