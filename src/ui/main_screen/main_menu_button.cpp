/*
 * Draws a menu button from three flags: importance, reach and lock. The setter of each flag
 * exchanges the old value for the new one and leaves the face alone if they are equal; otherwise
 * it puts its own sprite on the one shared face image, so the last change made decides what is
 * seen. isImportant and isWithinReach start empty, which lets the first call through even when it
 * passes false.
 */
#include "ui/main_screen/main_menu_button.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(MainMenuButton);

void MainMenuButton::Fields(Binder& b) {
    b("backImageOfButton", backImageOfButton)("canvasGroupOfButton", canvasGroupOfButton);
    b("spriteOfActivatedButton", spriteOfActivatedButton)("spriteOfDisabledButton", spriteOfDisabledButton);
    b("spriteOfShineButton", spriteOfShineButton)("notification", notification)("glowObject", glowObject);
    b("animationScale", animationScale)("isNewUI", isNewUI).Optional("smallDivider", smallDivider);
    b.Optional("iconImage", iconImage).Optional("lock", lock).Optional("lockText", lockText);
}

// It may have become important while it was hidden.
void MainMenuButton::OnEnable() {
    // The flag may still be empty here, and an empty one does not count as important.
    if (isImportant == true)
        AnimateButton(true);
}

void MainMenuButton::SetNotificationState(PriorityNotification priority, std::string value) {
    // Runs for every priority, so going from Glow to any other also ends the shine, the glow and
    // the pulse.
    SetButtonAsImportantButton(priority == PriorityNotification::Glow);
    if (priority == PriorityNotification::Glow) {
        notification->SetPriority(PriorityNotification::High);
        return;
    }
    notification->SetPriority(priority);
    notification->SetText(std::move(value));
    // In this style a badge brings the shining face without the glow or the pulse. A locked button
    // keeps the face it has.
    if (isNewUI && !isLocked)
        backImageOfButton->SetSprite(priority == PriorityNotification::Off ? spriteOfActivatedButton
                                                                           : spriteOfShineButton);
}

void MainMenuButton::SetActivityOfButton(bool value) {
    if (std::exchange(isWithinReach, value) == value)
        return;
    canvasGroupOfButton->blocksInput = value;
    backImageOfButton->SetSprite(value ? spriteOfActivatedButton : spriteOfDisabledButton);
}

void MainMenuButton::SetLocked(bool locked, std::string_view progress) {
    // Set before the test for a change, so the progress text is renewed even while the button
    // stays locked.
    lock->SetActive(locked);
    lockText->SetText(std::string(progress));
    if (std::exchange(isLocked, locked) == locked)
        return;
    backImageOfButton->SetSprite(locked ? spriteOfDisabledButton : spriteOfActivatedButton);
    iconImage->effect = locked ? SpriteEffect::Grey : SpriteEffect::None;
}

void MainMenuButton::SetButtonAsImportantButton(bool value) {
    if (std::exchange(isImportant, value) == value)
        return;
    // Importance outranks the lock; when it ends, the lock picks which face returns.
    backImageOfButton->SetSprite(value      ? spriteOfShineButton
                                 : isLocked ? spriteOfDisabledButton
                                            : spriteOfActivatedButton);
    glowObject->SetActive(value);
    AnimateButton(value);
}

// Only the face pulses, which leaves the button's own node free for an entrance.
void MainMenuButton::AnimateButton(bool value) {
    if (value)
        pulse.Start(backImageOfButton->node, animationScale, smallDivider);
    else
        pulse.Stop(backImageOfButton->node, smallDivider);
}
