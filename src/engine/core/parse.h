#pragma once

#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/strings.h"

#include <string>
#include <vector>

// How values are spelled in layouts and tables. A type of any feature can be used there once it has a Parse of its
// own; each throws when the text is no such value.

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);

void Parse(std::string_view text, bool& value);        // true
void Parse(std::string_view text, std::string& value); // as it stands
void Parse(std::string_view text, Vec2& value);        // "x y", or one number for both
void Parse(std::string_view text, Vec3& value);        // "x y z", or "x y"
void Parse(std::string_view text, Insets& value);      // "left top right bottom", "across down", or one for all
void Parse(std::string_view text, Color& value);       // #rrggbb or #rrggbbaa

template <class T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
void Parse(std::string_view text, T& value) {
    const auto number = ParseNumber<T>(text);
    if (!number)
        ThrowBadValue(text, std::is_integral_v<T> ? "a whole number" : "a number");
    value = *number;
}

template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
void Parse(std::string_view text, E& value) {
    const auto named = EnumFromName<E>(text);
    if (!named)
        ThrowBadValue(text, "a " + TypeName(typeid(E)));
    value = *named;
}

// Items are separated by commas or, where there are none, by spaces.
template <class T>
void Parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : text.find(',') == text.npos ? Words(text) : Split(text, ',')) {
        T value{};
        Parse(Trim(item), value);
        values.push_back(std::move(value));
    }
}
