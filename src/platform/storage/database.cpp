/*
 * Runs SQL on one SQLite connection and turns its failures into StorageError. Run prepares a
 * statement, binds the parameters, steps through the result and copies the cells out; Transaction
 * wraps such calls so that they take effect together or not at all. Fail reads the connection's
 * latest error, so it has to be called before the connection is used again.
 */
#include "platform/storage/database.h"

#include "platform/services.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {

// How long SQLite waits for a lock held by another connection before it reports that the database
// is busy.
constexpr int busyMilliseconds = 1000;

// SQLITE_STATIC makes SQLite keep the pointer and take no copy, so `value` must outlive the
// statement's use, as Run's parameters do. Places count from 1. A value of none of the four types
// is bound as NULL.
int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    const std::string& text = value.Text();
    if (std::holds_alternative<int64_t>(value))
        return sqlite3_bind_int64(statement, index, value.Integer());
    if (std::holds_alternative<double>(value))
        return sqlite3_bind_double(statement, index, value.Real());
    if (std::holds_alternative<std::string>(value))
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (std::holds_alternative<Blob>(value))
        return sqlite3_bind_blob64(statement, index, text.data(), text.size(), SQLITE_STATIC);
    return sqlite3_bind_null(statement, index);
}

// SQLite gives null for a blob of no bytes, and a string must not be built from null. The length
// is asked for after the bytes, so zero bytes inside the value are kept.
std::string BytesIn(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

SqlValue CellIn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return BytesIn(statement, column);
    case SQLITE_BLOB: return Blob{BytesIn(statement, column)};
    default: return {};
    }
}

} // namespace

int64_t SqlValue::Integer() const {
    const auto* number = std::get_if<int64_t>(this);
    return number ? *number : 0;
}

// An integer is taken too, so 3 gives 3.0; a value that is no number gives 0.
double SqlValue::Real() const {
    const auto* number = std::get_if<double>(this);
    return number ? *number : static_cast<double>(Integer());
}

// It returns a reference, so a value without text needs an empty string that outlasts the call.
const std::string& SqlValue::Text() const {
    static const std::string none;
    if (const auto* blob = std::get_if<Blob>(this))
        return blob->bytes;
    const auto* text = std::get_if<std::string>(this);
    return text ? *text : none;
}

Database::Database(const std::filesystem::path& file) : file(file), connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails. It is taken over before the result is
    // looked at, so that Fail can read the error from it and it is closed when the constructor
    // throws.
    connection.reset(opened);
    if (result != SQLITE_OK)
        Fail();
    sqlite3_busy_timeout(opened, busyMilliseconds);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<SqlValue> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    // In any mode but Ok the disk counts as full for statements that write, while reads go on.
    // SQLite counts a plain BEGIN as read-only, so a transaction fails at its first write and not
    // at its start.
    if (!sqlite3_stmt_readonly(statement) && Services::Mode(Service::Disk) != ServiceMode::Ok)
        throw StorageError(fmt::format("{}: the disk is full", file.string()), StorageError::Kind::Full);

    int index = 0;
    for (const SqlValue& parameter : parameters) {
        if (Bind(statement, ++index, parameter) != SQLITE_OK)
            Fail();
    }

    std::vector<Row> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(CellIn(statement, column));
    }
    if (result != SQLITE_DONE)
        Fail();
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // SQLite does not nest BEGIN, so `work` must not start a transaction on the same database.
    Run("BEGIN");
    try {
        work();
        // A commit can fail as well, so it stands inside the try and is rolled back like the work
        // itself.
        Run("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, and this one then fails harmlessly.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Fail() const {
    using Kind = StorageError::Kind;
    sqlite3* database = connection.get();
    const int code = sqlite3_errcode(database);
    // The system's error counts only where SQLite says that the system failed it; otherwise it may be an old one.
    const bool isFromTheSystem = code == SQLITE_IOERR || code == SQLITE_CANTOPEN;
    const int system = isFromTheSystem ? sqlite3_system_errno(database) : 0;
    // A file moved away from under the game is read-only to it, but not for want of leave.
    const bool isMoved = sqlite3_extended_errcode(database) == SQLITE_READONLY_DBMOVED;
    // SQLITE_CANTOPEN with EACCES, for example, becomes Denied, with the system's words as the
    // reason. SQLITE_BUSY leaves `system` at 0 and stays Other, with SQLite's own message.
    Kind kind = Kind::Other;
    if (code == SQLITE_FULL || system == ENOSPC || system == EDQUOT)
        kind = Kind::Full;
    else if ((code == SQLITE_READONLY && !isMoved) || code == SQLITE_PERM || code == SQLITE_AUTH || system == EACCES ||
             system == EPERM || system == EROFS)
        kind = Kind::Denied;
    const std::string reason = system != 0 ? std::strerror(system) : sqlite3_errmsg(database);
    throw StorageError(fmt::format("{}: {}", file.string(), reason), kind, file.parent_path(), reason);
}
