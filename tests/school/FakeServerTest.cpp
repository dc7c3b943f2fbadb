// A computer posing as the school's server: it answers on a TCP port with a
// certificate of its own making and asks for the password in the clear (or
// as MD5). Neither a laptop's sync nor an administrator's command may hand
// it the password, whatever sslmode and tls_risk say.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SchoolCommands.h"
#include "history/HistoryStore.h"
#include "school/SchoolConfig.h"
#include "school/SchoolSync.h"

namespace quizorb::school {
namespace {

constexpr const char* kPassword = "Tr0ub4dor-and-3";

// How far a client got with the fake server.
struct Visit {
    bool tls = false;  // asked for TLS before anything else
    bool askedForPassword = false;
    std::string password;  // what came back, when anything did
};

// A key and a certificate signed by itself, for `commonName`.
struct Identity {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{nullptr, X509_free};
};

Identity SelfSigned(const char* commonName)
{
    Identity made;
    made.key.reset(EVP_EC_gen("P-256"));
    made.certificate.reset(X509_new());
    X509* certificate = made.certificate.get();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Backdated by a minute so that a client whose clock runs slightly behind still sees the
    // certificate as already valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, made.key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // Issuer equals subject and the key signs its own certificate, so a client that holds only the
    // school's authority has no chain to follow to this certificate.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, made.key.get(), EVP_sha256());
    return made;
}

// Reads or writes exactly `size` bytes, through TLS once it is on.
class Channel {
public:
    // The socket is not owned here: Channel frees only the SSL object, and Serve closes the
    // descriptor after Talk returns.
    explicit Channel(int socket) : socket_(socket) {}
    ~Channel()
    {
        if (tls_ != nullptr) SSL_free(tls_);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Called only after "S" has gone out in plain text. SSL_accept runs the handshake on the same
    // descriptor and fails when the client drops off after seeing the certificate. From then on
    // Read and Write go through TLS.
    bool StartTls(SSL_CTX* context)
    {
        tls_ = SSL_new(context);
        SSL_set_fd(tls_, socket_);
        return SSL_accept(tls_) == 1;
    }
    // Loops because recv and SSL_read may return fewer bytes than asked; for example, a 4-byte
    // read may arrive as 1 and then 3. It returns false on a closed peer, an error, or the
    // 5-second receive timeout set in Serve.
    bool Read(void* into, std::size_t size)
    {
        auto* at = static_cast<unsigned char*>(into);
        while (size > 0) {
            const long got =
                tls_ != nullptr ? SSL_read(tls_, at, static_cast<int>(size)) : ::recv(socket_, at, size, 0);
            if (got <= 0) return false;
            at += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }
    // One call only, true just when the whole string went out. MSG_NOSIGNAL turns a client that
    // already hung up into a false result instead of a SIGPIPE that would end the test process.
    bool Write(const std::string& bytes)
    {
        return tls_ != nullptr ? SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size())) ==
                                     static_cast<int>(bytes.size())
                               : ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                                     static_cast<ssize_t>(bytes.size());
    }

private:
    int socket_;
    SSL* tls_ = nullptr;
};

// Network byte order: {0,0,0,8} gives 8.
std::uint32_t BigEndian(const std::array<unsigned char, 4>& bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

// The inverse of BigEndian: Int32(12) yields the four bytes 0,0,0,12.
std::string Int32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Listens on 127.0.0.1 until destroyed, one client at a time.
class FakeServer {
public:
    // The authentication request it sends: 3 is a password in the clear, 5
    // is MD5.
    explicit FakeServer(std::uint32_t passwordRequest) : passwordRequest_(passwordRequest)
    {
        identity_ = SelfSigned("localhost");
        context_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(context_, identity_.certificate.get());
        SSL_CTX_use_PrivateKey(context_, identity_.key.get());
        // The address keeps port 0 from the zeroed struct, so the kernel picks a free port, which
        // getsockname then reads back.
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(listener_, 8), 0);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The thread starts last, once the listener, context and port that Serve uses are all set.
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeServer()
    {
        // Serve polls with a 20 ms timeout, so it notices stop_ within that time. The join comes
        // before close so the thread never polls a closed listener.
        stop_.store(true);
        thread_.join();
        ::close(listener_);
        SSL_CTX_free(context_);
    }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int Port() const { return port_; }
    // Every visit so far, once those under way are over.
    std::vector<Visit> Visits()
    {
        // Waits up to 500 × 10 ms = 5 s until no client is being served and no connection sits in
        // the backlog, so that visits from the command just run are counted.
        for (int look = 0; look < 500; ++look) {
            pollfd waiting{listener_, POLLIN, 0};
            if (!busy_.load() && ::poll(&waiting, 1, 0) == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::lock_guard lock(mutex_);
        return visits_;
    }
    // Called before each command so that Visits reports only that command's connections.
    void Forget()
    {
        std::lock_guard lock(mutex_);
        visits_.clear();
    }

private:
    void Serve()
    {
        // Clients are served one at a time; others wait in the backlog of 8 until the current Talk
        // ends.
        while (!stop_.load()) {
            pollfd watched{listener_, POLLIN, 0};
            if (::poll(&watched, 1, 20) <= 0) continue;
            // Set before accept, so Visits never sees an idle server between the backlog emptying
            // and the visit being stored.
            busy_.store(true);
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) {
                busy_.store(false);
                continue;
            }
            // A client that stalls mid-message makes Read fail after 5 s instead of blocking the
            // loop for good.
            const timeval limit{5, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            Visit visit;
            Talk(client, visit);
            ::close(client);
            std::lock_guard lock(mutex_);
            visits_.push_back(visit);
            // Cleared only after the push, so once Visits sees busy_ false, the visit is already
            // in visits_.
            busy_.store(false);
        }
    }

    void Talk(int client, Visit& visit)
    {
        // Each request is an 8-byte message whose second word carries one of these codes.
        constexpr std::uint32_t kSslRequest = 80877103;
        constexpr std::uint32_t kGssRequest = 80877104;
        Channel channel(client);
        std::array<unsigned char, 4> word{};
        std::uint32_t length = 0;
        std::uint32_t code = 0;
        // The requests for encryption come before the startup message.
        for (;;) {
            if (!channel.Read(word.data(), 4)) return;
            length = BigEndian(word);
            // 8 is the size of a bare request, length plus code. The upper bound keeps garbage
            // from sizing a huge buffer.
            if (length < 8 || length > 10000 || !channel.Read(word.data(), 4)) return;
            code = BigEndian(word);
            // GSS encryption is refused with "N"; the client may then ask for TLS or send its
            // startup message.
            if (code == kGssRequest) {
                if (!channel.Write("N")) return;
            } else if (code == kSslRequest && !visit.tls) {
                visit.tls = true;
                if (!channel.Write("S") || !channel.StartTls(context_)) return;
            } else {
                break;
            }
        }
        // The rest of the startup message, contents ignored: a length of 40 leaves 32 bytes to
        // read.
        std::string rest(length - 8, '\0');
        if (!channel.Read(rest.data(), rest.size())) return;
        // The startup message read: ask for the password.
        std::string request = "R" + Int32(passwordRequest_ == 5 ? 12 : 8) + Int32(passwordRequest_);
        if (passwordRequest_ == 5) request += "salt";
        if (!channel.Write(request)) return;
        visit.askedForPassword = true;
        char type = 0;
        // Expects a 'p' message whose length counts itself, so the body is length − 4. Any other
        // reply, or a closed connection, leaves password empty.
        if (!channel.Read(&type, 1) || type != 'p' || !channel.Read(word.data(), 4)) return;
        length = BigEndian(word);
        if (length < 4 || length > 10000) return;
        std::string password(length - 4, '\0');
        if (channel.Read(password.data(), password.size())) visit.password = password;
    }

    std::uint32_t passwordRequest_;
    Identity identity_;
    SSL_CTX* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> busy_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Visit> visits_;
};

// Runs `quizorb-engine school ...`; what it printed goes to `printed`.
int RunCommand(std::vector<std::string> words, std::string& printed)
{
    // RunSchool sees "school" as argv[0]. The char pointers point into `words`, which outlives the
    // call.
    words.insert(words.begin(), "school");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = engine::RunSchool(static_cast<int>(argv.size()), argv.data());
    // Both streams are joined so that the search for the password covers everything printed.
    printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    return code;
}

TEST(FakeServer, NeverReceivesThePasswordWhateverTheConnectionAllows)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quizorb-fake-server";
    // Cleared first so leftovers from an earlier run cannot affect this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The school's own certificate authority, which did not sign the fake
    // server's certificate.
    const Identity school = SelfSigned("Hillside Primary CA");
    // Passed as sslrootcert; since this authority did not sign the fake's "localhost" certificate,
    // verification against it must fail.
    const std::filesystem::path authority = folder / "school-ca.crt";
    {
        std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(authority.c_str(), "w"), std::fclose);
        ASSERT_TRUE(file);
        PEM_write_X509(file.get(), school.certificate.get());
    }
    const std::filesystem::path history = folder / "history.sqlite3";
    {
        history::HistoryStore store(history);
    }
    const std::filesystem::path config = folder / "school.conf";

    // Runs the whole matrix once with a clear-text request and once with an MD5 request.
    for (const std::uint32_t passwordRequest : {3U, 5U}) {
        FakeServer fake(passwordRequest);
        // The account has the password, for this very host and port.
        const std::filesystem::path pgpass = folder / "pgpass";
        // Matches this host and port for any database and user, so the client could read the
        // password. Mode 0600 matters because libpq ignores a password file that group or others
        // can read.
        std::ofstream(pgpass) << "localhost:" << fake.Port() << ":*:*:" << kPassword << "\n";
        ::chmod(pgpass.c_str(), 0600);
        ::setenv("PGPASSFILE", pgpass.c_str(), 1);

        // 7 sslmode values × 3 risks × 2 commands gives 42 runs for each request kind.
        for (const std::string sslmode :
             {"", "verify-full", "verify-ca", "require", "prefer", "allow", "disable"}) {
            for (const std::string risk : {"", "host-name-unchecked", "server-unverified"}) {
                // With a root certificate named, libpq checks it even under
                // require; without, any certificate passes.
                const std::string connection =
                    "host=localhost port=" + std::to_string(fake.Port()) + " dbname=quizorb user=class_4b" +
                    (sslmode.empty() ? "" : " sslmode=" + sslmode) +
                    (sslmode == "require" ? "" : " sslrootcert=" + authority.string());
                const std::string what = "sslmode '" + sslmode + "', tls_risk '" + risk + "', request " +
                                         std::to_string(passwordRequest);
                // The config is rewritten for each combination, with a tls_risk line only when a
                // risk is set.
                std::ofstream(config) << "connection = " << connection << "\nclass = 4B\n"
                                      << (risk.empty() ? "" : "tls_risk = " + risk + "\n");
                // sync gets the connection through the config file; list gets it on the command
                // line, with --tls-risk added below when a risk is set.
                std::vector<std::vector<std::string>> commands{
                    {"sync", "--history", history.string(), "--config", config.string()},
                    {"list", "--connection", connection}};
                if (!risk.empty()) commands.back().insert(commands.back().end(), {"--tls-risk", risk});
                for (const std::vector<std::string>& command : commands) {
                    fake.Forget();
                    std::string printed;
                    // Every combination must end in failure, exit code 1, whether or not the
                    // server was reached.
                    EXPECT_EQ(RunCommand(command, printed), 1) << what << ", " << command[0];
                    EXPECT_EQ(printed.find(kPassword), std::string::npos) << printed;
                    for (const Visit& visit : fake.Visits()) {
                        EXPECT_EQ(visit.password, "") << what << ", " << command[0];
                        // Every connection that reached the fake must have asked for TLS first. A
                        // run that never connects adds no visits and passes these checks.
                        EXPECT_TRUE(visit.tls) << what << ", " << command[0];
                    }
                    // Only an unchecked server gets as far as asking, and
                    // then hears that it must bind the password to TLS.
                    const bool asked = !fake.Visits().empty() && fake.Visits().back().askedForPassword;
                    // Under require no sslrootcert is given, so only with server-unverified does
                    // the client accept the certificate and get as far as the authentication
                    // request.
                    EXPECT_EQ(asked, sslmode == "require" && risk == "server-unverified")
                        << what << ", " << command[0] << ": " << printed;
                    if (asked) {
                        // When the server did ask, the printed reason must mention channel
                        // binding.
                        EXPECT_NE(printed.find("channel binding"), std::string::npos) << printed;
                    }
                }
            }
        }
        // The laptop's worker takes it for a refused login: it says so once
        // and waits for school.conf or .pgpass to change, instead of
        // knocking again and again.
        const SchoolConfigResult read = ReadSchoolConfig(
            "connection = host=localhost port=" + std::to_string(fake.Port()) +
                " dbname=quizorb user=class_4b sslmode=require\nclass = 4B\ntls_risk = server-unverified\n",
            config);
        ASSERT_TRUE(read.config);
        // Never set, so SyncOnce makes its single attempt undisturbed.
        const std::atomic<bool> stop{false};
        // Against the same unchecked server, the worker's outcome must be LoginRefused.
        EXPECT_EQ(SyncOnce(history, *read.config, stop).outcome, SyncOutcome::LoginRefused);
        ::unsetenv("PGPASSFILE");
    }
    // Removes the certificate, pgpass, config and history files made above.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quizorb::school
