// quizorb-engine: command-line access to the arithmetic core, one result line
// per input line, for checking the engine from scripts.
#include <cstdio>
#include <cstring>

namespace {

void PrintHelp()
{
    std::puts(
        "Usage: quizorb-engine COMMAND\n"
        "\n"
        "Commands read one input per line from standard input (UTF-8) and\n"
        "print one result line per input line.\n"
        "\n"
        "  --help    show this text");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp();
        return argc < 2 ? 1 : 0;
    }
    std::fprintf(stderr, "quizorb-engine: unknown command '%s' (try --help)\n", argv[1]);
    return 2;
}
