/*
 * Runs the equal command and prints three lines. It seeds the shared generator and restarts one
 * elimination board. The lines are the squares' characters in index order, the picture number, and
 * either the hint's pair or its escaped message. The seed is set before Restart, so the same seed
 * always gives the same board and the same hint.
 */
#include "EqualCommands.h"

#include <cstdio>
#include <string>

#include "SeedArgument.h"
#include "games/elimination/EqualBoard.h"
#include "platform/Random.h"
#include "platform/Utf8.h"

namespace quizorb::engine {
namespace {

// Line breaks of a message as the two-character escapes \n and \r.
std::u16string Escaped(std::u16string_view text)
{
    // Only \n and \r are written out, which keeps a message on one output line; tabs and all other
    // characters pass unchanged.
    std::u16string out;
    for (char16_t c : text) {
        if (c == u'\n') {
            out += u"\\n";
        } else if (c == u'\r') {
            out += u"\\r";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

int RunEqual(int argc, char** argv)
{
    std::uint32_t seed = 0;
    if (!ReadSeedArgument(argc, argv, "equal", seed)) return 2;

    SeedRandom(seed);
    EqualBoard board;
    board.Restart();
    std::u16string squares;
    for (int index = 0; index < kSquareCount; ++index) squares += board.At(index).character;
    const int picture = board.PictureNumber();
    const HintStart hint = board.RequestHint();
    const std::u16string last =
        hint.found ? hint.pair.first + u'\t' + hint.pair.second : Escaped(HintMessageText(hint.message));

    std::printf("%s\n%d\n%s\n", Utf16ToUtf8(squares).c_str(), picture, Utf16ToUtf8(last).c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace quizorb::engine
