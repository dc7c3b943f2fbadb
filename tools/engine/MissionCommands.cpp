/*
 * Dispatches the mission subcommands. recognize turns each input line into an equation through the
 * line protocol, and newgame prints the board of a freshly seeded game. hint reads boards
 * separated by blank lines and prints the best hint for each. Exit code 2 means bad arguments and
 * 1 means writing to standard output failed.
 */
#include "MissionCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "LineIo.h"
#include "games/mission/MissionBoardText.h"
#include "games/mission/MissionGame.h"
#include "platform/Random.h"
#include "platform/Utf8.h"

namespace quizorb::engine {
namespace {

constexpr char kUsage[] =
    "quizorb-engine mission: usage: quizorb-engine mission recognize | newgame --seed S | hint\n";

// Writes each board row on its own line and then an empty line, the same blank-line separation
// that RunHint reads.
void PrintBoard(const HintBoard& board)
{
    for (const std::u16string& row : BoardRows(board)) std::cout << Utf16ToUtf8(row) << '\n';
    std::cout << '\n';
}

int RunRecognize()
{
    const ExprEvaluator evaluator;
    return ForEachInputLine(
        [&evaluator](const std::u16string& line) { return EquationOfDigits(evaluator, line); });
}

int RunNewGame(int argc, char** argv)
{
    // argv[0] is "newgame".
    if (argc != 3 || std::strcmp(argv[1], "--seed") != 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(argv[2], &end, 10);
    // The digit check turns away a leading space or sign that strtoull would accept. The upper
    // limit keeps the value within std::uint32_t for SeedRandom.
    if (argv[2][0] < '0' || argv[2][0] > '9' || *end != '\0' || errno != 0 || seed > 0xFFFFFFFFull) {
        std::fputs("quizorb-engine mission newgame: the seed must be a whole number from 0 to 4294967295\n",
                   stderr);
        return 2;
    }
    // The generator is seeded before NewGame, so the same seed always gives the same board.
    SeedRandom(static_cast<std::uint32_t>(seed));
    MissionGame game;
    game.NewGame();
    PrintBoard(game.Board());
    std::cout.flush();
    return std::cout ? 0 : 1;
}

std::string HintLine(const HintResult& hint)
{
    // The line holds the best score, the number of best positions and that many column,row pairs
    // separated by spaces, for example "12\t2\t3,0 4,1". With a count of 0, the line ends right
    // after the second tab.
    std::string line = std::to_string(hint.bestScore) + '\t' + std::to_string(hint.bestCount) + '\t';
    for (int k = 0; k < hint.bestCount; ++k) {
        const int p = hint.best[static_cast<std::size_t>(k)];
        if (k > 0) line += ' ';
        line += std::to_string(ColumnOfPosition(p)) + ',' + std::to_string(RowOfPosition(p));
    }
    return line;
}

// Boards are separated by empty lines; each gives one result line, a
// malformed one the line "Bad board.".
int RunHint()
{
    std::ios::sync_with_stdio(false);
    std::u16string text;
    int rows = 0;
    // Parses the rows gathered so far as one board, prints its line and starts over. With no rows
    // gathered it does nothing, so blank lines at the start or several in a row produce no output.
    auto finish = [&]() {
        if (rows == 0) return;
        HintBoard board;
        if (ParseBoardText(text, board)) {
            std::cout << HintLine(FindHint(board)) << '\n';
        } else {
            std::cout << "Bad board.\n";
        }
        text.clear();
        rows = 0;
    };
    std::string line;
    bool first = true;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The same three-byte mark that ForEachInputLine drops, and only on the first line.
        if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        first = false;
        // An empty line, or one holding only spaces and tabs, ends the current board.
        if (line.find_first_not_of(" \t") == std::string::npos) {
            finish();
            continue;
        }
        text += Utf8ToUtf16(line) + u'\n';
        ++rows;
    }
    // The last board is finished here, so it needs no blank line after it.
    finish();
    std::cout.flush();
    return std::cout ? 0 : 1;
}

}  // namespace

int RunMission(int argc, char** argv)
{
    // argv[0] is "mission".
    if (argc >= 2 && std::strcmp(argv[1], "recognize") == 0 && argc == 2) return RunRecognize();
    // newgame gets argv shifted by one, so its own argv[0] is "newgame"; recognize and hint take
    // no further words.
    if (argc >= 2 && std::strcmp(argv[1], "newgame") == 0) return RunNewGame(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "hint") == 0 && argc == 2) return RunHint();
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace quizorb::engine
