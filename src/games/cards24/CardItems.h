#pragma once

#include <string>

namespace quizorb {

// Item codes held by the positions of the card table.
//
//   -1        an empty position
//   0 .. 51   a card: value code / 4 + 1 (0..3 aces, 48..51 kings); code mod 4
//             only picks the suit picture
//   60 .. 65  the operator tokens "+", "-", "*", "/", "(", ")"
inline constexpr int kEmptyItem = -1;
inline constexpr int kDeckSize = 52;
inline constexpr int kTokenPlus = 60;
inline constexpr int kTokenMinus = 61;
inline constexpr int kTokenTimes = 62;
inline constexpr int kTokenDivide = 63;
inline constexpr int kTokenOpen = 64;
inline constexpr int kTokenClose = 65;

// True for a card code (an item that is not empty and not a token; codes
// from 54 up are tokens).
inline bool IsCard(int item)
{
    return item >= 0 && item <= 53;
}
// True for an operator token code.
inline bool IsToken(int item)
{
    return item >= 54;
}
// Face value of a card code: 1 (ace) to 13 (king).
inline int CardValue(int card)
{
    return card / 4 + 1;
}

// The character a token adds to the expression text: '+', '-', '*', '/',
// '(' or ')'; 0 for anything else.
char16_t TokenChar(int token);

// What the label under an expression position shows for an item: a card's
// value in decimal, or "+", "-", "×", "÷", "(", ")"; empty for an empty
// position.
std::u16string ItemLabel(int item);

}  // namespace quizorb
