/*
 * Picks the three button pictures of a run state and hands them to a SkinButton, together with the
 * screen button mask, then repaints the button at once.
 */
#include "practice/board/RunStateButton.h"

#include "assets/ArtIds.h"
#include "controls/SkinButton.h"

namespace quizorb {

RunStateSkin RunStateSkinOf(RunState state)
{
    switch (state) {
        case RunState::Start:
            return {kArtPracticeStartNormal, kArtPracticeStartPressed, kArtPracticeStartHover};
        case RunState::Finish:
            return {kArtPracticeFinishNormal, kArtPracticeFinishPressed, kArtPracticeFinishHover};
        case RunState::Again:
            return {kArtPracticeAgainNormal, kArtPracticeAgainPressed, kArtPracticeAgainHover};
    }
    // Reached only by a value outside the enum; it falls back to the start pictures.
    return {kArtPracticeStartNormal, kArtPracticeStartPressed, kArtPracticeStartHover};
}

void ApplyRunStateSkin(SkinButton& button, RunState state)
{
    const RunStateSkin skin = RunStateSkinOf(state);
    button.ApplySkin(skin.normal, skin.pressed, skin.hover, 0, kArtScreenButtonMask);
    button.repaint();
}

}  // namespace quizorb
