#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "ui/sound/sound_name.h"

class Image;

// A rock that tumbles down the sky and bursts at a tap; or, now and then, a lost trinket that is collected. It is
// pooled: at the end of its way it waits, inactive, above the screen.
class Asteroid : public Component {
public:
    struct Borders {
        float left = 0;  // It starts between this and the right one,
        float right = 0; // and leaves beyond this on either side,
        float top = 0;   // or as far below the middle as it started above.
    };

    void Fields(Binder& b) override;

    void Init(Borders skyBorders);
    void MoveToStartPosition();
    // One fixed step, at so many units a second.
    void Move(float speed);

    bool IsSpecial() const { return isSpecial; }
    bool IsLocked() const { return locked; }

    void OnClick();
    Event<Asteroid&> OnClickEvent;

private:
    void SetSprite();
    void Explode();
    void CollectSpecial();

    std::vector<Sprite> spriteVariations; // Two rocks, then four trinkets.
    Ref<Image> touchArea;
    Ref<Image> asteroidImage;
    std::vector<Ref<Image>> explosionImages; // The flash, and the blast after it.
    Ref<Node> debris;
    Ref<Node> halo;
    SoundName explosionSound;
    SoundName collectSound;

    Borders borders;
    float angularVelocity = 0;
    float timeAccumulator = 0;
    bool locked = false;
    bool isSpecial = false;
    Scope flight;
};
