/*
 * Works out, at the moment the player leaves, how long each waiting thing still needs, and hands a
 * local notification with that delay to the device. Schedule runs one function per subject; each
 * returns without sending when its subject is unavailable or not worth a call, and otherwise fills
 * a Reminder for Send. The event reminder also keeps state in the player's progress, so that its
 * stages don't repeat and its wording alternates.
 */
#include "field/loop/reminders.h"

#include "engine/text/format.h"
#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/income/auto_collect_money_controller.h"
#include "korrimat/device/local_notification.h"
#include "korrimat/localization/localizator.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"

namespace {

using SmallIcon = LocalNotification::AndroidSmallIcon;

// The value is the id given to SendNotification, so each kind needs its own. 5 is not in use.
enum class Slot { MoneyBox = 0, Mission = 1, GoldBubble = 2, DropPod = 3, Warp = 4, AmberBox = 6, Event = 7 };

// What is due sooner than this is not worth a call.
constexpr double shortestWait = 10;
// A mission with exactly 60 seconds or less to go is left out.
constexpr double shortestMission = 60;
constexpr double eventReminderDelay = 2 * 3600;
constexpr double secondsPerDay = 24 * 3600;
constexpr int numberOfWordings = 2;

// The delay is in seconds from now, not a point in time.
struct Reminder {
    Slot slot;
    double delay;
    std::string title;
    std::string message;
    SmallIcon smallIcon;
    std::string key;
};

struct BubbleRegion {
    Slot slot;
    int region;
    TypeImprovement upgrade;
    const char* key;
};

// Regions count from 0 here while the upgrade names count from 1: region 1 goes with
// CapsuleRegion2. The key is both the notification's key and the stem of its two translation keys.
constexpr BubbleRegion bubbleRegions[] = {
    {Slot::GoldBubble, 1, TypeImprovement::CapsuleRegion2, "Notification.Gold.Bubble"},
    {Slot::DropPod, 2, TypeImprovement::CapsuleRegion3, "Notification.Drop.Pod"},
    {Slot::Warp, 3, TypeImprovement::CapsuleRegion4, "Notification.Warp"},
};

std::string Translated(const std::string& key) {
    return Localizator::Translate(key);
}

double Now() {
    return TimeController::Instance().GetCurrentTime();
}

void Send(const Reminder& reminder, const Sprite& icon) {
    LocalNotification::SendNotification(static_cast<int>(reminder.slot), ToInt<int64_t>(reminder.delay), reminder.title,
                                        reminder.message, reminder.smallIcon, icon, reminder.key, true, false);
}

void RemindOfMoneyBox(const Sprite& icon) {
    const double capacity = AutoCollectMoneyController::GetFullTime(0);
    // Under a second of capacity means there is nothing to wait for. Otherwise the whole of it is
    // the delay, counted from now.
    if (capacity < 1)
        return;
    Send({Slot::MoneyBox, capacity, Translated("notification_title"), Translated("notification_text"),
          SmallIcon::Crystal, "Moneybox"},
         icon);
}

void RemindOfMission(const Sprite& icon) {
    const std::shared_ptr<TimerObject> timer = TimeController::Instance().GetTimer(TypeTimer::MissionTimer);
    // The timer can be absent, so the null test has to stay first.
    if (!timer || timer->IsDone() || timer->GetTimeLeft(Now()) <= shortestMission)
        return;
    Send({Slot::Mission, timer->GetTimeLeft(Now()), Translated("notification_mission_end_title"),
          Translated("notification_mission_end_message"), SmallIcon::Chest, "Missions"},
         icon);
}

void RemindOfBubbles(const Sprite& icon) {
    if (RemoteUpgradeBalanceHelper::IsExperimentActive())
        return;
    // Only the planet at index 0 is looked at, whichever one the player is on.
    const Ref<PlanetItemWrapper> planet = PlayerData::DataPlanets().GetPlanetByIndex(0);
    PlanetImprovementsDataWrapper& upgrades = planet->PlanetProgressData().PlanetImprovementsData();
    for (const BubbleRegion& bubbles : bubbleRegions) {
        // The recharge time is absolute. With a recharge at 1000 and the clock at 400 the wait is
        // 600; one already past gives a negative wait, which the test below drops together with
        // short ones.
        const double wait = planet->PlanetCapsuleData().GetRechargeTimestamp(bubbles.region) - Now();
        if (!upgrades.GetImprovementData(bubbles.upgrade)->IsBoughtForUsing() || wait <= shortestWait)
            continue;
        const std::string key = bubbles.key;
        Send({bubbles.slot, wait, Translated(key + ".Text"), Translated(key + ".Description"), SmallIcon::Chest, key},
             icon);
    }
}

void RemindOfAmberBox(const GameEventDBItem& event, const Sprite& icon) {
    const Ref<EventDataWrapper> data = GameEventSystem::GetCurrentGameEventData();
    if (!data || !data->GetUnrewardedSeason())
        return;
    // What is left is the limit less the time already worked: 3600 less 3000 gives a reminder in
    // 600 seconds.
    const double wait = data->GetMaxWorkingTimeAmberBox() - data->GetTimeOfWorkingAmberBox();
    if (wait <= shortestWait)
        return;
    const std::string prefix = event.GetTranslationsPrefix() + ".Amberbox.Notification";
    Send({Slot::AmberBox, wait, Translated(prefix + ".Title"), Translated(prefix + ".Message"), SmallIcon::Crystal,
          "AmberBox"},
         icon);
}

// An event calls at most three times: on its first day, on its second, and later. Events take turns in their wording.
void RemindOfEvent(const GameEventDBItem& event, const Sprite& icon) {
    struct Stage {
        const char* textKeys;
        const char* key;
    };
    // Indexed by the stage number less one. The first and third have a slot for the wording
    // number; the second has a single wording.
    static constexpr Stage stages[] = {{"PushIventStarted{0}", "Notification.Event.Start"},
                                       {"PushIvent2day", "Notification.Event.AfterOneDay"},
                                       {"PushIvent3day{0}", "Notification.Event.AfterTwoDays"}};

    PlayerProgressDataWrapper& progress = PlayerData::DataProgress();
    const TypeGameEvent type = event.GetTypeGameEvent();
    // A different event moves the wording on, 0 to 1, 1 to 2 and 2 back to 1, and clears the stage
    // so that its first call isn't taken for one already made.
    if (progress.LastGameEvent() != type) {
        progress.SetLastGameEvent(type);
        progress.SetNumberPushMassege(progress.NumberPushMassege() % numberOfWordings + 1);
        progress.SetNumberPush(0);
    }
    const double age = Now() - GameEventSystem::GetSeasonManager(type)->GetActualSeason()->StartDate;
    // An age of exactly 24 hours is still stage 1, 30 hours is stage 2, and anything over 48 hours
    // is stage 3.
    const int number = age <= secondsPerDay ? 1 : age <= 2 * secondsPerDay ? 2 : 3;
    // The stage is recorded when its reminder is scheduled, so a later pause within the same stage
    // adds none.
    if (progress.NumberPush() == number)
        return;
    progress.SetNumberPush(number);

    const Stage& stage = stages[number - 1];
    // The clamp keeps a stored number outside 1 to 2 from naming a text that has no wording here.
    // Stage 3 with wording 2 gives PushIvent3day2, to which _Title and _Description are added.
    const std::string keys = Format(stage.textKeys, std::clamp(progress.NumberPushMassege(), 1, numberOfWordings));
    const std::string name = Translated(event.GetTranslationsPrefix() + ".StartEventPopup.Title");
    Send({Slot::Event, eventReminderDelay, Format(Translated(keys + "_Title"), name),
          Format(Translated(keys + "_Description"), name), SmallIcon::Flash, stage.key},
         icon);
}

} // namespace

// Adds to what is pending and cancels nothing, so the caller clears first. PlayerData must be
// initialised.
void Reminders::Schedule(const Sprite& icon) {
    RemindOfMoneyBox(icon);
    RemindOfMission(icon);
    RemindOfBubbles(icon);
    // The event's row is looked up and dereferenced only while an event is active. Its two
    // reminders have separate slots and can both be pending.
    if (GameEventSystem::HasActiveEvent()) {
        const GameEventDBItem& event = *GameEventDB::GetGameEvent(GameEventSystem::GetCurrentEvent());
        RemindOfAmberBox(event, icon);
        RemindOfEvent(event, icon);
    }
}
