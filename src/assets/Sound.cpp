#include "assets/Sound.h"

#include "assets/SoundEffectPlayer.h"
#include "platform/ProgramFiles.h"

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

void PreloadWavs(const QString& folder)
{
    if (installedPlayer) return;
    RealPlayer().Preload(ProgramFilePath(ToFilePath(folder)));
}

}  // namespace quizorb
