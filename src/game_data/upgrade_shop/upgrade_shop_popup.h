#pragma once

#include "ui/popups/base_popup.h"

#include <vector>

struct ImprovementLevelInfo;
class Layout;
class ScrollView;
class Toggle;
class UpgradeShopElement;

// Sells the current planet's upgrades, and double coins for a video. It has three forms: a plain list; two tabs, coins
// and diamonds, under the remote balance; and in the featuring experiment a list that also shows what is to come.
class UpgradeShopPopup : public BasePopup {
public:
    // How many rows had a badge when the shop was last opened.
    static inline int HasSeenNotifications = 0;

    void Fields(Binder& b) override;

    void Close() override;
    void OnChangePanel(bool isHard);
    void RefreshAllElements();
    void BuyDoubleCoins();

    // The first row's price, for the lesson's hand to point at.
    Ref<Node> GetBuyForCoinsButtonInTheFirstElement() const;

private:
    void Initializing() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnOpenWindowComplete() override;
    void OnCloseWindowComplete() override;

    void CheckExperiment();
    // Offers diamonds for a refused diamond price. A refused coin price wants nothing more: its button looks out of
    // reach already.
    static void OnBuyFailed(const ImprovementLevelInfo& level);
    Ref<ScrollView> MakeList(const Layout& layout);
    void SortingElemets();
    void FitToRows();
    void RestOnRows();
    void ShowNewRows();
    void HandleScroll();

    // The video may outlast the shop, and pays all the same.
    static void AdRewardShowedHandler(Ref<UpgradeShopPopup> shop);
    void FinishShowingReward();

    Ref<Node> counter; // All that is on the sheet.
    Ref<Node> lists;   // Where the lists of the shop's form are made; the others are never built.
    Ref<ScrollView> oldScrollRect;
    Ref<ScrollView> softScrollRect;
    Ref<ScrollView> hardScrollRect;
    Ref<Node> tabs;
    Ref<Toggle> softButton;
    Ref<Toggle> hardButton;
    Ref<Node> bottomFade;
    Ref<Node> doubleCoinsBuyButton;

    std::vector<Ref<UpgradeShopElement>> improvements;
    Ref<ScrollView> shownList;
};
