// The school server's schema and class administration, against a real
// PostgreSQL server started for this program (TestServer.sh).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "TestServer.h"
#include "school/ClassAdmin.h"
#include "school/ServerSchema.h"

namespace quizorb::school {
namespace {

using testing::FreshDatabase;
using testing::ServerFolder;
using testing::TestConnection;

// What the schema is made of, as the catalogue lists it: tables with their
// owner and row level security, policies, and grants.
std::string SchemaListing(PgConnection& server)
{
    // Gives one line per table and one per policy in the quizorb schema, sorted by the whole line.
    // Two listings are then equal only if owners, row level security flags, grants and policies
    // all match. Coalesce keeps a table with no grants, or a policy with no USING expression, from
    // turning its whole line NULL.
    const PgResult rows = server.Exec(
        "SELECT 'table ' || c.relname || ' owner ' || pg_get_userbyid(c.relowner) || ' rls ' || "
        "c.relrowsecurity"
        "       || ' forced ' || c.relforcerowsecurity || ' acl ' || coalesce(c.relacl::text, '')"
        "  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        "  WHERE n.nspname = 'quizorb' AND c.relkind = 'r'"
        " UNION ALL "
        "SELECT 'policy ' || tablename || ' ' || policyname || ' ' || cmd || ' ' || array_to_string(roles, "
        "',')"
        "       || ' ' || coalesce(qual, '')"
        "  FROM pg_policies WHERE schemaname = 'quizorb'"
        " ORDER BY 1");
    // EXPECT rather than ASSERT: a failed query yields an empty listing, which the caller's checks
    // then show.
    EXPECT_TRUE(rows.Ok()) << rows.Error();
    std::string listing;
    for (int row = 0; row < rows.Rows(); ++row) listing += rows.Text(row, 0) + "\n";
    return listing;
}

// Starting from a fresh database at version 0, the first init climbs to the latest version. The
// second init reports no change and must leave the catalogue listing byte for byte the same.
TEST(ServerSchema, FromEmptyToTheLatestAndASecondInitChangesNothing)
{
    QUIZORB_NEED_TEST_SERVER();
    PgConnection server(TestConnection(FreshDatabase("schema_once")));
    ASSERT_TRUE(server.Ok()) << server.Error();
    EXPECT_EQ(ServerSchemaVersion(server), 0);

    const SchemaOutcome first = InitServerSchema(server);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.before, 0);
    EXPECT_EQ(first.after, kServerSchemaVersion);
    const std::string listing = SchemaListing(server);
    // Every table is the owner role's, with row level security forced.
    for (const char* table : {"child_settings", "children", "classes", "items", "memberships",
                              "schema_version", "session_ends", "sessions", "teachers", "teaching"}) {
        // relrowsecurity and relforcerowsecurity print as "true" when cast to text, hence the
        // literal words in the expected line.
        EXPECT_NE(listing.find(std::string("table ") + table + " owner quizorb_owner rls true forced true"),
                  std::string::npos)
            << listing;
    }

    // A second init is where an init that is not idempotent would show itself: duplicate policies,
    // changed grants or another migration run.
    const SchemaOutcome second = InitServerSchema(server);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.before, kServerSchemaVersion);
    EXPECT_EQ(second.after, kServerSchemaVersion);
    EXPECT_EQ(SchemaListing(server), listing);
}

// Each thread opens its own connection to the same fresh database, so the two inits truly race on
// the server.
TEST(ServerSchema, TwoInitsAtOnceBothSucceedAndMakeItOnce)
{
    QUIZORB_NEED_TEST_SERVER();
    const std::string database = FreshDatabase("schema_twice");
    SchemaOutcome outcomes[2];
    std::thread runs[2];
    for (int i = 0; i < 2; ++i) {
        // i is captured by value so each thread fills its own slot. outcomes and database are
        // captured by reference, and both outlive the threads because the joins come first.
        runs[i] = std::thread([&, i] {
            PgConnection server(TestConnection(database));
            outcomes[i] = InitServerSchema(server);
        });
    }
    for (std::thread& run : runs) run.join();
    for (const SchemaOutcome& outcome : outcomes) {
        EXPECT_TRUE(outcome.ok) << outcome.error;
        EXPECT_EQ(outcome.after, kServerSchemaVersion);
    }
    // One began from nothing; the other waited and found the schema made, or
    // part made (each migration is one step under the lock).
    EXPECT_EQ(std::min(outcomes[0].before, outcomes[1].before), 0);
    // Together with the min check, this rules out both inits having seen an empty database and
    // both running the first migration.
    EXPECT_GT(std::max(outcomes[0].before, outcomes[1].before), 0);
    PgConnection server(TestConnection(database));
    // A single row in schema_version means the racing inits did not each record a version.
    EXPECT_EQ(server.Exec("SELECT count(*) FROM quizorb.schema_version").Text(0, 0), "1");
}

