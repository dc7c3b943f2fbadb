// The administrator's work on the school server: a class with its own
// login role, and a child put into a class. Run as a role that may create
// roles and that row level security lets through (a superuser, or a role
// with CREATEROLE and BYPASSRLS).
#pragma once

#include <string>
#include <string_view>

#include "school/PgConnection.h"

namespace quizorb::school {

// The login role of a class: "quizorb_", the class name's letters and
// digits in lower case (at most 24), "_" and the start of the class's id,
// so that two classes never share one.
std::string ClassRoleName(std::string_view className, std::string_view classId);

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

struct NewChild {
    std::string id;
    std::string error;
};
// Makes a child (a new row, with a new id) in the class `className`.
NewChild AddChild(PgConnection& server, const std::string& className, const std::string& childName);

}  // namespace quizorb::school
