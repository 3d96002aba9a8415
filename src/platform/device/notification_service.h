#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class DesktopNotifier;

struct Notification {
    std::string title;
    std::string message;
    std::string key; // Comes back when the notification launches the game.
    int smallIcon = 0;
    std::string bigIconPng;
    bool sound = false;
    bool vibrate = false;
};

// The notification that a run was started from.
struct NotificationLaunch {
    std::string key;
    int64_t time = 0;
};

// Reminders for a player who is away. They are shown on the desktop, where it offers that and the game still runs.
class NotificationService {
public:
    static constexpr int slotCount = 32;

    struct Pending {
        Notification notification;
        double dueTime = 0; // On the wall clock.
    };

    explicit NotificationService(bool headless);
    ~NotificationService();

    // A slot holds one notification; the newer replaces the older. Slots that do not exist are ignored.
    void Schedule(int slot, double delaySeconds, Notification notification);
    void Cancel(int slot);
    std::optional<Pending> InSlot(int slot) const;
    // Takes those already shown off the desktop.
    void ClearShown();

    // A desktop's notifications cannot start the game, so there is never one here.
    std::optional<NotificationLaunch> Launch() const { return std::nullopt; }

private:
    std::array<std::optional<Pending>, slotCount> slots;
    std::unique_ptr<DesktopNotifier> desktop; // None in a headless run.
};
