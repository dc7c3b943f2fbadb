#include "assets/Sound.h"

#include <algorithm>

#include "assets/SoundEffectPlayer.h"
#include "platform/ProgramFiles.h"

namespace quizorb {

namespace {

SoundPlayer* installedPlayer = nullptr;
bool soundOn = true;
double soundVolume = 1.0;

SoundEffectPlayer& RealPlayer()
{
    static SoundEffectPlayer player;
    return player;
}

// Program paths use backslashes as separators (".\\wav\\down.wav").
QString ToFilePath(const QString& path)
{
    QString mapped = path;
    mapped.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return mapped;
}

}  // namespace

void PlayWav(const QString& path)
{
    if (!soundOn) return;
    // An installed player hears the program's own path; the real one reads
    // the file from the program's folder.
    if (installedPlayer) {
        installedPlayer->Play(ToFilePath(path));
    } else {
        RealPlayer().Play(ProgramFilePath(ToFilePath(path)));
    }
}

void SetSoundPlayer(SoundPlayer* player)
{
    installedPlayer = player;
}

void SetSoundOn(bool on)
{
    soundOn = on;
}

bool IsSoundOn()
{
    return soundOn;
}

void SetSoundVolume(double volume)
{
    soundVolume = std::clamp(volume, 0.0, 1.0);
    RealPlayer().SetVolume(soundVolume);
}

double SoundVolume()
{
    return soundVolume;
}

bool RealPlayerTouchedAudio()
{
    return RealPlayer().TouchedAudio();
}

void PreloadWavs(const QString& folder)
{
    if (installedPlayer || !soundOn) return;
    RealPlayer().Preload(ProgramFilePath(ToFilePath(folder)));
}

}  // namespace quizorb
