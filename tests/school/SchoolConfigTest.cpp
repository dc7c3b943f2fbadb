/*
 * Checks how the school settings file is found, parsed and vetted. SchoolConfigPlaces lists the
 * per-user file before the machine-wide one, and LoadSchoolConfig reads the first of those places
 * that exists. ParseConnectionString reads libpq key=value strings into ordered pairs.
 * ReadSchoolConfig turns file text into either a config, with a rewritten connection string, or a
 * refusal text. LoginOf classifies how a parsed connection logs in. Each test runs a table of rows
 * through one function and streams the input, so a failing row names itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "history/HistoryTestSupport.h"
#include "school/SchoolConfig.h"

namespace quizorb::school {
namespace {

using history::testing::ScratchFolder;

// The first argument plays the part of XDG_CONFIG_HOME and the second of HOME; the machine-wide
// path is the last entry in every row.
TEST(SchoolConfig, TheUsersFileComesBeforeTheMachines)
{
    const std::filesystem::path machine = "/etc/quizorb/school.conf";
    struct Case {
        const char* xdg;
        const char* home;
        std::vector<std::filesystem::path> places;
    };
    // An absolute XDG value is used as it stands. An unset or relative XDG value falls back to
    // HOME/.config, so a relative value counts as unset. With neither set, only the machine file
    // is left.
    const Case cases[] = {
        {"/x/config", "/home/ann", {"/x/config/quizorb/school.conf", machine}},
        {nullptr, "/home/ann", {"/home/ann/.config/quizorb/school.conf", machine}},
        {"relative/config", "/home/ann", {"/home/ann/.config/quizorb/school.conf", machine}},
        {nullptr, nullptr, {machine}},
    };
    for (const Case& c : cases) {
        // A null XDG value is printed as (unset), because streaming a null char pointer is
        // undefined.
        EXPECT_EQ(SchoolConfigPlaces(c.xdg, c.home), c.places) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(SchoolConfig, ConnectionStringsAreReadAsLibpqReadsThem)
{
    using Settings = std::vector<ConnectionSetting>;
    struct Case {
        const char* text;
        std::optional<Settings> settings;
    };
    const Case cases[] = {
        {"host=db dbname=quizorb", Settings{{"host", "db"}, {"dbname", "quizorb"}}},
        {"  host = db\tuser =class_4b ", Settings{{"host", "db"}, {"user", "class_4b"}}},
        {"dbname='my db' application_name=''", Settings{{"dbname", "my db"}, {"application_name", ""}}},
        {R"(user='it\'s' host=a\ b)", Settings{{"user", "it's"}, {"host", "a b"}}},
        {"", Settings{}},
        {"postgresql://class_4b@db/quizorb", std::nullopt},
        {"host", std::nullopt},
        {"=db", std::nullopt},
        {"dbname='unclosed", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseConnectionString(c.text);
        EXPECT_EQ(parsed, c.settings) << c.text;
        // Written back, the pairs read the same.
        if (parsed) {
            // Whatever ConnectionString writes for the pairs must parse back to the same pairs, so
            // quotes, backslashes and spaces in values such as it's or a b must survive a round
            // trip.
            EXPECT_EQ(ParseConnectionString(ConnectionString(*parsed)), parsed) << c.text;
        }
    }
}

// The expected strings show the rewrite. Each value comes out single-quoted, in its original
// order. sslmode, channel_binding and connect_timeout are removed from their place and appended at
// the end. connect_timeout defaults to 5 and is capped there, so 2 stays 2 and 60 becomes 5. An
// explicit channel_binding=disable becomes require.
TEST(SchoolConfig, OverTcpTheServerIsCheckedAndThePasswordBoundToTheChannel)
{
    struct Case {
        const char* lines;  // after the connection line
        const char* connection;
        const char* used;  // empty: refused with `problem`
        std::u16string_view problem;
    };
    // An empty problem marks a row that must be accepted.
    constexpr std::u16string_view kUsable;
    // Over TCP, verify-full without sslrootcert, require, verify-ca and prefer/disable/allow each
    // map to their own refusal. A tls_risk line names how far below verify-full the mode may go:
    // host-name-unchecked admits verify-ca, and server-unverified admits verify-ca and require. A
    // risk too small for the mode still reports the mode's own problem. An unknown risk value or a
    // repeated line is a bad line. Socket hosts (a leading / or @) get no sslmode or channel
    // binding.
    const Case cases[] = {
        // verify-full is the default, with the school's authority named.
        {"", "host=db user=class_4b sslrootcert=/etc/quizorb/ca.crt",
         "host='db' user='class_4b' sslrootcert='/etc/quizorb/ca.crt' sslmode='verify-full' "
         "channel_binding='require' connect_timeout='5'",
         kUsable},
        {"",
         "host=db sslmode=verify-full sslrootcert=/etc/ssl/school.pem channel_binding=disable "
         "connect_timeout=2",
         "host='db' sslrootcert='/etc/ssl/school.pem' sslmode='verify-full' channel_binding='require' "
         "connect_timeout='2'",
         kUsable},
        {"", "hostaddr=10.0.0.5 sslrootcert=ca.crt connect_timeout=60",
         "hostaddr='10.0.0.5' sslrootcert='ca.crt' sslmode='verify-full' channel_binding='require' "
         "connect_timeout='5'",
         kUsable},
        // A list of hosts with one over TCP is treated as TCP.
        {"", "host=/run/postgresql,db sslrootcert=ca.crt",
         "host='/run/postgresql,db' sslrootcert='ca.crt' sslmode='verify-full' channel_binding='require' "
         "connect_timeout='5'",
         kUsable},
        // What worked before this check and is refused now, each saying what to change.
        {"", "host=db user=class_4b", "", kNoCertificateAuthorityText},
        {"", "host=db sslmode=verify-full", "", kNoCertificateAuthorityText},
        {"", "host=db sslmode=require", "", kServerUnverifiedText},
        {"", "host=db sslmode=verify-ca sslrootcert=ca.crt", "", kHostNameUncheckedText},
        {"", "host=db sslmode=prefer sslrootcert=ca.crt", "", kNoTlsText},
        {"", "host=db sslmode=disable", "", kNoTlsText},
        {"", "host=db sslmode=allow", "", kNoTlsText},
        {"tls_risk = host-name-unchecked\n", "host=db sslmode=require", "", kServerUnverifiedText},
        {"tls_risk = server-unverified\n", "host=db sslmode=disable", "", kNoTlsText},
        {"tls_risk = host-name-unchecked\n", "host=db sslmode=verify-ca", "", kNoCertificateAuthorityText},
        {"tls_risk = yes\n", "host=db sslmode=require", "", kBadLineText},
        {"tls_risk = server-unverified\ntls_risk = server-unverified\n", "host=db sslmode=require", "",
         kBadLineText},
        // A risk named in its own line allows the weaker mode, still with channel binding.
        {"tls_risk = host-name-unchecked\n", "host=db sslmode=verify-ca sslrootcert=ca.crt",
         "host='db' sslrootcert='ca.crt' sslmode='verify-ca' channel_binding='require' connect_timeout='5'",
         kUsable},
        {"tls_risk = server-unverified\n", "host=db sslmode=verify-ca sslrootcert=ca.crt",
         "host='db' sslrootcert='ca.crt' sslmode='verify-ca' channel_binding='require' connect_timeout='5'",
         kUsable},
        {"tls_risk = server-unverified\n", "host=db sslmode=require",
         "host='db' sslmode='require' channel_binding='require' connect_timeout='5'", kUsable},
        // A client certificate logs in without a password: no channel binding then.
        {"", "host=db sslrootcert=ca.crt sslcert=laptop.crt sslkey=laptop.key",
         "host='db' sslrootcert='ca.crt' sslcert='laptop.crt' sslkey='laptop.key' sslmode='verify-full' "
         "connect_timeout='5'",
         kUsable},
        // Over a local socket libpq uses neither TLS nor channel binding.
        {"", "host=/run/postgresql dbname=quizorb",
         "host='/run/postgresql' dbname='quizorb' connect_timeout='5'", kUsable},
        {"", "host=@quizorb sslmode=disable", "host='@quizorb' sslmode='disable' connect_timeout='5'",
         kUsable},
    };
    for (const Case& c : cases) {
        // The connection line comes first, then a fixed class line, then the row's extra lines, so
        // every accepted row must also report class 4B.
        const SchoolConfigResult result = ReadSchoolConfig(
            std::string("connection = ") + c.connection + "\nclass = 4B\n" + c.lines, "school.conf");
        if (c.problem.empty()) {
            ASSERT_TRUE(result.config) << c.connection;
            EXPECT_EQ(result.config->connection, c.used);
            EXPECT_EQ(result.config->className, "4B");
        } else {
            // A refusal returns no config, and the problem text is compared exactly. The message
            // shows both the extra lines and the connection, since either may cause the refusal.
            EXPECT_FALSE(result.config) << c.connection;
            EXPECT_EQ(result.problem, c.problem) << c.lines << c.connection;
        }
    }
}

// A host in the string wins over the environment. Without one, PGHOST decides, and an unset PGHOST
// means the local socket. A non-empty hostaddr, from the string or from PGHOSTADDR, makes a TCP
// password login even when host is a socket directory. An empty hostaddr='' in the string
// overrides PGHOSTADDR. A non-empty sslcert over TCP means a certificate login; over a socket it
// is ignored.
TEST(SchoolConfig, WithoutAHostTheEnvironmentSaysWhereTheConnectionGoes)
{
    struct Case {
        const char* connection;
        const char* environmentHost;     // PGHOST
        const char* environmentAddress;  // PGHOSTADDR
        Login login;
    };
    const Case cases[] = {
        {"dbname=quizorb", nullptr, nullptr, Login::Socket},
        {"dbname=quizorb", "/var/run/postgresql", nullptr, Login::Socket},
        {"dbname=quizorb", "db.school.example", nullptr, Login::Password},
        {"host=/tmp dbname=quizorb", "db.school.example", nullptr, Login::Socket},
        {"host=/tmp dbname=quizorb", nullptr, "10.0.0.5", Login::Password},
        {"host=/tmp hostaddr='' dbname=quizorb", nullptr, "10.0.0.5", Login::Socket},
        {"host=/tmp hostaddr=10.0.0.5", nullptr, nullptr, Login::Password},
        {"host=db sslcert=laptop.crt", nullptr, nullptr, Login::Certificate},
        {"host=db sslcert=", nullptr, nullptr, Login::Password},
        {"host=/tmp sslcert=laptop.crt", nullptr, nullptr, Login::Socket},
    };
    for (const Case& c : cases) {
        // Every row here parses, so the optional is dereferenced directly.
        EXPECT_EQ(LoginOf(*ParseConnectionString(c.connection), c.environmentHost, c.environmentAddress),
                  c.login)
            << c.connection;
    }
}

TEST(SchoolConfig, RefusalsNameTheProblemAndNeverTheSecret)
{
    struct Case {
        const char* text;
        std::u16string_view problem;
    };
    // A password in the connection string, quoted or not, on its own line, or inside a URI gives
    // kPasswordInConfigText, while a URI without one gives kBadConnectionText. A missing or empty
    // connection, a missing class, an unknown key, a repeated key and a line without '=' each have
    // their own text.
    const Case cases[] = {
        {"connection = host=db password=Tr0ub4dor\nclass = 4B\n", kPasswordInConfigText},
        {"connection = host=db password='Tr0ub4dor'\nclass = 4B\n", kPasswordInConfigText},
        {"connection = host=db\npassword = Tr0ub4dor\nclass = 4B\n", kPasswordInConfigText},
        {"connection = postgresql://class_4b:Tr0ub4dor@db/quizorb\nclass = 4B\n", kPasswordInConfigText},
        {"connection = postgresql://class_4b@db/quizorb\nclass = 4B\n", kBadConnectionText},
        {"connection = host='db\nclass = 4B\n", kBadConnectionText},
        {"class = 4B\n", kNoConnectionText},
        {"connection =\nclass = 4B\n", kNoConnectionText},
        {"connection = host=db sslrootcert=ca.crt\n", kNoClassText},
        {"connection = host=db sslrootcert=ca.crt\nclass = 4B\nroom = 12\n", kBadLineText},
        {"connection = host=db sslrootcert=ca.crt\nclass = 4B\nclass = 4C\n", kBadLineText},
        {"connection = host=db sslrootcert=ca.crt\nclass 4B\n", kBadLineText},
    };
    for (const Case& c : cases) {
        const SchoolConfigResult result = ReadSchoolConfig(c.text, "school.conf");
        EXPECT_FALSE(result.config) << c.text;
        EXPECT_EQ(result.problem, c.problem) << c.text;
        // The password value must not appear in any refusal text, whatever the reason for the
        // refusal.
        EXPECT_EQ(result.problem.find(u"Tr0ub4dor"), std::u16string::npos);
    }

    // Comments, blank lines, Windows line ends and a teacher are fine.
    const SchoolConfigResult good = ReadSchoolConfig(
        "# Hillside Primary\r\n\r\n  Connection = host=db dbname=quizorb sslrootcert=ca.crt\r\nclass = Class "
        "4 B\r\nteacher = "
        "miss_lee\r\n",
        "school.conf");
    // The UTF-16 problem is narrowed code unit by code unit, only to make the failure message
    // readable.
    ASSERT_TRUE(good.config) << std::string(good.problem.begin(), good.problem.end());
    EXPECT_EQ(good.config->className, "Class 4 B");
    EXPECT_EQ(good.config->teacher, "miss_lee");
    // file holds the name passed to ReadSchoolConfig, not a resolved path.
    EXPECT_EQ(good.config->file, "school.conf");
}

// LoadSchoolConfig gives nothing when no place has a file. Otherwise it gives the result for the
// first existing place, in list order.
TEST(SchoolConfig, AMachineWithoutTheFileHasNoSchool)
{
    ScratchFolder folder;
    const std::filesystem::path user = folder.Path() / "user" / "school.conf";
    const std::filesystem::path machine = folder.Path() / "machine" / "school.conf";
    const std::vector<std::filesystem::path> places{user, machine};
    // Neither file exists yet, so there is no school.
    EXPECT_FALSE(LoadSchoolConfig(places));

    std::filesystem::create_directories(machine.parent_path());
    std::ofstream(machine) << "connection = host=machine sslrootcert=ca.crt\nclass = 4B\n";
    ASSERT_TRUE(LoadSchoolConfig(places));
    // With only the machine file present, the config records that file.
    EXPECT_EQ(LoadSchoolConfig(places)->config->file, machine);

    std::filesystem::create_directories(user.parent_path());
    // Once the user file exists it wins over the machine file, as its class 5C shows.
    std::ofstream(user) << "connection = host=user sslrootcert=ca.crt\nclass = 5C\n";
    const auto mine = LoadSchoolConfig(places);
    ASSERT_TRUE(mine && mine->config);
    EXPECT_EQ(mine->config->className, "5C");

    // A school.conf that cannot be read is said, not skipped for the next.
    std::filesystem::remove(user);
    // A directory at the user path exists but cannot be read as text. Loading stops there with
    // kUnreadableConfigText and does not fall through to the machine file.
    std::filesystem::create_directory(user);
    const auto unreadable = LoadSchoolConfig(places);
    ASSERT_TRUE(unreadable);
    EXPECT_FALSE(unreadable->config);
    EXPECT_EQ(unreadable->problem, kUnreadableConfigText);
}

}  // namespace
}  // namespace quizorb::school
