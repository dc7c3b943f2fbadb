#pragma once

#include <array>

namespace quizorb {

// The characters a square of the elimination board can hold. Multiplication
// and division are stored as "*" and "/" and only shown as "×" and "÷".
inline constexpr char16_t kEmptySquare = u'\0';

// The statistics count the remaining squares of each of these 16 characters,
// in this order: the ten digits, then the four operators and two brackets.
inline constexpr int kStatisticCount = 16;
inline constexpr int kDigitStatisticCount = 10;
inline constexpr std::array<char16_t, kStatisticCount> kStatisticCharacters = {
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'+', u'-', u'*', u'/', u'(', u')'};

// The statistic slot of a square character, -1 for the empty square or any
// character a square cannot hold.
constexpr int StatisticIndex(char16_t c)
{
    for (int i = 0; i < kStatisticCount; ++i) {
        if (kStatisticCharacters[static_cast<std::size_t>(i)] == c) return i;
    }
    return -1;
}

constexpr bool IsDigitSquare(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The character a draw r = rand() mod 28 stands for: "0" and "1" once each,
// "2" to "9" twice each, then "+", "-", "*", "/" twice each and "(" and ")"
// once each. r outside 0..27 gives the empty square.
char16_t CharacterOfDraw(int r);

// Draws one square character from the process generator (one draw).
char16_t RandomSquareCharacter();

// The character as the player sees it: "×" for "*", "÷" for "/".
char16_t ShownCharacter(char16_t c);

}  // namespace quizorb
