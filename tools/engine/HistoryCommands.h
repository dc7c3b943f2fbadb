// The progress history's command of quizorb-engine.
#pragma once

namespace quizorb::engine {

// history --db FILE --profile NAME: prints the history of the profile NAME
// kept in FILE as comma-separated values (UTF-8), the same text the profile
// dialog saves. Reads the file only; exit code 1 when the file cannot be
// read or has no such profile, 2 on bad arguments.
int RunHistory(int argc, char** argv);

}  // namespace quizorb::engine
