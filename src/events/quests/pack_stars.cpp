/*
 * Resets a row of stars to transparent, then fades in those of the finished quests in turn, along
 * with the glow of the next one.
 */
#include "events/quests/pack_stars.h"

#include "engine/tween/tween.h"

namespace {

constexpr float firstStarDelay = 0.8f;
constexpr float nextStarDelay = 0.2f;

} // namespace

namespace PackStars {

void LightUp(const std::vector<Ref<Image>>& stars, const std::vector<Ref<Image>>& glows, Color color, int done,
             Ease ease) {
    // With done = 2, star 0 starts after 0.8 seconds and star 1 after 1.0, while glow 2 fades in
    // from the start.
    for (size_t i = 0; i < stars.size(); ++i) {
        const int index = static_cast<int>(i);
        Tween::KillAll(stars[i]);
        stars[i]->color = color.WithAlpha(0);
        if (index < done) {
            Tween::Fade(stars[i], color.a, starSeconds)
                .Delay(firstStarDelay + nextStarDelay * static_cast<float>(index))
                .Eased(ease);
        }
        // The glow list may be shorter than the row of stars.
        if (i < glows.size()) {
            glows[i]->SetActive(index == done);
            glows[i]->SetAlpha(0);
            if (index == done)
                Tween::Fade(glows[i], 1, firstStarDelay);
        }
    }
}

} // namespace PackStars
