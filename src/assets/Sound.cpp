#include "assets/Sound.h"

#include "assets/SoundEffectPlayer.h"

namespace quizorb {

namespace {

SoundPlayer* installedPlayer = nullptr;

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
    SoundPlayer& player = installedPlayer ? *installedPlayer : RealPlayer();
    player.Play(ToFilePath(path));
}

void SetSoundPlayer(SoundPlayer* player)
{
    installedPlayer = player;
}

void PreloadWavs(const QString& folder)
{
    if (installedPlayer) return;
    RealPlayer().Preload(ToFilePath(folder));
}

}  // namespace quizorb