// A database already at a higher version than this build knows must be refused, and its version
// left untouched.
TEST(ServerSchema, AServerOfANewerQuizorbIsLeftAlone)
{
    QUIZORB_NEED_TEST_SERVER();
    PgConnection server(TestConnection(FreshDatabase("schema_newer")));
    ASSERT_TRUE(InitServerSchema(server).ok);
    // 99 is written straight into schema_version so the next init sees a version beyond its own.
    ASSERT_TRUE(server.Exec("UPDATE quizorb.schema_version SET version = 99").Ok());
    const SchemaOutcome outcome = InitServerSchema(server);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.error.find("update Quizorb"), std::string::npos) << outcome.error;
    EXPECT_EQ(ServerSchemaVersion(server), 99);
}

// A file of the test's own, readable only by its owner (libpq ignores a
// ~/.pgpass that others may read).
std::filesystem::path PrivateFile(const std::string& name, const std::string& text)
{
    // The file goes into the temp directory under the given name, replacing any file left there;
    // the caller removes it. The mode is narrowed to owner read and write after writing.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file) << text << "\n";
    ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
    return file;
}

// The administrator has CREATEROLE and BYPASSRLS but is not a superuser, and it owns the database.
// Init, AddClass and AddChild must all succeed under those rights alone.
TEST(ServerSchema, AnAdministratorWhoIsNoSuperuserSetsTheSchoolUp)
{
    QUIZORB_NEED_TEST_SERVER();
    const std::string database = FreshDatabase("schema_by_admin");
    PgConnection superuser(TestConnection(database));
    // Roles belong to the cluster: the role may be left from an earlier run.
    superuser.Exec("CREATE ROLE quizorb_test_admin LOGIN CREATEROLE BYPASSRLS");
    // The CREATE ROLE above may fail on a role left from an earlier run, so its result is not
    // checked; setting the password separately makes it known either way.
    ASSERT_TRUE(superuser.Exec("ALTER ROLE quizorb_test_admin PASSWORD 'Admin-Pass-77'").Ok());
    // As the guide makes it: the database belongs to the administrator.
    ASSERT_TRUE(superuser.Exec("ALTER DATABASE " + database + " OWNER TO quizorb_test_admin").Ok());
    // The "*" fields match any host, port and database, so this one line serves whatever the test
    // connection uses.
    const std::filesystem::path pgpass =
        PrivateFile("quizorb-test-pgpass-admin", "*:*:*:quizorb_test_admin:Admin-Pass-77");
    PgConnection admin(TestConnection(database, "quizorb_test_admin", "passfile='" + pgpass.string() + "'"));
    ASSERT_TRUE(admin.Ok()) << admin.Error();
    const SchemaOutcome outcome = InitServerSchema(admin);
    EXPECT_TRUE(outcome.ok) << outcome.error;
    const NewClass made = AddClass(admin, "1A");
    EXPECT_TRUE(made.error.empty()) << made.error;
    const NewChild child = AddChild(admin, "1A", "Ida");
    EXPECT_TRUE(child.error.empty()) << child.error;
    std::filesystem::remove(pgpass);
}

// For each older version, the test builds the schema only up to it, adds a class and a child under
// it, and then upgrades to the latest. Each start gets its own database. With kServerSchemaVersion
// at 1 the loop runs zero times.
TEST(ServerSchema, EachEarlierVersionWithDataInItComesUpToTheLatest)
{
    QUIZORB_NEED_TEST_SERVER();
    for (int start = 1; start < kServerSchemaVersion; ++start) {
        PgConnection server(TestConnection(FreshDatabase("schema_from_" + std::to_string(start))));
        ASSERT_TRUE(server.Ok()) << server.Error();
        ASSERT_TRUE(InitServerSchema(server, start).ok);
        ASSERT_EQ(ServerSchemaVersion(server), start);
        // Class admin must work against every older schema, since a school may run it before
        // upgrading.
        const NewClass made = AddClass(server, "3C");
        const NewChild child = AddChild(server, "3C", "Zoe");
        ASSERT_TRUE(made.error.empty() && child.error.empty()) << made.error << child.error;

        const SchemaOutcome outcome = InitServerSchema(server);
        ASSERT_TRUE(outcome.ok) << outcome.error;
        EXPECT_EQ(outcome.before, start);
        EXPECT_EQ(outcome.after, kServerSchemaVersion);
        // The child must still be reachable through its membership after the upgrade, so the
        // migrations kept both rows and the link between them.
        EXPECT_EQ(
            server
                .Exec("SELECT c.name FROM quizorb.children c JOIN quizorb.memberships m ON m.child_id = c.id "
                      "JOIN quizorb.classes k ON k.id = m.class_id WHERE k.name = '3C'")
                .Text(0, 0),
            "Zoe");
        // The child's records have their tables now.
        EXPECT_TRUE(
            server
                .Exec("INSERT INTO quizorb.sessions(id, child_id, machine, seq, mode, started, settings, "
                      "review) VALUES(gen_random_uuid(), $1, gen_random_uuid(), 1, 'drill', 0, '', false)",
                      {child.id})
                .Ok());
    }
}

