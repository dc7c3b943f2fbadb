#pragma once

#include "screens/ModeRecord.h"

namespace quizorb {

// The progress screen as the menu and the slides know it: no menu button
// (the profile chip on the menu leads to it), no chart of its own.
ModeRecord ProgressMode();

}  // namespace quizorb
