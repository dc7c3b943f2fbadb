#include "school/ServerSchema.h"

namespace quizorb::school {

namespace {

// Held for the length of each migration's transaction.
constexpr const char* kLockStatement = "SELECT pg_advisory_xact_lock(1366645359)";  // "QuZo"

// Migration k takes the server from version k - 1 to version k. Never edit
// one that has shipped; add a new one.
const char* const kMigrations[kServerSchemaVersion] = {
    // 1: the owner and class roles; classes (each with its login role),
    // children, and which child is in which class.
    R"sql(
-- Roles belong to the whole cluster: another database's Quizorb may have
-- made them, or be making them now.
DO $$ BEGIN
  CREATE ROLE quizorb_owner NOLOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
END $$;
DO $$ BEGIN
  CREATE ROLE quizorb_classes NOLOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
END $$;
-- An administrator with CREATEROLE (not a superuser) acts as the owner only
-- as a member of it.
GRANT quizorb_owner TO CURRENT_USER;
CREATE SCHEMA quizorb AUTHORIZATION quizorb_owner;
GRANT USAGE ON SCHEMA quizorb TO quizorb_classes;
SET LOCAL ROLE quizorb_owner;
CREATE TABLE quizorb.schema_version(version integer NOT NULL);
INSERT INTO quizorb.schema_version VALUES (0);
CREATE TABLE quizorb.classes(
  id uuid PRIMARY KEY,
  name text NOT NULL UNIQUE CHECK (name <> ''),
  role_name text NOT NULL UNIQUE,
  created timestamptz NOT NULL DEFAULT now());
CREATE TABLE quizorb.children(
  id uuid PRIMARY KEY,
  name text NOT NULL CHECK (name <> ''),
  created timestamptz NOT NULL DEFAULT now());
CREATE TABLE quizorb.memberships(
  class_id uuid NOT NULL REFERENCES quizorb.classes ON DELETE CASCADE,
  child_id uuid NOT NULL REFERENCES quizorb.children ON DELETE CASCADE,
  PRIMARY KEY (class_id, child_id));
ALTER TABLE quizorb.schema_version ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.schema_version FORCE ROW LEVEL SECURITY;
ALTER TABLE quizorb.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.classes FORCE ROW LEVEL SECURITY;
ALTER TABLE quizorb.children ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.children FORCE ROW LEVEL SECURITY;
ALTER TABLE quizorb.memberships ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.memberships FORCE ROW LEVEL SECURITY;
CREATE POLICY everyone_reads ON quizorb.schema_version FOR SELECT USING (true);
CREATE POLICY own_classes ON quizorb.classes FOR SELECT TO quizorb_classes
  USING (role_name = current_user);
CREATE POLICY own_memberships ON quizorb.memberships FOR SELECT TO quizorb_classes
  USING (class_id IN (SELECT id FROM quizorb.classes));
CREATE POLICY own_children ON quizorb.children FOR SELECT TO quizorb_classes
  USING (id IN (SELECT child_id FROM quizorb.memberships));
GRANT SELECT ON quizorb.schema_version, quizorb.classes, quizorb.children, quizorb.memberships
  TO quizorb_classes;
RESET ROLE;
)sql",
    // 2: the children's records. Sessions, items and session ends come from
    // the machines, each with its random id, the machine's id and its place
    // in that machine's outbox (seq): a record sent twice is stored once,
    // and each machine's records on the server are a gap-free prefix of its
    // outbox, so another machine fetches them by (machine, seq). A child's
    // settings follow "the latest change wins". A class role reads and
    // writes only the rows of its classes' children.
    R"sql(
SET LOCAL ROLE quizorb_owner;
CREATE TABLE quizorb.sessions(
  id uuid PRIMARY KEY,
  child_id uuid NOT NULL REFERENCES quizorb.children ON DELETE CASCADE,
  machine uuid NOT NULL,
  seq bigint NOT NULL,
  mode text NOT NULL,
  started bigint NOT NULL,
  settings text NOT NULL,
  review boolean NOT NULL,
  received timestamptz NOT NULL DEFAULT now(),
  UNIQUE (machine, seq),
  UNIQUE (id, child_id));
CREATE TABLE quizorb.items(
  id uuid PRIMARY KEY,
  session_id uuid NOT NULL,
  child_id uuid NOT NULL REFERENCES quizorb.children ON DELETE CASCADE,
  machine uuid NOT NULL,
  seq bigint NOT NULL,
  answered bigint NOT NULL,
  question text NOT NULL,
  answer text NOT NULL,
  right_answer text NOT NULL,
  kind text NOT NULL CHECK (kind IN ('answer', 'claim')),
  result text NOT NULL CHECK (result IN ('right', 'wrong', 'shown', 'given_up')),
  seconds double precision NOT NULL,
  score_change integer NOT NULL,
  received timestamptz NOT NULL DEFAULT now(),
  UNIQUE (machine, seq),
  FOREIGN KEY (session_id, child_id) REFERENCES quizorb.sessions (id, child_id) ON DELETE CASCADE);
CREATE TABLE quizorb.session_ends(
  session_id uuid PRIMARY KEY,
  child_id uuid NOT NULL REFERENCES quizorb.children ON DELETE CASCADE,
  machine uuid NOT NULL,
  seq bigint NOT NULL,
  ended bigint NOT NULL,
  final_score integer,
  received timestamptz NOT NULL DEFAULT now(),
  UNIQUE (machine, seq),
  FOREIGN KEY (session_id, child_id) REFERENCES quizorb.sessions (id, child_id) ON DELETE CASCADE);
CREATE TABLE quizorb.child_settings(
  child_id uuid PRIMARY KEY REFERENCES quizorb.children ON DELETE CASCADE,
  picture integer NOT NULL,
  language text NOT NULL,
  sound_on boolean NOT NULL,
  volume integer NOT NULL CHECK (volume BETWEEN 0 AND 100),
  clock_shown boolean NOT NULL,
  changed bigint NOT NULL);
CREATE INDEX sessions_by_child ON quizorb.sessions (child_id, machine, seq);
CREATE INDEX items_by_child ON quizorb.items (child_id, machine, seq);
CREATE INDEX session_ends_by_child ON quizorb.session_ends (child_id, machine, seq);
ALTER TABLE quizorb.sessions ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.sessions FORCE ROW LEVEL SECURITY;
ALTER TABLE quizorb.items ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.items FORCE ROW LEVEL SECURITY;
ALTER TABLE quizorb.session_ends ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.session_ends FORCE ROW LEVEL SECURITY;
ALTER TABLE quizorb.child_settings ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.child_settings FORCE ROW LEVEL SECURITY;
CREATE POLICY own_children ON quizorb.sessions TO quizorb_classes
  USING (child_id IN (SELECT child_id FROM quizorb.memberships))
  WITH CHECK (child_id IN (SELECT child_id FROM quizorb.memberships));
CREATE POLICY own_children ON quizorb.items TO quizorb_classes
  USING (child_id IN (SELECT child_id FROM quizorb.memberships))
  WITH CHECK (child_id IN (SELECT child_id FROM quizorb.memberships));
CREATE POLICY own_children ON quizorb.session_ends TO quizorb_classes
  USING (child_id IN (SELECT child_id FROM quizorb.memberships))
  WITH CHECK (child_id IN (SELECT child_id FROM quizorb.memberships));
CREATE POLICY own_children ON quizorb.child_settings TO quizorb_classes
  USING (child_id IN (SELECT child_id FROM quizorb.memberships))
  WITH CHECK (child_id IN (SELECT child_id FROM quizorb.memberships));
GRANT SELECT, INSERT ON quizorb.sessions, quizorb.items, quizorb.session_ends TO quizorb_classes;
GRANT SELECT, INSERT, UPDATE ON quizorb.child_settings TO quizorb_classes;
RESET ROLE;
)sql",
    // 3: teachers. Each has a login role, a member of quizorb_teachers, and
    // the classes they teach; a teacher reads the children of those classes
    // and everything of theirs, and writes nothing.
    R"sql(
DO $$ BEGIN
  CREATE ROLE quizorb_teachers NOLOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
END $$;
GRANT USAGE ON SCHEMA quizorb TO quizorb_teachers;
SET LOCAL ROLE quizorb_owner;
CREATE TABLE quizorb.teachers(
  id uuid PRIMARY KEY,
  name text NOT NULL UNIQUE CHECK (name <> ''),
  role_name text NOT NULL UNIQUE,
  created timestamptz NOT NULL DEFAULT now());
CREATE TABLE quizorb.teaching(
  teacher_id uuid NOT NULL REFERENCES quizorb.teachers ON DELETE CASCADE,
  class_id uuid NOT NULL REFERENCES quizorb.classes ON DELETE CASCADE,
  PRIMARY KEY (teacher_id, class_id));
ALTER TABLE quizorb.teachers ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.teachers FORCE ROW LEVEL SECURITY;
ALTER TABLE quizorb.teaching ENABLE ROW LEVEL SECURITY;
ALTER TABLE quizorb.teaching FORCE ROW LEVEL SECURITY;
CREATE POLICY own_teacher ON quizorb.teachers FOR SELECT TO quizorb_teachers
  USING (role_name = current_user);
CREATE POLICY own_teaching ON quizorb.teaching FOR SELECT TO quizorb_teachers
  USING (teacher_id IN (SELECT id FROM quizorb.teachers));
CREATE POLICY taught_classes ON quizorb.classes FOR SELECT TO quizorb_teachers
  USING (id IN (SELECT class_id FROM quizorb.teaching));
CREATE POLICY taught_memberships ON quizorb.memberships FOR SELECT TO quizorb_teachers
  USING (class_id IN (SELECT class_id FROM quizorb.teaching));
CREATE POLICY taught_children ON quizorb.children FOR SELECT TO quizorb_teachers
  USING (id IN (SELECT child_id FROM quizorb.memberships));
CREATE POLICY taught_children ON quizorb.sessions FOR SELECT TO quizorb_teachers
  USING (child_id IN (SELECT child_id FROM quizorb.memberships));
CREATE POLICY taught_children ON quizorb.items FOR SELECT TO quizorb_teachers
  USING (child_id IN (SELECT child_id FROM quizorb.memberships));
CREATE POLICY taught_children ON quizorb.session_ends FOR SELECT TO quizorb_teachers
  USING (child_id IN (SELECT child_id FROM quizorb.memberships));
CREATE POLICY taught_children ON quizorb.child_settings FOR SELECT TO quizorb_teachers
  USING (child_id IN (SELECT child_id FROM quizorb.memberships));
GRANT SELECT ON quizorb.schema_version, quizorb.teachers, quizorb.teaching, quizorb.classes, quizorb.children,
  quizorb.memberships, quizorb.sessions, quizorb.items, quizorb.session_ends, quizorb.child_settings
  TO quizorb_teachers;
RESET ROLE;
)sql",
    // 4: names that print whole on one line (older rows are left as they
    // are, NOT VALID; the commands show their control characters escaped),
    // and limits for every session of the database: no temporary tables
    // for PUBLIC, and no statement or idle open transaction that holds the
    // server for long. (Settings of quizorb_classes would not reach its
    // members: a role's settings are not inherited.)
    R"sql(