// Class roles are limited by row level security to the children in their own classes. Ann is in 4A
// and 4B and Ben only in 4B, so class A must see Ann alone and must not reach Ben in any way.
TEST(ClassRoles, AClassSeesAndTouchesOnlyItsOwnChildren)
{
    QUIZORB_NEED_TEST_SERVER();
    const std::string database = FreshDatabase("class_roles");
    PgConnection admin(TestConnection(database));
    ASSERT_TRUE(InitServerSchema(admin).ok);
    const NewClass a = AddClass(admin, "4A");
    const NewClass b = AddClass(admin, "4B");
    ASSERT_TRUE(a.error.empty()) << a.error;
    ASSERT_TRUE(b.error.empty()) << b.error;
    const NewChild ann = AddChild(admin, "4A", "Ann");
    const NewChild ben = AddChild(admin, "4B", "Ben");
    ASSERT_TRUE(ann.error.empty() && ben.error.empty()) << ann.error << ben.error;
    // A child may be in two classes.
    ASSERT_TRUE(
        admin.Exec("INSERT INTO quizorb.memberships(class_id, child_id) VALUES($1, $2)", {b.id, ann.id})
            .Ok());

    // Each class logs in with the line add-class printed, as a laptop does.
    const std::filesystem::path pgpass = PrivateFile("quizorb-test-pgpass-" + a.role, a.pgpassLine);
    // The class logs in only through the pgpass line AddClass returned, as a laptop would.
    PgConnection classA(TestConnection(database, a.role, "passfile='" + pgpass.string() + "'"));
    ASSERT_TRUE(classA.Ok()) << classA.Error();
    // Without the password there is no way in.
    PgConnection noPassword(TestConnection(database, b.role, "passfile=/nonexistent"));
    EXPECT_FALSE(noPassword.Ok());

    const PgResult seen = classA.Exec("SELECT name FROM quizorb.children ORDER BY name");
    ASSERT_TRUE(seen.Ok()) << seen.Error();
    ASSERT_EQ(seen.Rows(), 1);
    EXPECT_EQ(seen.Text(0, 0), "Ann");
    EXPECT_EQ(classA.Exec("SELECT name FROM quizorb.classes").Rows(), 1);

    // Ben has records, as a laptop of class B sends them.
    const std::string session = "0b0e5e55-1000-4000-8000-000000000001";
    // The session id is fixed so that class A's attempts below can name Ben's session.
    const std::string machine = "0b0e5e55-1000-4000-8000-0000000000aa";
    for (const auto& [sql, parameters] : std::vector<std::pair<std::string, std::vector<PgParameter>>>{
             {"INSERT INTO quizorb.sessions(id, child_id, machine, seq, mode, started, settings, review) "
              "VALUES($1, $2, $3, 1, 'drill', 0, '', false)",
              {session, ben.id, machine}},
             {"INSERT INTO quizorb.items(id, session_id, child_id, machine, seq, answered, question, answer, "
              "right_answer, kind, result, seconds, score_change) VALUES(gen_random_uuid(), $1, $2, $3, 2, "
              "0, "
              "'7 × 8 = ?', '54', '56', 'answer', 'wrong', 3, 0)",
              {session, ben.id, machine}},
             {"INSERT INTO quizorb.session_ends(session_id, child_id, machine, seq, ended, final_score) "
              "VALUES($1, $2, $3, 3, 10, NULL)",
              {session, ben.id, machine}},
             {"INSERT INTO quizorb.child_settings VALUES($1, 2, 'de', true, 80, true, 1)", {ben.id}}}) {
        // Ben's records are written over the admin connection, so the policies that bind class A
        // do not stop them.
        const PgResult written = admin.Exec(sql, parameters);
        ASSERT_TRUE(written.Ok()) << written.Error();
    }
    const std::string bensRecords =
        "SELECT (SELECT count(*) FROM quizorb.sessions WHERE child_id = $1) || ' ' || "
        "(SELECT count(*) FROM quizorb.items WHERE child_id = $1) || ' ' || "
        "(SELECT count(*) FROM quizorb.session_ends WHERE child_id = $1) || ' ' || "
        "(SELECT string_agg(picture || language || volume, ',') FROM quizorb.child_settings WHERE child_id = "
        "$1) "
        "|| ' ' || (SELECT string_agg(answer, ',') FROM quizorb.items WHERE child_id = $1)";
    // One text line sums up Ben's records, so any change by class A shows up as a different
    // string. For the rows above it reads "1 1 1 2de80 54": one session, one item and one end,
    // then picture 2, language de and volume 80, then answer 54.
    const std::string bensRecordsBefore = admin.Exec(bensRecords, {ben.id}).Text(0, 0);

    // Reading, writing or removing class B's child touches nothing.
    const std::vector<std::pair<std::string, std::vector<PgParameter>>> attempts = {
        {"SELECT id FROM quizorb.sessions WHERE child_id = $1", {ben.id}},
        {"SELECT id FROM quizorb.items WHERE child_id = $1", {ben.id}},
        {"SELECT session_id FROM quizorb.session_ends WHERE child_id = $1", {ben.id}},
        {"SELECT picture FROM quizorb.child_settings WHERE child_id = $1", {ben.id}},
        {"INSERT INTO quizorb.sessions(id, child_id, machine, seq, mode, started, settings, review) "
         "VALUES(gen_random_uuid(), $1, gen_random_uuid(), 1, 'drill', 0, '', false)",
         {ben.id}},
        {"INSERT INTO quizorb.items(id, session_id, child_id, machine, seq, answered, question, answer, "
         "right_answer, kind, result, seconds, score_change) VALUES(gen_random_uuid(), $1, $2, "
         "gen_random_uuid(), 9, 0, 'q', 'a', 'a', 'answer', 'right', 1, 0)",
         {session, ben.id}},
        {"INSERT INTO quizorb.child_settings VALUES($1, 0, '', false, 0, false, 99) ON CONFLICT (child_id) "
         "DO UPDATE SET volume = 0",
         {ben.id}},
        {"UPDATE quizorb.items SET answer = '56' WHERE child_id = $1", {ben.id}},
        {"UPDATE quizorb.child_settings SET volume = 0 WHERE child_id = $1", {ben.id}},
        {"DELETE FROM quizorb.sessions WHERE child_id = $1", {ben.id}},
        {"DELETE FROM quizorb.items WHERE child_id = $1", {ben.id}},
        {"DELETE FROM quizorb.child_settings WHERE child_id = $1", {ben.id}},
        {"SELECT name FROM quizorb.children WHERE id = $1", {ben.id}},
        {"UPDATE quizorb.children SET name = 'Changed' WHERE id = $1", {ben.id}},
        {"DELETE FROM quizorb.children WHERE id = $1", {ben.id}},
        {"DELETE FROM quizorb.memberships WHERE child_id = $1", {ben.id}},
        {"INSERT INTO quizorb.memberships(class_id, child_id) VALUES($1, $2)", {a.id, ben.id}},
        {"INSERT INTO quizorb.children(id, name) VALUES(gen_random_uuid(), 'Intruder')", {}},
    };
    // Each attempt may fail outright or quietly touch nothing; either one passes. Filtering by a
    // policy gives zero rows and zero affected rows, while an insert that breaks a policy fails.
    for (const auto& [sql, parameters] : attempts) {
        const PgResult result = classA.Exec(sql, parameters);
        EXPECT_TRUE(!result.Ok() || (result.Rows() == 0 && result.Affected() == 0)) << sql;
    }
    EXPECT_EQ(admin.Exec("SELECT name FROM quizorb.children WHERE id = $1", {ben.id}).Text(0, 0), "Ben");
    // Three memberships: Ann in 4A and 4B, Ben in 4B. Class A's attempt to add Ben to 4A left no
    // row.
    EXPECT_EQ(admin.Exec("SELECT count(*) FROM quizorb.memberships").Text(0, 0), "3");
    // Two children: the "Intruder" insert made no row.
    EXPECT_EQ(admin.Exec("SELECT count(*) FROM quizorb.children").Text(0, 0), "2");
    EXPECT_EQ(admin.Exec(bensRecords, {ben.id}).Text(0, 0), bensRecordsBefore);
    EXPECT_EQ(bensRecordsBefore, "1 1 1 2de80 54");
    std::filesystem::remove(pgpass);
}

