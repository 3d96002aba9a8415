/*
 * Records one reminder per slot and, unless headless, passes a copy to the desktop notifier. The
 * record answers InSlot in both cases, and stays after the due time until it is replaced or
 * cancelled.
 */
#include "platform/device/notification_service.h"

#include "engine/core/math.h"
#include "platform/device/desktop_notifier.h"
#include "platform/device/wall_clock.h"
#include "platform/services.h"

namespace {

bool IsSlot(int slot) {
    return slot >= 0 && slot < NotificationService::slotCount;
}

} // namespace

NotificationService::NotificationService(bool headless)
    : desktop(headless ? nullptr : std::make_unique<DesktopNotifier>()) {}

// Defined here because the header only declares DesktopNotifier, and unique_ptr needs the complete
// type to delete it.
NotificationService::~NotificationService() = default;

void NotificationService::Schedule(int slot, double delaySeconds, Notification notification) {
    if (!IsSlot(slot))
        return;
    if (desktop) {
        const auto due = std::chrono::system_clock::now() + std::chrono::seconds(ToInt(delaySeconds));
        // Copies the texts, so it must come before the notification is moved into its slot.
        desktop->Schedule(slot, {notification.title, notification.message, notification.sound, due});
    }
    slots[slot] = {std::move(notification), Services::Clock().Now() + delaySeconds};
}

void NotificationService::Cancel(int slot) {
    if (!IsSlot(slot))
        return;
    if (desktop)
        desktop->Cancel(slot);
    slots[slot].reset();
}

std::optional<NotificationService::Pending> NotificationService::InSlot(int slot) const {
    return IsSlot(slot) ? slots[slot] : std::nullopt;
}

void NotificationService::ClearShown() {
    if (desktop)
        desktop->ClearShown();
}
