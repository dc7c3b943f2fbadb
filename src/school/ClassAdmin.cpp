/*
 * Carries out the administrator's changes on the school's PostgreSQL server: classes and teachers
 * with their login roles, children, and the class memberships that link them. Each changing
 * operation runs through InTransaction. It checks the connection, returns a name problem before
 * anything is sent, and wraps the work in BEGIN and COMMIT, rolling back when the work returns
 * error text. ClassId and ChildId turn the names the caller gives into row ids, and set an error
 * when a name is unknown or, for children, shared. Classes and teachers share AddRoleHolder, which
 * makes the row and a login role with a random password, and hands that password back only inside
 * a ~/.pgpass line.
 */
#include "school/ClassAdmin.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>

#include "platform/Utf8.h"
#include "school/Uuid.h"

namespace quizorb::school {

namespace {

// How many hexadecimal digits of an id LoginRoleName keeps.
constexpr std::size_t kRoleIdDigits = 12;
// Length of each new login role's random password.
constexpr int kPasswordLength = 24;

// Puts a backslash before each ':' and '\' so that field boundaries stay where PgpassLine puts
// them. For example, a:b becomes a\:b.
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
    // The connection is checked before the refusal, so a down connection's error wins over a bad
    // name; neither case sends anything to the server.
    if (!server.Ok()) return server.Error();
    if (!refusal.empty()) return refusal;
    if (const PgResult begin = server.Exec("BEGIN"); !begin.Ok()) return begin.Error();
    std::string error = work();
    if (error.empty()) {
        if (const PgResult commit = server.Exec("COMMIT"); !commit.Ok()) error = commit.Error();
    }
    // A failed COMMIT also gets a ROLLBACK. The rollback's own result is ignored, and the first
    // error is the one returned.
    if (!error.empty()) server.Exec("ROLLBACK");
    return error;
}

// The id of the class `name` (empty with `error` set when there is none).
std::string ClassId(PgConnection& server, const std::string& name, std::string& error)
{
    const PgResult found = server.Exec("SELECT id FROM quizorb.classes WHERE name = $1", {name});
    if (!found.Ok()) {
        error = found.Error();
        return {};
    }
    // An unknown class gives an empty id plus the error. A found class leaves `error` as it was,
    // so callers test the id, not the error.
    if (found.Rows() == 0) error = "There is no class named \"" + name + "\".";
    return found.Rows() > 0 ? found.Text(0, 0) : std::string();
}

// The id of the child `childName` of the class `className`.
std::string ChildId(PgConnection& server, const std::string& className, const std::string& childName,
                    std::string& error)
{
    const std::string classId = ClassId(server, className, error);
    if (classId.empty()) return {};
    const PgResult found = server.Exec(
        "SELECT c.id FROM quizorb.children c JOIN quizorb.memberships m ON m.child_id = c.id "
        "WHERE m.class_id = $1 AND c.name = $2",
        {classId, childName});
    if (!found.Ok()) {
        error = found.Error();
        return {};
    }
    // No row and more than one row both give an empty id with a message; only exactly one row
    // gives the id. Example: two children of one name in a class give the "rename one first"
    // message with the count 2.
    if (found.Rows() == 0)
        error = "There is no child named \"" + childName + "\" in the class \"" + className + "\".";
    if (found.Rows() > 1)
        error = "The class \"" + className + "\" has " + std::to_string(found.Rows()) + " children named \"" +
                childName + "\"; rename one first.";
    return found.Rows() == 1 ? found.Text(0, 0) : std::string();
}

}  // namespace

// Keeps only the hexadecimal characters of the id, lowercased, up to twelve, so the dashes of a
// UUID are skipped. For example, the kind "class" with an id starting 0A1B2C3D-4E5F- gives
// quizorb_class_0a1b2c3d4e5f.
std::string LoginRoleName(std::string_view kind, std::string_view id)
{
    std::string role = "quizorb_" + std::string(kind) + "_";
    std::size_t digits = 0;
    for (const char c : id) {
        const auto byte = static_cast<unsigned char>(c);
        // This is continue, not break: once twelve digits are in, the loop walks the rest of the
        // id but adds nothing.
        if (std::isxdigit(byte) == 0 || digits == kRoleIdDigits) continue;
        role += static_cast<char>(std::tolower(byte));
        ++digits;
    }
    return role;
}

