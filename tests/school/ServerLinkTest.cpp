// The worker's connection: every step ends by its deadline or at once when
// asked to stop, whatever the server does.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "TestServer.h"
#include "school/ServerLink.h"

namespace quizorb::school {
namespace {

using namespace std::chrono_literals;
using testing::TestConnection;
using Clock = ServerLink::Clock;

// A PostgreSQL socket that takes connections and never says a word.
class SilentServer {
public:
    // Binds a stream socket at the path libpq uses for port 5432 under a host directory, and
    // listens without ever accepting. The kernel still completes connections into the backlog, so
    // a client connects and then waits forever for the server's first reply.
    SilentServer()
    {
        // The process id in the folder name keeps test processes running side by side from binding
        // the same socket path.
        folder_ = std::filesystem::temp_directory_path() / ("quizorb-silent-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (folder_ / ".s.PGSQL.5432").string();
        // Copying at most one byte less than sun_path keeps the zero from the value-initialised
        // address as terminator; a longer path would be cut short.
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        // On failure the test goes on and Connect fails against a socket that is not listening.
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(socket_, 8), 0);
    }
    ~SilentServer()
    {
        ::close(socket_);
        // Removing the folder also removes the socket file, so the next SilentServer in this
        // process can bind the same path again.
        std::filesystem::remove_all(folder_);
    }
    // A copy would close the same descriptor and remove the same folder a second time.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    // A directory as host makes libpq connect over the Unix socket in it; the default port 5432
    // matches the socket file's name.
    std::string Connection() const { return "host='" + folder_.string() + "' dbname=quizorb user=nobody"; }

private:
    std::filesystem::path folder_;
    int socket_ = -1;
};

// Connect must give up once its 300ms deadline passes; the 1500ms bound leaves room for slow
// machines.
TEST(ServerLink, ASilentServerCostsNoMoreThanTheDeadline)
{
    SilentServer silent;
    const std::atomic<bool> stop{false};
    std::string error;
    const auto started = Clock::now();
    const auto link = ServerLink::Connect(silent.Connection(), started + 300ms, stop, error);
    EXPECT_EQ(link, nullptr);
    // The exact wording is part of what is tested.
    EXPECT_EQ(error, "the server did not answer in time");
    EXPECT_LT(Clock::now() - started, 1500ms);
}

// The deadline is 30s away, so a return within 1500ms shows the stop flag is noticed during the
// wait and not only at the deadline.
TEST(ServerLink, StopEndsAWaitAtOnce)
{
    SilentServer silent;
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(100ms);
        stop = true;
    });
    std::string error;
    const auto started = Clock::now();
    const auto link = ServerLink::Connect(silent.Connection(), started + 30s, stop, error);
    // Joined before the checks so the joinable thread is not destroyed if an expectation fails.
    stopper.join();
    EXPECT_EQ(link, nullptr);
    EXPECT_EQ(error, "stopped");
    EXPECT_LT(Clock::now() - started, 1500ms);
}

TEST(ServerLink, RunsStatementsAndGivesUpOnOneThatTakesTooLong)
{
    QUIZORB_NEED_TEST_SERVER();
    const std::atomic<bool> stop{false};
    std::string error;
    const auto link = ServerLink::Connect(TestConnection("postgres"), Clock::now() + 10s, stop, error);
    ASSERT_NE(link, nullptr) << error;
    // Parameters travel as text: "41" is cast to int on the server and the sum comes back as the
    // text "42".
    const std::optional<PgResult> sum = link->Exec("SELECT $1::int + 1", {"41"}, Clock::now() + 10s);
    ASSERT_TRUE(sum && sum->Ok());
    EXPECT_EQ(sum->Text(0, 0), "42");

    const auto started = Clock::now();
    // The 200ms deadline ends the 30s sleep early. After that the link counts as broken, and even
    // a trivial statement with a generous deadline is refused.
    EXPECT_FALSE(link->Exec("SELECT pg_sleep(30)", {}, started + 200ms));
    EXPECT_LT(Clock::now() - started, 1500ms);
    EXPECT_TRUE(link->Broken());
    EXPECT_FALSE(link->Exec("SELECT 1", {}, Clock::now() + 10s));
}

}  // namespace
}  // namespace quizorb::school
