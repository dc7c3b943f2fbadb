#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoardTestSupport.h"
#include "games/elimination/EqualBoard.h"
#include "platform/Random.h"

namespace quizorb {
namespace {

using testing::Click;
using testing::Narrow;
using testing::PlayHint;

constexpr int kSeedsTried = 300;

// Zeros make up the ten digit squares a hint needs without being usable by it.
std::u16string WithZeros(std::u16string squares, int zeros = 10)
{
    return squares + std::u16string(static_cast<std::size_t>(zeros), u'0');
}

// The first seed in 1..kSeedsTried for which a hint on `squares` satisfies
// `wanted`; 0 when none does.
std::uint32_t FindSeed(const std::u16string& squares, const std::function<bool(const HintStart&)>& wanted)
{
    for (std::uint32_t seed = 1; seed <= kSeedsTried; ++seed) {
        EqualBoard board;
        board.RestartWith(squares);
        SeedRandom(seed);
        if (wanted(board.RequestHint())) return seed;
    }
    return 0;
}

TEST(Hint, MessageTexts)
{
    EXPECT_EQ(Narrow(HintMessageText(HintMessage::NoHint)),
              "No hint any more. It's up to you now!\n\rTry to add some squares to continue.");
    EXPECT_EQ(Narrow(HintMessageText(HintMessage::NoHints)),
              "No hints any more. It's up to you now!\n\rTry to add some squares to continue.");
}

TEST(Hint, TooLittleToBuildFromLeavesTheSelectionsAlone)
{
    struct Case {
        const char* name;
        std::u16string squares;
    };
    const Case cases[] = {
        {"no +, - or *", u"1234567890//()"},
        {"nine digits", u"123456789+-*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EqualBoard board;
        board.RestartWith(c.squares);
        Click(board, Side::Left, 0);
        const HintStart start = board.RequestHint();
        EXPECT_FALSE(start.found);
        EXPECT_EQ(start.message, HintMessage::NoHint);
        EXPECT_FALSE(start.deselect.done);
        EXPECT_EQ(Narrow(board.Expression(Side::Left).text), "1");
        EXPECT_EQ(board.Score(), -1);
        EXPECT_FALSE(board.HintShowing());
    }
}

// Boards on which drawing the first expression could never succeed end with
// the first message after the deselection, whatever the generator draws.
TEST(Hint, BoardsWhereTheDigitDrawsCannotSucceedEnd)
{
    struct Case {
        const char* name;
        std::u16string squares;
    };
    const Case cases[] = {
        {"every digit is 0", WithZeros(u"+0+", 9)},
        {"one digit from 1 to 9", WithZeros(u"+07+", 8)},
        {"minus with equal digits", WithZeros(u"-0333-", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            EqualBoard board;
            board.RestartWith(c.squares);
            Click(board, Side::Right, 0);  // an operator on the right
            Click(board, Side::Left, 1);   // and a "0" on the left
            SeedRandom(seed);
            const HintStart start = board.RequestHint();
            EXPECT_FALSE(start.found);
            EXPECT_EQ(start.message, HintMessage::NoHint);
            // The deselection came first: one sound, the right side's redraw.
            EXPECT_EQ(start.deselect.sounds, std::vector{BoardSound::Return});
            EXPECT_EQ(start.deselect.redraw, kRedrawRightSide);
            EXPECT_TRUE(board.Expression(Side::Left).text.empty());
            EXPECT_TRUE(board.Expression(Side::Right).text.empty());
            EXPECT_EQ(board.At(0).side, Side::None);
            EXPECT_EQ(board.Clicks(), 4);
            EXPECT_EQ(board.Score(), -4);
            EXPECT_FALSE(board.HintShowing());
        }
    }
}

TEST(Hint, WithoutPlusLeftTheSecondExpressionIsADifference)
{
    const std::u16string squares = WithZeros(u"123456789123456789+---");
    int plusFirst = 0;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        EqualBoard board;
        board.RestartWith(squares);
        SeedRandom(seed);
        const HintStart start = board.RequestHint();
        ASSERT_TRUE(start.found);
        const std::string first = Narrow(start.pair.first);
        const std::string second = Narrow(start.pair.second);
        if (first[1] == '+') {
            ++plusFirst;
            EXPECT_NE(second.find('-'), std::string::npos) << first << " " << second;
        } else {
            EXPECT_EQ(second.find('-'), std::string::npos) << first << " " << second;
        }
    }
    EXPECT_GT(plusFirst, 0);
}

TEST(Hint, WithNeitherPlusNorMinusLeftNoSecondExpressionIsTried)
{
    // Only "*", or one "+" and "*": a "+" first expression leaves neither.
    for (const std::u16string& squares : {WithZeros(u"123456789**"), WithZeros(u"123456789+*")}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            EqualBoard board;
            board.RestartWith(squares);
            SeedRandom(seed);
            const HintStart start = board.RequestHint();
            if (start.found) {
                // Only a "*" first expression leaves the "+" for the second.
                EXPECT_EQ(start.pair.first[1], u'*');
                continue;
            }
            EXPECT_EQ(start.message, HintMessage::NoHints);
            EXPECT_EQ(board.Score(), 0);  // nothing paid
            EXPECT_FALSE(board.HintShowing());
        }
    }
}

TEST(Hint, GivesUpAfterAThousandAttempts)
{
    // Whatever H is (5+4, 5-4 or 4+5...), no S fits: the zeros cannot
    // write 9 and no "1" is left for 1.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        EqualBoard board;
        board.RestartWith(WithZeros(u"54+-"));
        SeedRandom(seed);
        EXPECT_EQ(board.RequestHint().message, HintMessage::NoHints);
    }
}

TEST(Hint, ProductWithZeroSplitIsWrittenAsOneNumber)
{
    // "12" needs a "1" and a second "2" besides the ones of 2*6.
    const std::u16string squares = WithZeros(u"2612*+");
    const std::uint32_t seed = FindSeed(squares, [](const HintStart& start) {
        return start.found && start.pair.first == u"2*6" && start.pair.second == u"12";
    });
    ASSERT_NE(seed, 0u);

    EqualBoard board;
    board.RestartWith(squares);
    SeedRandom(seed);
    const HintStart start = board.RequestHint();
    EXPECT_TRUE(board.HintShowing());
    EXPECT_EQ(board.Score(), -100);
    PlayHint(board, start);
    EXPECT_FALSE(board.HintShowing());
    EXPECT_EQ(Narrow(board.EquationText()), "2*6 = 12");
    EXPECT_EQ(board.Cleared(), 5);
    EXPECT_EQ(board.HintsPaid(), 1);
    // -100 for the hint, -5 for its clicks, (5 - 1)² and 5 * 10 for the elimination.
    EXPECT_EQ(board.Score(), -100 - 5 + 16 + 50);

    // With a single "2", 12 is never offered for 2*6.
    EXPECT_EQ(FindSeed(WithZeros(u"261*+"),
                       [](const HintStart& other) {
                           return other.found && other.pair.first == u"2*6" && other.pair.second == u"12";
                       }),
              0u);
}

TEST(Hint, OneIsEqualToTheFirstSquareOfTenMinusNine)
{
    const std::u16string squares = WithZeros(u"5419--");
    const std::uint32_t seed = FindSeed(squares, [](const HintStart& start) {
        return start.found && start.pair.first == u"5-4" && start.pair.second == u"10-9";
    });
    ASSERT_NE(seed, 0u);

    EqualBoard board;
    board.RestartWith(squares);
    SeedRandom(seed);
    PlayHint(board, board.RequestHint());
    // The first right click, "1", already equals 5-4; the rest of S stays
    // selected as a new right expression.
    EXPECT_EQ(Narrow(board.EquationText()), "5-4 = 1");
    EXPECT_EQ(Narrow(board.Expression(Side::Right).text), "0-9");
    EXPECT_EQ(board.Cleared(), 4);
    EXPECT_EQ(board.Clicks(), 7);
    EXPECT_EQ(board.Score(), -100 - 7 + 9 + 40);
}

TEST(Hint, PairsAreEqualAndFitTheBoard)
{
    // Full random boards: every found pair is different, equal and played
    // to its elimination.
    int found = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        EqualBoard board;
        board.Restart();
        const HintStart start = board.RequestHint();
        if (!start.found) continue;
        ++found;
        const int cleared = board.Cleared();
        PlayHint(board, start);
        EXPECT_NE(start.pair.first, start.pair.second);
        EXPECT_GT(board.Cleared(), cleared) << Narrow(start.pair.first) << " " << Narrow(start.pair.second);
        EXPECT_EQ(Narrow(board.EquationText()).substr(0, 3), Narrow(start.pair.first));
    }
    EXPECT_GT(found, 150);
}

}  // namespace
}  // namespace quizorb
