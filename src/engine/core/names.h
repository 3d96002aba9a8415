#pragma once

#include "engine/core/strings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// The name of a class as it is written in the code, namespaces included.
std::string TypeName(const std::type_info& type);

namespace EnumDetail {

// The values that can have a name.
inline constexpr int lowest = -1;
inline constexpr int count = 102;

// The compiler writes a named value as "Value = Type::Name" and any other as "Value = (Type)7".
template <auto Value>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view NameIn(std::string_view signature) {
    signature.remove_prefix(signature.find("Value = "));
    signature = signature.substr(0, signature.find_first_of(";]"));
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name.front() == '-' || (name.front() >= '0' && name.front() <= '9') ? std::string_view() : name;
}

template <class E, int... Index>
std::array<std::string_view, count> Read(std::integer_sequence<int, Index...>) {
    return {NameIn(Signature<static_cast<E>(Index + lowest)>())...};
}

template <class E>
const std::array<std::string_view, count>& Names() {
    static const auto names = Read<E>(std::make_integer_sequence<int, count>());
    return names;
}

} // namespace EnumDetail

// The name of an `enum class` value from -1 to 100, or its number where it has none.
template <class E>
std::string EnumName(E value) {
    const int number = static_cast<int>(value);
    const bool inRange = number >= EnumDetail::lowest && number < EnumDetail::lowest + EnumDetail::count;
    const std::string_view name = inRange ? EnumDetail::Names<E>()[number - EnumDetail::lowest] : "";
    return name.empty() ? std::to_string(number) : std::string(name);
}

// Every named value, in rising order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int index = 0; index < EnumDetail::count; ++index) {
        if (!EnumDetail::Names<E>()[index].empty())
            values.push_back(static_cast<E>(index + EnumDetail::lowest));
    }
    return values;
}

// The value of that name, in any letter case.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (int index = 0; index < EnumDetail::count && !name.empty(); ++index) {
        if (EqualsIgnoringCase(EnumDetail::Names<E>()[index], name))
            return static_cast<E>(index + EnumDetail::lowest);
    }
    return std::nullopt;
}
