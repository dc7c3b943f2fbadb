// The throw-away PostgreSQL server that CTest starts for this test program
// (TestServer.sh, a fixture): where it is, and a fresh database on it for
// each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "school/PgConnection.h"

namespace quizorb::school::testing {

// The server's folder (its socket is there), empty when the test runs
// without one.
inline std::string ServerFolder()
{
    const char* folder = std::getenv("QUIZORB_TEST_SERVER");
    return folder != nullptr ? folder : "";
}

// Why there is no server to test against, or empty.
inline std::string WhyNoServer()
{
    const std::string folder = ServerFolder();
    if (folder.empty()) return "QUIZORB_TEST_SERVER is not set (run the test through ctest)";
    std::ifstream unavailable(std::filesystem::path(folder) / "unavailable");
    if (unavailable) return std::string(std::istreambuf_iterator<char>(unavailable), {});
    return {};
}

// A connection string to `database` on the test server as `role`.
inline std::string TestConnection(const std::string& database, const std::string& role = "postgres",
                                  const std::string& extra = {})
{
    return "host='" + ServerFolder() + "' dbname='" + database + "' user='" + role + "' connect_timeout=10" +
           (extra.empty() ? "" : " " + extra);
}

// Makes the database `name` afresh and returns its name.
inline std::string FreshDatabase(const std::string& name)
{
    PgConnection server(TestConnection("postgres"));
    EXPECT_TRUE(server.Ok()) << server.Error();
    server.Exec("DROP DATABASE IF EXISTS " + server.QuoteIdentifier(name) + " WITH (FORCE)");
    const PgResult made = server.Exec("CREATE DATABASE " + server.QuoteIdentifier(name));
    EXPECT_TRUE(made.Ok()) << made.Error();
    return name;
}

}  // namespace quizorb::school::testing

// Skips the test when there is no server (a run without root, say).
#define QUIZORB_NEED_TEST_SERVER()                                       \
    do {                                                                 \
        const std::string why = quizorb::school::testing::WhyNoServer(); \
        if (!why.empty()) GTEST_SKIP() << why;                           \
    } while (false)
