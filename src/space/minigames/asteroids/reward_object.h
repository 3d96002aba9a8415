#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

class Image;
class Text;

// The label that pops up over an asteroid that had something in it. It is pooled, and free while inactive.
class RewardObject : public Component {
public:
    enum class RewardType { Coin = 0, Diamond = 1, Time = 2 };

    void Fields(Binder& b) override;

    void SetReward(RewardType type, double amount);
    void Animate(const Node& asteroid);
    bool IsActive() const { return node->IsActive(); }

private:
    std::vector<Sprite> rewardSprites; // By RewardType.
    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    float farthestX = 0; // From the middle, so that the screen's edge never cuts it off.
};