// A class role must not be able to hold the server, either with temporary tables or with
// statements and idle transactions that run without end.
TEST(ClassRoles, AClassCannotHoldTheServerWithTemporaryTablesOrLongStatements)
{
    QUIZORB_NEED_TEST_SERVER();
    const std::string database = FreshDatabase("class_limits");
    PgConnection admin(TestConnection(database));
    ASSERT_TRUE(InitServerSchema(admin).ok);
    const NewClass made = AddClass(admin, "2B");
    ASSERT_TRUE(made.error.empty()) << made.error;
    const std::filesystem::path pgpass = PrivateFile("quizorb-test-pgpass-" + made.role, made.pgpassLine);
    PgConnection laptop(TestConnection(database, made.role, "passfile='" + pgpass.string() + "'"));
    ASSERT_TRUE(laptop.Ok()) << laptop.Error();

    // 42501 is PostgreSQL's SQLSTATE for a missing privilege, so the refusal comes from rights and
    // not from some other error.
    EXPECT_EQ(laptop.Exec("CREATE TEMP TABLE hoard(x text)").SqlState(), "42501");
    struct Case {
        const char* setting;
        const char* value;
    };
    for (const Case& c :
         {Case{"statement_timeout", "30s"}, Case{"idle_in_transaction_session_timeout", "30s"}}) {
        // SHOW returns the setting as the session sees it, so these are the limits the class
        // role's session begins with.
        EXPECT_EQ(laptop.Exec(std::string("SHOW ") + c.setting).Text(0, 0), c.value) << c.setting;
    }
    // A second init leaves them as they are.
    ASSERT_TRUE(InitServerSchema(admin).ok);
    EXPECT_EQ(laptop.Exec("CREATE TEMP TABLE hoard(x text)").SqlState(), "42501");
    std::filesystem::remove(pgpass);
}

