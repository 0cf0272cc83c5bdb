/*
 * Shares one SQLite connection between threads and turns its error codes into exceptions. `Run`
 * takes a kept statement from `Prepare`, binds the values and copies the rows out, so results stay
 * valid after the lock is gone. A `Transaction` holds the same mutex for its whole life while it
 * calls the database, so the mutex has to be one that its owner can lock again.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Velquor::Server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

/// Text and bytes are bound where they lie, without a copy: the values outlive the statement's run, and their bindings
/// are cleared when it ends.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Blob& blob) const {
        // An empty blob is bound as one, not as null.
        return blob.bytes.empty()
                   ? sqlite3_bind_zeroblob(statement, index, 0)
                   : sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(), SQLITE_STATIC);
    }
};

/// Leaves the statement ready for its next run, holding nothing of this one's values.
void Finish(sqlite3_stmt* statement) {
    // The reset repeats the error of a failed step, which `Run` reports itself, so its result is
    // dropped. It does not clear the bindings, hence the second call.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

SqlValue ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            // Text and blobs are both read as raw bytes. SQLite gives a null pointer for an empty
            // blob, which becomes an empty string.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    }
}

}  // namespace

bool Row::IsNull(const char* column) const {
    return std::holds_alternative<std::monostate>(Cell(column).value);
}

// A real number is rounded, so 2.5 gives 3, and null gives 0 by way of `Double`.
int64_t Row::Long(const char* column) const {
    const auto* integer = std::get_if<int64_t>(&Cell(column).value);
    return integer ? *integer : std::llround(Double(column));
}

// Null gives 0. A cell that holds text makes `std::get` throw.
double Row::Double(const char* column) const {
    const auto& value = Cell(column).value;
    if (const auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
    return IsNull(column) ? 0 : std::get<double>(value);
}

std::string Row::Text(const char* column) const {
    return OptionalText(column).value_or("");
}

std::optional<int> Row::OptionalInt(const char* column) const {
    return IsNull(column) ? std::nullopt : std::optional(Int(column));
}

std::optional<std::string> Row::OptionalText(const char* column) const {
    return IsNull(column) ? std::nullopt : std::optional(std::get<std::string>(Cell(column).value));
}

// If two columns have the same name, the first is found. The reference is valid only as long as
// the row.
const SqlValue& Row::Cell(const char* column) const {
    for (const auto& [name, cell] : _cells) {
        if (name == column) return cell;
    }
    throw std::logic_error(fmt::format("The query has no column {}", column));
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is stored before the check
    // so that it gets closed and `Check` can read its message.
    _connection.reset(connection);
    Check(code);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    // SQLite keeps foreign key checks per connection, so they must be switched on at each opening.
    Define("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

void Database::Define(Sql statements) {
    const std::scoped_lock lock(_mutex);
    Check(sqlite3_exec(_connection.get(), statements.text, nullptr, nullptr, nullptr));
}

// The file is read before the lock is taken, so other threads do not wait for it. A failing
// statement ends the run, and those before it stay in effect unless a `Transaction` surrounds the
// call.
void Database::RunFile(const std::filesystem::path& file) {
    const auto statements = Files::Read(file);
    if (!statements) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    const std::scoped_lock lock(_mutex);
    Check(sqlite3_exec(_connection.get(), statements->c_str(), nullptr, nullptr, nullptr));
}

Database::Result Database::Run(Sql sql, const std::vector<SqlValue>& values) {
    const std::scoped_lock lock(_mutex);
    // Declared after the lock, so the statement is reset while the lock is still held, also when
    // something below throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&Finish)> use(Prepare(sql), Finish);
    sqlite3_stmt* statement = use.get();
    // SQLite would treat a parameter without a value as null and raise no error.
    if (sqlite3_bind_parameter_count(statement) != std::ssize(values)) {
        throw std::logic_error(fmt::format("Wrong number of values for {}", sql.text));
    }
    for (int index = 0; index < std::ssize(values); ++index) {
        // SQLite counts parameters from 1.
        Check(std::visit(Binder{statement, index + 1}, values[index].value));
    }

    Result result;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = result.rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row._cells.emplace_back(sqlite3_column_name(statement, column), ReadCell(statement, column));
        }
    }
    if (code != SQLITE_DONE) Check(code);
    // SQLite keeps both numbers from the last statement that changed or inserted rows, so after a
    // query they are old ones. Reading them under the lock keeps other threads' writes out.
    result.changes = sqlite3_changes(_connection.get());
    result.lastId = sqlite3_last_insert_rowid(_connection.get());
    return result;
}

// The caller must hold the lock. A statement that fails to compile throws before it is stored.
sqlite3_stmt* Database::Prepare(Sql sql) {
    if (const auto known = _statements.find(sql.text); known != _statements.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.text, -1, &statement, nullptr));
    _statements.try_emplace(sql.text, statement, sqlite3_finalize);
    return statement;
}

void Database::Check(int code) const {
    if (code == SQLITE_OK) return;
    const std::string message = fmt::format("Database: {}", sqlite3_errmsg(_connection.get()));
    // Extended codes carry the primary code in their low byte.
    if ((code & 0xFF) == SQLITE_FULL) throw StorageFull(message);
    throw std::runtime_error(message);
}

bool Database::IsInTransaction() const {
    return sqlite3_get_autocommit(_connection.get()) == 0;
}

// A savepoint opens a transaction if there is none and nests otherwise. The lock is taken first
// and kept until the end, so no other thread's statements slip in between.
Transaction::Transaction(Database& database) : _database(database), _lock(database._mutex) {
    _database.Execute("SAVEPOINT work");
}

Transaction::~Transaction() {
    // A full disk may have made the database undo the whole transaction already.
    if (!_isCommitted && _database.IsInTransaction()) {
        // Rolling back to a savepoint leaves it open, so it must also be released. The shared name
        // is no problem when nested, as SQLite takes the innermost one.
        Guarded([this] { _database.Define("ROLLBACK TO work; RELEASE work"); });
    }
}

void Transaction::Commit() {
    _database.Execute("RELEASE work");
    // Set only once the release has succeeded; if that throws, the destructor still rolls back.
    // Inside another transaction, the work becomes final with the outermost release.
    _isCommitted = true;
}

}  // namespace Velquor::Server
