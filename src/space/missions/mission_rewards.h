#pragma once

#include "engine/scene/layout.h"
#include "space/missions/mission_data.h"

class Text;

// A row of small pictures of what a mission brings.
class MissionRewards : public Component {
public:
    void Fields(Binder& b) override;

    // In place of those shown before.
    void Show(const std::vector<MissionRewardData>& rewards);

private:
    std::vector<Layout> prefabs; // By MissionRewardType.
};

// The amount beside a picture of coins or diamonds.
class MoneyMissionReward : public Component {
public:
    void Fields(Binder& b) override;

    void Init(double value);

private:
    Ref<Text> moneyText;
};