// Each refusal must come back as the exact one-line message shown, one for each kind of bad input.
TEST(ClassAdmin, RefusesWhatCannotBeAndNamesItInOneLine)
{
    QUIZORB_NEED_TEST_SERVER();
    PgConnection admin(TestConnection(FreshDatabase("class_admin")));
    ASSERT_TRUE(InitServerSchema(admin).ok);
    ASSERT_TRUE(AddClass(admin, "5C").error.empty());
    struct Case {
        std::string error;
        std::string expected;
    };
    const Case cases[] = {
        {AddClass(admin, "5C").error, "A class named \"5C\" exists already."},
        {AddClass(admin, "").error, "A class needs a name."},
        {AddChild(admin, "6D", "Ann").error, "There is no class named \"6D\"."},
        {AddChild(admin, "5C", "").error, "A child needs a name."},
    };
    // All four calls ran when cases was built, before any check. The duplicate "5C" was tried
    // against the class made just above.
    for (const Case& c : cases) EXPECT_EQ(c.error, c.expected);
    // A refusal leaves nothing behind: the one class and its role only.
    EXPECT_EQ(admin.Exec("SELECT count(*) FROM quizorb.classes k JOIN pg_roles r ON r.rolname = k.role_name")
                  .Text(0, 0),
              "1");
    // The refused AddChild calls for a missing class and an empty name left no child row.
    EXPECT_EQ(admin.Exec("SELECT count(*) FROM quizorb.children").Text(0, 0), "0");
}

TEST(ClassAdmin, RoleNamesAndPgpassLines)
{
    // The role name is "quizorb_", then the kind, then the id lowercased with hyphens dropped, cut
    // to 12 characters. For example, "8F14E45F-CEEA-..." becomes "8f14e45f" plus "ceea", and
    // "0123456789abcdef" becomes "0123456789ab".
    EXPECT_EQ(LoginRoleName("class", "8F14E45F-CEEA-4A2B-9C3D-0123456789AB"), "quizorb_class_8f14e45fceea");
    EXPECT_EQ(LoginRoleName("teacher", "0123456789abcdef"), "quizorb_teacher_0123456789ab");
    // A pgpass field escapes ':' and '\' with a backslash, so "/run/pg:x" becomes "/run/pg\:x",
    // "r\1" becomes "r\\1" and "pa:ss" becomes "pa\:ss", while the port and database pass as they
    // are.
    EXPECT_EQ(PgpassLine("/run/pg:x", "5432", "quizorb", "r\\1", "pa:ss"),
              "/run/pg\\:x:5432:quizorb:r\\\\1:pa\\:ss");
}

}  // namespace
}  // namespace quizorb::school
