// How Quizorb reaches the school's server: the libpq connection string of
// school.conf or of an administrator's command, read as libpq reads it, and
// made safe before libpq sees it. Every connection to the server, the
// laptops', the teachers' and the administrator's, goes through
// UsableConnection, so that what protects a password lives in one place.
//
// Over TCP the server must prove who it is: sslmode=verify-full against the
// school's own certificate authority (sslrootcert) unless the caller accepts
// a weaker check by name, and a login by password always asks for channel
// binding, so that libpq refuses a server that wants the password in the
// clear or as MD5 before it sends anything. Over a local socket there is no
// TLS, and no stranger can answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Translatable.h"

namespace quizorb::school {

// One keyword=value pair of a connection string.
using ConnectionSetting = std::pair<std::string, std::string>;

// The pairs of a libpq connection string ("host=a dbname='my db'"), values
// unquoted; nullopt when it is not keyword=value pairs (a URI, a missing
// '=', an unclosed quote).
std::optional<std::vector<ConnectionSetting>> ParseConnectionString(std::string_view text);
// The pairs written back as a connection string, each value quoted.
std::string ConnectionString(const std::vector<ConnectionSetting>& settings);

// How long a connection attempt may take, in seconds, unless the connection
// says less.
inline constexpr int kConnectTimeoutSeconds = 5;

// A check of the server weaker than verify-full that whoever writes the
// connection accepted by name (school.conf's tls_risk, the commands'
// --tls-risk). Each accepts the ones before it too.
enum class TlsRisk {
    None,               // sslmode=verify-full only
    HostNameUnchecked,  // also sslmode=verify-ca: any certificate of the school's CA
    ServerUnverified,   // also sslmode=require: any server at all
};
// The risk's name as written ("host-name-unchecked", "server-unverified");
// nullopt for any other word.
std::optional<TlsRisk> ParseTlsRisk(std::string_view name);

// How a connection logs in.
enum class Login {
    Socket,       // a local socket: no TLS, no channel binding
    Password,     // over TCP with a password (from ~/.pgpass)
    Certificate,  // over TCP with a client certificate (sslcert)
};
// libpq takes what the connection leaves out from the environment: a host
// from PGHOST (else its local socket), an address from PGHOSTADDR (which
// goes over TCP whatever the host says). `environmentHost` and
// `environmentAddress` are their values (nullptr when unset).
Login LoginOf(const std::vector<ConnectionSetting>& settings, const char* environmentHost,
              const char* environmentAddress);

// A connection string as Quizorb uses it: nullopt, with `problem` set, when
// it is not keyword=value pairs, holds a password or checks the server less
// than `accepted` allows; else with sslmode=verify-full (unless a weaker mode
// was accepted), channel_binding=require for a password over TCP, and a
// connect_timeout of at most kConnectTimeoutSeconds.
std::optional<std::string> UsableConnection(std::string_view connection, TlsRisk accepted,
                                            std::u16string& problem);

inline constexpr std::u16string_view kPasswordInConfigText = QZ_TRANSLATABLE(
    "School", "school.conf must not hold a password. Put it in the file .pgpass in the home folder instead.");
inline constexpr std::u16string_view kBadConnectionText =
    QZ_TRANSLATABLE("School", "The connection in school.conf is not written as keyword=value pairs.");
inline constexpr std::u16string_view kNoCertificateAuthorityText = QZ_TRANSLATABLE(
    "School",
    "school.conf does not say how to recognise the school's server: add sslrootcert= with the file of the "
    "school's certificate authority to the connection.");
inline constexpr std::u16string_view kServerUnverifiedText = QZ_TRANSLATABLE(
    "School",
    "school.conf says sslmode=require, which lets any computer pose as the school's server: use "
    "sslmode=verify-full with sslrootcert=, or add the line tls_risk = server-unverified.");
inline constexpr std::u16string_view kHostNameUncheckedText = QZ_TRANSLATABLE(
    "School",
    "school.conf says sslmode=verify-ca, which does not check the server's name: use sslmode=verify-full, or "
    "add the line tls_risk = host-name-unchecked.");
inline constexpr std::u16string_view kNoTlsText = QZ_TRANSLATABLE(
    "School",
    "school.conf says an sslmode that may leave out encryption: use sslmode=verify-full with sslrootcert=.");

}  // namespace quizorb::school
