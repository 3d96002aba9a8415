#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "bake/core/files.h"

namespace bake {

// The folder that the game reads. A file is touched only when it is out of date. Safe to fill from many threads.
class Output {
public:
    explicit Output(const Path& folder) : folder(folder) {}

    void Write(const Path& name, std::string_view bytes);
    void Copy(const Path& name, const Path& source);
    void CopyFolder(const Path& name, const Path& source);

    // Removes what the last bake wrote and this one did not. Files that no bake wrote are left alone.
    void RemoveStale();

private:
    void Claim(const Path& name);

    Path folder;
    std::mutex mutex;
    std::set<std::string, std::less<>> written;
};

} // namespace bake
