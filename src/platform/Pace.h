#pragma once

namespace quizorb {

// Short waits inside blocking animations (slides, card playback, falling
// blocks). In the program a wait lasts the given time and keeps painting the
// windows, while mouse and keyboard input waits until the animation is over.
// Tests install a pacer of their own that returns at once.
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
    // The pacer installed with SetPacer; nullptr while the real one is in use.
    static Pacer* InstalledPacer();
};

}  // namespace quizorb
