#pragma once

#include <cstdint>

namespace quizorb {

// Short waits inside blocking animations (slides, card playback, falling
// blocks). In the program a wait lasts the given time and keeps painting the
// windows, while mouse and keyboard input waits until the animation is over.
// Tests install a pacer of their own that returns at once.
//
// The same service tells how much time passed: a monotonic clock in
// milliseconds, by which a screen measures how long a child took over an
// answer (never the wall clock, which may jump). Tests move it by hand.
class Pacer {
public:
    virtual ~Pacer() = default;
    virtual void Wait(int ms) = 0;
    // Milliseconds since some fixed moment; never goes back.
    virtual std::int64_t NowMs();
};

struct Pace {
    // Waits `ms` milliseconds through the installed pacer.
    static void Wait(int ms);
    // The installed pacer's monotonic clock, in milliseconds.
    static std::int64_t NowMs();
    // Installs `pacer` (not owned) for every later wait; nullptr restores the
    // real one.
    static void SetPacer(Pacer* pacer);
    // The pacer installed with SetPacer; nullptr while the real one is in use.
    static Pacer* InstalledPacer();
};

}  // namespace quizorb
