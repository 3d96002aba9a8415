#pragma once

#include "engine/core/archive.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

// The game's data tables: tables/<name>.json in the content, read strictly. Comments are allowed.
//
// A variant names the table it starts from as "base" and states only what differs: records are merged key by key, and
// a list is either replaced by a list or changed by a record whose keys are indexes ("*" for every row). A table in a
// folder mounted over the shipped content changes the shipped one in the same way.
namespace Table {

bool Exists(std::string_view name);

// The table's JSON with its base and overlays worked in.
std::string Text(std::string_view name);

// For a table that came from somewhere else, such as a bundle. The name is for error messages.
template <class T>
std::shared_ptr<T> FromText(std::string_view name, std::string_view json) {
    auto table = std::make_shared<T>();
    try {
        Archive::Read(json, *table, Archive::Mode::Strict);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Table " + std::string(name) + ": " + error.what());
    }
    return table;
}

template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return FromText<T>(name, Text(name));
}

// How often the kept tables have been forgotten.
const std::atomic<uint64_t>& Forgotten();
// Every kept table is read anew on its next use, as a new run would read it. For tests, which play many runs in one
// process over different content.
void ForgetKept();

// A table read on its first use and kept for the run. Any thread may ask for it. One that was forgotten stays where it
// was, so that whatever still refers to it is not left with nothing.
template <class T>
class Kept {
public:
    // `read` gives the table as a shared_ptr, such as Load does.
    template <class Read>
    T& Get(Read read) {
        if (T* table = current.load(std::memory_order_acquire); table && seen.load() == Forgotten().load())
            return *table;
        const std::scoped_lock lock(use);
        if (!current.load() || seen.load() != Forgotten().load()) {
            seen = Forgotten().load();
            every.push_back(read());
            current = every.back().get();
        }
        return *current.load();
    }

private:
    std::atomic<T*> current = nullptr;
    std::atomic<uint64_t> seen = 0;
    std::vector<std::shared_ptr<T>> every;
    std::mutex use;
};

} // namespace Table