std::string NameProblem(std::string_view name, std::string_view word)
{
    const std::string article = word == "child" ? "A child" : "A " + std::string(word);
    // The checks run on UTF-16 code units, so each character in the ranges below is a single unit.
    const std::u16string text = Utf8ToUtf16(name);
    const auto isControl = [](char16_t c) {
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
               (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    };
    const auto isSpace = [](char16_t c) {
        return c == 0x20 || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x3000 || c == 0xFEFF;
    };
    // Checked first, because all_of on an empty text is true and would give the "only spaces"
    // message instead.
    if (name.empty()) return article + " needs a name.";
    if (std::ranges::any_of(text, isControl))
        return article + "'s name must not hold line breaks, tabs or other control characters.";
    // Any character outside the space set lets the name pass, even with spaces at its start or
    // end.
    if (std::ranges::all_of(text, isSpace)) return article + " needs a name that is not only spaces.";
    return {};
}

std::string PgpassLine(std::string_view host, std::string_view port, std::string_view database,
                       std::string_view role, std::string_view password)
{
    // The fields are joined by ':' only after escaping, so a ':' inside any field stays part of
    // that field.
    return PgpassField(host) + ':' + PgpassField(port) + ':' + PgpassField(database) + ':' +
           PgpassField(role) + ':' + PgpassField(password);
}

namespace {

// Makes the login role `role`, a member of `group`, with a new random
// password; the password, or nullopt with `error` set.
std::optional<std::string> MakeLoginRole(PgConnection& server, const std::string& role, const char* group,
                                         std::string& error)
{
    const std::string password = RandomLettersAndDigits(kPasswordLength);
    // Only the verifier goes into CREATE ROLE; the plain password is returned to the caller alone.
    const std::optional<std::string> verifier = server.EncryptPassword(password, role);
    if (!verifier) {
        error = server.Error();
        return std::nullopt;
    }
    // CREATE ROLE takes no parameters: the role's name and its password's
    // verifier are quoted here.
    const PgResult made =
        server.Exec("CREATE ROLE " + server.QuoteIdentifier(role) + " LOGIN IN ROLE " +
                    server.QuoteIdentifier(group) + " PASSWORD " + server.QuoteLiteral(*verifier));
    if (!made.Ok()) {
        error = made.Error();
        return std::nullopt;
    }
    return password;
}

}  // namespace

namespace {

// What has a login role of its own: a class or a teacher. The table and
// group are our own names, never the caller's.
struct RoleHolder {
    const char* word;   // "class", "teacher": for the messages
    const char* table;  // where its row goes
    const char* group;  // the group role its login role joins
};
// The two holders: AddClass passes the first and AddTeacher the second.
constexpr RoleHolder kClass{"class", "quizorb.classes", "quizorb_classes"};
constexpr RoleHolder kTeacher{"teacher", "quizorb.teachers", "quizorb_teachers"};

// Makes the row of `holder` called `name` and its login role with a new
// random password; the result carries the ~/.pgpass line.
NewClass AddRoleHolder(PgConnection& server, const RoleHolder& holder, const std::string& name)
{
    NewClass made;
    std::optional<std::string> password;
    const std::string word = holder.word;
    const std::string table = holder.table;
    // The name problem, if any, is the refusal, so a bad name stops before BEGIN.
    made.error = InTransaction(server, NameProblem(name, word), [&]() -> std::string {
        const PgResult taken = server.Exec("SELECT 1 FROM " + table + " WHERE name = $1", {name});
        if (!taken.Ok()) return taken.Error();
        // A taken name is refused inside the transaction, before any role is made.
        if (taken.Rows() > 0) return "A " + word + " named \"" + name + "\" exists already.";
        made.id = NewUuid();
        // The role name comes from the new id alone, so it carries no part of the holder's name.
        made.role = LoginRoleName(word, made.id);
        std::string error;
        // The role is made inside the same transaction as the row, so a failing INSERT rolls
        // CREATE ROLE back with it.
        password = MakeLoginRole(server, made.role, holder.group, error);
        if (!password) return error;
        const PgResult row = server.Exec("INSERT INTO " + table + "(id, name, role_name) VALUES($1, $2, $3)",
                                         {made.id, name, made.role});
        return row.Ok() ? std::string() : row.Error();
    });
    // The line is built only on success, when `password` holds a value. On failure pgpassLine
    // stays empty, though id and role may already be filled in.
    if (made.error.empty())
        made.pgpassLine = PgpassLine(server.Host(), server.Port(), server.Database(), made.role, *password);
    return made;
}

}  // namespace

NewClass AddClass(PgConnection& server, const std::string& name)
{
    return AddRoleHolder(server, kClass, name);
}

NewClass AddTeacher(PgConnection& server, const std::string& name)
{
    return AddRoleHolder(server, kTeacher, name);
}

std::string Teach(PgConnection& server, const std::string& teacher, const std::string& className)
{
    return InTransaction(server, "", [&]() -> std::string {
        std::string error;
        // The class is looked up before the teacher, so an unknown class's error comes first.
        const std::string classId = ClassId(server, className, error);
        if (classId.empty()) return error;
        const PgResult found = server.Exec("SELECT id FROM quizorb.teachers WHERE name = $1", {teacher});
        if (!found.Ok()) return found.Error();
        if (found.Rows() == 0) return "There is no teacher named \"" + teacher + "\".";
        // With ON CONFLICT DO NOTHING, a row that would conflict is skipped and the call still
        // succeeds.
        const PgResult row = server.Exec(
            "INSERT INTO quizorb.teaching(teacher_id, class_id) VALUES($1, $2) ON CONFLICT DO NOTHING",
            {found.Text(0, 0), classId});
        return row.Ok() ? std::string() : row.Error();
    });
}

NewChild AddChild(PgConnection& server, const std::string& className, const std::string& childName)
{
    NewChild made;
    made.error = InTransaction(server, NameProblem(childName, "child"), [&]() -> std::string {
        const PgResult found = server.Exec("SELECT id FROM quizorb.classes WHERE name = $1", {className});
        if (!found.Ok()) return found.Error();
        if (found.Rows() == 0) return "There is no class named \"" + className + "\".";
        // The new id is set only after the class is found, so an unknown class leaves `id` empty.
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

std::string MoveChild(PgConnection& server, const std::string& fromClass, const std::string& childName,
                      const std::string& toClass)
{
    // A move into the same class is refused before the connection is used.
    return InTransaction(
        server, fromClass == toClass ? "The child is in the class \"" + toClass + "\" already." : "",
        [&]() -> std::string {
            std::string error;
            // The child lookup also fails when the source class is unknown, so `from` is only
            // looked up once the child is found.
            const std::string child = ChildId(server, fromClass, childName, error);
            if (child.empty()) return error;
            const std::string from = ClassId(server, fromClass, error);
            const std::string to = ClassId(server, toClass, error);
            if (to.empty()) return error;
            // The membership is changed only when the child is not in the target class yet; then
            // one row is affected and the move is done.
            const PgResult moved = server.Exec(
                "UPDATE quizorb.memberships SET class_id = $1 WHERE class_id = $2 AND child_id = $3 "
                "AND NOT EXISTS (SELECT 1 FROM quizorb.memberships WHERE class_id = $1 AND child_id = $3)",
                {to, from, child});
            if (!moved.Ok()) return moved.Error();
            if (moved.Affected() == 1) return {};
            // In both classes already: the move only leaves the old one.
            const PgResult left = server.Exec(
                "DELETE FROM quizorb.memberships WHERE class_id = $1 AND child_id = $2", {from, child});
            return left.Ok() ? std::string() : left.Error();
        });
}

std::string RemoveChild(PgConnection& server, const std::string& className, const std::string& childName)
{
    return InTransaction(server, "", [&]() -> std::string {
        std::string error;
        const std::string child = ChildId(server, className, childName, error);
        if (child.empty()) return error;
        // Every record of the child goes with the row (ON DELETE CASCADE).
        const PgResult removed = server.Exec("DELETE FROM quizorb.children WHERE id = $1", {child});
        return removed.Ok() ? std::string() : removed.Error();
    });
}

std::string RemoveClass(PgConnection& server, const std::string& className)
{
    return InTransaction(server, "", [&]() -> std::string {
        std::string error;
        const std::string classId = ClassId(server, className, error);
        if (classId.empty()) return error;
        // The count comes back as text, and anything other than "0" refuses the removal.
        const PgResult children =
            server.Exec("SELECT count(*) FROM quizorb.memberships WHERE class_id = $1", {classId});
        if (!children.Ok()) return children.Error();
        if (children.Text(0, 0) != "0")
            return "The class \"" + className + "\" still has " + children.Text(0, 0) +
                   " children: move them, remove them or end the year first.";
        // RETURNING yields the deleted row's role name, so the role is dropped after its row in
        // the same transaction.
        const PgResult row =
            server.Exec("DELETE FROM quizorb.classes WHERE id = $1 RETURNING role_name", {classId});
        if (!row.Ok()) return row.Error();
        // DROP ROLE takes no parameters: the role's name is quoted here.
        const PgResult role = server.Exec("DROP ROLE IF EXISTS " + server.QuoteIdentifier(row.Text(0, 0)));
        return role.Ok() ? std::string() : role.Error();
    });
}

std::string EndTheYear(PgConnection& server, const std::string& className, int& removed)
{
    // Set to zero first, so it reads zero when the class is unknown or the delete fails.
    removed = 0;
    return InTransaction(server, "", [&]() -> std::string {
        std::string error;
        const std::string classId = ClassId(server, className, error);
        if (classId.empty()) return error;
        // The children's rows themselves are deleted, not just their memberships, so they leave
        // any other class too while this class row stays.
        const PgResult gone = server.Exec(
            "DELETE FROM quizorb.children WHERE id IN (SELECT child_id FROM quizorb.memberships WHERE "
            "class_id = $1)",
            {classId});
        if (!gone.Ok()) return gone.Error();
        removed = gone.Affected();
        return {};
    });
}

std::string ListClasses(PgConnection& server, std::vector<ClassListing>& classes)
{
    // Cleared first, so the list is empty whenever an error is returned.
    classes.clear();
    if (!server.Ok()) return server.Error();
    // A read without a transaction, giving one row per pair of class and member, with a class's
    // rows together because of ORDER BY k.name.
    const PgResult rows = server.Exec(
        "SELECT k.name, k.role_name, c.name FROM quizorb.classes k "
        "LEFT JOIN quizorb.memberships m ON m.class_id = k.id LEFT JOIN quizorb.children c ON c.id = "
        "m.child_id "
        "ORDER BY k.name, c.name NULLS FIRST");
    if (!rows.Ok()) return rows.Error();
    for (int row = 0; row < rows.Rows(); ++row) {
        // A new listing starts whenever the class name differs from the previous row's, which
        // relies on the rows being sorted by class name.
        if (classes.empty() || classes.back().name != rows.Text(row, 0))
            classes.push_back(ClassListing{rows.Text(row, 0), rows.Text(row, 1), {}});
        // A class with no members comes back as one row whose child column is NULL, and adds no
        // name.
        if (!rows.IsNull(row, 2)) classes.back().children.push_back(rows.Text(row, 2));
    }
    return {};
}

}  // namespace quizorb::school
