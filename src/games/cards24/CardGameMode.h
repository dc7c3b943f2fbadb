#pragma once

#include "screens/ModeRecord.h"

namespace quizorb {

// The 24-point card game as the menu, the slides and the progress screen know it.
ModeRecord CardGameMode();

}  // namespace quizorb
