// The screens the soak drives, one entry each: the mode's name and menu
// index, and the rules its state keeps after every event. A new screen adds
// its entry here.
#pragma once

#include <vector>

#include "soak/SoakDriver.h"

namespace quizorb::testing {

const std::vector<SoakScreen>& SoakScreens();

// The entry of the screen named `name`; nullptr when there is none.
const SoakScreen* FindSoakScreen(const char* name);

}  // namespace quizorb::testing
