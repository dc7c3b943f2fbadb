#include "school/ClassAdmin.h"

#include <cctype>

#include "school/Uuid.h"

namespace quizorb::school {

namespace {

constexpr int kRoleLetters = 24;
constexpr int kPasswordLength = 24;

std::string PgpassField(std::string_view text)
{
    std::string field;
    for (const char c : text) {
        if (c == ':' || c == '\\') field += '\\';
        field += c;
    }
    return field;
}

}  // namespace

std::string ClassRoleName(std::string_view className, std::string_view classId)
{
    std::string role = "quizorb_";
    int letters = 0;
    for (const char c : className) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte) && letters < kRoleLetters) {
            role += static_cast<char>(std::tolower(byte));
            ++letters;
        }
    }
    role += '_';
    role += classId.substr(0, 8);
    return role;
}

std::string PgpassLine(std::string_view host, std::string_view port, std::string_view database,
                       std::string_view role, std::string_view password)
{
    return PgpassField(host) + ':' + PgpassField(port) + ':' + PgpassField(database) + ':' +
           PgpassField(role) + ':' + PgpassField(password);
}

NewClass AddClass(PgConnection& server, const std::string& name)
{
    NewClass made;
    if (!server.Ok()) {
        made.error = server.Error();
        return made;
    }
    if (name.empty()) {
        made.error = "A class needs a name.";
        return made;
    }
    auto fail = [&](const std::string& error) {
        server.Exec("ROLLBACK");
        made.error = error;
        return made;
    };
    if (const PgResult begin = server.Exec("BEGIN"); !begin.Ok()) return fail(begin.Error());
    const PgResult taken = server.Exec("SELECT 1 FROM quizorb.classes WHERE name = $1", {name});
    if (!taken.Ok()) return fail(taken.Error());
    if (taken.Rows() > 0) return fail("A class named \"" + name + "\" exists already.");

    made.id = NewUuid();
    made.role = ClassRoleName(name, made.id);
    const std::string password = RandomLettersAndDigits(kPasswordLength);
    const std::optional<std::string> verifier = server.EncryptPassword(password, made.role);
    if (!verifier) return fail(server.Error());
    // CREATE ROLE takes no parameters: the role's name and its password's
    // verifier are quoted here.
    const PgResult role =
        server.Exec("CREATE ROLE " + server.QuoteIdentifier(made.role) +
                    " LOGIN IN ROLE quizorb_classes PASSWORD " + server.QuoteLiteral(*verifier));
    if (!role.Ok()) return fail(role.Error());
    const PgResult row = server.Exec("INSERT INTO quizorb.classes(id, name, role_name) VALUES($1, $2, $3)",
                                     {made.id, name, made.role});
    if (!row.Ok()) return fail(row.Error());
    if (const PgResult commit = server.Exec("COMMIT"); !commit.Ok()) return fail(commit.Error());
    made.pgpassLine = PgpassLine(server.Host(), server.Port(), server.Database(), made.role, password);
    return made;
}

NewChild AddChild(PgConnection& server, const std::string& className, const std::string& childName)
{
    NewChild made;
    if (!server.Ok()) {
        made.error = server.Error();
        return made;
    }
    if (childName.empty()) {
        made.error = "A child needs a name.";
        return made;
    }
    auto fail = [&](const std::string& error) {
        server.Exec("ROLLBACK");
        made.error = error;
        return made;
    };
    if (const PgResult begin = server.Exec("BEGIN"); !begin.Ok()) return fail(begin.Error());
    const PgResult found = server.Exec("SELECT id FROM quizorb.classes WHERE name = $1", {className});
    if (!found.Ok()) return fail(found.Error());
    if (found.Rows() == 0) return fail("There is no class named \"" + className + "\".");
    made.id = NewUuid();
    const PgResult child =
        server.Exec("INSERT INTO quizorb.children(id, name) VALUES($1, $2)", {made.id, childName});
    if (!child.Ok()) return fail(child.Error());
    const PgResult member = server.Exec("INSERT INTO quizorb.memberships(class_id, child_id) VALUES($1, $2)",
                                        {found.Text(0, 0), made.id});
    if (!member.Ok()) return fail(member.Error());
    if (const PgResult commit = server.Exec("COMMIT"); !commit.Ok()) return fail(commit.Error());
    return made;
}

}  // namespace quizorb::school
