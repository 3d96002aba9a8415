#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class Image;
class MoneyBoxDataWrapper;
class Text;

// Shows what the current planet's money box has gathered, and offers to multiply it once: twice for a video or, under
// the remote balance, three times for diamonds. Collecting is the popup's no, so the back key collects too.
class StartCollectPopup : public BasePopup {
public:
    static constexpr int X2MoneyBoxPrice = 10;

    // Pays the current planet's box into its own currency, also while the space map shows another.
    static void EmptyIntoWallet(MoneyBoxDataWrapper& box);

    void Fields(Binder& b) override;
    void SetData(bool isFull, double maxWorkingTime);

    void TakeX2Coins();
    void TakeX2ByDiamond();

private:
    void Initializing() override;
    void OnUpdate() override { Refresh(); }
    void OnPressNo() override;
    void Refresh();
    void DoubleForVideo();
    void StartPigAnimation();

    Ref<Text> coinText;
    Ref<Image> coinsImage;
    Ref<Text> timerText;
    Ref<Text> maxTimerText;
    Ref<Image> progressBar;
    Ref<Node> options;
    Ref<Node> doubleByDiamondButton;
    Ref<Text> doubleByDiamondPriceText;

    // The pig, and the two coins that hop out of it.
    Ref<Node> pigObject;
    Ref<Image> pigEyeImage;
    std::vector<Sprite> pigEyeSprites; // Open and closed.
    std::vector<Ref<Node>> coinObjects;
    std::vector<Ref<Node>> coinObjectsPlume;
    std::vector<Ref<Image>> coinObjectsImage;

    Ref<MoneyBoxDataWrapper> box;
    bool isFullMoneyBox = false;
    bool isAdsBoostMoneyBox = false;
};
