/*
 * Wraps one sqlite3 connection, which can be moved but not copied, and the prepared statements
 * that borrow it; ClassifyResult sorts SQLite result codes into the store's failure kinds. A
 * Statement prepared on a closed connection records SQLITE_MISUSE, and Step returns that code.
 * Text is bound as UTF-16 that SQLite copies, and read back as UTF-16.
 */
#include "history/SqliteDb.h"

#include <sqlite3.h>

#include <utility>

namespace quizorb::history {

DbFailure ClassifyResult(int resultCode)
{
    // Open turns on extended result codes, so the low byte is masked to get the primary code;
    // SQLITE_BUSY_SNAPSHOT, for example, counts as Busy.
    switch (resultCode & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return DbFailure::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DbFailure::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return DbFailure::Damaged;
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_TOOBIG:
        case SQLITE_RANGE:
        case SQLITE_MISUSE:
            return DbFailure::Rejected;
        default:  // READONLY, CANTOPEN, IOERR, FULL, PERM, NOMEM, ...
            return DbFailure::Unusable;
    }
}

SqliteDb::~SqliteDb()
{
    Close();
}

// The source is left null, so its destructor closes nothing.
SqliteDb::SqliteDb(SqliteDb&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept
{
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

int SqliteDb::Open(const std::string& path, Mode mode)
{
    // Any open connection is closed first, so a failed Open leaves this one closed.
    Close();
    const int flags = mode == Mode::ReadOnly    ? SQLITE_OPEN_READONLY
                      : mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE
                                                : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* db = nullptr;
    // NOMUTEX means SQLite does not serialise calls on this connection, so two threads must not
    // use it at once.
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails; closing it frees that handle.
        sqlite3_close(db);
        return rc;
    }
    // With extended codes on, callers must mask the codes, as ClassifyResult does.
    sqlite3_extended_result_codes(db, 1);
    db_ = db;
    return rc;
}

void SqliteDb::Close()
{
    if (db_ != nullptr) {
        // sqlite3_close_v2 waits to free the connection until its remaining statements are
        // finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

int SqliteDb::Exec(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

std::int64_t SqliteDb::QueryInt(const char* sql, std::int64_t fallback)
{
    Statement statement(*this, sql);
    if (statement.PrepareResult() != SQLITE_OK || statement.Step() != SQLITE_ROW) return fallback;
    return statement.Int(0);
}

std::int64_t SqliteDb::LastInsertId() const
{
    return sqlite3_last_insert_rowid(db_);
}

std::string SqliteDb::LastError() const
{
    return db_ != nullptr ? sqlite3_errmsg(db_) : "no database";
}

Statement::Statement(SqliteDb& db, const char* sql)
{
    // No SQLite call is made on a closed connection; the statement keeps SQLITE_MISUSE as its
    // prepare result.
    prepareResult_ =
        db.Handle() != nullptr ? sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr) : SQLITE_MISUSE;
}

Statement::~Statement()
{
    // sqlite3_finalize does nothing for a null statement.
    sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::Bind(int index, double value)
{
    sqlite3_bind_double(stmt_, index, value);
    return *this;
}

Statement& Statement::Bind(int index, std::u16string_view text)
{
    // The length is given in bytes, and SQLITE_TRANSIENT makes SQLite copy the text, so the view
    // may point at a temporary.
    sqlite3_bind_text16(stmt_, index, text.data(), static_cast<int>(text.size() * sizeof(char16_t)),
                        SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindUtf8(int index, std::string_view text)
{
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindNull(int index)
{
    sqlite3_bind_null(stmt_, index);
    return *this;
}

int Statement::Step()
{
    // A statement that failed to prepare returns its prepare code on every step.
    if (stmt_ == nullptr) return prepareResult_ != SQLITE_OK ? prepareResult_ : SQLITE_MISUSE;
    return sqlite3_step(stmt_);
}

int Statement::Run()
{
    int rc = Step();
    while (rc == SQLITE_ROW) rc = Step();
    Reset();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void Statement::Reset()
{
    sqlite3_reset(stmt_);
    // Clearing the bindings means an index left unbound on reuse is NULL rather than the previous
    // value.
    sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::Int(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

double Statement::Real(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::u16string Statement::Text(int column) const
{
    return std::u16string(TextView(column));
}

std::string Statement::Utf8(int column) const
{
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    // A NULL column reads as an empty string.
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::u16string_view Statement::TextView(int column) const
{
    const void* text = sqlite3_column_text16(stmt_, column);
    if (text == nullptr) return {};
    // The byte count is read after the UTF-16 text is fetched, so it measures the converted text;
    // a NULL column gives an empty view.
    const int bytes = sqlite3_column_bytes16(stmt_, column);
    return std::u16string_view(static_cast<const char16_t*>(text),
                               static_cast<std::size_t>(bytes) / sizeof(char16_t));
}

}  // namespace quizorb::history
