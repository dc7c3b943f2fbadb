// The school server's commands of quizorb-engine, for the school's
// administrator.
#pragma once

namespace quizorb::engine {

// school init|add-class|add-child ... --connection CONNINFO (see --help):
// exit code 0 on success, 1 when the server refused or cannot be reached
// (one line on standard error says why), 2 on bad arguments.
int RunSchool(int argc, char** argv);

}  // namespace quizorb::engine
