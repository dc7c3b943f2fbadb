/*
 * Maps each board sound to its relative WAV path.
 */
#include "games/elimination/BoardSound.h"

namespace quizorb {

const char16_t* BoardSoundPath(BoardSound sound)
{
    switch (sound) {
        case BoardSound::Select:
            return u".\\wav\\select.wav";
        case BoardSound::Clear:
            return u".\\wav\\clear.wav";
        case BoardSound::Return:
            return u".\\wav\\return.wav";
        case BoardSound::Add:
            return u".\\wav\\add.wav";
        case BoardSound::Win:
            return u".\\wav\\win.wav";
    }
    // Reached only by a value outside the enumerators, which gets an empty path.
    return u"";
}

}  // namespace quizorb
