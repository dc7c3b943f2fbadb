/*
 * Implements the school command. An administrator uses it to manage classes, children and teachers
 * on the school's PostgreSQL server and to print the weekly report; it also runs the laptop sync
 * once. RunSchool gathers free words and valued options in any order. sync needs only --history
 * and --config; every other command needs --connection and its exact number of words, and the
 * deleting commands also need --yes. UsableConnection checks the connection string against the
 * --tls-risk level before PgConnection opens it; then one command runs and prints its result.
 * Names and messages pass through OneLine before they are printed. Refusals exit with 1 and usage
 * errors with 2, both reported on standard error.
 */
#include "SchoolCommands.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Utf8.h"
#include "school/ClassAdmin.h"
#include "school/ClassReport.h"
#include "school/SchoolConfig.h"
#include "school/SchoolSync.h"
#include "school/ServerSchema.h"

namespace quizorb::engine {

namespace {

// Printed to standard output with exit code 0 for --help or -h, and to standard error with exit
// code 2 on any usage error.
constexpr const char* kSchoolHelp =
    "Usage: quizorb-engine school COMMAND ... --connection CONNINFO [--tls-risk RISK] [--yes]\n"
    "\n"
    "CONNINFO is a libpq connection string of keyword=value pairs for the\n"
    "school's administrator role (a superuser, or a role with CREATEROLE and\n"
    "BYPASSRLS), its password in ~/.pgpass, never in the string. A connection\n"
    "that leaves the machine checks the server's certificate (sslmode=verify-full\n"
    "with sslrootcert=FILE of the school's certificate authority) and logs in\n"
    "with channel binding. --tls-risk host-name-unchecked allows\n"
    "sslmode=verify-ca, --tls-risk server-unverified also sslmode=require.\n"
    "\n"
    "  init                 makes the server's tables, or brings them up to date\n"
    "  add-class NAME       makes the class NAME and its login role; prints the\n"
    "                       ~/.pgpass line for the class's laptops\n"
    "  add-child CLASS NAME puts a new child NAME into the class CLASS\n"
    "  move-child CLASS NAME TO\n"
    "                       moves the child NAME of CLASS into the class TO\n"
    "  remove-child CLASS NAME --yes\n"
    "                       deletes the child NAME of CLASS and all their answers\n"
    "  remove-class NAME --yes\n"
    "                       deletes the class NAME (without children) and its\n"
    "                       login role\n"
    "  year-end CLASS --yes deletes every child of CLASS and all their answers,\n"
    "                       keeping nothing; the class stays for next year\n"
    "  list                 lists the classes, their login roles and children\n"
    "  add-teacher NAME     makes the teacher NAME and their login role; prints\n"
    "                       the ~/.pgpass line for the teacher's account\n"
    "  teach TEACHER CLASS  lets the teacher read the class\n"
    "  report --class CLASS prints the class's week as CSV: each child's last\n"
    "                       activity and this week's answers (run as the\n"
    "                       administrator or the class's teacher)\n"
    "\n"
    "Usage: quizorb-engine school sync --history FILE --config SCHOOL.CONF\n"
    "\n"
    "  sync                 what Quizorb does in the background on a laptop of\n"
    "                       the class, once: sends the history's waiting records\n"
    "                       and brings down the class list and the records that\n"
    "                       other laptops sent for its children\n";

// Every usage error prints the whole help and returns 2.
int Usage()
{
    std::fputs(kSchoolHelp, stderr);
    return 2;
}

// A name (or a message) as printed on one line: its control characters, a
// line break, a tab or one that turns the writing direction, written out as
// \n, \t or \uXXXX, so that a name made before they were refused cannot
// forge a line.
std::string OneLine(std::string_view text)
{
    // Works one UTF-16 code unit at a time. It catches the C0 and C1 controls, the separators and
    // the embedding and override marks U+2028 to U+202E, and the isolates U+2066 to U+2069. The
    // backslash is written literally, so a name holding a tab prints as a, backslash, t, b.
    std::string shown;
    for (const char16_t c : Utf8ToUtf16(text)) {
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x2028 && c <= 0x202E) ||
                             (c >= 0x2066 && c <= 0x2069);
        if (!control) {
            shown += Utf16ToUtf8(std::u16string(1, c));
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            shown += escaped;
        }
    }
    return shown;
}

// One line on standard error, without the line break libpq ends with.
int Refused(std::string message)
{
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
    // Line breaks at the end are removed before OneLine, so they do not show up as a trailing \n;
    // breaks inside the message are still written out. Every refusal returns exit code 1.
    std::fprintf(stderr, "quizorb-engine school: %s\n", OneLine(message).c_str());
    return 1;
}

// Why a connection string was refused, in the words of the commands.
std::string ConnectionProblem(std::u16string_view problem)
{
    // Turns each known problem text from UsableConnection into a message that names the remedy;
    // any other problem is passed on unchanged in UTF-8.
    if (problem == school::kPasswordInConfigText)
        return "the connection must not hold a password: put it in ~/.pgpass instead.";
    if (problem == school::kNoCertificateAuthorityText)
        return "the connection does not say how to recognise the server: add sslrootcert= with the file of "
               "the "
               "school's certificate authority.";
    if (problem == school::kServerUnverifiedText)
        return "sslmode=require lets any computer pose as the server: use sslmode=verify-full with "
               "sslrootcert=, or add --tls-risk server-unverified.";
    if (problem == school::kHostNameUncheckedText)
        return "sslmode=verify-ca does not check the server's name: use sslmode=verify-full, or add "
               "--tls-risk "
               "host-name-unchecked.";
    if (problem == school::kNoTlsText)
        return "the connection's sslmode may leave out encryption: use sslmode=verify-full with "
               "sslrootcert=.";
    return Utf16ToUtf8(problem);
}

// The machine's sync, once. QUIZORB_TEST_DIE_AFTER_COMMIT=N ends the process
// (SIGKILL) right after the server committed the Nth batch, before the
// history marks it sent: the tests' way to crash at the worst moment.
int RunSync(const std::string& history, const std::string& configFile)
{
    // Binary mode hands the configuration's bytes to ReadSchoolConfig unchanged, line endings
    // included.
    std::ifstream file(configFile, std::ios::binary);
    if (!file) return Refused("the file " + configFile + " cannot be read.");
    std::ostringstream text;
    text << file.rdbuf();
    const school::SchoolConfigResult read = school::ReadSchoolConfig(text.str(), configFile);
    if (!read.config) return Refused(Utf16ToUtf8(read.problem));
    int commits = 0;
    int dieAfter = 0;
    // atoi gives 0 for a missing number or text that is not a number. commits is at least 1 when
    // it is compared, so 0 or a negative value never ends the process.
    if (const char* value = std::getenv("QUIZORB_TEST_DIE_AFTER_COMMIT")) dieAfter = std::atoi(value);
    school::SyncHooks hooks;
    // Runs after each server commit and counts it. At the Nth commit, SIGKILL ends the process at
    // once, with no cleanup and before the batch is recorded as sent.
    hooks.afterServerCommit = [&] {
        if (++commits == dieAfter) ::kill(::getpid(), SIGKILL);
    };
    // The flag stays false, so SyncOnce is never asked to stop early.
    const std::atomic<bool> stop{false};
    const school::SyncReport report = school::SyncOnce(history, *read.config, stop, hooks);
    // Any outcome other than Done is refused with the report's error text; the counts are printed
    // only on success.
    if (report.outcome != school::SyncOutcome::Done) return Refused(report.error);
    std::printf("Sent %d records, received %d.\n", report.sent, report.received);
    return 0;
}

}  // namespace

