// A connection to the school's PostgreSQL server through libpq, for the
// administrator's commands and the tests: blocking, one statement at a time,
// every value a parameter. Identifiers and the few literals that SQL does
// not take as parameters (role names, a role's password) go through
// QuoteIdentifier and QuoteLiteral.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace quizorb::school {

// The outcome of one statement.
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(pg_result* result);
    bool Ok() const;  // the statement ran (with or without rows)
    int Rows() const;
    std::string Text(int row, int column) const;
    bool IsNull(int row, int column) const;
    // The server's message and its SQLSTATE code ("42501": not allowed).
    std::string Error() const;
    std::string SqlState() const;
    // How many rows an INSERT, UPDATE or DELETE touched.
    int Affected() const;

private:
    std::shared_ptr<pg_result> result_;
};

using PgParameter = std::optional<std::string>;  // nullopt: SQL NULL

// The parameters as libpq takes them: a text pointer each, null for NULL
// (pointing into `parameters`, which must outlive them).
std::vector<const char*> ParameterValues(const std::vector<PgParameter>& parameters);

class PgConnection {
public:
    // Connects now, waiting at most as the string's connect_timeout says.
    explicit PgConnection(const std::string& connection);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    bool Ok() const;
    std::string Error() const;

    PgResult Exec(const std::string& sql, const std::vector<PgParameter>& parameters = {});
    // Runs several statements of our own text at once (a migration); the
    // result is the last one's.
    PgResult ExecScript(const std::string& sql);

    std::string QuoteIdentifier(std::string_view name) const;
    std::string QuoteLiteral(std::string_view text) const;
    // The password as the server keeps it (a SCRAM verifier), so that the
    // clear password never reaches the server or its log.
    std::optional<std::string> EncryptPassword(const std::string& password, const std::string& role) const;

    // Where the connection went, for a ~/.pgpass line: the host (or the
    // socket's folder), the port and the database.
    std::string Host() const;
    std::string Port() const;
    std::string Database() const;

private:
    pg_conn* connection_ = nullptr;
};

}  // namespace quizorb::school
