// What the elimination game tells the progress history: each elimination
// as one item, described from the equation the board just removed.
#pragma once

#include <string_view>

#include "history/ProgressLog.h"

namespace quizorb {

// The item for an elimination of `equation` ("left = right" as the board
// keeps it, with * and /): the left expression is the question, the right
// one the child's answer, both as shown ("2×3", "6"), and their common value
// the right answer ("6", or a fraction such as "7/2"). An elimination a hint
// played is AnswerShown, every other one Right: the board only removes
// expressions that are equal.
history::ItemReport EliminationItemReport(std::u16string_view equation, bool playedByHint, double seconds,
                                          int scoreChange);

}  // namespace quizorb
