// The start / finish / again button of the practice screens: its pictures
// follow the run state.
#pragma once

#include "practice/board/QuestionStatus.h"

namespace quizorb {

class SkinButton;

// Picture library ids of the button's looks in each state.
struct RunStateSkin {
    int normal;
    int pressed;
    int hover;
};
RunStateSkin RunStateSkinOf(RunState state);
// Gives `button` the pictures of `state` and repaints it at once.
void ApplyRunStateSkin(SkinButton& button, RunState state);

}  // namespace quizorb
