/*
 * Wraps libpq for blocking, one-statement-at-a-time access to the school's PostgreSQL server.
 * PgConnection connects in its constructor and finishes the connection in its destructor. Exec
 * sends one statement with every value as a text parameter and returns a PgResult. A PgResult
 * shares the libpq result through a shared_ptr that clears it when the last copy goes, so copies
 * stay valid. Every PgResult accessor first checks for an empty result and answers false, zero or
 * empty text. The quoting and password helpers copy libpq's allocated string and free it with
 * PQfreemem.
 */
#include "school/PgConnection.h"

#include <libpq-fe.h>

namespace quizorb::school {

// PQclear is the deleter, so whichever copy of this PgResult goes last releases the libpq result.
PgResult::PgResult(pg_result* result) : result_(result, PQclear) {}

bool PgResult::Ok() const
{
    if (!result_) return false;
    const ExecStatusType status = PQresultStatus(result_.get());
    // A statement without rows (COMMAND_OK) and one with rows (TUPLES_OK) both count as having
    // run; every other status, including an empty query, is a failure.
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

int PgResult::Rows() const
{
    return result_ ? PQntuples(result_.get()) : 0;
}

std::string PgResult::Text(int row, int column) const
{
    // An out-of-range row or column gives empty text instead of reading past the result.
    if (!result_ || row >= Rows() || column >= PQnfields(result_.get())) return {};
    return PQgetvalue(result_.get(), row, column);
}

bool PgResult::IsNull(int row, int column) const
{
    // With no result, every cell reads as NULL.
    return !result_ || PQgetisnull(result_.get(), row, column) != 0;
}

std::string PgResult::Error() const
{
    return result_ ? PQresultErrorMessage(result_.get()) : "no result";
}

std::string PgResult::SqlState() const
{
    const char* state = result_ ? PQresultErrorField(result_.get(), PG_DIAG_SQLSTATE) : nullptr;
    return state != nullptr ? state : "";
}

int PgResult::Affected() const
{
    const char* count = result_ ? PQcmdTuples(result_.get()) : nullptr;
    // PQcmdTuples gives an empty string for commands that touch no rows by count, such as BEGIN,
    // and that reads as 0 here.
    return count != nullptr && *count != '\0' ? std::stoi(count) : 0;
}

// PQconnectdb blocks until the connection is made or fails, and it returns a handle even on
// failure, so Ok and Error can report the failure.
PgConnection::PgConnection(const std::string& connection) : connection_(PQconnectdb(connection.c_str())) {}

PgConnection::~PgConnection()
{
    PQfinish(connection_);
}

bool PgConnection::Ok() const
{
    return connection_ != nullptr && PQstatus(connection_) == CONNECTION_OK;
}

std::string PgConnection::Error() const
{
    // libpq returns a null connection only when it cannot allocate one, which is why that case
    // reads as out of memory.
    return connection_ != nullptr ? PQerrorMessage(connection_) : "out of memory";
}

std::vector<const char*> ParameterValues(const std::vector<PgParameter>& parameters)
{
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const PgParameter& parameter : parameters)
        values.push_back(parameter ? parameter->c_str() : nullptr);
    return values;
}

PgResult PgConnection::Exec(const std::string& sql, const std::vector<PgParameter>& parameters)
{
    const std::vector<const char*> values = ParameterValues(parameters);
    // Null types let the server infer each parameter's type from the statement, null lengths and
    // formats mean text values, and the final 0 asks for text results.
    return PgResult(PQexecParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                 values.data(), nullptr, nullptr, 0));
}

PgResult PgConnection::ExecScript(const std::string& sql)
{
    // PQexec takes no parameters but accepts several statements separated by semicolons, which
    // PQexecParams refuses.
    return PgResult(PQexec(connection_, sql.c_str()));
}

std::string PgConnection::QuoteIdentifier(std::string_view name) const
{
    char* quoted = PQescapeIdentifier(connection_, name.data(), name.size());
    // An empty string signals that libpq could not escape the text, for instance because of an
    // encoding error.
    if (quoted == nullptr) return {};
    std::string text(quoted);
    PQfreemem(quoted);
    return text;
}

std::string PgConnection::QuoteLiteral(std::string_view text) const
{
    char* quoted = PQescapeLiteral(connection_, text.data(), text.size());
    if (quoted == nullptr) return {};
    std::string literal(quoted);
    PQfreemem(quoted);
    return literal;
}

std::optional<std::string> PgConnection::EncryptPassword(const std::string& password,
                                                         const std::string& role) const
{
    // The verifier is computed here with SCRAM-SHA-256 for the given role, so only the verifier
    // text is built into SQL.
    char* verifier = PQencryptPasswordConn(connection_, password.c_str(), role.c_str(), "scram-sha-256");
    if (verifier == nullptr) return std::nullopt;
    std::string text(verifier);
    PQfreemem(verifier);
    return text;
}

std::string PgConnection::Host() const
{
    const char* host = PQhost(connection_);
    // Host, Port and Database turn a null from libpq into an empty string.
    return host != nullptr ? host : "";
}

std::string PgConnection::Port() const
{
    const char* port = PQport(connection_);
    return port != nullptr ? port : "";
}

std::string PgConnection::Database() const
{
    const char* database = PQdb(connection_);
    return database != nullptr ? database : "";
}

}  // namespace quizorb::school
