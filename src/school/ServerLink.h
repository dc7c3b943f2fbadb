// A connection to the school's server for a worker that must never hang:
// libpq used without blocking, every step with a deadline, and a stop flag
// that ends any wait at once (the program leaving). A slow, silent or
// restarting server costs the worker at most the time it allowed.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "school/PgConnection.h"

namespace quizorb::school {

class ServerLink {
public:
    using Clock = std::chrono::steady_clock;

    // Connects (with TCP keepalives, so that a vanished server is noticed),
    // giving up at `deadline` or once `stop` is set; nullptr then, with
    // `error` saying why.
    static std::unique_ptr<ServerLink> Connect(const std::string& connection, Clock::time_point deadline,
                                               const std::atomic<bool>& stop, std::string& error);
    ~ServerLink();
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    // Runs one statement; nullopt when the deadline passed, stop was set or
    // the connection broke: the link is then Broken() and of no further use.
    std::optional<PgResult> Exec(const std::string& sql, const std::vector<PgParameter>& parameters,
                                 Clock::time_point deadline);
    bool Broken() const { return broken_; }

private:
    ServerLink(pg_conn* connection, const std::atomic<bool>& stop) : connection_(connection), stop_(stop) {}

    pg_conn* connection_;
    const std::atomic<bool>& stop_;
    bool broken_ = false;
};

// How long the worker waits between two looks at the stop flag, at most.
inline constexpr std::chrono::milliseconds kStopLookEvery{20};

}  // namespace quizorb::school
