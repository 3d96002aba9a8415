#pragma once

#include <algorithm>
#include <functional>
#include <vector>

// The first capsule or box with that index, or an empty one. With `withRemove`, all that have it leave the list.
template <class Item, class Record>
Item FindByIndex(std::vector<Item>& items, int Record::*field, int index, bool withRemove) {
    const auto matches = [&](const Item& item) { return std::invoke(field, item) == index; };
    const auto found = std::ranges::find_if(items, matches);
    const Item first = found == items.end() ? Item() : *found;
    if (withRemove)
        std::erase_if(items, matches);
    return first;
}
