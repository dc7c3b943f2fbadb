#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Pace.h"

namespace quizorb::testing {

// Returns at once and records every wait. Installs itself while it lives and
// gives the pacer it replaced back afterwards, so recorders may nest. Its
// clock stands still but for the waits and what a test moves it by.
class RecordingPacer : public Pacer {
public:
    RecordingPacer();
    ~RecordingPacer() override;
    RecordingPacer(const RecordingPacer&) = delete;
    RecordingPacer& operator=(const RecordingPacer&) = delete;

    void Wait(int ms) override;
    std::int64_t NowMs() override { return clockMs; }

    // The clock, in milliseconds: each wait moves it on, as does a test.
    std::int64_t clockMs = 0;

    std::vector<int> waits;
    // Called on every wait, after recording it; lets a test look at the
    // screen in the middle of an animation.
    std::function<void(int ms)> onWait;

private:
    Pacer* previous_;
};

}  // namespace quizorb::testing
