#pragma once

#include "engine/core/event.h"
#include "events/quests/quests_model.h"

class BasePopup;
class EventDataWrapper;

// The quests of the ordinary events. They start over with each season, and count nothing until they have been seen.
class QuestsHelper {
public:
    // Tells both the ordinary and the New Year quests what the player has done: `QuestsHelper::Report(BuyEgg)`.
    // Only GetCreature has `data`, the creature's id.
    static void Report(QuestType type, int value = 1, int data = anyCreature);
    // The same for the ordinary quests alone.
    static void TrackProgress(QuestType type, int value, int data);
    static inline Event<> OnQuestProgressChanged;

    static void StartNewSeasonQuests(EventDataWrapper& event);

    // Made when it is first asked for. While the free chest waits, it is the pack's last.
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

private:
    static void ResetQuests();
    static void GenerateNextQuest(EventDataWrapper& event);
};
