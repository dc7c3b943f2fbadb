#include <gtest/gtest.h>

#include <fstream>

#include "history/HistoryTestSupport.h"
#include "school/SchoolConfig.h"

namespace quizorb::school {
namespace {

using history::testing::ScratchFolder;

TEST(SchoolConfig, TheUsersFileComesBeforeTheMachines)
{
    const std::filesystem::path machine = "/etc/quizorb/school.conf";
    struct Case {
        const char* xdg;
        const char* home;
        std::vector<std::filesystem::path> places;
    };
    const Case cases[] = {
        {"/x/config", "/home/ann", {"/x/config/quizorb/school.conf", machine}},
        {nullptr, "/home/ann", {"/home/ann/.config/quizorb/school.conf", machine}},
        {"relative/config", "/home/ann", {"/home/ann/.config/quizorb/school.conf", machine}},
        {nullptr, nullptr, {machine}},
    };
    for (const Case& c : cases) {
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
            EXPECT_EQ(ParseConnectionString(ConnectionString(*parsed)), parsed) << c.text;
        }
    }
}

TEST(SchoolConfig, TheConnectionAlwaysUsesTlsAndAShortTimeout)
{
    struct Case {
        const char* connection;
        const char* used;
    };
    const Case cases[] = {
        {"host=db user=class_4b", "host='db' user='class_4b' sslmode='require' connect_timeout='5'"},
        {"host=db sslmode=disable", "host='db' sslmode='require' connect_timeout='5'"},
        {"host=db sslmode=prefer connect_timeout=60", "host='db' sslmode='require' connect_timeout='5'"},
        {"host=db sslmode=verify-full sslrootcert=/etc/ssl/school.pem connect_timeout=2",
         "host='db' sslrootcert='/etc/ssl/school.pem' sslmode='verify-full' connect_timeout='2'"},
        // Over a local socket libpq leaves TLS out whatever sslmode says.
        {"host=/run/postgresql dbname=quizorb",
         "host='/run/postgresql' dbname='quizorb' sslmode='require' "
         "connect_timeout='5'"},
    };
    for (const Case& c : cases) {
        const SchoolConfigResult result =
            ReadSchoolConfig(std::string("connection = ") + c.connection + "\nclass = 4B\n", "school.conf");
        ASSERT_TRUE(result.config) << c.connection;
        EXPECT_EQ(result.config->connection, c.used);
        EXPECT_EQ(result.config->className, "4B");
    }
}

TEST(SchoolConfig, RefusalsNameTheProblemAndNeverTheSecret)
{
    struct Case {
        const char* text;
        std::u16string_view problem;
    };
    const Case cases[] = {
        {"connection = host=db password=Tr0ub4dor\nclass = 4B\n", kPasswordInConfigText},
        {"connection = host=db password='Tr0ub4dor'\nclass = 4B\n", kPasswordInConfigText},
        {"connection = host=db\npassword = Tr0ub4dor\nclass = 4B\n", kPasswordInConfigText},
        {"connection = postgresql://class_4b:Tr0ub4dor@db/quizorb\nclass = 4B\n", kPasswordInConfigText},
        {"connection = postgresql://class_4b@db/quizorb\nclass = 4B\n", kBadConnectionText},
        {"connection = host='db\nclass = 4B\n", kBadConnectionText},
        {"class = 4B\n", kNoConnectionText},
        {"connection =\nclass = 4B\n", kNoConnectionText},
        {"connection = host=db\n", kNoClassText},
        {"connection = host=db\nclass = 4B\nroom = 12\n", kBadLineText},
        {"connection = host=db\nclass = 4B\nclass = 4C\n", kBadLineText},
        {"connection = host=db\nclass 4B\n", kBadLineText},
    };
    for (const Case& c : cases) {
        const SchoolConfigResult result = ReadSchoolConfig(c.text, "school.conf");
        EXPECT_FALSE(result.config) << c.text;
        EXPECT_EQ(result.problem, c.problem) << c.text;
        EXPECT_EQ(result.problem.find(u"Tr0ub4dor"), std::u16string::npos);
    }

    // Comments, blank lines, Windows line ends and a teacher are fine.
    const SchoolConfigResult good = ReadSchoolConfig(
        "# Hillside Primary\r\n\r\n  Connection = host=db dbname=quizorb\r\nclass = Class 4 B\r\nteacher = "
        "miss_lee\r\n",
        "school.conf");
    ASSERT_TRUE(good.config) << std::string(good.problem.begin(), good.problem.end());
    EXPECT_EQ(good.config->className, "Class 4 B");
    EXPECT_EQ(good.config->teacher, "miss_lee");
    EXPECT_EQ(good.config->file, "school.conf");
}

TEST(SchoolConfig, AMachineWithoutTheFileHasNoSchool)
{
    ScratchFolder folder;
    const std::filesystem::path user = folder.Path() / "user" / "school.conf";
    const std::filesystem::path machine = folder.Path() / "machine" / "school.conf";
    const std::vector<std::filesystem::path> places{user, machine};
    EXPECT_FALSE(LoadSchoolConfig(places));

    std::filesystem::create_directories(machine.parent_path());
    std::ofstream(machine) << "connection = host=machine\nclass = 4B\n";
    ASSERT_TRUE(LoadSchoolConfig(places));
    EXPECT_EQ(LoadSchoolConfig(places)->config->file, machine);

    std::filesystem::create_directories(user.parent_path());
    std::ofstream(user) << "connection = host=user\nclass = 5C\n";
    const auto mine = LoadSchoolConfig(places);
    ASSERT_TRUE(mine && mine->config);
    EXPECT_EQ(mine->config->className, "5C");

    // A school.conf that cannot be read is said, not skipped for the next.
    std::filesystem::remove(user);
    std::filesystem::create_directory(user);
    const auto unreadable = LoadSchoolConfig(places);
    ASSERT_TRUE(unreadable);
    EXPECT_FALSE(unreadable->config);
    EXPECT_EQ(unreadable->problem, kUnreadableConfigText);
}

}  // namespace
}  // namespace quizorb::school
