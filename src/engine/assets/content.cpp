/*
 * Keeps an ordered stack of folders and finds files in it by relative name. Lookups walk the stack
 * from the bottom, so the last match is the topmost file. Mounting and unmounting change what
 * later lookups give, but not paths already handed out.
 */
#include "engine/assets/content.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders{Content::ShippedFolder()};
    return folders;
}

} // namespace

fs::path Content::ShippedFolder() {
    // Two steps up from the program itself, whatever the working directory: /opt/fen/bin/game
    // gives /opt/fen/share/glimmerfen.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "glimmerfen";
}

void Content::Mount(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw std::runtime_error(fmt::format("{} is not a folder", folder.string()));
    // Absolute, so that a later change of working directory does not move the mount.
    Folders().push_back(fs::absolute(folder));
}

const std::vector<fs::path>& Content::Mounted() {
    return Folders();
}

void Content::UnmountAllBut(size_t count) {
    // Without this test, resize would grow a shorter list with empty paths.
    if (Folders().size() > count)
        Folders().resize(count);
}

std::optional<fs::path> Content::Find(std::string_view name) {
    const std::vector<fs::path> found = FindAll(name);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

std::vector<fs::path> Content::FindAll(std::string_view name) {
    std::vector<fs::path> found;
    for (const fs::path& folder : Folders()) {
        if (std::error_code error; fs::is_regular_file(folder / name, error))
            found.push_back(folder / name);
    }
    return found;
}

std::string Content::Read(std::string_view name) {
    const auto path = Find(name);
    if (auto bytes = path ? ReadFile(*path) : std::nullopt)
        return std::move(*bytes);
    throw std::runtime_error(fmt::format("The content has no file \"{}\"", name));
}

std::vector<std::string> Content::List(std::string_view folder) {
    std::set<std::string> names;
    for (const fs::path& root : Folders()) {
        std::error_code absent;
        // A root without this folder gives an empty walk. The set lists a name found in several
        // roots once.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file())
                names.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A read that comes up short counts as a failure, while an empty file gives an empty string,
    // not none.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}
