#pragma once

#include "engine/assets/sprite.h"
#include "field/items/field_item.h"

class SpriteRenderer;
struct EggItem;

// An egg on an event's field, which hatches when it is pressed.
class Egg : public FieldItem, public PressHandler {
public:
    void Fields(Binder& b) override;

    // One that flies in comes from below the screen, and can be pressed once it has landed.
    void Show(const EggItem& item, bool fliesIn);
    bool IsNewYearEgg() const { return isNewYearEgg; }

    // Lights it up as a prize.
    void SetRewardEffect();

private:
    void OnPointerDown(PointerEvent& event) override;

    Ref<SpriteRenderer> skin;
    Ref<SpriteRenderer> rewardGlow;
    Ref<SpriteRenderer> rewardSkinOverlay;
    Sprite newYearEggSprite;

    bool isNewYearEgg = false;
};
