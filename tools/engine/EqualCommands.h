// The elimination game's command of quizorb-engine.
#pragma once

namespace quizorb::engine {

// equal --seed S: seeds the generator with S, restarts an elimination board
// and asks a hint on it; prints the 100 squares in index order, the picture
// number, and the hint's two expressions separated by a tab or its message
// (line breaks written as \n and \r).
int RunEqual(int argc, char** argv);

}  // namespace quizorb::engine
