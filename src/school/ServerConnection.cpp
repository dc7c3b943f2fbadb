/*
 * Reads a libpq keyword=value connection string into ordered pairs, decides how it would log in,
 * and writes it back with every value quoted. UsableConnection chains the helpers:
 * ParseConnectionString splits the text, Find reads a keyword's last value as libpq would, and
 * LoginOf picks socket, password or certificate. Set then drops every earlier pair of a keyword
 * before appending its new one, so each keyword it sets appears exactly once. ConnectionString
 * quotes and escapes the values so that spaces, quotes and backslashes survive the trip to libpq.
 */
#include "school/ServerConnection.h"

#include <algorithm>
#include <cstdlib>

namespace quizorb::school {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Sets `keyword` to `value`, replacing every earlier pair of that keyword.
void Set(std::vector<ConnectionSetting>& settings, const std::string& keyword, const std::string& value)
{
    // Removing the older pairs first means no stale duplicate stays in the rewritten string, and
    // Find, which reads from the end, sees only this value.
    std::erase_if(settings, [&](const ConnectionSetting& s) { return s.first == keyword; });
    settings.emplace_back(keyword, value);
}

const std::string* Find(const std::vector<ConnectionSetting>& settings, std::string_view keyword)
{
    // libpq takes the last of repeated keywords.
    const auto found = std::ranges::find_if(settings.rbegin(), settings.rend(),
                                            [&](const ConnectionSetting& s) { return s.first == keyword; });
    return found == settings.rend() ? nullptr : &found->second;
}

bool Named(const std::vector<ConnectionSetting>& settings, std::string_view keyword)
{
    const std::string* value = Find(settings, keyword);
    return value != nullptr && !value->empty();
}

// A host of libpq's list that is a socket's folder (or an abstract socket).
bool IsSocket(std::string_view host)
{
    return host.starts_with('/') || host.starts_with('@');
}

}  // namespace

