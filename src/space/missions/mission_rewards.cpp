/*
 * Rebuilds a row of reward pictures from nothing at each call, choosing the prefab by reward type
 * and writing an amount where the prefab has a place for one.
 */
#include "space/missions/mission_rewards.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"

REGISTER_COMPONENT(MissionRewards);
REGISTER_COMPONENT(MoneyMissionReward);

void MissionRewards::Fields(Binder& b) {
    b("prefabs", prefabs);
}

void MissionRewards::Show(const std::vector<MissionRewardData>& rewards) {
    node->DestroyChildren();
    for (const MissionRewardData& reward : rewards) {
        const auto kind = static_cast<size_t>(reward.RewardType);
        // A type without a prefab is skipped. A negative number becomes a huge size_t and is
        // caught too.
        if (kind >= prefabs.size())
            continue;
        if (const Ref<MoneyMissionReward> money = prefabs[kind].Spawn(node)->Get<MoneyMissionReward>())
            money->Init(reward.Value);
    }
}

void MoneyMissionReward::Fields(Binder& b) {
    b("moneyText", moneyText);
}

void MoneyMissionReward::Init(double value) {
    moneyText->SetText(GameHelper::FormatPrice(value, false));
}
