#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "ui/main_screen/attention_pulse.h"
#include "ui/main_screen/ui_notification.h"

// A button of the main menu. It can be out of reach, carry a badge, or be important: shining, glowing and pulsing.
class MainMenuButton : public Component {
public:
    void Fields(Binder& b) override;

    // Glow makes the button important and leaves the badge's text alone.
    void SetNotificationState(PriorityNotification priority, std::string value = "!");

    // Repeating either with the same value does nothing.
    void SetActivityOfButton(bool value);
    void SetButtonAsImportantButton(bool value);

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
    float animationScale = 1.1f;
    bool isNewUI = false; // Shines whenever it has a badge.

    std::optional<bool> isImportant;
    std::optional<bool> isWithinReach;
    AttentionPulse pulse;
};
