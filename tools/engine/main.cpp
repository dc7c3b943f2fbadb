// quizorb-engine: command-line access to the arithmetic core, one result line
// per input line, for checking the engine from scripts.
//
// Each command is one row of kCommands; adding a command means writing its
// run function (usually on top of ForEachInputLine in LineIo.h) and adding a
// row here, which also puts it into --help.
#include <cstdio>
#include <cstring>

#include "CardCommands.h"
#include "ExprCommands.h"
#include "HistoryCommands.h"

namespace {

struct Command {
    const char* name;
    const char* summary;  // one or more lines for --help, already indented
    int (*run)(int argc, char** argv);
};

const Command kCommands[] = {
    {"eval",
     "each line is an expression (digits, + - × ÷ * /, brackets, spaces);\n"
     "            prints its exact result, a whole number or a reduced fraction\n"
     "            such as 7/2, or the error text \"Bad expression.\" or\n"
     "            \"Error: Divide by 0.\"",
     quizorb::engine::RunEval},
    {"value",
     "each line is an expression; prints its value as a double (\"%.17g\")\n"
     "            or the error text",
     quizorb::engine::RunValue},
    {"solve",
     "each line is four card values from 1 to 13 in hand order; prints the\n"
     "            number of 24-point solutions, then each solution, separated\n"
     "            by tabs",
     quizorb::engine::RunSolve},
    {"cards",
     "--seed S: seeds the random generator with S and prints the thirteen\n"
     "            deals of a new card table, one line per question: four card\n"
     "            codes, a tab, and their values (reads no input)",
     quizorb::engine::RunCards},
    {"history",
     "--db FILE --profile NAME: prints the progress history of the profile\n"
     "            NAME kept in FILE as comma-separated values, one line per\n"
     "            question, claim or equation (reads no input)",
     quizorb::engine::RunHistory},
};

void PrintHelp()
{
    std::puts(
        "Usage: quizorb-engine COMMAND\n"
        "\n"
        "Commands read one input per line from standard input (UTF-8) and\n"
        "print one result line per input line.\n");
    for (const Command& command : kCommands) std::printf("  %-9s %s\n", command.name, command.summary);
    std::puts("  --help    show this text");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp();
        return argc < 2 ? 1 : 0;
    }
    for (const Command& command : kCommands) {
        if (std::strcmp(argv[1], command.name) == 0) return command.run(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "quizorb-engine: unknown command '%s' (try --help)\n", argv[1]);
    return 2;
}
