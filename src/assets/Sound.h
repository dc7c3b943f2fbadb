#pragma once

#include <QString>

namespace quizorb {

// Plays a WAV file asynchronously, cutting off the sound still playing.
// `path` is a program literal such as ".\\wav\\slipcome.wav", relative to the
// working directory; backslashes are mapped to the file system's separator.
// A missing or unreadable file is silent: no message, no default sound.
void PlayWav(const QString& path);

// Where PlayWav sends its requests. The program uses the Qt Multimedia
// player; tests install a recording player. Play receives the path with its
// backslashes already mapped to '/'.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const QString& path) = 0;
};

// Installs `player` (not owned) for every later PlayWav; nullptr restores the
// real player.
void SetSoundPlayer(SoundPlayer* player);

// Loads every WAV file under `folder` (same path rules as PlayWav, e.g.
// ".\\wav") into the real player, so that the first time a sound plays it
// starts without delay. Does nothing while a test player is installed, before
// the application object exists, or when the machine has no audio output.
void PreloadWavs(const QString& folder);

}  // namespace quizorb
