#pragma once

#include "ui/popups/base_popup.h"

class MoneyBoxDataWrapper;
class MoneyBoxView;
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

    Ref<MoneyBoxView> view;
    Ref<Node> options;
    Ref<Node> doubleByDiamondButton;
    Ref<Text> doubleByDiamondPriceText;

    Ref<MoneyBoxDataWrapper> box;
    bool isFullMoneyBox = false;
    bool isAdsBoostMoneyBox = false;
};
