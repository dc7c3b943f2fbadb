#include "progress/ProgressMode.h"

#include "profiles/ProfileChip.h"
#include "progress/ProgressScreen.h"

namespace quizorb {

ModeRecord ProgressMode()
{
    ModeRecord mode;
    mode.index = kProgressIndex;
    mode.id = "progress";
    // From the right, below the profile chip that leads to it.
    mode.transition = {ProgressScreen::kBackButton,  SlideDirection::Left,
                       SlideProfile::Accelerating(), SlideDirection::Right,
                       SlideProfile::Accelerating(), -1};
    mode.factory = ScreenFactory<ProgressScreen>();
    // The profile dialog's "Progress…" opens it once the dialog has closed.
    mode.placeOnMenu = [](QWidget* menu, std::function<void()> open) {
        AttachProfileChip(menu, std::move(open));
    };
    return mode;
}

}  // namespace quizorb
