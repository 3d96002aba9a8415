#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bake/core/files.h"

namespace bake {

// A 64-bit FNV-1a hash of everything that goes into a result.
class Hash {
public:
    Hash& Add(std::string_view bytes);
    Hash& Add(uint64_t number);

    uint64_t Value() const { return value; }

private:
    uint64_t value = 0xcbf29ce484222325;
};

// Finished work, filed under the hash of its inputs. Any number of threads and builds may share one folder, and it may
// be deleted between builds.
class Cache {
public:
    explicit Cache(const Path& folder) : folder(folder) {}

    // The file made from these inputs; `make` runs only if there is none yet.
    Path Get(Hash inputs, std::string_view extension, const FileWriter& make) const;

private:
    Path folder;
};

// The hash of the running program. Results that depend on the bake's own code count it among their inputs.
uint64_t ProgramHash();

} // namespace bake
