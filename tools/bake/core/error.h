#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace bake {

// A fault in a source, worded as a compiler would so that editors can jump to it.
class Error : public std::runtime_error {
public:
    Error(const std::filesystem::path& file, std::string_view message)
        : std::runtime_error(fmt::format("{}: {}", file.string(), message)) {}

    Error(const std::filesystem::path& file, int line, std::string_view message)
        : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}
};

} // namespace bake
