#pragma once

#include "engine/scene/node.h"
#include "store/packs/creature_pack_controller.h"

class StoreElem;
class Text;

// A part of the store whose cards come and go with the player's progress. It looks again whenever a popup opens or
// closes, and so after every purchase. A card that the player has not seen before wears a marker.
class StoreSection : public Component {
public:
    void Fields(Binder& b) override;
    virtual void Init();

protected:
    struct Card {
        Ref<StoreElem> element;
        Ref<Node> attention;
    };

    virtual void Refresh() = 0;

    // Each shows or hides its card, and says which.
    bool RefreshOffer();
    bool RefreshStrangeChest();
    bool RefreshMegaTap();
    bool RefreshCreaturePack(const CreaturePackController::Thresholds& thresholds);

    virtual std::string OfferTimeText(double secondsLeft) const;

    Card offer;
    Card strangeChest;
    Card megaTap;
    Card creaturesPack;

private:
    template <class Flag>
    bool Show(const Card& card, bool isShown, Flag&& wasSeen);

    Ref<Text> offerStoreElementTimerText;
    bool isOpening = false;
};

// Mega tap, the next creature pack, and no ads.
class BoostersInappContainer : public StoreSection {
public:
    void Fields(Binder& b) override;

private:
    void Refresh() override;

    Ref<Node> noAdsStoreButton;
    Ref<Node> noAdsBoughtButton;
};

// The starter offer and the strange chest. With neither, it hides.
class SaleInappsContainer : public StoreSection {
private:
    void Refresh() override;
    void OnUpdate() override { RefreshOffer(); }
};

// All four timed and special cards in one section, two to a part. It keeps away from the events' planets.
class SpecialInappsContainer : public StoreSection {
public:
    void Fields(Binder& b) override;
    void Init() override;
    void RefreshAllElements();

private:
    void Refresh() override;
    std::string OfferTimeText(double secondsLeft) const override;

    Ref<Node> firstPart;
    Ref<Node> secondPart;
};

// Shows what the diamond safe is worth, and when it is full.
class SafeInappContainer : public Component {
public:
    void Fields(Binder& b) override;

    void RefreshDiamondInSafeText();

private:
    void OnCreate() override;

    Ref<Text> diamondsInSafe;
    Ref<Node> diamondsInSafeFullStateText;
    Ref<Node> diamondsInSafeFullStateGlow;
};
