/*
 * Applies one flag to the button's sprite, tint, touch blocking and glow together, so that its
 * look and its response to touch stay in step. The glow is optional in the layout and may be null.
 */
#include "store/purchasing/button_state_changer.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(ButtonStateChanger);

void ButtonStateChanger::Fields(Binder& b) {
    b("backgroundImage", backgroundImage).Optional("glowImage", glowImage);
    b("enableSprite", enableSprite)("disableSprite", disableSprite);
    b("enableColor", enableColor)("disableColor", disableColor);
}

void ButtonStateChanger::SetEnable(bool value) {
    backgroundImage->SetSprite(value ? enableSprite : disableSprite);
    backgroundImage->color = value ? enableColor : disableColor;
    backgroundImage->blocksInput = value;
    if (glowImage)
        glowImage->SetEnabled(value);
}
