#pragma once

#include <QString>

namespace quizorb {

// Plays a WAV file asynchronously, cutting off the sound still playing.
// `path` is a program literal such as ".\\wav\\slipcome.wav", relative to the
// working directory; backslashes are mapped to the file system's separator.
// A missing or unreadable file is silent: no message, no default sound.
void PlayWav(const QString& path);

// Where PlayWav sends its requests. The program uses the Qt Multimedia
// player; tests install a recording player.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const QString& path) = 0;
};

// Installs `player` (not owned) for every later PlayWav; nullptr restores the
// real player.
void SetSoundPlayer(SoundPlayer* player);

}  // namespace quizorb
