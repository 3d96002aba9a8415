#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "field/items/field_item.h"

class ConversionButton;
class Particles;
class SpriteRenderer;

// A bubble on the field with a creature inside.
class Capsule : public FieldItem {
public:
    void Fields(Binder& b) override;

    // With the animation it falls in from above the screen, and can be opened once it has bounced.
    void Show(int recordIndex, Vec3 position, bool withAnim);

    // Each is raised once at most in a stay on the field; the first only for a player's tap.
    Event<Capsule&> CapsuleOpenedEvent;
    Event<Capsule&> CapsuleFallenEvent;

private:
    void OnOpened() override;

    void ChooseSprite();
    void Drop();
    void Land();
    void Settle();

    // The node itself stays where the capsule lands: `body` falls and bounces, and the bubble wobbles within that.
    Ref<Node> body;
    Ref<SpriteRenderer> bubble;
    Ref<ConversionButton> wobble;
    Ref<Node> shadow;
    Ref<Particles> splash;
    Sprite capsuleProgressBoostSprite;
};
