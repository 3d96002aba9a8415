/*
 * Two components that apply one of two prepared looks to a button's parts when they are told to.
 * Neither keeps the state it was last given, so the caller has to know it.
 */
#include "field/widgets/button_looks.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(ButtonWithTextState);
REGISTER_COMPONENT(ButtonSwitcher);

void ButtonWithTextState::Fields(Binder& b) {
    // The image is required, since SetActive uses it unchecked; the text and the transform may be
    // left out of a layout.
    b("buttonImage", buttonImage).Optional("buttonText", buttonText).Optional("buttonTransform", buttonTransform);
    b("activeButtonImageSprite", active.sprite)("inactiveButtonImageSprite", inactive.sprite);
    b("setDifferentColor", setDifferentColor);
    b("activeButtonImageColor", active.imageColor)("inactiveButtonImageColor", inactive.imageColor);
    b("activeButtonTextColor", active.textColor)("inactiveButtonTextColor", inactive.textColor);
    b("activeButtonScale", active.scale)("inactiveButtonScale", inactive.scale);
}

void ButtonWithTextState::SetActive(bool isActive) {
    const Look& look = isActive ? active : inactive;
    buttonImage->SetSprite(look.sprite);
    // This setting governs the image's colour alone: the text's colour and the scale change
    // regardless.
    if (setDifferentColor)
        buttonImage->color = look.imageColor;
    if (buttonText)
        buttonText->color = look.textColor;
    if (buttonTransform)
        buttonTransform->SetScale(look.scale);
}

void ButtonSwitcher::Fields(Binder& b) {
    b("onObject", onObject)("offObject", offObject).Optional("backImageOfButton", backImageOfButton);
    b("spriteOfActivatedButton", spriteOfActivatedButton)("spriteOfDisabledButton", spriteOfDisabledButton);
    b.Optional("textInfoAboutSwitch", textInfoAboutSwitch).Optional("textInfoAboutSwitchCopy", textInfoAboutSwitchCopy);
}

void ButtonSwitcher::Switch(bool value) {
    // Exactly one of the two nodes is switched on, so both must be set in the layout.
    onObject->SetActive(value);
    offObject->SetActive(!value);
    if (backImageOfButton)
        backImageOfButton->SetSprite(value ? spriteOfActivatedButton : spriteOfDisabledButton);
    // Either caption may be absent. Both get a text key, not the words themselves.
    for (const Ref<Text>& caption : {textInfoAboutSwitch, textInfoAboutSwitchCopy}) {
        if (caption)
            caption->SetKey(value ? "switchOn" : "switchOff");
    }
}
