#pragma once

#include "engine/core/log.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

// What the checks of every saved document say and do alike: each mend is one warning, which begins the same way for
// all of them, so that a player's report shows every one.
namespace SaveMends {

inline std::string Counted(size_t count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

template <class... Args>
void Mended(fmt::format_string<Args...> what, Args&&... args) {
    Log::Warning("The save is mended: {}", fmt::format(what, std::forward<Args>(args)...));
}

// A number that play keeps within `least` and `most`.
template <class Number>
void Bound(Number& value, Number least, Number most, std::string_view what) {
    if (value >= least && value <= most)
        return;
    const Number within = std::clamp(value, least, most);
    Mended("{} {} are brought to {}", value, what, within);
    value = within;
}

template <class Number>
void BoundNotNegative(Number& value, std::string_view what) {
    if (value >= 0)
        return;
    Mended("{} {} are brought up to 0", value, what);
    value = 0;
}

// Of a list that names things, the first of each name is the one that play goes on with.
template <class Items, class Key>
size_t DropRepeats(Items& items, Key key) {
    std::set<std::decay_t<std::invoke_result_t<Key, decltype(*items.begin())>>> seen;
    return std::erase_if(items, [&](const auto& item) { return !seen.insert(std::invoke(key, item)).second; });
}

} // namespace SaveMends
