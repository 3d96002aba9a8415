#pragma once

#include "events/quests/quest.h"
#include "experiments/core/experiment.h"

#include <memory>
#include <vector>

// The numbers of both are stored in saves.
enum class QuestType {
    TapCreatures = 0,
    GetCreature = 1,
    MergeCreatures = 2,
    CollectCreatures = 3,
    GetX2Tap = 4,
    GainAmber = 5,
    CollectAmberMoneyBox = 6,
    GetX4ClickBonus = 7,
    GetNewCreature = 8,
    GetVAChest = 9,
    BuyEgg = 10,
};
enum class QuestRewardType { Amber = 0, Diamond = 1, Creature = 2, Score = 3 };

using QuestData = Quest<QuestType, QuestRewardType>;

// The quests of every event but the New Year's: one at a time, in packs that end with a free chest.
struct QuestsModel : IExperimentDataModel {
    static constexpr int PackMaxQuestIndex = questsPerPack - 1;

    // The tables, which no save holds. An amber target or reward counts seconds of income, and a creature reward is
    // the distance back from the size of the collection.
    static float TypeValues(QuestType type, int level);
    static QuestRewardType TypeRewards(QuestType type);
    static float CountRewards(QuestType type, int level);

    std::vector<std::shared_ptr<QuestData>> CurrentPack;
    int CurrentQuestIndex = 0; // one past the last while the chest waits
    int PackLevel = -1;        // the level drawn for the newest quest
    bool HasSeenQuests = false;
    bool CompletedFirstQuestsPacks = false;
    bool CanGetFreeLootbox = false;
    std::array<QuestType, questsPerPack> TutorialQuestsTypes = firstPack<QuestType>;

    void Fields(Archive& a);
};
