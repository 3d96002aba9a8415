#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "ui/main_screen/attention_pulse.h"
#include "ui/main_screen/ui_notification.h"

class Text;

// A button of the main menu. It can be out of reach, carry a badge, or be important: shining, glowing and pulsing.
class MainMenuButton : public Component {
public:
    void Fields(Binder& b) override;

    // Glow makes the button important and leaves the badge's text alone.
    void SetNotificationState(PriorityNotification priority, std::string value = "!");

    // Repeating either with the same value does nothing.
    void SetActivityOfButton(bool value);
    void SetButtonAsImportantButton(bool value);
    // Locked, it still answers a tap, which tells what it waits for: it shows a grey face and a padlock beside that
    // progress, as a button of the dock that is yet to come shows its padlock. Only a button with a padlock locks.
    void SetLocked(bool locked, std::string_view progress = {});

    void AnimateButton(bool value);

private:
    void OnEnable() override;

    Ref<Image> backImageOfButton;
    Ref<Group> canvasGroupOfButton;
    Sprite spriteOfActivatedButton;
    Sprite spriteOfDisabledButton;
    Sprite spriteOfShineButton;
    Ref<UINotification> notification;
    Ref<Node> glowObject;
    Ref<Graphic> smallDivider;
    Ref<Image> iconImage;
    Ref<Node> lock;
    Ref<Text> lockText;
    float animationScale = 1.1f;
    bool isNewUI = false; // Shines whenever it has a badge.

    std::optional<bool> isImportant;
    std::optional<bool> isWithinReach;
    bool isLocked = false;
    AttentionPulse pulse;
};
