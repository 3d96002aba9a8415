#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

// The disk is full, or a file cannot be read or written.
class StorageError : public std::runtime_error {
public:
    // What the player can do about it: make room, let the game write to `folder`, or read the disk's own words.
    enum class Kind { Full, Denied, Other };

    explicit StorageError(const std::string& what, Kind kind = Kind::Other, std::filesystem::path folder = {},
                          std::string reason = {})
        : runtime_error(what), kind(kind), folder(std::move(folder)), reason(std::move(reason)) {}

    Kind kind;
    // Where the game may not write.
    std::filesystem::path folder;
    // What the system said, without the file's name.
    std::string reason;
};

// Bytes that are not text.
struct Blob {
    std::string bytes;

    bool operator==(const Blob&) const = default;
};

// One parameter or one cell. Asked for a kind that it is not, it gives zero or the empty text.
struct SqlValue : std::variant<std::monostate, int64_t, double, std::string, Blob> {
    using variant::variant;

    int64_t Integer() const;
    double Real() const;
    const std::string& Text() const; // Also a blob's bytes.
};

// An SQLite file. Everything here throws StorageError, and a file that cannot be read is left as it is.
class Database {
public:
    using Row = std::vector<SqlValue>;

    explicit Database(const std::filesystem::path& file);

    // Runs one statement, with a parameter for each "?", and gives its rows.
    std::vector<Row> Run(const char* sql, std::initializer_list<SqlValue> parameters = {});

    // All that `work` changes is stored, or none of it.
    void Transaction(const std::function<void()>& work);

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
