#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Lines(std::string_view text);
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t\r\n");
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The finite number that the whole of `text` spells, if it does.
std::optional<double> ToNumber(std::string_view text);

} // namespace bake
