#include "korrimat/device/local_notification.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "platform/device/notification_service.h"
#include "platform/services.h"

namespace {

// The reminders are all scheduled together, while the game leaves the screen, and share their picture.
const std::string& PngOf(const Sprite& icon) {
    static std::string name;
    static std::string png;
    if (icon.Name().empty() || icon.Name() != name) {
        png = Renderer::ToPng(icon);
        name = icon.Name();
    }
    return png;
}

// Sending and cancelling must agree on the slot of an id, which is one of the slots for every id, below 0 too.
int SlotOf(int id) {
    const int remainder = id % NotificationService::slotCount;
    return remainder < 0 ? remainder + NotificationService::slotCount : remainder;
}

NotificationLaunch LaunchOrBlank() {
    return Services::Notifications().Launch().value_or(NotificationLaunch());
}

} // namespace

int LocalNotification::SendNotification(int id, int64_t delayInSec, const std::string& title,
                                        const std::string& message, AndroidSmallIcon smallIcon, const Sprite& bigIcon,
                                        const std::string& key, bool sound, bool vibrate) {
    const int slot = SlotOf(id);
    Services::Notifications().Schedule(
        slot, static_cast<double>(delayInSec),
        {title, message, key, static_cast<int>(smallIcon), PngOf(bigIcon), sound, vibrate});
    Log::Info("Send android notification {}", slot);
    return slot;
}

void LocalNotification::CancelNotification(int id) {
    Services::Notifications().Cancel(SlotOf(id));
}

void LocalNotification::CancelAllNotifications() {
    for (int id = 0; id < NotificationService::slotCount; ++id)
        CancelNotification(id);
}

void LocalNotification::ClearAllNotifications() {
    Services::Notifications().ClearShown();
}

bool LocalNotification::IsLaunchedFromNotification() {
    return Services::Notifications().Launch().has_value();
}

std::string LocalNotification::GetNotificationKey() {
    return LaunchOrBlank().key;
}

int64_t LocalNotification::GetLaunchNotificationTime() {
    return LaunchOrBlank().time;
}
