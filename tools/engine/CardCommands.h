// The 24-point card game's commands of quizorb-engine.
#pragma once

namespace quizorb::engine {

// solve: each line is four card values (1 to 13) in hand order; prints the
// number of solutions and then each solution, separated by tabs.
int RunSolve(int argc, char** argv);
// cards --seed S: seeds the generator with S, restarts a card table and
// prints its thirteen deals, one line per question: the four card codes,
// a tab, and their values.
int RunCards(int argc, char** argv);

}  // namespace quizorb::engine
