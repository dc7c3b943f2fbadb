// The administrator's class commands against the test server: moving and
// removing children, removing classes, the year's end, the listing, and the
// engine's refusals in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SchoolCommands.h"
#include "TestServer.h"
#include "school/ClassAdmin.h"
#include "school/ClassReport.h"
#include "school/ServerSchema.h"

namespace quizorb::school {
namespace {

using testing::FreshDatabase;
using testing::TestConnection;

// Gives a child a session with an item, its end and their settings, as a
// laptop would send them.
void GiveRecords(PgConnection& admin, const std::string& child)
{
    // RETURNING gives the new session's id and machine, so the item and end rows below join the
    // same session from the same machine.
    const PgResult session = admin.Exec(
        "INSERT INTO quizorb.sessions(id, child_id, machine, seq, mode, started, settings, review) "
        "VALUES(gen_random_uuid(), $1, gen_random_uuid(), 1, 'drill', 0, '', false) RETURNING id, machine",
        {child});
    ASSERT_TRUE(session.Ok()) << session.Error();
    const std::string id = session.Text(0, 0);
    const std::string machine = session.Text(0, 1);
    // Seq 1 for the session, 2 for the item and 3 for its end, all under one machine, followed by
    // one child_settings row: the child then has exactly one row in each table RowsOf counts.
    for (const auto& [sql, parameters] : std::vector<std::pair<std::string, std::vector<PgParameter>>>{
             {"INSERT INTO quizorb.items(id, session_id, child_id, machine, seq, answered, question, answer, "
              "right_answer, kind, result, seconds, score_change) VALUES(gen_random_uuid(), $1, $2, $3, 2, "
              "0, "
              "'7 × 8 = ?', '54', '56', 'answer', 'wrong', 3, 0)",
              {id, child, machine}},
             {"INSERT INTO quizorb.session_ends(session_id, child_id, machine, seq, ended, final_score) "
              "VALUES($1, $2, $3, 3, 10, NULL)",
              {id, child, machine}},
             {"INSERT INTO quizorb.child_settings VALUES($1, 2, 'de', true, 80, true, 1)", {child}}}) {
        const PgResult written = admin.Exec(sql, parameters);
        ASSERT_TRUE(written.Ok()) << written.Error();
    }
}

// How many rows of the children `ids` are left in every table.
std::string RowsOf(PgConnection& admin, const std::vector<std::string>& ids)
{
    // Builds a PostgreSQL array literal such as {id1,id2}; a comma is added only once the list
    // holds more than the opening brace.
    std::string list = "{";
    for (const std::string& id : ids) list += (list.size() > 1 ? "," : "") + id;
    list += "}";
    // Six counts joined by spaces, in the order children, memberships, sessions, items,
    // session_ends, child_settings; "1 1 1 1 1 1" means one row in each.
    const PgResult rows = admin.Exec(
        "SELECT (SELECT count(*) FROM quizorb.children WHERE id = ANY($1::uuid[])) || ' ' || "
        "(SELECT count(*) FROM quizorb.memberships WHERE child_id = ANY($1::uuid[])) || ' ' || "
        "(SELECT count(*) FROM quizorb.sessions WHERE child_id = ANY($1::uuid[])) || ' ' || "
        "(SELECT count(*) FROM quizorb.items WHERE child_id = ANY($1::uuid[])) || ' ' || "
        "(SELECT count(*) FROM quizorb.session_ends WHERE child_id = ANY($1::uuid[])) || ' ' || "
        "(SELECT count(*) FROM quizorb.child_settings WHERE child_id = ANY($1::uuid[]))",
        {list});
    EXPECT_TRUE(rows.Ok()) << rows.Error();
    // On failure the expectation above has already failed, and the empty string makes any
    // comparison fail too.
    return rows.Ok() ? rows.Text(0, 0) : std::string();
}

std::vector<std::string> Listing(PgConnection& admin)
{
    // ListClasses reports failure as a message and success as an empty string.
    std::vector<ClassListing> classes;
    EXPECT_EQ(ListClasses(admin, classes), "");
    std::vector<std::string> lines;
    for (const ClassListing& listed : classes) {
        // A class without children gives just its name and colon, such as "4A:".
        std::string line = listed.name + ":";
        for (const std::string& child : listed.children) line += " " + child;
        lines.push_back(line);
    }
    return lines;
}

TEST(ClassCommands, MoveRemoveAndEndTheYear)
{
    QUIZORB_NEED_TEST_SERVER();
    PgConnection admin(TestConnection(FreshDatabase("class_commands")));
    ASSERT_TRUE(InitServerSchema(admin).ok);
    // Three classes and four children, each with a full set of records, so every move or removal
    // can be checked table by table.
    for (const char* name : {"4A", "4B", "5A"}) ASSERT_TRUE(AddClass(admin, name).error.empty());
    const std::string ann = AddChild(admin, "4A", "Ann").id;
    const std::string ben = AddChild(admin, "4A", "Ben").id;
    const std::string cal = AddChild(admin, "4B", "Cal").id;
    const std::string dee = AddChild(admin, "5A", "Dee").id;
    for (const std::string& child : {ann, ben, cal, dee}) GiveRecords(admin, child);

    EXPECT_EQ(MoveChild(admin, "4A", "Ben", "4B"), "");
    EXPECT_EQ(Listing(admin), (std::vector<std::string>{"4A: Ann", "4B: Ben Cal", "5A: Dee"}));
    // After the move Ben still has one row in every table: only his class changed.
    EXPECT_EQ(RowsOf(admin, {ben}), "1 1 1 1 1 1") << "the records follow the child";

    EXPECT_EQ(RemoveChild(admin, "4A", "Ann"), "");
    EXPECT_EQ(RowsOf(admin, {ann}), "0 0 0 0 0 0");

    // A class with children is refused; the message counts them (Ben and Cal make 2).
    EXPECT_EQ(RemoveClass(admin, "4B"),
              "The class \"4B\" still has 2 children: move them, remove them or end the year first.");
    int removed = 0;
    // Ending the year deletes the class's children with all their records, reports their number
    // through removed and keeps the empty class.
    EXPECT_EQ(EndTheYear(admin, "4B", removed), "");
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(RowsOf(admin, {ben, cal}), "0 0 0 0 0 0") << "nothing of the class's children is left";
    EXPECT_EQ(RowsOf(admin, {dee}), "1 1 1 1 1 1") << "another class keeps everything";
    EXPECT_EQ(Listing(admin), (std::vector<std::string>{"4A:", "4B:", "5A: Dee"}));

    // The role name is read while the class still exists, to check afterwards that removing the
    // class also dropped its login role.
    const std::string role = admin.Exec("SELECT role_name FROM quizorb.classes WHERE name = '4B'").Text(0, 0);
    EXPECT_EQ(RemoveClass(admin, "4B"), "");
    EXPECT_EQ(admin.Exec("SELECT count(*) FROM pg_roles WHERE rolname = $1", {role}).Text(0, 0), "0");
    EXPECT_EQ(Listing(admin), (std::vector<std::string>{"4A:", "5A: Dee"}));
}

TEST(ClassCommands, RefusalsChangeNothingAndSayWhyInOneLine)
{
    QUIZORB_NEED_TEST_SERVER();
    PgConnection admin(TestConnection(FreshDatabase("class_refusals")));
    ASSERT_TRUE(InitServerSchema(admin).ok);
    ASSERT_TRUE(AddClass(admin, "5A").error.empty());
    // Two children with the same name are added on purpose, so removing "Eve" by name is
    // ambiguous.
    AddChild(admin, "5A", "Eve");
    AddChild(admin, "5A", "Eve");
    int removed = 0;
    struct Case {
        std::string error;
        std::string expected;
    };
    // Every command runs when the array is built, in order, and only the messages are compared
    // afterwards.
    const Case cases[] = {
        {MoveChild(admin, "5A", "Zed", "5A"), "The child is in the class \"5A\" already."},
        {MoveChild(admin, "5A", "Zed", "6B"), "There is no child named \"Zed\" in the class \"5A\"."},
        {MoveChild(admin, "9Z", "Eve", "5A"), "There is no class named \"9Z\"."},
        {RemoveChild(admin, "5A", "Eve"), "The class \"5A\" has 2 children named \"Eve\"; rename one first."},
        {RemoveClass(admin, "6B"), "There is no class named \"6B\"."},
        {EndTheYear(admin, "6B", removed), "There is no class named \"6B\"."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error, c.expected);
    // The listing is unchanged after all six refusals: both Eves remain in 5A.
    EXPECT_EQ(Listing(admin), (std::vector<std::string>{"5A: Eve Eve"}));
}

TEST(ClassCommands, TheEngineAsksForYesAndSaysEachRefusalInOneLine)
{
    QUIZORB_NEED_TEST_SERVER();
    const std::string connection = TestConnection(FreshDatabase("class_engine"));
    // Builds argv as the command line would give it: "school" first, then the words, then
    // --connection; the pointers point into words, which outlives the call.
    auto run = [&](std::vector<std::string> words, std::string& printed) {
        words.insert(words.begin(), "school");
        words.push_back("--connection");
        words.push_back(connection);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int code = engine::RunSchool(static_cast<int>(argv.size()), argv.data());
        printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
        return code;
    };
    std::string printed;
    ASSERT_EQ(run({"init"}, printed), 0) << printed;
    ASSERT_EQ(run({"add-class", "3C"}, printed), 0) << printed;
    ASSERT_EQ(run({"add-child", "3C", "Ida"}, printed), 0) << printed;

    // Without --yes a destructive command exits with 1, prints one line and deletes nothing, as
    // the listing below shows.
    EXPECT_EQ(run({"year-end", "3C"}, printed), 1);
    EXPECT_EQ(
        printed,
        "quizorb-engine school: year-end deletes data on the server and cannot be undone: add --yes to go "
        "ahead.\n");
    EXPECT_EQ(run({"list"}, printed), 0);
    EXPECT_NE(printed.find("\tIda\n"), std::string::npos) << "nothing deleted without --yes";

    // Adding a class that exists already is refused with exit code 1 and one line naming it.
    EXPECT_EQ(run({"add-class", "3C"}, printed), 1);
    EXPECT_EQ(printed, "quizorb-engine school: A class named \"3C\" exists already.\n");
    EXPECT_EQ(run({"remove-child", "3C", "Max", "--yes"}, printed), 1);
    EXPECT_EQ(printed, "quizorb-engine school: There is no child named \"Max\" in the class \"3C\".\n");

    // With --yes the same class is ended; its one child, Ida, is counted in the message.
    EXPECT_EQ(run({"year-end", "3C", "--yes"}, printed), 0);
    EXPECT_EQ(printed, "1 child of \"3C\" and all their answers were deleted.\n");
    EXPECT_EQ(run({"remove-class", "3C", "--yes"}, printed), 0);
    EXPECT_EQ(run({"list"}, printed), 0);
    // The class was removed, so the listing prints nothing at all.
    EXPECT_EQ(printed, "");
    EXPECT_EQ(run({"--help"}, printed), 0);
    // The help text must name each of the destructive and listing commands.
    for (const char* command : {"move-child", "remove-child", "remove-class", "year-end", "list"}) {
        EXPECT_NE(printed.find(command), std::string::npos) << command;
    }
}

// A file only its owner reads, for a ~/.pgpass line.
std::filesystem::path PgpassFile(const std::string& name, const std::string& line)
{
    // The file lives in the shared temporary folder; the caller removes it when done.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file) << line << "\n";
    // Read and write for the owner only, because libpq ignores a password file that others can
    // read.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return file;
}

TEST(Teachers, ATeacherReadsTheirClassesOnlyAndWritesNothing)
{
    QUIZORB_NEED_TEST_SERVER();
    const std::string database = FreshDatabase("teachers");
    PgConnection admin(TestConnection(database));
    ASSERT_TRUE(InitServerSchema(admin).ok);
    for (const char* name : {"4A", "4B"}) ASSERT_TRUE(AddClass(admin, name).error.empty());
    const std::string ann = AddChild(admin, "4A", "Ann").id;
    const std::string ben = AddChild(admin, "4B", "Ben").id;
    GiveRecords(admin, ann);
    GiveRecords(admin, ben);
    // Each teacher gets a login role and a line for a password file; both must succeed before any
    // further check.
    const NewClass smith = AddTeacher(admin, "Ms Smith");
    const NewClass jones = AddTeacher(admin, "Mr Jones");
    ASSERT_TRUE(smith.error.empty() && jones.error.empty()) << smith.error << jones.error;
    EXPECT_EQ(Teach(admin, "Ms Smith", "4A"), "");
    EXPECT_EQ(Teach(admin, "Mr Jones", "4B"), "");
    // Teach refuses a teacher who does not exist, and adding a second teacher with the same name
    // is refused.
    EXPECT_EQ(Teach(admin, "Mrs Nobody", "4B"), "There is no teacher named \"Mrs Nobody\".");
    EXPECT_EQ(AddTeacher(admin, "Ms Smith").error, "A teacher named \"Ms Smith\" exists already.");

    const std::filesystem::path pgpass = PgpassFile("quizorb-test-pgpass-smith", smith.pgpassLine);
    // Logs in as Ms Smith's role with the password taken from the file rather than from the
    // connection string.
    PgConnection teacher(TestConnection(database, smith.role, "passfile='" + pgpass.string() + "'"));
    ASSERT_TRUE(teacher.Ok()) << teacher.Error();
    // The teacher sees only 4A and its child Ann, though the server also holds 4B with Ben.
    EXPECT_EQ(teacher.Exec("SELECT string_agg(name, ',') FROM quizorb.classes").Text(0, 0), "4A");
    EXPECT_EQ(teacher.Exec("SELECT string_agg(name, ',') FROM quizorb.children").Text(0, 0), "Ann");
    // For each record table, Ann's one row is visible and Ben's row reads as 0, whether it is
    // hidden or refused.
    for (const char* table : {"sessions", "items", "session_ends", "child_settings"}) {
        const PgResult own = teacher.Exec(
            std::string("SELECT count(*) FROM quizorb.") + table + " WHERE child_id = $1", {ann});
        EXPECT_EQ(own.Text(0, 0), "1") << table;
        const PgResult other = teacher.Exec(
            std::string("SELECT count(*) FROM quizorb.") + table + " WHERE child_id = $1", {ben});
        EXPECT_EQ(other.Text(0, 0), "0") << table;
    }
    // Writing anything, even to their own class, touches nothing.
    for (const std::string& sql :
         {std::string("UPDATE quizorb.items SET answer = '1'"), std::string("DELETE FROM quizorb.items"),
          std::string("DELETE FROM quizorb.children"),
          std::string("UPDATE quizorb.child_settings SET volume = 0"),
          std::string("INSERT INTO quizorb.memberships SELECT id, '" + ben + "' FROM quizorb.classes"),
          std::string(
              "INSERT INTO quizorb.teaching SELECT t.id, k.id FROM quizorb.teachers t, quizorb.classes k")}) {
        const PgResult result = teacher.Exec(sql);
        // A write counts as harmless if it fails or changes no row.
        EXPECT_TRUE(!result.Ok() || result.Affected() == 0) << sql;
    }
    // Both children still have two rows in every table, since each is counted from the admin's
    // login: nothing the teacher tried changed anything.
    EXPECT_EQ(RowsOf(admin, {ann, ben}), "2 2 2 2 2 2");
    std::vector<ChildWeek> week;
    // Asking for a class the login may not read gives the same message as a class that does not
    // exist.
    EXPECT_EQ(LoadClassWeek(teacher, "4B", 0, week),
              "There is no class named \"4B\" that this login may read.");
    std::filesystem::remove(pgpass);
}

TEST(Teachers, TheClassWeekAsCsv)
{
    QUIZORB_NEED_TEST_SERVER();
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    PgConnection admin(TestConnection(FreshDatabase("class_week")));
    ASSERT_TRUE(InitServerSchema(admin).ok);
    ASSERT_TRUE(AddClass(admin, "4A").error.empty());
    const std::string ann = AddChild(admin, "4A", "Ann").id;
    // A name with a comma, so the CSV must quote it.
    const std::string ben = AddChild(admin, "4A", "Ben, the second").id;
    AddChild(admin, "4A", "Cat");
    // Monday 7 December 2026, 00:00 UTC, and Ann's answers before and in that week.
    const std::int64_t monday = 1'796'601'600;
    EXPECT_EQ(StartOfWeek(monday + 3 * 86'400 + 3'600), monday) << "from Thursday back to Monday";
    EXPECT_EQ(StartOfWeek(monday), monday);
    // Ann's session, a review run that started the day before, and Ben's, that started 100 seconds
    // into the week; the returned row 0 is Ann's.
    const PgResult session = admin.Exec(
        "INSERT INTO quizorb.sessions(id, child_id, machine, seq, mode, started, settings, review) VALUES "
        "(gen_random_uuid(), $1, gen_random_uuid(), 1, 'drill', $2, '', true), "
        "(gen_random_uuid(), $3, gen_random_uuid(), 1, 'cards24', $4, '', false) RETURNING id, machine, "
        "child_id",
        {ann, std::to_string(monday - 86'400), ben, std::to_string(monday + 100)});
    ASSERT_TRUE(session.Ok()) << session.Error();
    const std::string anns = session.Text(0, 0), annsMachine = session.Text(0, 1);
    const struct {
        std::int64_t answered;
        const char* result;
    } answers[] = {{monday - 86'000, "wrong"},
                   {monday + 3'600, "right"},
                   {monday + 3'700, "right"},
                   {monday + 3'800, "wrong"},
                   {monday + 3'900, "given_up"}};
    // Items go on from seq 2, after the session's seq 1.
    int seq = 2;
    for (const auto& answer : answers) {
        ASSERT_TRUE(
            admin
                .Exec("INSERT INTO quizorb.items(id, session_id, child_id, machine, seq, answered, "
                      "question, answer, right_answer, kind, result, seconds, score_change) "
                      "VALUES(gen_random_uuid(), $1, $2, $3, $4, $5, 'q', 'a', 'a', 'answer', $6, 1, 0)",
                      {anns, ann, annsMachine, std::to_string(seq++), std::to_string(answer.answered),
                       answer.result})
                .Ok());
    }
    std::vector<ChildWeek> week;
    ASSERT_EQ(LoadClassWeek(admin, "4A", monday, week), "");
    // Ann: of the four answers in the week, the one given up is not counted, so 3 answers, 2
    // right, 67 %, and all 3 in review runs; her last activity is 3900 s = 01:05 after midnight.
    // Ben's only activity is his session starting at 100 s, shown as 00:01, with no answers and an
    // empty percent. Cat has nothing.
    EXPECT_EQ(ClassWeekCsv(week),
              "child,last activity,answers this week,right this week,right this week (%),answers in review "
              "runs this week\r\n"
              "Ann,2026-12-07 01:05,3,2,67,3\r\n"
              "\"Ben, the second\",2026-12-07 00:01,0,0,,0\r\n"
              "Cat,,0,0,,0\r\n");
}

// Runs `quizorb-engine school WORDS --connection CONNECTION`; what it
// printed (standard output, then standard error) goes to `printed`.
int RunEngine(const std::string& connection, std::vector<std::string> words, std::string& printed)
{
    // Same as the lambda in the engine test, shared by the tests below.
    words.insert(words.begin(), "school");
    words.push_back("--connection");
    words.push_back(connection);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = engine::RunSchool(static_cast<int>(argv.size()), argv.data());
    printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    return code;
}

TEST(ClassCommands, NamesThatWouldForgeALineAreRefusedAndOldOnesShownEscaped)
{
    QUIZORB_NEED_TEST_SERVER();
    const std::string database = FreshDatabase("class_names");
    const std::string connection = TestConnection(database);
    PgConnection admin(connection);
    // A child named before names were checked, in a class of that time.
    ASSERT_TRUE(InitServerSchema(admin, 3).ok);
    ASSERT_TRUE(AddClass(admin, "4A").error.empty());
    const PgResult old = admin.Exec(
        "WITH c AS (INSERT INTO quizorb.children(id, name) VALUES(gen_random_uuid(), E'a\\n4A\\t99 "
        "children') "
        "RETURNING id) INSERT INTO quizorb.memberships SELECT k.id, c.id FROM quizorb.classes k, c");
    ASSERT_TRUE(old.Ok()) << old.Error();
    ASSERT_TRUE(InitServerSchema(admin).ok);

    struct Case {
        std::vector<std::string> words;
        const char* refusal;
    };
    // Every name would break the one-line listing or look empty: line breaks, tabs, an escape
    // sequence, Unicode line and direction controls, and names made only of spaces, including
    // spaces that are not ASCII.
    const Case cases[] = {
        {{"add-child", "4A", "a\n4A\t99 children"},
         "A child's name must not hold line breaks, tabs or other control characters."},
        {{"add-child", "4A", "Ann\r"},
         "A child's name must not hold line breaks, tabs or other control characters."},
        {{"add-child", "4A", "Ann\x1b[2J"},
         "A child's name must not hold line breaks, tabs or other control characters."},
        // U+0085 (next line) and U+202E (right-to-left override).
        {{"add-child", "4A", "Ann\xc2\x85"},
         "A child's name must not hold line breaks, tabs or other control characters."},
        {{"add-child", "4A", "nnA\xe2\x80\xae"},
         "A child's name must not hold line breaks, tabs or other control characters."},
        {{"add-child", "4A", "   "}, "A child needs a name that is not only spaces."},
        // U+00A0 and U+3000, spaces that do not look like nothing less.
        {{"add-child", "4A", "\xc2\xa0\xe3\x80\x80"}, "A child needs a name that is not only spaces."},
        {{"add-class", " "}, "A class needs a name that is not only spaces."},
        {{"add-class", "4B\n4C"},
         "A class's name must not hold line breaks, tabs or other control characters."},
        {{"add-teacher", "\t"},
         "A teacher's name must not hold line breaks, tabs or other control characters."},
        {{"add-teacher", "  "}, "A teacher needs a name that is not only spaces."},
    };
    std::string printed;
    for (const Case& c : cases) {
        // Each refusal exits with 1 and prints exactly one line with the program's prefix.
        EXPECT_EQ(RunEngine(connection, c.words, printed), 1) << c.words.back();
        EXPECT_EQ(printed, std::string("quizorb-engine school: ") + c.refusal + "\n") << c.words.back();
    }
    // One class, the one old child and no teachers: none of the refused names was stored.
    EXPECT_EQ(
        admin
            .Exec("SELECT (SELECT count(*) FROM quizorb.classes) || ' ' || "
                  "(SELECT count(*) FROM quizorb.children) || ' ' || (SELECT count(*) FROM quizorb.teachers)")
            .Text(0, 0),
        "1 1 0");
    // Nor does the server take one from psql.
    for (const char* name : {"b\n4A", "  ", "x\xe2\x80\xa8y"}) {
        // 23514 is PostgreSQL's check violation, so the table's own constraint refuses these names
        // even from a direct SQL client.
        EXPECT_EQ(admin.Exec("UPDATE quizorb.children SET name = $1", {name}).SqlState(), "23514") << name;
        EXPECT_EQ(
            admin
                .Exec("INSERT INTO quizorb.classes(id, name, role_name) VALUES(gen_random_uuid(), $1, 'r')",
                      {name})
                .SqlState(),
            "23514")
            << name;
    }

    // The old name is listed on one line, and can still be removed.
    ASSERT_EQ(RunEngine(connection, {"list"}, printed), 0) << printed;
    const std::string role = admin.Exec("SELECT role_name FROM quizorb.classes").Text(0, 0);
    // The old name's line break and tab are printed as \n and \t, so the child's line cannot pass
    // for a class line such as "4A\t...".
    EXPECT_EQ(printed, "4A\t" + role + "\t1 child\n\ta\\n4A\\t99 children\n");
    // Removal takes the raw name; the confirmation shows it escaped.
    EXPECT_EQ(RunEngine(connection, {"remove-child", "4A", "a\n4A\t99 children", "--yes"}, printed), 0);
    EXPECT_EQ(printed, "\"a\\n4A\\t99 children\" and all their answers were deleted.\n");
    // A name that does not exist is also echoed escaped in the refusal.
    EXPECT_EQ(RunEngine(connection, {"remove-child", "4A", "b\n4A", "--yes"}, printed), 1);
    EXPECT_EQ(printed, "quizorb-engine school: There is no child named \"b\\n4A\" in the class \"4A\".\n");
}

TEST(ClassCommands, LoginRolesDoNotCarryTheNamesOfClassesOrTeachers)
{
    QUIZORB_NEED_TEST_SERVER();
    PgConnection admin(TestConnection(FreshDatabase("class_roles")));
    ASSERT_TRUE(InitServerSchema(admin).ok);
    const NewClass made = AddClass(admin, "Hillside 4B");
    const NewClass teacher = AddTeacher(admin, "Ms Smith");
    ASSERT_TRUE(made.error.empty() && teacher.error.empty()) << made.error << teacher.error;
    // Any role that logs in reads pg_roles: the names there tell nothing.
    for (const auto& [role, kind] : {std::pair{made.role, "class"}, std::pair{teacher.role, "teacher"}}) {
        // A role name must be quizorb_, the kind, an underscore and exactly twelve hex digits, so
        // nothing of the given names can appear in it.
        EXPECT_TRUE(
            admin.Exec("SELECT $1 ~ ('^quizorb_' || $2 || '_[0-9a-f]{12}$')", {role, std::string(kind)})
                .Text(0, 0) == "t")
            << role;
        EXPECT_EQ(admin.Exec("SELECT count(*) FROM pg_roles WHERE rolname = $1", {role}).Text(0, 0), "1");
    }
    // No role holds any part of the given names; in ILIKE an unescaped underscore matches any
    // character, so \_ keeps them literal.
    EXPECT_EQ(admin
                  .Exec("SELECT count(*) FROM pg_roles WHERE rolname ILIKE '%hillside%' OR rolname ILIKE "
                        "'%smith%' OR rolname ILIKE '%\\_4b\\_%'")
                  .Text(0, 0),
              "0");
}

TEST(ClassCommands, InitSaysWhichVersionsItMade)
{
    QUIZORB_NEED_TEST_SERVER();
    const std::string latest = std::to_string(kServerSchemaVersion);
    struct Case {
        // 0 means a fresh database with no schema made before the command.
        int start;             // the version made before the command runs
        const char* obstacle;  // SQL run before the command, as the superuser
        std::string printed;
        int code;
    };
    const Case cases[] = {
        {0, "", "The server's schema went from version 0 to " + latest + ".\n", 0},
        {2, "", "The server's schema went from version 2 to " + latest + ".\n", 0},
        {kServerSchemaVersion, "", "The server's schema is up to date (version " + latest + ").\n", 0},
        // A later version fails: the ones made before it stay, and are said.
        {2, "ALTER TABLE quizorb.children ADD CONSTRAINT name_on_one_line CHECK (true)",
         "quizorb-engine school: The server's schema went from version 2 to 3, then: ERROR:  constraint "
         "\"name_on_one_line\" for relation \"children\" already exists\n",
         1},
    };
    for (const Case& c : cases) {
        // Each case gets a database of its own, so no version from one case carries into the next.
        const std::string connection = TestConnection(FreshDatabase("class_init"));
        PgConnection admin(connection);
        if (c.start > 0) {
            ASSERT_TRUE(InitServerSchema(admin, c.start).ok);
        }
        // A case without an obstacle runs no SQL before the command.
        if (*c.obstacle != '\0') {
            ASSERT_TRUE(admin.Exec(c.obstacle).Ok());
        }
        std::string printed;
        EXPECT_EQ(RunEngine(connection, {"init"}, printed), c.code) << c.start;
        // (The superuser's init may add the server's notices on standard error.)
        EXPECT_NE(printed.find(c.printed), std::string::npos) << c.start << ": " << printed;
    }
}

}  // namespace
}  // namespace quizorb::school
