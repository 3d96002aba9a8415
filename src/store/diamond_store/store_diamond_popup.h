#pragma once

#include "ui/popups/base_popup.h"
#include "ui/sound/sound_name.h"

#include <vector>

class BoostersInappContainer;
class CoinsShopContainer;
class SafeInappContainer;
class SaleInappsContainer;
class ScrollView;
class StoreElemOffer;
class Text;

// The store: one long page of diamonds, gifts, offers, boosters and coins, ordered as the experiments say.
class StoreDiamondPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // Where the page opens; the opener calls one of these at once. Without any, it opens at its end.
    void OpenToDiamonds() { opening = Opening::Diamonds; }
    void OpenToCoins() { opening = Opening::Coins; }
    void OpenChest() { OpenToCoins(); }
    void OpenBoosters() { opening = Opening::Boosters; }
    void OpenToEventInapps();

    void Show() override;

private:
    enum class Opening { End, Top, Diamonds, Coins, Boosters };

    void Initializing() override;
    void OnCloseWindowComplete() override;
    void OnUpdate() override;
    void ArrangeSections();
    void InitCards();
    void AddEventSection();
    std::vector<Ref<Node>> RestingPlaces() const;
    void FitPage(const std::vector<Ref<Node>>& places);
    float OpeningPosition() const;

    SoundName fineBuySound;
    SoundName badBuySound;
    Ref<ScrollView> scroller;
    Ref<Node> bottomFade;
    Ref<Node> experimentDiamondRegion;
    Ref<Node> oldDiamondRegion;
    Ref<Node> bonusRegion;
    Ref<Node> creaturesChestContainer;
    Ref<CoinsShopContainer> coinsShopContainer;
    Ref<BoostersInappContainer> boostersInappContainer;
    Ref<SaleInappsContainer> saleInappsContainer;
    Ref<SafeInappContainer> safeInappContainerExperiment;
    Ref<StoreElemOffer> storeElemOffer;
    Ref<Text> titleGold;
    Ref<Text> titleBoosters;

    Ref<Node> diamondRegion;
    Ref<Node> eventInappsContainer;
    Opening opening = Opening::End;
    // The page's height as the layout gives it, before it is fitted to the cards.
    float pageHeight = 0;
};
