/*
 * Holds what each kind of quest asks and pays, and lists the fields that go into a save. The
 * lookups pick a row by kind, and a number from it by level. QuestRules::Make calls them once and
 * writes the results into the quest, so a changed number affects only quests made afterwards.
 */
#include "events/quests/quests_model.h"

namespace {

using enum QuestRewardType;
constexpr auto Always = ByQuestLevel::Always;

// One row of the table, unrelated to the namespace of the same name in quest_rules.h.
struct QuestRules {
    ByQuestLevel target;
    QuestRewardType rewardType;
    ByQuestLevel reward;
};

// Rows are found by the number of their QuestType, so their order must match the enum. GainAmber
// at level 0 with an income of 10 asks for 80 * 10 = 800 amber. CollectCreatures with 12 creatures
// collected pays creature 12 - 5 = 7, and with 3 collected, creature 0.
constexpr std::array<QuestRules, 11> rules = {{
    {{25, 50, 75, 100, 125, 150, 175}, Amber, {100, 150, 200, 250, 300, 350, 450}}, // TapCreatures
    {Always(1), Diamond, Always(3)},                                                // GetCreature
    {{2, 3, 4, 5, 6, 7, 8}, Amber, {100, 150, 200, 250, 300, 350, 400}},            // MergeCreatures
    {{3, 3, 4, 4, 5, 5, 6}, Creature, Always(-5)},                                  // CollectCreatures
    {{5, 10, 12, 15, 18, 20, 20}, Amber, {100, 175, 205, 250, 295, 325, 325}},      // GetX2Tap
    {{80, 180, 240, 300, 360, 420, 480}, Diamond, {1, 1, 2, 2, 3, 3, 4}},           // GainAmber
    {Always(1), Creature, Always(-4)},                                              // CollectAmberMoneyBox
    {Always(1), Score, Always(75)},                                                 // GetX4ClickBonus
    {Always(1), Diamond, Always(3)},                                                // GetNewCreature
    {Always(1), Score, Always(75)},                                                 // GetVAChest
    {{2, 2, 2, 3, 3, 3, 4}, Amber, {600, 600, 600, 900, 900, 900, 1200}},           // BuyEgg
}};

// A kind without a row makes at() throw instead of reading past the table.
const QuestRules& RulesOf(QuestType type) {
    return rules.at(static_cast<size_t>(type));
}

} // namespace

float QuestsModel::TypeValues(QuestType type, int level) {
    return RulesOf(type).target.At(level);
}

QuestRewardType QuestsModel::TypeRewards(QuestType type) {
    return RulesOf(type).rewardType;
}

float QuestsModel::CountRewards(QuestType type, int level) {
    return RulesOf(type).reward.At(level);
}

void QuestsModel::Fields(Archive& a) {
    a("CurrentPack", CurrentPack);
    a("CurrentQuestIndex", CurrentQuestIndex);
    a("PackLevel", PackLevel);
    a("HasSeenQuests", HasSeenQuests);
    a("CompletedFirstQuestsPacks", CompletedFirstQuestsPacks);
    a("CanGetFreeLootbox", CanGetFreeLootbox);
    a("TutorialQuestsTypes", TutorialQuestsTypes);
}
