#pragma once

#include <QString>
#include <vector>

#include "assets/Sound.h"

namespace quizorb::testing {

// Records every PlayWav request instead of playing it. Paths arrive with "/"
// separators: ".\\wav\\slipgo.wav" is recorded as "./wav/slipgo.wav".
// Installs itself while it lives.
class RecordingSoundPlayer : public SoundPlayer {
public:
    RecordingSoundPlayer() { SetSoundPlayer(this); }
    ~RecordingSoundPlayer() override { SetSoundPlayer(nullptr); }
    RecordingSoundPlayer(const RecordingSoundPlayer&) = delete;
    RecordingSoundPlayer& operator=(const RecordingSoundPlayer&) = delete;
    void Play(const QString& path) override { played.push_back(path); }
    std::vector<QString> played;
};

}  // namespace quizorb::testing
