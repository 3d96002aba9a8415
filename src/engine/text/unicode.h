#pragma once

#include <string>
#include <string_view>

// All text in the game is UTF-8. Bytes that are not decode as the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
