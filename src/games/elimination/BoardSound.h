#pragma once

namespace quizorb {

// The sounds that elimination board steps ask the screen to play.
enum class BoardSound {
    Select,  // a square clicked (also a refused click, except a sixth digit)
    Clear,   // two equal expressions eliminated
    Return,  // squares deselected all at once
    Add,     // squares added to the board
    Win,     // the last digit square is gone
};

// The WAV file of a sound, as the program's relative path, for example
// u".\\wav\\select.wav".
const char16_t* BoardSoundPath(BoardSound sound);

}  // namespace quizorb
