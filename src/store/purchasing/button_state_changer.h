#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

class Image;

// Switches a buy button between its two looks. Disabled, it lets touches through.
class ButtonStateChanger : public Component {
public:
    void Fields(Binder& b) override;

    void SetEnable(bool value);

private:
    Ref<Image> backgroundImage;
    Ref<Image> glowImage;
    Sprite enableSprite;
    Sprite disableSprite;
    Color enableColor = Color::Hex(0xffffff);
    Color disableColor = Color::Hex(0xffffff);
};
