#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

class GoldBubbleIndicator;
class Image;
class IndicatorProgress;
class RegionButtonsController;
class TabButtonSpript;

// The widgets round the field, for those who need to find one; and the door through which every change of region goes.
class MainGameWindow : public Component {
public:
    void Fields(Binder& b) override;
    void Init();

    // -1 is a region that does not exist. The current region is no change at all.
    void TryChangeRegion(int idRegion);
    Event<int> ChooseRegionSuccessEvent;
    Event<> ChooseRegionFailedEvent;

    void RefreshRegionButtons();
    void RefreshRegionStoreBoxNotify();
    void SetCanClickOnRegionButtons(bool value);
    RegionButtonsController& GetRegionButtonsController() const;
    Ref<Node> GetTheFirstRegionButton() const;
    Ref<Node> GetTheSecondRegionButton() const;

    // Where rewards fly to, in the camera's world whichever space the top bar is in. Something on an overlay canvas
    // wants Camera::WorldToScreen of these.
    Vec2 GetCoinsPanelPosition() const;
    Vec2 GetDiamondPanelPosition() const;
    // Transparent until a reward arrives.
    Ref<Image> GetCoinsGlowBackGround() const { return coinsGlowBackground; }
    Ref<Image> GetDiamondsGlowBackGround() const { return diamondsGlowBackground; }

    // The first region's capsule timer, and the later regions' bubbles.
    Ref<IndicatorProgress> GetCapsuleProgress() const { return capsuleProgress; }
    Ref<GoldBubbleIndicator> GetEggProgress() const { return eggProgress; }

    // The starter offer's tab: where it is in the camera's world, whether it is there, and whether it can be seen.
    Vec2 GetOfferPurchaseButtonPosition() const;
    void SetActiveOfferPurchaseButton(bool value);
    void SetActiveCanvasOfferPurchaseButton(bool value);

    // Null when the layout has none.
    Ref<Node> GetDoubleCoinsInfoTimer() const { return doubleCoinsInfoTimerExperiment; }

private:
    void OnStart() override;

    Ref<RegionButtonsController> regionButtonsController;
    Ref<IndicatorProgress> capsuleProgress;
    Ref<GoldBubbleIndicator> eggProgress;
    Ref<TabButtonSpript> offerPurchaseTab;
    Ref<Node> coinsTextTransform;
    Ref<Node> diamondTextTransform;
    Ref<Image> coinsGlowBackground;
    Ref<Image> diamondsGlowBackground;
    Ref<Node> doubleCoinsInfoTimerExperiment;
};
