/*
 * Parses the "--seed S" argument of the engine's game commands. It requires exactly the form
 * COMMAND --seed S, converts S with strtoull and rejects anything that does not fit in 32 bits.
 */
#include "SeedArgument.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quizorb::engine {

bool ReadSeedArgument(int argc, char** argv, const char* command, std::uint32_t& seed)
{
    if (argc != 3 || std::strcmp(argv[1], "--seed") != 0) {
        std::fprintf(stderr, "quizorb-engine %s: usage: quizorb-engine %s --seed S\n", command, command);
        return false;
    }
    // errno has to be cleared first because strtoull only sets it on overflow and never resets it.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(argv[2], &end, 10);
    // The first-character test rejects a sign, leading spaces and an empty S. strtoull would
    // accept all three, and for an empty S `end` already points at the terminator.
    if (argv[2][0] < '0' || argv[2][0] > '9' || *end != '\0' || errno != 0 || value > 0xFFFFFFFFull) {
        std::fprintf(stderr, "quizorb-engine %s: the seed must be a whole number from 0 to 4294967295\n",
                     command);
        return false;
    }
    seed = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace quizorb::engine
