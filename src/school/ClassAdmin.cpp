#include "school/ClassAdmin.h"

#include <cctype>
#include <functional>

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

// Runs `work` in one transaction, unless the connection is down or
// `refusal` (a wrong argument) is given; returns the error that stopped it,
// after rolling back, or an empty text once it is committed.
std::string InTransaction(PgConnection& server, const std::string& refusal,
                          const std::function<std::string()>& work)
{
    if (!server.Ok()) return server.Error();
    if (!refusal.empty()) return refusal;
    if (const PgResult begin = server.Exec("BEGIN"); !begin.Ok()) return begin.Error();
    std::string error = work();
    if (error.empty()) {
        if (const PgResult commit = server.Exec("COMMIT"); !commit.Ok()) error = commit.Error();
    }
    if (!error.empty()) server.Exec("ROLLBACK");
    return error;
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
    std::string password;
    made.error = InTransaction(server, name.empty() ? "A class needs a name." : "", [&]() -> std::string {
        const PgResult taken = server.Exec("SELECT 1 FROM quizorb.classes WHERE name = $1", {name});
        if (!taken.Ok()) return taken.Error();
        if (taken.Rows() > 0) return "A class named \"" + name + "\" exists already.";
        made.id = NewUuid();
        made.role = ClassRoleName(name, made.id);
        password = RandomLettersAndDigits(kPasswordLength);
        const std::optional<std::string> verifier = server.EncryptPassword(password, made.role);
        if (!verifier) return server.Error();
        // CREATE ROLE takes no parameters: the role's name and its password's
        // verifier are quoted here.
        const PgResult role =
            server.Exec("CREATE ROLE " + server.QuoteIdentifier(made.role) +
                        " LOGIN IN ROLE quizorb_classes PASSWORD " + server.QuoteLiteral(*verifier));
        if (!role.Ok()) return role.Error();
        const PgResult row =
            server.Exec("INSERT INTO quizorb.classes(id, name, role_name) VALUES($1, $2, $3)",
                        {made.id, name, made.role});
        return row.Ok() ? std::string() : row.Error();
    });
    if (made.error.empty())
        made.pgpassLine = PgpassLine(server.Host(), server.Port(), server.Database(), made.role, password);
    return made;
}

NewChild AddChild(PgConnection& server, const std::string& className, const std::string& childName)
{
    NewChild made;
    made.error =
        InTransaction(server, childName.empty() ? "A child needs a name." : "", [&]() -> std::string {
            const PgResult found = server.Exec("SELECT id FROM quizorb.classes WHERE name = $1", {className});
            if (!found.Ok()) return found.Error();
            if (found.Rows() == 0) return "There is no class named \"" + className + "\".";
            made.id = NewUuid();
            const PgResult child =
                server.Exec("INSERT INTO quizorb.children(id, name) VALUES($1, $2)", {made.id, childName});
            if (!child.Ok()) return child.Error();
            const PgResult member =
                server.Exec("INSERT INTO quizorb.memberships(class_id, child_id) VALUES($1, $2)",
                            {found.Text(0, 0), made.id});
            return member.Ok() ? std::string() : member.Error();
        });
    return made;
}

}  // namespace quizorb::school
