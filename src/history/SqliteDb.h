// A thin owner of one SQLite connection and its prepared statements, with
// text passed as UTF-16 in and out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quizorb::history {

// How an SQLite result code is handled by the history store.
enum class DbFailure {
    None,      // success
    Busy,      // another connection holds the lock: try again later
    Unusable,  // the file cannot be opened or written now (permissions, disk full, I/O)
    Damaged,   // the file is not a database or is corrupt
    Rejected,  // this one statement can never succeed (constraint, mismatch, misuse)
};

DbFailure ClassifyResult(int resultCode);

class Statement;

class SqliteDb {
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };  // ReadWrite: an existing file only

    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;
    SqliteDb(SqliteDb&& other) noexcept;
    SqliteDb& operator=(SqliteDb&& other) noexcept;

    // Opens `path`; returns the SQLite result code. On failure the
    // connection stays closed.
    int Open(const std::string& path, Mode mode);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Runs one or more statements without parameters; returns the result code.
    int Exec(const char* sql);
    // The first column of the first row of `sql` as a whole number, or
    // `fallback` when there is no row or the statement fails.
    std::int64_t QueryInt(const char* sql, std::int64_t fallback);

    std::int64_t LastInsertId() const;
    std::string LastError() const;
    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// One prepared statement; bind indexes start at 1, column indexes at 0.
class Statement {
public:
    Statement(SqliteDb& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The result code of preparing; SQLITE_OK when the statement is usable.
    int PrepareResult() const { return prepareResult_; }

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::u16string_view text);
    Statement& BindNull(int index);
    // Text in UTF-8 (as another program, such as a database server, gave it).
    Statement& BindUtf8(int index, std::string_view text);

    // Steps once: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Steps to the end of a statement that returns no rows; returns
    // SQLITE_OK on success, else the error code. Resets the statement.
    int Run();
    void Reset();

    std::int64_t Int(int column) const;
    double Real(int column) const;
    bool IsNull(int column) const;
    std::u16string Text(int column) const;
    std::string Utf8(int column) const;
    // The text without a copy, valid until the next Step or Reset.
    std::u16string_view TextView(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepareResult_ = 0;
};

}  // namespace quizorb::history
