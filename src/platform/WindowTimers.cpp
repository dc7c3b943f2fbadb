/*
 * Keeps each window-chosen timer id mapped, in an ordered map, to the native Qt timer started for
 * it. Start, Stop and the queries work by that id, and timerEvent turns a native expiry back into
 * it for the handler. Because Start always stops the id first, each id owns at most one native
 * timer.
 */
#include "platform/WindowTimers.h"

#include <QTimerEvent>
#include <utility>

namespace quizorb {

WindowTimers::WindowTimers(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler))
{
}

WindowTimers::~WindowTimers()
{
    StopAll();
}

void WindowTimers::Start(int id, int periodMs)
{
    Stop(id);
    if (periodMs < 0) periodMs = 0;
    // Short periods drive animations and slides: keep them precise.
    const Qt::TimerType type = periodMs < 100 ? Qt::PreciseTimer : Qt::CoarseTimer;
    const int nativeId = startTimer(periodMs, type);
    // startTimer gives 0 when Qt could not start a timer; the id is then left out of the map, so
    // IsRunning and Period report it as stopped.
    if (nativeId != 0) timers_[id] = {nativeId, periodMs};
}

bool WindowTimers::Stop(int id)
{
    auto it = timers_.find(id);
    if (it == timers_.end()) return false;
    killTimer(it->second.nativeId);
    timers_.erase(it);
    return true;
}

void WindowTimers::StopAll()
{
    for (const auto& [id, entry] : timers_) killTimer(entry.nativeId);
    timers_.clear();
}

bool WindowTimers::IsRunning(int id) const
{
    return timers_.count(id) != 0;
}

int WindowTimers::Period(int id) const
{
    auto it = timers_.find(id);
    return it == timers_.end() ? -1 : it->second.periodMs;
}

std::vector<int> WindowTimers::RunningIds() const
{
    std::vector<int> ids;
    for (const auto& [id, entry] : timers_) ids.push_back(id);
    return ids;
}

bool WindowTimers::Fire(int id)
{
    if (!IsRunning(id)) return false;
    if (handler_) handler_(id);
    return true;
}

void WindowTimers::timerEvent(QTimerEvent* event)
{
    for (const auto& [id, entry] : timers_) {
        if (entry.nativeId == event->timerId()) {
            const int ourId = id;  // the handler may stop or restart timers
            if (handler_) handler_(ourId);
            // Leaving the loop at once after the handler keeps it from walking a map the handler
            // may have changed.
            return;
        }
    }
    // A native id that is not in the map goes to the base class.
    QObject::timerEvent(event);
}

}  // namespace quizorb
