// The mission game's commands of quizorb-engine.
#pragma once

namespace quizorb::engine {

// mission recognize | newgame --seed S | hint (see main.cpp's help).
int RunMission(int argc, char** argv);

}  // namespace quizorb::engine
