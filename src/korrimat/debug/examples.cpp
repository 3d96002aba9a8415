// Samples for whoever tries the SDK out on a screen of their own. Only layouts name them.

#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/scene/screens.h"
#include "korrimat/device/local_notification.h"

namespace {

// Drives the notification calls from buttons.
class NotificatorExample : public Component {
public:
    void Fields(Binder& b) override {
        b("bigIcon", bigIcon);
        b.Action("NotifyIn1Minute", this, &NotificatorExample::NotifyIn1Minute);
        b.Action("CancelNotification", this, &NotificatorExample::CancelNotification);
        b.Action("CancelAllNotification", this, &NotificatorExample::CancelAllNotification);
        b.Action("ClearNotifications", this, &NotificatorExample::ClearNotifications);
    }

private:
    static constexpr int delaySeconds = 30;

    void NotifyIn1Minute() {
        notificationId = LocalNotification::SendNotification(
            0, delaySeconds, "NotificatorExample title", "NotificatorExample description",
            LocalNotification::AndroidSmallIcon::Cat, bigIcon, "", /* sound */ true, /* vibrate */ false);
    }
    void CancelNotification() const { LocalNotification::CancelNotification(notificationId); }
    void CancelAllNotification() const { LocalNotification::CancelAllNotifications(); }
    void ClearNotifications() const { LocalNotification::ClearAllNotifications(); }

    Sprite bigIcon;
    int notificationId = 0;
};

// Returns to the screen for trying ads out when the back key is pressed.
class BackPressed : public Component {
    void OnEnable() override {
        Input::BackEvent.Add(this, [] { Screens::Load("KorrimatAdsTestScene"); });
    }
    void OnDisable() override { Input::BackEvent.Remove(this); }
};

} // namespace

REGISTER_COMPONENT(NotificatorExample);
REGISTER_COMPONENT(BackPressed);
