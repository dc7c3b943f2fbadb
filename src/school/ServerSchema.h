// The school server's tables, in the schema "quizorb": made and brought up
// to date by the administrator's `quizorb-engine school init`, one version
// at a time, each in its own transaction under an advisory lock, so that two
// runs at once are safe and a second run changes nothing.
//
// The tables belong to the role quizorb_owner (which cannot log in), and row
// level security is forced on every one of them: a class's login role, a
// member of quizorb_classes, sees only its classes and the children in them;
// a teacher's login role, a member of quizorb_teachers, reads only the
// classes that teacher teaches.
#pragma once

#include <string>
#include <vector>

#include "school/PgConnection.h"

namespace quizorb::school {

inline constexpr int kServerSchemaVersion = 4;

// The schema's version on the server: 0 when it has none yet, -1 when it
// cannot be read.
int ServerSchemaVersion(PgConnection& server);

struct SchemaOutcome {
    bool ok = false;
    int before = 0;  // the version found
    int after = 0;   // the version left
    // The versions this run made, in order: without those another run made
    // at the same time, and with those made before a later one failed.
    std::vector<int> made;
    std::string error;
};

// Brings the schema up to `target` (kServerSchemaVersion; an earlier one
// for the tests of the migrations). Refuses (and changes nothing) when the
// server's version is newer than this program knows.
SchemaOutcome InitServerSchema(PgConnection& server, int target = kServerSchemaVersion);

}  // namespace quizorb::school