std::optional<std::vector<ConnectionSetting>> ParseConnectionString(std::string_view text)
{
    const std::string_view trimmed = Trimmed(text);
    // Only the URI check uses the trimmed text; the loop below skips leading and trailing space
    // itself.
    if (trimmed.starts_with("postgresql://") || trimmed.starts_with("postgres://")) return std::nullopt;
    std::vector<ConnectionSetting> settings;
    std::size_t at = 0;
    auto skipSpace = [&] {
        while (at < text.size() && IsSpace(text[at])) ++at;
    };
    for (skipSpace(); at < text.size(); skipSpace()) {
        std::string keyword;
        while (at < text.size() && text[at] != '=' && !IsSpace(text[at])) keyword += text[at++];
        skipSpace();
        // An empty keyword (text starting with '='), a keyword at the very end, or a word followed
        // by anything but '=', as in "host a", makes the whole string unreadable.
        if (keyword.empty() || at >= text.size() || text[at] != '=') return std::nullopt;
        ++at;
        skipSpace();
        std::string value;
        // In a quoted value a backslash takes the next character as it is, so 'my \'db\'' gives my
        // 'db'; an unquoted value simply ends at whitespace.
        if (at < text.size() && text[at] == '\'') {
            ++at;
            bool closed = false;
            while (at < text.size()) {
                const char c = text[at++];
                if (c == '\\' && at < text.size()) {
                    value += text[at++];
                } else if (c == '\'') {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed) return std::nullopt;
        } else {
            while (at < text.size() && !IsSpace(text[at])) {
                const char c = text[at++];
                // A backslash that is the last character has nothing to escape and is kept as a
                // plain character.
                if (c == '\\' && at < text.size()) {
                    value += text[at++];
                } else {
                    value += c;
                }
            }
        }
        // Repeated keywords are all kept, in order; Find and libpq take the last one.
        settings.emplace_back(std::move(keyword), std::move(value));
    }
    return settings;
}

std::string ConnectionString(const std::vector<ConnectionSetting>& settings)
{
    std::string text;
    for (const auto& [keyword, value] : settings) {
        if (!text.empty()) text += ' ';
        text += keyword;
        text += "='";
        for (const char c : value) {
            // Every value gets quotes, even an empty one (''), and a quote or backslash gets a
            // backslash, so it's becomes 'it\'s' and ParseConnectionString reads back the same
            // pairs.
            if (c == '\\' || c == '\'') text += '\\';
            text += c;
        }
        text += '\'';
    }
    return text;
}

std::optional<TlsRisk> ParseTlsRisk(std::string_view name)
{
    // The match is exact: "none", other spellings or other case give nullopt.
    if (name == "host-name-unchecked") return TlsRisk::HostNameUnchecked;
    if (name == "server-unverified") return TlsRisk::ServerUnverified;
    return std::nullopt;
}

Login LoginOf(const std::vector<ConnectionSetting>& settings, const char* environmentHost,
              const char* environmentAddress)
{
    const std::string* address = Find(settings, "hostaddr");
    // A hostaddr pair always decides: a non-empty one means TCP, and an empty one overrides
    // PGHOSTADDR. Only when no hostaddr pair is present does a non-empty PGHOSTADDR mean TCP.
    bool tcp =
        address != nullptr ? !address->empty() : environmentAddress != nullptr && *environmentAddress != '\0';
    const std::string* host = Find(settings, "host");
    // A host pair, even an empty one, wins over PGHOST; with neither, the list is empty and the
    // login counts as a socket.
    const std::string hosts = host != nullptr   ? *host
                              : environmentHost ? std::string(environmentHost)
                                                : std::string();
    // A list of hosts goes over TCP when any of them does.
    for (std::size_t at = 0; at <= hosts.size() && !tcp;) {
        const std::size_t comma = std::min(hosts.find(',', at), hosts.size());
        const std::string_view one = Trimmed(std::string_view(hosts).substr(at, comma - at));
        if (!one.empty() && !IsSocket(one)) tcp = true;
        at = comma + 1;
    }
    if (!tcp) return Login::Socket;
    return Named(settings, "sslcert") ? Login::Certificate : Login::Password;
}

std::optional<std::string> UsableConnection(std::string_view connection, TlsRisk accepted,
                                            std::u16string& problem)
{
    std::optional<std::vector<ConnectionSetting>> settings = ParseConnectionString(connection);
    if (!settings) {
        // A URI may carry a password of its own; say so rather than only
        // that the form is wrong.
        const std::size_t scheme = connection.find("://");
        const std::size_t at = connection.find('@', scheme == std::string_view::npos ? 0 : scheme);
        const bool password =
            scheme != std::string_view::npos && at != std::string_view::npos &&
            connection.substr(scheme + 3, at - scheme - 3).find(':') != std::string_view::npos;
        problem = password ? kPasswordInConfigText : kBadConnectionText;
        return std::nullopt;
    }
    // Any password pair is refused, even an empty one.
    if (Find(*settings, "password") != nullptr) {
        problem = kPasswordInConfigText;
        return std::nullopt;
    }
    // The same environment variables libpq will read decide here, so the TLS checks below match
    // the way libpq will actually connect.
    const Login login = LoginOf(*settings, std::getenv("PGHOST"), std::getenv("PGHOSTADDR"));
    if (login != Login::Socket) {
        const std::string* named = Find(*settings, "sslmode");
        // A missing sslmode counts as verify-full, and Set writes it out below, so libpq's own
        // default never applies.
        const std::string sslmode = named != nullptr ? *named : "verify-full";
        // TlsRisk grows in order None < HostNameUnchecked < ServerUnverified. For example, with
        // accepted = HostNameUnchecked, verify-ca passes but require is refused.
        if (sslmode == "verify-ca" && accepted < TlsRisk::HostNameUnchecked) {
            problem = kHostNameUncheckedText;
        } else if (sslmode == "require" && accepted < TlsRisk::ServerUnverified) {
            problem = kServerUnverifiedText;
        } else if (sslmode != "verify-full" && sslmode != "verify-ca" && sslmode != "require") {
            problem = kNoTlsText;
        } else if (sslmode != "require" && !Named(*settings, "sslrootcert")) {
            // Without it libpq would look in the account's ~/.postgresql,
            // which a laptop's accounts do not have.
            problem = kNoCertificateAuthorityText;
        }
        // This check also trips when `problem` is non-empty on entry, so callers must pass it
        // empty.
        if (!problem.empty()) return std::nullopt;
        Set(*settings, "sslmode", sslmode);
        // libpq then takes only SCRAM bound to this TLS channel: a server
        // that asks for the password in the clear or as MD5 gets nothing.
        if (login == Login::Password) Set(*settings, "channel_binding", "require");
    }
    const std::string* timeout = Find(*settings, "connect_timeout");
    int seconds = 0;
    // Only one or two digits are taken, which keeps stoi far from overflow. "3" stays 3; "0",
    // "10", "120", "abc" or a missing value all become kConnectTimeoutSeconds.
    if (timeout != nullptr && !timeout->empty() && timeout->size() <= 2 &&
        std::ranges::all_of(*timeout, [](char c) { return c >= '0' && c <= '9'; }))
        seconds = std::stoi(*timeout);
    if (seconds < 1 || seconds > kConnectTimeoutSeconds) seconds = kConnectTimeoutSeconds;
    Set(*settings, "connect_timeout", std::to_string(seconds));
    // Pairs this function did not set keep their place and any duplicates.
    return ConnectionString(*settings);
}

}  // namespace quizorb::school
