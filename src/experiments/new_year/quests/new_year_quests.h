#pragma once

#include "engine/core/event.h"
#include "experiments/new_year/new_year_features_model.h"

class BasePopup;

// The New Year quests: a pack of six for each day of the calendar, and the day's lootbox after them. They follow the
// rules of the event quests, and count only the New Year's planet and the snowflakes picked up at home.
// NewYearFeaturesHelper derives from this, and adds the calendar, the lootboxes and all the rest.
class NewYearQuests {
public:
    // Counts only once the quests have been seen and their day has come. What happens on the event's planet arrives
    // through TrackEventQuests.
    static void TrackProgress(NewYearQuestType type, int value = 1, int data = anyCreature);
    static inline Event<> OnQuestProgressChanged;

    // Null until the day's first has been generated. While the lootbox waits, it is the pack's last.
    static std::shared_ptr<NewYearQuestData> GetCurrentQuest();
    // Makes the quest whose turn it is, unless it is there already or the lootbox waits.
    static void GenerateQuest();
    // How many of the pack have been collected.
    static int GetPackProgress();
    // Pays, moves on and saves; false for a quest that is not the one on hand, or not due. A creature shines once the
    // window has closed.
    static bool CollectReward(NewYearQuestData& quest, BasePopup* window = nullptr);

    // Skipping, for the special currency or a video. The price is the caller's to take.
    static float GetQuestSkipPrice(const NewYearQuestData& data);
    static void SetCurrentQuestPassed();

    // The day's lootbox, which waits after its six quests: granted and saved at once, and the day is over. False when
    // none waits.
    static bool TakeLootbox();
    // When a day of the calendar opens, in the clock's seconds.
    static double GetDayStart(int dayIndex);

    static bool HasSeenQuests();
    static void SetSeenQuests();
    static bool CanGetFreeLootbox();
    static void SetCanGetFreeLootbox(bool value);

    // Forgets the quests drawn in this run, as a new process would.
    static void ForgetRun();
};
