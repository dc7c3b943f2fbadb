#include "platform/Pace.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace quizorb {

namespace {

// Runs a local event loop for the wait that handles painting, timers and
// window-system requests, but leaves mouse and keyboard input queued until
// the animation has finished.
class RealPacer : public Pacer {
public:
    void Wait(int ms) override
    {
        if (!QCoreApplication::instance()) return;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(ms < 0 ? 0 : ms);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

RealPacer g_realPacer;
Pacer* g_pacer = &g_realPacer;

}  // namespace

std::int64_t Pacer::NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t Pace::NowMs()
{
    return g_pacer->NowMs();
}

void Pace::Wait(int ms)
{
    g_pacer->Wait(ms);
}

void Pace::SetPacer(Pacer* pacer)
{
    g_pacer = pacer ? pacer : &g_realPacer;
}

Pacer* Pace::InstalledPacer()
{
    return g_pacer == &g_realPacer ? nullptr : g_pacer;
}

}  // namespace quizorb
