#pragma once

#include <set>
#include <string>

namespace bake {

// Turns the hue of every #rrggbb colour in a drawing, keeping how light it looks. Whites and the `fixed` colours
// (written in lower case) stay as they are.
std::string ShiftHues(std::string svg, double degrees, const std::set<std::string>& fixed);

} // namespace bake
