#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);

// The files below a folder in name order, hidden ones aside. A missing folder is an empty one.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

// A name beside `file` that no other thread or process uses. Whatever is left under it is removed at the end of scope.
class ScratchFile {
public:
    explicit ScratchFile(const Path& file);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const Path path;
};

// Has `write` fill a scratch file and renames that to `file`, so no reader ever sees half of it.
using FileWriter = std::function<void(const Path&)>;
void ReplaceFile(const Path& file, const FileWriter& write);

} // namespace bake