DO $$ BEGIN
  EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('ALTER DATABASE %I SET statement_timeout = %L', current_database(), '30s');
  EXECUTE format('ALTER DATABASE %I SET idle_in_transaction_session_timeout = %L', current_database(), '30s');
END $$;
SET LOCAL ROLE quizorb_owner;
ALTER TABLE quizorb.classes ADD CONSTRAINT name_on_one_line
  CHECK (name !~ '[\x01-\x1f\x7f-\x9f\u2028-\u202e\u2066-\u2069]'
         AND name !~ '^[ \u00a0\u2000-\u200b\u3000\ufeff]*$') NOT VALID;
ALTER TABLE quizorb.children ADD CONSTRAINT name_on_one_line
  CHECK (name !~ '[\x01-\x1f\x7f-\x9f\u2028-\u202e\u2066-\u2069]'
         AND name !~ '^[ \u00a0\u2000-\u200b\u3000\ufeff]*$') NOT VALID;
ALTER TABLE quizorb.teachers ADD CONSTRAINT name_on_one_line
  CHECK (name !~ '[\x01-\x1f\x7f-\x9f\u2028-\u202e\u2066-\u2069]'
         AND name !~ '^[ \u00a0\u2000-\u200b\u3000\ufeff]*$') NOT VALID;
