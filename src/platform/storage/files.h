#pragma once

#include <filesystem>
#include <string_view>

// Writes a whole file, and the folders above it. On StorageError an older file of that name is as it was.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
