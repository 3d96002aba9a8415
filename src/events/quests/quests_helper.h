#pragma once

#include "engine/core/event.h"
#include "engine/core/owner.h"
#include "events/quests/quests_model.h"

class BasePopup;
class EventDataWrapper;

// The quests of the ordinary events. They start over with each season, and count nothing until they have been seen.
// What the player does on a planet arrives through TrackEventQuests, which tells the New Year quests as well.
class QuestsHelper {
public:
    static void TrackProgress(QuestType type, int value, int data);
    static inline Event<> OnQuestProgressChanged;

    static void StartNewSeasonQuests(EventDataWrapper& event);

    // Made when it is first asked for. While the free chest waits, it is the pack's last. Null without saves.
    static std::shared_ptr<QuestData> GetCurrentQuest();
    // How many of the pack have been collected.
    static int GetPackProgress();
    static void SetCurrentQuestPassed();
    // Pays, moves on and saves; false for a quest that is not due. A creature shines once the window has closed.
    static bool CollectReward(QuestData& quest, BasePopup* window = nullptr);

    static bool HasSeenQuests();
    static void SetSeenQuests();
    static bool CanGetFreeLootbox();
    static void SetCanGetFreeLootbox(bool value);

    // The event whose quests these are: that of the planet the player is on, else the running one.
    static Ref<EventDataWrapper> GetEventData();

    // Forgets the quests drawn in this run, as a new process would.
    static void ForgetRun();

private:
    static void ResetQuests();
    static void GenerateNextQuest(EventDataWrapper& event);
};
