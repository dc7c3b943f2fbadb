#pragma once

#include "screens/ModeRecord.h"

namespace quizorb {

// The column drill as the menu, the slides and the progress screen know it.
ModeRecord DrillMode();

}  // namespace quizorb
