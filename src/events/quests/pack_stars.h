#pragma once

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"

#include <vector>

// The row of a quest pack's stars, one a quest, with a glow behind the star of the quest on hand. The event quests and
// the New Year's show it alike.
namespace PackStars {

// How long a star takes to light.
inline constexpr float starSeconds = 0.4f;

// Lights the stars of the first `done` quests one after another, each fading in with `ease`, and the glow of the next.
void LightUp(const std::vector<Ref<Image>>& stars, const std::vector<Ref<Image>>& glows, Color color, int done,
             Ease ease);

} // namespace PackStars
