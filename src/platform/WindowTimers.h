#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <vector>

namespace quizorb {

// The timers of one window, addressed by small integer ids chosen by the
// window. A timer repeats with its period until it is stopped; starting an id
// that is already running restarts it with the new period. Every expiry calls
// the handler with the id, on the user-interface thread.
class WindowTimers : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int id)>;

    explicit WindowTimers(Handler handler, QObject* parent = nullptr);
    ~WindowTimers() override;

    void Start(int id, int periodMs);
    // Returns whether the timer was running.
    bool Stop(int id);
    void StopAll();

    bool IsRunning(int id) const;
    // The period of a running timer, -1 when it is not running.
    int Period(int id) const;
    // The ids of the running timers, in increasing order.
    std::vector<int> RunningIds() const;

    // Calls the handler for a running timer at once, as if it had expired.
    // Lets tests drive timers without waiting. Returns whether it was running.
    bool Fire(int id);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Entry {
        int nativeId;
        int periodMs;
    };
    Handler handler_;
    std::map<int, Entry> timers_;
};

}  // namespace quizorb
