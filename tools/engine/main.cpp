// quizorb-engine: command-line access to the arithmetic core, one result line
// per input line, for checking the engine from scripts.
//
// Each command is one row of kCommands; adding a command means writing its
// run function (usually on top of ForEachInputLine in LineIo.h) and adding a
// row here, which also puts it into --help.
#include <cstdio>
#include <cstring>

#include "CardCommands.h"
#include "DrillCommands.h"
#include "EqualCommands.h"
#include "ExerciseCommands.h"
#include "ExprCommands.h"
#include "HistoryCommands.h"
#include "MissionCommands.h"
#include "SchoolCommands.h"
#ifdef QUIZORB_ENGINE_PRINT
#include "PrintCommands.h"
#endif

namespace {

// One subcommand: main matches argv[1] against `name`, PrintHelp prints `name` and `summary`, and
// `run` gets the arguments shifted by one, so the command's own name is its argv[0].
struct Command {
    const char* name;
    // Continuation lines start with twelve spaces so they line up under the first line. PrintHelp
    // starts that first line after 2 spaces, the name padded to 9 columns and 1 space: 2 + 9 + 1 =
    // 12.
    const char* summary;  // one or more lines for --help, already indented
    // Gets argc - 1 and argv + 1, and its return value becomes the process exit status.
    int (*run)(int argc, char** argv);
};

// The row order is the order shown by --help. Lookup is a linear strcmp scan that takes the first
// match, so a duplicate name would leave the later row unreachable. The print row exists only in
// builds defining QUIZORB_ENGINE_PRINT, and other builds neither list nor accept it.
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
    {"review",
     "--db FILE --profile NAME [--date YYYY-MM-DD]: prints the review items\n"
     "            of the profile NAME due on that date (today without --date),\n"
     "            oldest first: box, due date, kind, question and right answer,\n"
     "            separated by tabs (reads no input)",
     quizorb::engine::RunReview},
    {"facts",
     "--db FILE --profile NAME: prints the 10 x 10 times-table grid of the\n"
     "            profile NAME, each fact F (fluent), S (right but slow),\n"
     "            W (mostly wrong) or . (not met yet) (reads no input)",
     quizorb::engine::RunFacts},
    {"school",
     "init | add-class NAME | add-child CLASS NAME, each with\n"
     "            --connection CONNINFO: sets up the school's server (see\n"
     "            quizorb-engine school --help; reads no input)",
     quizorb::engine::RunSchool},
    {"equal",
     "--seed S: seeds the random generator with S, restarts an elimination\n"
     "            board and asks a hint on it; prints three lines: the 100\n"
     "            squares column by column, the picture number, and the hint's\n"
     "            two expressions separated by a tab, or its message with line\n"
     "            breaks written as \\n and \\r (reads no input)",
     quizorb::engine::RunEqual},
    {"mission",
     "recognize: each line is a selection of digits in click order, such\n"
     "            as 339; prints the multiplication equation it spells (3×3 = 9)\n"
     "            or an empty line\n"
     "            newgame --seed S: seeds the random generator with S, starts a\n"
     "            mission game and prints its board: ten lines of ten tokens,\n"
     "            rows 10 to 19, columns 0 to 9, each a digit with \"g\" when\n"
     "            green, then an empty line (reads no input)\n"
     "            hint: reads boards in that form, separated by empty lines;\n"
     "            prints for each the hint search's best score, the number of\n"
     "            squares and the squares as column,row, separated by tabs",
     quizorb::engine::RunMission},
    {"worksheet",
     "each line is a drill question as generated, such as 482 + 3917 = ?;\n"
     "            prints the current cell of its fresh worksheet, then a tab and\n"
     "            every cell as ch:kind:left,top,right,bottom, tab-separated\n"
     "            (kind 0 printed, 1 answer cell or rule line L), or\n"
     "            \"Not a drill question.\"",
     quizorb::engine::RunWorksheet},
    {"drill",
     "--seed S --count N [--settings FILE]: seeds the random generator with\n"
     "            S and prints N drill questions made with the settings in FILE\n"
     "            (a prac2.cfg; the defaults without it), one per line (reads\n"
     "            no input)",
     quizorb::engine::RunDrill},
    {"exercise",
     "--seed S --count N [--steps K] [--integer-digits I]\n"
     "            [--decimal-digits D] [--brackets B] [--ops OPS] [--equation]:\n"
     "            seeds the random generator with S and prints N generated\n"
     "            exercise questions, one per line: the question text, a tab,\n"
     "            and the answer; OPS is a set of + - * / (reads no input)",
     quizorb::engine::RunExercise},
#ifdef QUIZORB_ENGINE_PRINT
    {"print",
     "--mode drill|exercise|cards --seed S [--count N] [--settings FILE]\n"
     "            [--lang en|de|fr|es|pt_BR|zh_CN] --out FILE.pdf: writes\n"
     "            printable worksheets with their answer key as PDF: N questions\n"
     "            (thirteen deals, or the settings' question count) generated\n"
     "            after seeding with S, in the language given (English without\n"
     "            one; reads no input)",
     quizorb::engine::RunPrint},
#endif
};

// Writes the usage to standard output. puts adds its own newline, so the header's trailing \n
// leaves one blank line before the command list.
void PrintHelp()
{
    std::puts(
        "Usage: quizorb-engine COMMAND\n"
        "\n"
        "Commands read one input per line from standard input (UTF-8) and\n"
        "print one result line per input line.\n");
    // A name longer than nine characters would push its summary out of line with the indented
    // continuation lines. The longest name, worksheet, is exactly nine.
    for (const Command& command : kCommands) std::printf("  %-9s %s\n", command.name, command.summary);
    // Padded by hand so the text starts at the same column 12 as the command summaries.
    std::puts("  --help    show this text");
    std::puts("  --version print the version");
}

}  // namespace

// Handles --version and --help itself, then hands over to the first kCommands row whose name
// equals argv[1].
int main(int argc, char** argv)
{
    // Only the exact two-argument form prints the version. QUIZORB_VERSION must expand to a string
    // because it is passed to %s.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quizorb-engine %s\n", QUIZORB_VERSION);
        return 0;
    }
    // Checked after --version. With no command at all, the help is printed but the status is 1,
    // while an explicit --help or -h returns 0.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp();
        return argc < 2 ? 1 : 0;
    }
    for (const Command& command : kCommands) {
        // The shift makes the command name argv[0] of the run function, which is what
        // ReadSeedArgument expects when it looks for --seed in argv[1].
        if (std::strcmp(argv[1], command.name) == 0) return command.run(argc - 1, argv + 1);
    }
    // An unknown command gets status 2, the same status the school command gives for bad
    // arguments.
    std::fprintf(stderr, "quizorb-engine: unknown command '%s' (try --help)\n", argv[1]);
    return 2;
}
