/*
 * Turns a position into short text and back, and lists its three numbers for the archive. The text
 * keeps three decimals at most, so finer detail is lost on that path.
 */
#include "player_data/records/my_vector3.h"

#include "engine/core/archive.h"

#include <fmt/core.h>

namespace {

std::string UpToThreeDecimals(float value) {
    std::string text = fmt::format("{:.3f}", value);
    // The point stops the trimming, so "10.000" becomes "10." and then "10", not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    // A tiny negative such as -0.0004 is rounded to "-0.000" and trimmed to "-0".
    return text == "-0" ? "0" : text;
}

} // namespace

std::string MyVector3::ToString() const {
    return fmt::format("{},{},{}", UpToThreeDecimals(x), UpToThreeDecimals(y), UpToThreeDecimals(z));
}

MyVector3 MyVector3::Parse(std::string_view buffer) {
    const auto parts = Split(buffer, ',');
    // Both at() and value() throw, for a missing part and for one that is no number.
    const auto number = [&](size_t index) { return ParseNumber<float>(Trim(parts.at(index))).value(); };
    return {number(0), number(1), number(2)};
}

bool MyVector3::TryParse(std::string_view buffer) {
    const auto parts = Split(buffer, ',');
    const auto isNumber = [](std::string_view part) { return ParseNumber<float>(Trim(part)).has_value(); };
    return parts.size() == 3 && std::ranges::all_of(parts, isNumber);
}

void MyVector3::Fields(Archive& a) {
    a("x", x)("y", y)("z", z);
}
