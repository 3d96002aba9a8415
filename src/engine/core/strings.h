#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cutting text up. The results point into the text that was given.
std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> Words(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The number that the whole text spells, with a decimal point whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}
