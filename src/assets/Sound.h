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

// Sound on or off for every later PlayWav. While it is off PlayWav plays
// nothing and asks no player, the real one included: a program started
// without sound opens no audio output at all.
void SetSoundOn(bool on);
bool IsSoundOn();
// The volume of every later sound, from 0 (silent) to 1 (full, the default).
void SetSoundVolume(double volume);
double SoundVolume();
// Whether the real player has looked for an audio output or opened one
// (for tests: a program without sound must not).
bool RealPlayerTouchedAudio();

// Loads every WAV file under `folder` (same path rules as PlayWav, e.g.
// ".\\wav") into the real player, so that the first time a sound plays it
// starts without delay. Does nothing while a test player is installed, while
// the sound is off, before the application object exists, or when the
// machine has no audio output.
void PreloadWavs(const QString& folder);

}  // namespace quizorb
