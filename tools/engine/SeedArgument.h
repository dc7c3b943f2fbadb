// The "--seed S" argument of the engine's game commands.
#pragma once

#include <cstdint>

namespace quizorb::engine {

// Reads `COMMAND --seed S` (argv[0] is the command name) into `seed`. On a
// wrong argument list or a seed that is not a whole number from 0 to
// 4294967295 prints the usage of `command` to standard error and returns
// false.
bool ReadSeedArgument(int argc, char** argv, const char* command, std::uint32_t& seed);

}  // namespace quizorb::engine
