// The evaluator's commands of quizorb-engine.
#pragma once

namespace quizorb::engine {

// eval: prints the exact result text of each expression, or the error text.
int RunEval(int argc, char** argv);
// value: prints the double value of each expression ("%.17g"), or the error text.
int RunValue(int argc, char** argv);

}  // namespace quizorb::engine
