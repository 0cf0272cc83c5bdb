#pragma once

// SQLite. Values reach a statement only as parameters: its text must be a literal.
//
//   database.Define("CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY, text TEXT NOT NULL)");
//   const int64_t id = database.Insert("INSERT INTO notes (text) VALUES (?)", text);
//   for (const Row& row : database.Query("SELECT * FROM notes WHERE id > ?", id)) Show(row.Text("text"));
//
// Safe on any thread. What is committed survives a kill of the process. Failures throw `std::runtime_error`, and
// `StorageFull` when the disk or the database has no room: the statement then leaves nothing behind, and a transaction
// around it can still be undone.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Velquor::Server {

struct StorageFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Bytes for a parameter, read where they lie: they need to last only as long as the call that takes them.
struct Blob {
    std::string_view bytes;
};

/// A parameter or a cell. Flags and enumerations are stored as integers, times as Unix milliseconds.
struct SqlValue {
    SqlValue() = default;
    SqlValue(std::nullopt_t) {}
    template <class Integer>
        requires std::is_integral_v<Integer> || std::is_enum_v<Integer>
    SqlValue(Integer number) : value(static_cast<int64_t>(number)) {}
    SqlValue(double number) : value(number) {}
    SqlValue(std::string text) : value(std::move(text)) {}
    SqlValue(const char* text) : value(std::string(text)) {}
    SqlValue(Blob blob) : value(blob) {}
    SqlValue(DateTime time) : value(time.ToUnixMilliseconds()) {}
    template <class T>
    SqlValue(const std::optional<T>& content) : SqlValue(content ? SqlValue(*content) : SqlValue()) {}

    std::variant<std::monostate, int64_t, double, std::string, Blob> value;
};

/// Cells by column name. Null reads as zero or as empty, so a sum over no rows needs no care.
class Row {
public:
    bool IsNull(const char* column) const;
    int64_t Long(const char* column) const;
    int Int(const char* column) const { return static_cast<int>(Long(column)); }
    bool Bool(const char* column) const { return Long(column) != 0; }
    double Double(const char* column) const;
    float Float(const char* column) const { return static_cast<float>(Double(column)); }
    /// Also the bytes of a blob.
    std::string Text(const char* column) const;
    DateTime Time(const char* column) const { return DateTime::FromUnixMilliseconds(Long(column)); }
    template <class Enum>
    Enum As(const char* column) const {
        return static_cast<Enum>(Long(column));
    }

    template <class Enum>
    std::optional<Enum> OptionalAs(const char* column) const {
        return IsNull(column) ? std::nullopt : std::optional(As<Enum>(column));
    }
    std::optional<int> OptionalInt(const char* column) const;
    std::optional<std::string> OptionalText(const char* column) const;

private:
    friend class Database;

    const SqlValue& Cell(const char* column) const;

    std::vector<std::pair<std::string, SqlValue>> _cells;
};

class Database {
public:
    /// A statement's text, which only a constant can become.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };

    static constexpr const char* IN_MEMORY = ":memory:";

    /// Foreign keys are enforced.
    explicit Database(const std::filesystem::path& file);

    /// Runs statements that take no parameters, such as a schema.
    void Define(Sql statements);
    /// Runs a file of statements that the server's operator supplied.
    void RunFile(const std::filesystem::path& file);

    template <class... Values>
    std::vector<Row> Query(Sql sql, const Values&... values) {
        return Run(sql, {SqlValue(values)...}).rows;
    }

    template <class... Values>
    std::optional<Row> QueryOne(Sql sql, const Values&... values) {
        auto rows = Query(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// Returns how many rows it changed.
    template <class... Values>
    int Execute(Sql sql, const Values&... values) {
        return Run(sql, {SqlValue(values)...}).changes;
    }

    /// Returns the new row's id.
    template <class... Values>
    int64_t Insert(Sql sql, const Values&... values) {
        return Run(sql, {SqlValue(values)...}).lastId;
    }

private:
    friend class Transaction;

    struct Result {
        std::vector<Row> rows;
        int changes = 0;
        int64_t lastId = 0;
    };

    Result Run(Sql sql, const std::vector<SqlValue>& values);
    sqlite3_stmt* Prepare(Sql sql);
    void Check(int code) const;
    /// False also when a failure has undone the whole transaction.
    bool IsInTransaction() const;

    std::recursive_mutex _mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> _statements;
};

/// Keeps the database to this thread while it lives, and undoes what was not committed. Transactions may nest.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    void Commit();

private:
    Database& _database;
    std::scoped_lock<std::recursive_mutex> _lock;
    bool _isCommitted = false;
};

}  // namespace Velquor::Server
