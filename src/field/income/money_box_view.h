#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

class Image;
class Text;

// What a money box has gathered and for how long, under a pig that juggles two of its coins.
class MoneyBoxView : public Component {
public:
    void Fields(Binder& b) override;

    // The coin that the pig juggles, and the picture beside the amount.
    void SetCoins(const Sprite& coin, const Sprite& besideAmount);
    void SetAmount(double amount);
    void SetTime(double workedSeconds, double maxSeconds);

private:
    void OnCreate() override { StartPigAnimation(); }
    void StartPigAnimation();

    Ref<Text> coinText;
    Ref<Image> coinsImage;
    Ref<Text> timerText;
    Ref<Text> maxTimerText;
    Ref<Image> progressBar;

    Ref<Node> pigObject;
    Ref<Image> pigEyeImage;
    std::vector<Sprite> pigEyeSprites; // Open and closed.
    std::vector<Ref<Node>> coinObjects;
    std::vector<Ref<Node>> coinObjectsPlume;
    std::vector<Ref<Image>> coinObjectsImage;
};
