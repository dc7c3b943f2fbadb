/*
 * Maps a draw in 0..27 to a square character, weighting digits 2 to 9 and the operators twice.
 * Only "*" and "/" change for display.
 */
#include "games/elimination/BoardCharacters.h"

#include "platform/Random.h"

namespace quizorb {

namespace {
constexpr int kCharacterDraws = 28;
}

char16_t CharacterOfDraw(int r)
{
    if (r < 0 || r >= kCharacterDraws) return kEmptySquare;
    if (r <= 9) return static_cast<char16_t>(u'0' + r);
    // For example, r = 12 gives '4', the second draw of that digit.
    if (r <= 17) return static_cast<char16_t>(u'0' + r - 8);
    constexpr char16_t kSymbols[] = u"++--**//()";
    // For example, r = 20 gives kSymbols[2], '-'.
    return kSymbols[r - 18];
}

char16_t RandomSquareCharacter()
{
    return CharacterOfDraw(Rand() % kCharacterDraws);
}

char16_t ShownCharacter(char16_t c)
{
    if (c == u'*') return u'×';
    if (c == u'/') return u'÷';
    return c;
}

}  // namespace quizorb
