#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The save documents in the clear, for tests and tools. The services must be up.
namespace PlainDocuments {

// Stores each `<key>.json` of a folder, as it stands, as the document of that key. Throws when it finds none, or
// cannot.
void Import(const std::filesystem::path& folder);

// A stored document on one line; nothing when there is none.
std::optional<std::string> Line(std::string_view key);

} // namespace PlainDocuments
