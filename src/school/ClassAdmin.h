// The administrator's work on the school server: a class with its own
// login role, and a child put into a class. Run as a role that may create
// roles and that row level security lets through (a superuser, or a role
// with CREATEROLE and BYPASSRLS).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "school/PgConnection.h"

namespace quizorb::school {

// The login role of a class or a teacher: "quizorb_", the kind ("class",
// "teacher"), "_" and the first twelve hexadecimal digits of the id. It
// never carries the name: every role that logs in can read the list of
// roles.
std::string LoginRoleName(std::string_view kind, std::string_view id);

// Why `name` cannot be given to a new class, child or teacher (`word`), or
// empty. Names are printed one to a line and in tab-separated lists, so none
// may be blank, only spaces, or hold a control character (a line break, a
// tab, or one that turns the writing direction).
std::string NameProblem(std::string_view name, std::string_view word);

// A ~/.pgpass line ("host:port:database:role:password"), with ':' and '\'
// escaped as the file wants.
std::string PgpassLine(std::string_view host, std::string_view port, std::string_view database,
                       std::string_view role, std::string_view password);

struct NewClass {
    std::string id;
    std::string role;
    std::string pgpassLine;  // for the class's laptops; the only place the password is written
    std::string error;       // empty on success
};
// Makes a class and its login role with a new random password.
NewClass AddClass(PgConnection& server, const std::string& name);
// Makes a teacher and their login role with a new random password (the
// result's `id` and `role` are the teacher's).
NewClass AddTeacher(PgConnection& server, const std::string& name);
// Lets the teacher read the class's children and everything of theirs.
std::string Teach(PgConnection& server, const std::string& teacher, const std::string& className);

struct NewChild {
    std::string id;
    std::string error;
};
// Makes a child (a new row, with a new id) in the class `className`.
NewChild AddChild(PgConnection& server, const std::string& className, const std::string& childName);

// Each of these returns the error that stopped it in one line (nothing was
// changed then), or an empty text. A child is named by their class and
// name; two children of one name in a class cannot be told apart by name
// and are refused.

// Moves a child from one class into another (their records follow them).
std::string MoveChild(PgConnection& server, const std::string& fromClass, const std::string& childName,
                      const std::string& toClass);
// Deletes a child and every record of theirs on the server.
std::string RemoveChild(PgConnection& server, const std::string& className, const std::string& childName);
// Deletes a class without children, and its login role.
std::string RemoveClass(PgConnection& server, const std::string& className);
// Deletes every child of the class with every record of theirs (also from
// any other class they were in); the class and its login role stay, ready
// for next year. `removed` tells how many children went.
std::string EndTheYear(PgConnection& server, const std::string& className, int& removed);

struct ClassListing {
    std::string name;
    std::string role;
    std::vector<std::string> children;  // by name
};
// Every class with its login role and children, by name.
std::string ListClasses(PgConnection& server, std::vector<ClassListing>& classes);

}  // namespace quizorb::school
