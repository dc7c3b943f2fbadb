// The print command of quizorb-engine: worksheets as PDF without a dialog.
#pragma once

namespace quizorb::engine {

// print --mode drill|exercise|cards --seed S [--count N] [--settings FILE]
//       --out FILE.pdf
int RunPrint(int argc, char** argv);

}  // namespace quizorb::engine
