#pragma once

#include <compare>
#include <string_view>

// A named band of drawing order. The names are listed, from the back to the front, in layouts/styles.xml; "Default" is
// where everything starts.
class SortingLayer {
public:
    SortingLayer() = default;
    explicit SortingLayer(std::string_view name);

    auto operator<=>(const SortingLayer&) const = default;

private:
    int distanceFromDefault = 0;
};

void Parse(std::string_view text, SortingLayer& layer);

// What is drawn over what: the later layer, and within a layer the higher order.
struct Sorting {
    SortingLayer layer;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};