RESET ROLE;
)sql",
};

// The version inside a transaction that holds the lock.
int VersionLocked(PgConnection& server)
{
    const PgResult exists = server.Exec("SELECT to_regclass('quizorb.schema_version') IS NOT NULL");
    if (!exists.Ok() || exists.Rows() != 1) return -1;
    if (exists.Text(0, 0) != "t") return 0;
    const PgResult version = server.Exec("SELECT version FROM quizorb.schema_version");
    if (!version.Ok() || version.Rows() != 1) return -1;
    return std::stoi(version.Text(0, 0));
}

}  // namespace

int ServerSchemaVersion(PgConnection& server)
{
    if (!server.Ok()) return -1;
    return VersionLocked(server);
}

SchemaOutcome InitServerSchema(PgConnection& server, int target)
{
    SchemaOutcome outcome;
    if (!server.Ok()) {
        outcome.error = server.Error();
        return outcome;
    }
    outcome.before = -1;
    // The database's own statement_timeout is for the laptops and teachers;
    // a migration of a large school may take longer.
    if (const PgResult unlimited = server.Exec("SET statement_timeout = 0"); !unlimited.Ok()) {
        outcome.error = unlimited.Error();
        return outcome;
    }
    for (;;) {
        auto fail = [&](const std::string& error) {
            server.Exec("ROLLBACK");
            outcome.error = error;
            return outcome;
        };
        PgResult step = server.Exec("BEGIN");
        if (!step.Ok()) return fail(step.Error());
        step = server.Exec(kLockStatement);
        if (!step.Ok()) return fail(step.Error());
        const int version = VersionLocked(server);
        if (version < 0) return fail("The server's schema version cannot be read.");
        if (outcome.before < 0) outcome.before = version;
        outcome.after = version;
        if (version > kServerSchemaVersion) {
            return fail("The server's schema (version " + std::to_string(version) +
                        ") is newer than this Quizorb knows (version " +
                        std::to_string(kServerSchemaVersion) + "): update Quizorb.");
        }
        if (version >= target) {
            server.Exec("COMMIT");
            outcome.ok = true;
            return outcome;
        }
        step = server.ExecScript(kMigrations[version]);
        if (!step.Ok()) return fail(step.Error());
        step = server.Exec("UPDATE quizorb.schema_version SET version = $1", {std::to_string(version + 1)});
        if (!step.Ok()) return fail(step.Error());
        step = server.Exec("COMMIT");
        if (!step.Ok()) return fail(step.Error());
        outcome.after = version + 1;
        outcome.made.push_back(version + 1);
    }
}

}  // namespace quizorb::school
