#pragma once

#include "game_data/kinds.h"

#include <optional>
#include <string>

// What an upgrade of the current planet does at a level of that value, and what the next level, if any, makes of it:
// "10s → 9s", with the first half faint, in the
// words and decimal mark of the game's language.
std::string UpgradeEffectText(TypeImprovement type, float value, std::optional<float> next);
