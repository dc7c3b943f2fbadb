// The column drill's commands of quizorb-engine.
#pragma once

namespace quizorb::engine {

// worksheet: each line is a question text as the generator writes it (such
// as "482 + 3917 = ?"); prints the current cell of a fresh worksheet, then a
// tab and every cell as ch:kind:left,top,right,bottom, tab-separated.
int RunWorksheet(int argc, char** argv);
// drill --seed S --count N [--settings FILE]: seeds the generator with S and
// prints N questions generated with the settings of FILE (a "prac2.cfg"
// image; the defaults without it), one per line (reads no input).
int RunDrill(int argc, char** argv);

}  // namespace quizorb::engine
