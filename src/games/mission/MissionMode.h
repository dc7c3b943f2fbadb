#pragma once

#include "screens/ModeRecord.h"

namespace quizorb {

// The multiplication-equation mission game as the menu, the slides and the progress screen know it.
ModeRecord MissionMode();

}  // namespace quizorb
