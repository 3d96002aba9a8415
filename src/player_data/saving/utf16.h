#pragma once

#include <optional>
#include <string>
#include <string_view>

// Stored values and exported files hold their text as UTF-16 little-endian bytes, without a byte-order mark.
std::string ToUtf16(std::string_view utf8);
// Nothing for an odd number of bytes.
std::optional<std::string> FromUtf16(std::string_view bytes);
