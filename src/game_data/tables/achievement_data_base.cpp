/*
 * Serves the achievement table: groups found by kind, rewards found by reward level, and texts
 * built from localization keys. Loading starts at the database's Fields, which names the groups
 * and rewards for the Archive, and the nested types name their own members in turn. Callers begin
 * at Current, pick a group, then address its levels from 0, whereas reward levels count from 1.
 */
#include "game_data/tables/achievement_data_base.h"

#include "engine/assets/table.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "korrimat/localization/localizator.h"

namespace {

// The key joins kind, level and part with underscores, so the name of level 0 ends in "_0_name".
std::string TextOf(TypeAchievement type, int level, std::string_view what) {
    return Localizator::Translate(fmt::format("achievement_{}_{}_{}", EnumName(type), level, what));
}

} // namespace

void AchievementDBItem::Fields(Archive& a) {
    a("Name", Name)("AndroidKey", AndroidKey)("IosKey", IosKey)("Icon", Icon);
    a("TargetValue", TargetValue)("RewardLevel", RewardLevel);
}

int GroupAchievements::GetLevelByKey(std::string_view key) const {
    // Compares AndroidKey alone and takes the first match. Its distance from the start is the
    // level, so a match in the third entry gives 2.
    const auto level = std::ranges::find(Achievements, key, &AchievementDBItem::AndroidKey);
    return level != Achievements.end() ? static_cast<int>(level - Achievements.begin()) : -1;
}

std::string GroupAchievements::GetNameOfAchievment(int level) const {
    return TextOf(TypeAchievement, level, "name");
}

std::string GroupAchievements::GetDescriptionOfAchievment(int level) const {
    // The table's variants share their texts, so a target that differs between them is filled in.
    return Format(TextOf(TypeAchievement, level, "description"), GetAchievement(level).TargetValue);
}

void GroupAchievements::Fields(Archive& a) {
    a("TypeAchievement", TypeAchievement)("Achievements", Achievements);
}

void AchievementReward::Fields(Archive& a) {
    a("MoneyType", MoneyType)("Amount", Amount);
}

const AchievementDataBase& AchievementDataBase::Current() {
    static Table::Kept<AchievementDataBase> current;
    return current.Get([] {
        return Table::Load<AchievementDataBase>(
            RemoteUpgradeBalanceHelper::IsExperimentActive() ? "Achievement DataBase Exp" : "Achievement DataBase");
    });
}

const GroupAchievements* AchievementDataBase::GetGroupOfAchivements(TypeAchievement type) const {
    const auto group = std::ranges::find(All, type, &GroupAchievements::TypeAchievement);
    return group != All.end() ? &*group : nullptr;
}

int AchievementDataBase::GetNumberOfAchievements() const {
    int count = 0;
    for (const GroupAchievements& group : All)
        count += group.GetNumberOfAchievements();
    return count;
}

AchievementReward AchievementDataBase::GetRewardByLevel(int level) const {
    // Level 1 sits at index 0. With five rewards, levels 1 to 5 pass; 6 returns a zero amount and
    // logs 5, the index.
    if (level >= 1 && level <= std::ssize(RewardsByLevel))
        return RewardsByLevel[level - 1];
    Log::Error("No such reward level {}", level - 1);
    return {};
}

void AchievementDataBase::Fields(Archive& a) {
    a("All", All)("RewardsByLevel", RewardsByLevel);
}
