#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The baked files that ship with the game, named by their path inside the content folder. A folder mounted later
// lies over the earlier ones.
namespace Content {

// share/glimmerfen beside the program's bin folder: true both in a build and after installing.
std::filesystem::path ShippedFolder();
void Mount(const std::filesystem::path& folder);
// The folders mounted, the shipped one first.
const std::vector<std::filesystem::path>& Mounted();
// Takes off every folder mounted after the first `count`.
void UnmountAllBut(size_t count);

// Where the topmost file of that name lies, and every one of that name from the lowest up.
std::optional<std::filesystem::path> Find(std::string_view name);
std::vector<std::filesystem::path> FindAll(std::string_view name);

// The bytes of a file. Throws when there is none.
std::string Read(std::string_view name);

// The names of all files in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

} // namespace Content

// The bytes of any file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
