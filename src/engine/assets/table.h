#pragma once

#include "engine/core/archive.h"

#include <memory>
#include <stdexcept>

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

} // namespace Table
