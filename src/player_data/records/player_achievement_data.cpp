/*
 * Hands the player's reached achievement levels and progress counters to an archive, one call to
 * an entry. The outer record passes its list under "Achievements", and an AchievementItem
 * describes its own three entries. The quoted names are keys in stored documents, so renaming a
 * member must leave its string alone.
 */
#include "player_data/records/player_achievement_data.h"

#include "engine/core/archive.h"

void AchievementItem::Fields(Archive& a) {
    a("TypeAchievement", TypeAchievement);
    a("Key", Key);
    a("IsRewardGotten", IsRewardGotten);
}

void PlayerAchievementData::Fields(Archive& a) {
    a("Achievements", Achievements);
    a("AchievementClick", AchievementClick);
    a("AchievementMerge", AchievementMerge);
    a("AchievementPurchaseUpgrades", AchievementPurchaseUpgrades);
    a("AchievementPurchaseCreature", AchievementPurchaseCreature);
    a("AchievementCollectFromPiggyBank", AchievementCollectFromPiggyBank);
    a("AchievementSwitchBetweenEras", AchievementSwitchBetweenEras);
    a("AchievementReturnToTheGame", AchievementReturnToTheGame);
    a("AchievementSpaceMissions", AchievementSpaceMissions);
    a("AchievementPlanetPurchase", AchievementPlanetPurchase);
    a("AchievementMaxLevelUpgrades", AchievementMaxLevelUpgrades);
    a("AchievementIdleLength", AchievementIdleLength);
}
