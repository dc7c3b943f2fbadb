// The mixed-expression exercise's command of quizorb-engine.
#pragma once

namespace quizorb::engine {

// exercise --seed S --count N [--steps K] [--integer-digits I]
//          [--decimal-digits D] [--brackets B] [--ops OPS] [--equation]:
// seeds the generator once with S and prints N generated questions, one line
// each: the question text exactly as generated, a tab, the answer text.
// Options left out take the exercise's default settings.
int RunExercise(int argc, char** argv);

}  // namespace quizorb::engine
