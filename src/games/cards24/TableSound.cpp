/*
 * Maps each TableSound to its WAV file as a path relative to the program, with backslash
 * separators.
 */
#include "games/cards24/TableSound.h"

namespace quizorb {

const char16_t* TableSoundPath(TableSound sound)
{
    switch (sound) {
        case TableSound::OutCard:
            return u".\\wav\\outcard.wav";
        case TableSound::Down:
            return u".\\wav\\down.wav";
        case TableSound::DropRight:
            return u".\\wav\\dropright.wav";
        case TableSound::DropWrong:
            return u".\\wav\\dropwrong.wav";
        case TableSound::Return:
            return u".\\wav\\return.wav";
        case TableSound::Wrong:
            return u".\\wav\\wrong.wav";
    }
    // This line is reached only for a value outside the enum, which gives an empty path.
    return u"";
}

}  // namespace quizorb