int RunSchool(int argc, char** argv)
{
    std::vector<std::string> words;
    std::string connection;
    std::string history;
    std::string config;
    std::string reportClass;
    std::string tlsRisk;
    bool haveConnection = false;
    bool confirmed = false;
    for (int i = 1; i < argc; ++i) {
        // --help or -h prints the help to standard output and exits with 0 as soon as the loop
        // reaches it.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kSchoolHelp, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--yes") == 0) {
            confirmed = true;
            continue;
        }
        // Picks the string that a valued option fills. A repeated option keeps its last value. Any
        // other argument, an unknown "--x" included, becomes a word and later fails the word
        // count.
        std::string* value = std::strcmp(argv[i], "--connection") == 0 ? &connection
                             : std::strcmp(argv[i], "--history") == 0  ? &history
                             : std::strcmp(argv[i], "--config") == 0   ? &config
                             : std::strcmp(argv[i], "--class") == 0    ? &reportClass
                             : std::strcmp(argv[i], "--tls-risk") == 0 ? &tlsRisk
                                                                       : nullptr;
        if (value == nullptr) {
            words.emplace_back(argv[i]);
            continue;
        }
        if (i + 1 >= argc) return Usage();
        *value = argv[++i];
        // Tracked separately, so --connection with an empty value still counts as given and is
        // left for UsableConnection to judge.
        if (value == &connection) haveConnection = true;
    }
    // sync is checked first because it is the only command that runs without --connection;
    // --connection and --class are ignored for it. sync followed by extra words falls through to
    // the table below, gets 0 and ends in Usage.
    if (words.size() == 1 && words[0] == "sync") {
        if (history.empty() || config.empty()) return Usage();
        return RunSync(history, config);
    }
    if (words.empty() || !haveConnection) return Usage();
    const std::string& command = words[0];
    // The number of words each command takes, the command itself included; move-child CLASS NAME
    // TO, for example, takes 4. 0 marks an unknown command.
    const std::size_t expected = command == "init" || command == "list" || command == "report" ? 1
                                 : command == "add-class" || command == "remove-class" ||
                                         command == "year-end" || command == "add-teacher"
                                     ? 2
                                 : command == "add-child" || command == "remove-child" || command == "teach"
                                     ? 3
                                 : command == "move-child" ? 4
                                                           : 0;
    // The last test requires --class for report and refuses it for every other command.
    if (expected == 0 || words.size() != expected || (command == "report") != !reportClass.empty())
        return Usage();
    // What deletes answers asks for --yes, so that a slip of the keyboard
    // deletes nothing.
    if (!confirmed && (command == "remove-child" || command == "remove-class" || command == "year-end")) {
        return Refused(command + " deletes data on the server and cannot be undone: add --yes to go ahead.");
    }

    // Without --tls-risk the level is TlsRisk::None; an unknown risk name is a usage error, not a
    // refusal.
    const std::optional<school::TlsRisk> accepted =
        tlsRisk.empty() ? school::TlsRisk::None : school::ParseTlsRisk(tlsRisk);
    if (!accepted) return Usage();
    std::u16string problem;
    // UsableConnection gives the connection text to open, or no value with problem set.
    const std::optional<std::string> usable = school::UsableConnection(connection, *accepted, problem);
    if (!usable) return Refused(ConnectionProblem(problem));
    school::PgConnection server(*usable);
    // A connection that fails ends the run with the connection's error on one line.
    if (!server.Ok()) return Refused(server.Error());

    if (command == "init") {
        const school::SchemaOutcome outcome = school::InitServerSchema(server);
        // Only the versions this run made: another init may have made some
        // at the same time, and a failed one leaves those before it made.
        std::string made;
        if (!outcome.made.empty()) {
            // outcome.made lists the versions this run made, in order; for {3, 4, 5} this prints
            // "from version 2 to 5".
            made = "The server's schema went from version " + std::to_string(outcome.made.front() - 1) +
                   " to " + std::to_string(outcome.made.back());
            // whole is false when the list has gaps: {3, 5} spans three versions but holds two.
            const bool whole =
                outcome.made.back() - outcome.made.front() + 1 == static_cast<int>(outcome.made.size());
            if (!whole) made += "; another init made some of the versions between at the same time";
        }
        // A failure still reports the versions made before it, ahead of the error.
        if (!outcome.ok) return Refused(made.empty() ? outcome.error : made + ", then: " + outcome.error);
        if (made.empty()) {
            std::printf("The server's schema is up to date (version %d).\n", outcome.after);
        } else {
            std::printf("%s.\n", made.c_str());
        }
        return 0;
    }
    if (command == "add-class" || command == "add-teacher") {
        const bool teacher = command == "add-teacher";
        // Both calls return a NewClass. The explanation goes to standard error and only the
        // ~/.pgpass line goes to standard output, so output redirected to a file holds just that
        // line.
        const school::NewClass made =
            teacher ? school::AddTeacher(server, words[1]) : school::AddClass(server, words[1]);
        if (!made.error.empty()) return Refused(made.error);
        if (teacher) {
            std::fprintf(stderr,
                         "Teacher \"%s\" made with the login role %s. Put this line into the file ~/.pgpass\n"
                         "(mode 600) of the teacher's account, and teacher = %s into its school.conf;\n"
                         "the line is not kept anywhere else:\n",
                         OneLine(words[1]).c_str(), made.role.c_str(), made.role.c_str());
        } else {
            std::fprintf(stderr,
                         "Class \"%s\" made with the login role %s. Put this line into the file ~/.pgpass\n"
                         "(mode 600) of the account that runs Quizorb on each of the class's laptops;\n"
                         "it is not kept anywhere else:\n",
                         OneLine(words[1]).c_str(), made.role.c_str());
        }
        std::printf("%s\n", made.pgpassLine.c_str());
        return 0;
    }
    if (command == "add-child") {
        const school::NewChild made = school::AddChild(server, words[1], words[2]);
        if (!made.error.empty()) return Refused(made.error);
        // Only the new child's id is printed, alone on standard output.
        std::printf("%s\n", made.id.c_str());
        return 0;
    }
    if (command == "teach") {
        const std::string error = school::Teach(server, words[1], words[2]);
        if (!error.empty()) return Refused(error);
        std::printf("\"%s\" may read the class \"%s\".\n", OneLine(words[1]).c_str(),
                    OneLine(words[2]).c_str());
        return 0;
    }
    if (command == "report") {
        std::vector<school::ChildWeek> children;
        // The report covers the week given by StartOfWeek of the current time in seconds.
        const std::string error = school::LoadClassWeek(
            server, reportClass, school::StartOfWeek(static_cast<std::int64_t>(std::time(nullptr))),
            children);
        if (!error.empty()) return Refused(error);
        std::fputs(school::ClassWeekCsv(children).c_str(), stdout);
        return 0;
    }
    if (command == "move-child") {
        const std::string error = school::MoveChild(server, words[1], words[2], words[3]);
        if (!error.empty()) return Refused(error);
        // words[2] is the child, words[1] the class it leaves and words[3] the class it joins,
        // which is why the order differs from the arguments.
        std::printf("\"%s\" moved from \"%s\" to \"%s\".\n", OneLine(words[2]).c_str(),
                    OneLine(words[1]).c_str(), OneLine(words[3]).c_str());
        return 0;
    }
    if (command == "remove-child") {
        const std::string error = school::RemoveChild(server, words[1], words[2]);
        if (!error.empty()) return Refused(error);
        std::printf("\"%s\" and all their answers were deleted.\n", OneLine(words[2]).c_str());
        return 0;
    }
    if (command == "remove-class") {
        const std::string error = school::RemoveClass(server, words[1]);
        if (!error.empty()) return Refused(error);
        std::printf("The class \"%s\" and its login role were deleted.\n", OneLine(words[1]).c_str());
        return 0;
    }
    if (command == "year-end") {
        int removed = 0;
        const std::string error = school::EndTheYear(server, words[1], removed);
        if (!error.empty()) return Refused(error);
        // removed may be 0, which prints "0 children".
        std::printf("%d %s of \"%s\" and all their answers were deleted.\n", removed,
                    removed == 1 ? "child" : "children", OneLine(words[1]).c_str());
        return 0;
    }
    // Every other command has returned by this point, so only list reaches here.
    std::vector<school::ClassListing> classes;
    if (const std::string error = school::ListClasses(server, classes); !error.empty()) return Refused(error);
    for (const school::ClassListing& listed : classes) {
        // Each class line holds the name, the role and the child count, separated by tabs; its
        // children follow, one per line, each starting with a tab.
        std::printf("%s\t%s\t%zu %s\n", OneLine(listed.name).c_str(), OneLine(listed.role).c_str(),
                    listed.children.size(), listed.children.size() == 1 ? "child" : "children");
        for (const std::string& child : listed.children) std::printf("\t%s\n", OneLine(child).c_str());
    }
    return 0;
}

}  // namespace quizorb::engine
