// The history database's schema and its forward migrations. The schema
// version is SQLite's user_version: 0 for a new file, then one step per
// migration.
#pragma once

#include "history/SqliteDb.h"

namespace quizorb::history {

// The version this program writes.
inline constexpr int kSchemaVersion = 8;

// An SQL expression for a random (version 4) UUID in its usual text form,
// from SQLite's random source (seeded from the system's in each process):
// each session and item gets one where it is made. A macro, so that it
// joins the string literals of the statements that use it.
#define QZ_NEW_UUID_SQL                                                                                      \
    "lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' " \
    "|| substr('89ab', 1 + (random() & 3), 1) || substr(hex(randomblob(2)), 2) || '-' || "                   \
    "hex(randomblob(6)))"

int SchemaVersion(SqliteDb& db);

// Runs the migrations from the file's version up to `target` (at most
// kSchemaVersion), each in its own transaction. Returns the SQLite result
// code of the first failure, else SQLITE_OK. A file newer than this program
// is left alone and reported as SQLITE_ERROR (see IsNewerThanProgram).
int MigrateTo(SqliteDb& db, int target = kSchemaVersion);
bool IsNewerThanProgram(SqliteDb& db);

}  // namespace quizorb::history
