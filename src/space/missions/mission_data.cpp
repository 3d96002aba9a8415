/*
 * Ties each member to its key in the archive, so a renamed key no longer matches what older saves
 * hold.
 */
#include "space/missions/mission_data.h"

#include "engine/core/archive.h"

void MissionRewardData::Fields(Archive& a) {
    a("RewardType", RewardType);
    a("Value", Value);
}

void MissionData::Fields(Archive& a) {
    a("MissionType", MissionType);
    a("MissionRewards", MissionRewards);
    a("AttachedFriends", AttachedFriends);
    a("PlayerID", PlayerID);
    a("Time", Time);
}
