#include "practice/board/RunStateButton.h"

#include "controls/CxSkinButton.h"

namespace quizorb {

RunStateSkin RunStateSkinOf(RunState state)
{
    switch (state) {
        case RunState::Start:
            return {1154, 1155, 1156};
        case RunState::Finish:
            return {1163, 1164, 1165};
        case RunState::Again:
            return {1166, 1167, 1168};
    }
    return {1154, 1155, 1156};
}

void ApplyRunStateSkin(CxSkinButton& button, RunState state)
{
    const RunStateSkin skin = RunStateSkinOf(state);
    button.ApplySkin(skin.normal, skin.pressed, skin.hover, 0, kRunButtonMask);
    button.repaint();
}

}  // namespace quizorb
