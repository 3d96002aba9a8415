/*
 * Reads, writes and lists files for the bake, and turns failed reads and writes into Error.
 * ReplaceFile fills a ScratchFile and renames it into place, so a failed write leaves the old file
 * as it was.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include <unistd.h>

#include "bake/core/error.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

std::atomic<int> scratchCount = 0;

} // namespace

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A stream can open on a directory, hence the second test.
    if (!stream || !fs::is_regular_file(file)) {
        throw Error(file, "no such file, or it cannot be read");
    }
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) {
        throw Error(file, "cannot be read");
    }
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushed here because the destructor would swallow a late write error.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw Error(file, "cannot be written");
    }
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path& file = entry.path();
        const bool hidden = file.filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || file.extension() == extension)) {
            files.push_back(file);
        }
    }
    // Directories list in no fixed order; sorting makes bakes repeatable.
    std::ranges::sort(files);
    return files;
}

// The process id separates builds and the counter separates threads, as in "a.png.4711-0.tmp".
ScratchFile::ScratchFile(const Path& file)
    : path(fmt::format("{}.{}-{}.tmp", file.string(), getpid(), scratchCount++)) {}

ScratchFile::~ScratchFile() {
    // A destructor must not throw. After a successful rename there is nothing left to remove.
    std::error_code ignored;
    fs::remove(path, ignored);
}

void ReplaceFile(const Path& file, const FileWriter& write) {
    fs::create_directories(file.parent_path());
    const ScratchFile scratch(file);
    write(scratch.path);
    fs::rename(scratch.path, file);
}

} // namespace bake
