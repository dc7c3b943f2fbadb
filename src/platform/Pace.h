#pragma once

#include <functional>
#include <vector>

namespace quizorb {

// Short waits inside blocking animations (slides, card playback, falling
// blocks). In the program a wait lasts the given time and keeps painting the
// windows, while mouse and keyboard input waits until the animation is over.
// Tests install a recording pacer that returns at once.
class Pacer {
public:
    virtual ~Pacer() = default;
    virtual void Wait(int ms) = 0;
};

struct Pace {
    // Waits `ms` milliseconds through the installed pacer.
    static void Wait(int ms);
    // Installs `pacer` (not owned) for every later wait; nullptr restores the
    // real one.
    static void SetPacer(Pacer* pacer);
};

// Returns at once and records every wait. Installs itself while it lives.
class RecordingPacer : public Pacer {
public:
    RecordingPacer();
    ~RecordingPacer() override;
    RecordingPacer(const RecordingPacer&) = delete;
    RecordingPacer& operator=(const RecordingPacer&) = delete;

    void Wait(int ms) override;

    std::vector<int> waits;
    // Called on every wait, after recording it; lets a test look at the
    // screen in the middle of an animation.
    std::function<void(int ms)> onWait;

private:
    Pacer* previous_;
};

}  // namespace quizorb
