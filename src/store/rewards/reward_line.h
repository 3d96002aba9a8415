#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

class Image;
class Text;

// A reward's picture with "+count" under it. Its layout is rewards/line.
class RewardLine : public Component {
public:
    void Fields(Binder& b) override;

    void SetValues(Sprite sprite, double count);
    void SetValues(Sprite sprite, std::string_view count);

private:
    Ref<Image> rewardImage;
    Ref<Text> rewardCount;
    Ref<Node> boostContainer;
};
