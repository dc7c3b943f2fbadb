/*
 * Runs the solve and cards commands of the 24-point card game. For solve, ForEachInputLine hands
 * each input line to a callback: ParseHand checks it and SolveCards lists the answers, or the line
 * gets the bad-hand message. For cards, RunCards seeds the shared generator from --seed, so one
 * seed always gives the same deals, then prints every dealt question.
 */
#include "CardCommands.h"

#include <array>
#include <cstdio>
#include <string>

#include "LineIo.h"
#include "SeedArgument.h"
#include "games/cards24/CardSolver.h"
#include "games/cards24/CardTable.h"
#include "platform/Random.h"

namespace quizorb::engine {
namespace {

constexpr char16_t kBadHand[] = u"Bad hand: expected four card values from 1 to 13.";

bool IsSeparator(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u',';
}

// Reads four whole numbers from 1 to 13, separated by spaces, tabs or commas.
bool ParseHand(const std::u16string& line, std::array<int, 4>& hand)
{
    int count = 0;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsSeparator(line[i])) ++i;
        if (i == line.size()) break;
        int value = 0;
        int digits = 0;
        // The three-digit cap keeps value small; "1234" stops after "123", then fails on the '4'
        // that follows, and "013" is read as 13.
        while (i < line.size() && line[i] >= u'0' && line[i] <= u'9' && digits < 3) {
            value = value * 10 + (line[i++] - u'0');
            ++digits;
        }
        if (digits == 0 || (i < line.size() && !IsSeparator(line[i]))) return false;
        // The count check comes before storing, so a fifth number is refused rather than written
        // past the array.
        if (value < 1 || value > 13 || count == 4) return false;
        hand[count++] = value;
    }
    // An empty or separator-only line ends with count 0 and is refused. For example, "3, 3 8\t8"
    // gives {3, 3, 8, 8}.
    return count == 4;
}

std::u16string Decimal(int value)
{
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

}  // namespace

int RunSolve(int, char**)
{
    return ForEachInputLine([](const std::u16string& line) -> std::u16string {
        std::array<int, 4> hand{};
        if (!ParseHand(line, hand)) return kBadHand;
        const std::vector<std::u16string> solutions = SolveCards(hand);
        // With no solutions the line is just "0". Otherwise it is the count and then each
        // solution, all separated by tabs.
        std::u16string result = Decimal(static_cast<int>(solutions.size()));
        for (const std::u16string& solution : solutions) result += u'\t' + solution;
        return result;
    });
}

int RunCards(int argc, char** argv)
{
    std::uint32_t seed = 0;
    if (!ReadSeedArgument(argc, argv, "cards", seed)) return 2;
    SeedRandom(seed);
    CardTable table;
    table.Restart();
    // Calls DealNext until its result's done flag comes back false.
    while (table.DealNext().done) {
    }
    for (int question = 0; question <= table.LastDealtQuestion(); ++question) {
        const CardQuestion& dealt = table.Question(question);
        std::printf("%d %d %d %d\t%d %d %d %d\n", dealt.home[0], dealt.home[1], dealt.home[2], dealt.home[3],
                    dealt.values[0], dealt.values[1], dealt.values[2], dealt.values[3]);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace quizorb::engine
