/*
 * Switches a badge between its high and low looks and sets its text, with the active state of the
 * high node serving as the memory of what was last shown.
 */
#include "ui/main_screen/ui_notification.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(UINotification);

void UINotification::Fields(Binder& b) {
    b("hightPriorityNotification", hightPriorityNotification)("lowPriorityNotification", lowPriorityNotification);
    b("textOfNotification", textOfNotification).Optional("container", container);
}

void UINotification::SetPriority(PriorityNotification priority) {
    using enum PriorityNotification;
    // Checked before any node is touched, so a refused priority leaves the badge as it was.
    if (priority != Off && priority != Low && priority != High)
        throw std::out_of_range("A badge cannot show this priority");

    // Low on a badge that is already high keeps it high: High, Low shows high, while High, Off,
    // Low shows low.
    const bool high = priority == High || (priority == Low && hightPriorityNotification->IsActive());
    hightPriorityNotification->SetActive(high);
    lowPriorityNotification->SetActive(priority == Low && !high);
    if (container)
        container->SetActive(priority != Off);
}

void UINotification::SetText(std::string text) {
    textOfNotification->SetText(std::move(text));
}
