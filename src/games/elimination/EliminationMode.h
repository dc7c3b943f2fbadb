#pragma once

#include "screens/ModeRecord.h"

namespace quizorb {

// The equal-expressions elimination game as the menu, the slides and the progress screen know it.
ModeRecord EliminationMode();

}  // namespace quizorb
