// The history database's schema and its forward migrations. The schema
// version is SQLite's user_version: 0 for a new file, then one step per
// migration.
#pragma once

#include "history/SqliteDb.h"

namespace quizorb::history {

// The version this program writes.
inline constexpr int kSchemaVersion = 5;

int SchemaVersion(SqliteDb& db);

// Runs the migrations from the file's version up to `target` (at most
// kSchemaVersion), each in its own transaction. Returns the SQLite result
// code of the first failure, else SQLITE_OK. A file newer than this program
// is left alone and reported as SQLITE_ERROR (see IsNewerThanProgram).
int MigrateTo(SqliteDb& db, int target = kSchemaVersion);
bool IsNewerThanProgram(SqliteDb& db);

}  // namespace quizorb::history
