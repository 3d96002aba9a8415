/*
 * Turns a layer's name into its place relative to "Default".
 */
#include "engine/render/sorting.h"

#include "engine/core/parse.h"
#include "engine/scene/blueprint.h"

SortingLayer::SortingLayer(std::string_view name) {
    const auto& names = Blueprint::LayerNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        ThrowBadValue(name, "a sorting layer");
    // With Back, Default and Front listed, Back gives -1 and Front 1.
    distanceFromDefault = static_cast<int>(found - std::ranges::find(names, "Default"));
}

void Parse(std::string_view text, SortingLayer& layer) {
    layer = SortingLayer(text);
}
