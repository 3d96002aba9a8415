#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

class Image;
class Text;

// Shows a button as the chosen one or as one of the others.
class ButtonWithTextState : public Component {
public:
    void Fields(Binder& b) override;

    // Only the look; to hide the button, deactivate its node.
    void SetActive(bool isActive);

private:
    struct Look {
        Sprite sprite;
        Color imageColor;
        Color textColor;
        float scale = 1;
    };

    Ref<Image> buttonImage;
    Ref<Text> buttonText;
    Ref<Node> buttonTransform;
    bool setDifferentColor = false;
    Look active;
    Look inactive;
};

// Shows a switch as on or off, with its caption.
class ButtonSwitcher : public Component {
public:
    void Fields(Binder& b) override;

    void Switch(bool value);

private:
    Ref<Node> onObject;
    Ref<Node> offObject;
    Ref<Image> backImageOfButton;
    Sprite spriteOfActivatedButton;
    Sprite spriteOfDisabledButton;
    Ref<Text> textInfoAboutSwitch;
    Ref<Text> textInfoAboutSwitchCopy;
};
