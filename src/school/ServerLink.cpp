/*
 * Drives a libpq connection without blocking, so that each connect and each statement ends by a
 * deadline or as soon as the stop flag is set. Connect appends TCP keepalives, alternates
 * PQconnectPoll with WaitFor until libpq reports success or failure, and then switches the
 * connection to nonblocking mode. Exec sends one parameterised statement, flushes it and reads
 * results until libpq has none left. Any failure, timeout or stop inside Exec marks the link
 * broken, and every later Exec returns nullopt at once.
 */
#include "school/ServerLink.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>

namespace quizorb::school {

namespace {

// TCP keepalives: a server that vanished without a word is noticed within
// about half a minute instead of hours (libpq leaves them out over a local
// socket).
constexpr const char* kKeepalives =
    " keepalives=1 keepalives_idle=10 keepalives_interval=5 keepalives_count=3";

enum class Wait { Ready, TimedOut, Stopped };

// Waits until `socket` can be read (or written), looking at `stop` at least
// every kStopLookEvery.
Wait WaitFor(int socket, bool forWriting, ServerLink::Clock::time_point deadline,
             const std::atomic<bool>& stop)
{
    for (;;) {
        if (stop.load()) return Wait::Stopped;
        const auto now = ServerLink::Clock::now();
        if (now >= deadline) return Wait::TimedOut;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // Each poll lasts at least 1 ms and at most kStopLookEvery, so 55 ms left is waited as 20,
        // 20 and then 15.
        const int slice = static_cast<int>(
            std::clamp<std::chrono::milliseconds::rep>(left.count(), 1, kStopLookEvery.count()));
        pollfd watched{socket, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
        const int ready = ::poll(&watched, 1, slice);
        // A positive count also covers an error or a hangup on the socket, which libpq then
        // reports. A failed poll, such as an interrupted one, simply loops again.
        if (ready > 0) return Wait::Ready;
    }
}

}  // namespace

std::unique_ptr<ServerLink> ServerLink::Connect(const std::string& connection, Clock::time_point deadline,
                                                const std::atomic<bool>& stop, std::string& error)
{
    // Appended last, the keepalive settings win over any of the same keywords in `connection`.
    pg_conn* link = PQconnectStart((connection + kKeepalives).c_str());
    if (link == nullptr) {
        error = "out of memory";
        return nullptr;
    }
    auto give_up = [&](const std::string& why) {
        error = why;
        PQfinish(link);
        return nullptr;
    };
    if (PQstatus(link) == CONNECTION_BAD) return give_up(PQerrorMessage(link));
    // libpq expects the socket to be writable before the first PQconnectPoll, hence WRITING as the
    // starting state.
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (status != PGRES_POLLING_OK) {
        if (status == PGRES_POLLING_FAILED) return give_up(PQerrorMessage(link));
        const Wait wait = WaitFor(PQsocket(link), status == PGRES_POLLING_WRITING, deadline, stop);
        if (wait == Wait::Stopped) return give_up("stopped");
        if (wait == Wait::TimedOut) return give_up("the server did not answer in time");
        status = PQconnectPoll(link);
    }
    // In nonblocking mode PQsendQueryParams and PQflush in Exec return at once instead of waiting
    // on the socket.
    if (PQsetnonblocking(link, 1) != 0) return give_up(PQerrorMessage(link));
    return std::unique_ptr<ServerLink>(new ServerLink(link, stop));
}

ServerLink::~ServerLink()
{
    PQfinish(connection_);
}

std::optional<PgResult> ServerLink::Exec(const std::string& sql, const std::vector<PgParameter>& parameters,
                                         Clock::time_point deadline)
{
    if (broken_) return std::nullopt;
    auto broke = [this] {
        broken_ = true;
        return std::nullopt;
    };
    const std::vector<const char*> values = ParameterValues(parameters);
    // No parameter types or formats are given, so the server infers the types and every value
    // travels as text; results also come back as text.
    if (PQsendQueryParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                          nullptr, nullptr, 0) == 0)
        return broke();
    // Everything sent first...
    for (int flushed = PQflush(connection_); flushed != 0; flushed = PQflush(connection_)) {
        if (flushed < 0) return broke();
        if (WaitFor(PQsocket(connection_), true, deadline, stop_) != Wait::Ready) return broke();
    }
    // ...then the answers, each read as it comes; the last one counts.
    auto answered = [this, deadline] {
        while (PQisBusy(connection_) != 0) {
            if (WaitFor(PQsocket(connection_), false, deadline, stop_) != Wait::Ready) return false;
            if (PQconsumeInput(connection_) == 0) return false;
        }
        return true;
    };
    std::optional<PgResult> last;
    // Results must be read until PQgetResult returns nullptr before the connection takes another
    // statement; each result replaces the one before.
    for (;;) {
        if (!answered()) return broke();
        pg_result* result = PQgetResult(connection_);
        if (result == nullptr) break;
        last = PgResult(result);
    }
    // The connection can drop even after a result arrived; the result is still returned, but later
    // Exec calls refuse.
    if (PQstatus(connection_) == CONNECTION_BAD) broken_ = true;
    return last;
}

}  // namespace quizorb::school
