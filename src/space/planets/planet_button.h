#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "ui/sound/sound_name.h"

#include <vector>

class Image;
class Particles;
class PlanetItemWrapper;
class Text;
struct PlanetData;

// One planet on the map: a mystery with a price, or the player's own with its name, level and titan. A reward planet
// shows only once it is owned.
class PlanetButton : public Component {
public:
    // The shadow in which whatever is out of reach lies.
    static constexpr Color lockedColor{0.145f, 0.007f, 0.278f, 0.5f};

    void Fields(Binder& b) override;

    void SetPlanetId(int id);
    void Refresh();
    // For the moment of its purchase.
    void Celebrate();
    // Stops the titan's orbit.
    void Hide() { orbit.End(); }

    void ClickPlanet() { OnPlanetClicked.Raise(idPlanet); }
    Event<int> OnPlanetClicked;

private:
    const PlanetData& Planet() const;
    void RefreshLevel(PlanetItemWrapper* owned);
    void RefreshNewYearMarker(bool isBought);
    void RefreshTitan(PlanetItemWrapper* owned);
    void AnimateTitan();

    Ref<Node> globe; // Takes the planet's scale, which the labels round it do not.
    Ref<Image> planetImage;
    Ref<Node> planetGlowImage;
    Ref<Node> lockObject;
    Ref<Text> planetText;
    Ref<Node> priceContainer;
    Ref<Text> priceText;
    Ref<Image> levelBadge;
    Ref<Text> levelText;
    Ref<Image> titanOrbiter;
    Ref<Node> titanPath; // The room that the titan's orbit sweeps, which the planet needs in view.
    Ref<Node> pinObject;
    Ref<Node> NYSpecialCurrencyContainer;
    Ref<Particles> confetti;
    std::vector<Sprite> levelBadgeSprites; // Plain, and with a reward waiting.
    Sprite lockPlanetSprite;
    SoundName purchaseSound;
    float titanOrbitTime = 3; // Seconds one way.

    int idPlanet = 0;
    Scope orbit;
};
