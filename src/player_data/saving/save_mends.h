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

// `where` says where in the document the mend was made, as " on planet 3", or nothing for the document as a whole.
template <class... Args>
void MendedIn(std::string_view where, fmt::format_string<Args...> what, Args&&... args) {
    Log::Warning("The save is mended{}: {}", where, fmt::format(what, std::forward<Args>(args)...));
}

template <class... Args>
void Mended(fmt::format_string<Args...> what, Args&&... args) {
    MendedIn("", what, std::forward<Args>(args)...);
}

// A number that play keeps within `least` and `most`.
template <class Number>
void Bound(Number& value, Number least, Number most, std::string_view what, std::string_view where = {}) {
    if (value >= least && value <= most)
        return;
    const Number within = std::clamp(value, least, most);
    MendedIn(where, "{} {} are brought to {}", value, what, within);
    value = within;
}

template <class Number>
void BoundNotNegative(Number& value, std::string_view what, std::string_view where = {}) {
    if (value >= 0)
        return;
    MendedIn(where, "{} {} are brought up to 0", value, what);
    value = 0;
}

// Of a list that names things, the first of each name is the one that play goes on with.
template <class Items, class Key>
size_t DropRepeats(Items& items, Key key) {
    std::set<std::decay_t<std::invoke_result_t<Key, decltype(*items.begin())>>> seen;
    return std::erase_if(items, [&](const auto& item) { return !seen.insert(std::invoke(key, item)).second; });
}

} // namespace SaveMends
