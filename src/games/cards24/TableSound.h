#pragma once

namespace quizorb {

// The sounds that card table steps ask the screen to play.
enum class TableSound {
    OutCard,    // a card dealt from the deck
    Down,       // an item picked up, another question chosen
    DropRight,  // an item placed on a position
    DropWrong,  // a card sent back to where it came from
    Return,     // the cards gathered back to their home positions
    Wrong,      // a wrong "no solution" claim
};

// The WAV file of a sound, as the program's relative path, for example
// u".\\wav\\outcard.wav".
const char16_t* TableSoundPath(TableSound sound);

}  // namespace quizorb
