#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ui/sound/sound_name.h"

class Particles;
class SpriteRenderer;

// The chest that drops onto the field, bounces and springs open. The screen takes no touches meanwhile.
class CreaturesChest : public Component {
public:
    void Fields(Binder& b) override;

    void Show();
    void HideStoreBox();
    Event<> ChestOpenedEvent;

private:
    void Land();
    void Open();

    Ref<SpriteRenderer> renderer;
    Ref<Particles> sparks; // Outside the chest, which is gone before they are.
    SoundName openStoreBoxSound;
    Sprite closedSprite;
    Sprite openSprite;

    Scope dropping;
};
