#pragma once

#include "screens/ModeRecord.h"

namespace quizorb {

// The mixed-expression exercise as the menu, the slides and the progress screen know it.
ModeRecord ExerciseMode();

}  // namespace quizorb
