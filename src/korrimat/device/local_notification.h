#pragma once

#include "engine/assets/sprite.h"

#include <cstdint>
#include <string>

// Reminders for a player who is away, and the one that brought the player back.
class LocalNotification {
public:
    enum class AndroidSmallIcon { Cat, Done, Chest, Crystal, Flash, Info, Lamp, Plane, Tank, Target, Train };

    // There are 32 ids, and a larger one wraps around; the one used is returned. It replaces what that id had pending.
    static int SendNotification(int id, int64_t delayInSec, const std::string& title, const std::string& message,
                                AndroidSmallIcon smallIcon, const Sprite& bigIcon, const std::string& key, bool sound,
                                bool vibrate);
    // Wraps the id around as SendNotification does.
    static void CancelNotification(int id);
    static void CancelAllNotifications();
    // Removes those that are already shown.
    static void ClearAllNotifications();

    // The notification that started this run. The key is empty and the time 0 when none did.
    static bool IsLaunchedFromNotification();
    static std::string GetNotificationKey();
    static int64_t GetLaunchNotificationTime();
};
