#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/core/files.h"
#include "bake/pictures/recipe.h"

namespace bake {

// One SVG picture, complete with the shared definitions it may use. Lengths are in SVG units.
struct Drawing {
    static Drawing Parse(const Path& source, std::string svg, std::string_view sharedDefinitions);

    std::string name;
    Path source;
    std::string svg;
    double width = 0;
    double height = 0;
    double pivotX = 0.5;           // 0 to 1, from the left
    double pivotY = 0.5;           // 0 to 1, from the bottom
    std::array<double, 4> slice{}; // left, top, right, bottom
};

// Every drawing of the art folder and every recoloured copy, in name order.
std::vector<Drawing> LoadDrawings(const Path& artFolder, const Recipe& recipe);

} // namespace bake
