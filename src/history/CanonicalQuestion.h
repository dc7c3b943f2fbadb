// One form of a question, whichever screen asked it: the drill's
// "47 + 38 = ?" and the exercise's "47  + 38 = ? " are the same question, and
// the review queue keeps one entry for it.
#pragma once

#include <string>
#include <string_view>

namespace quizorb::history {

// The question with its spaces (no-break spaces included) made single and
// trimmed, and "*" and "/" written as the signs the screens show, × and ÷.
std::u16string CanonicalQuestion(std::u16string_view question);

}  // namespace quizorb::history
