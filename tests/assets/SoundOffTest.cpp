#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include "assets/Sound.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

// Its own program: nothing else may have touched the real player before.
TEST(SoundOff, ARealPlayerStartedWithoutSoundOpensNoAudioOutput)
{
    SetSoundOn(false);
    SetSoundVolume(0.5);
    PreloadWavs(u".\\wav"_s);
    PlayWav(u".\\wav\\select.wav"_s);
    PlayWav(u".\\wav\\slipcome.wav"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(RealPlayerTouchedAudio());

    // Sound on again, the same request reaches the real player.
    SetSoundOn(true);
    PlayWav(u".\\wav\\select.wav"_s);
    EXPECT_TRUE(RealPlayerTouchedAudio());
}

}  // namespace
}  // namespace quizorb
