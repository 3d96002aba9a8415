#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "player_data/money.h"

class Button;
class Image;
class Text;

// One creature's card in the creature store.
class CatShopElem : public Component {
public:
    // What sets a card apart from the plain one, which sells for coins or diamonds.
    struct Traits {
        bool willShowAds = false; // Also free for a video.
        bool isOptimal = false;   // Recommended, and for coins only.
        bool isLast = false;      // For diamonds only.
        bool isForChest = false;  // Not for sale: it leads to the chest that may hold it.
    };

    void Fields(Binder& b) override;

    void Init(int idCreature, Traits cardTraits);
    void Refresh();
    void RefreshBuyButton();

    // A buy button was pressed. Free stands for the video.
    Event<CatShopElem&, TypeMoney> TryBuyEvent;
    Event<> GoToChestEvent;

    // Only so many creatures are given for videos in one run; the next gives as many again.
    static void AddAdShown() { ++countShowedAdsForCat; }
    static void ForgetRun() { countShowedAdsForCat = 0; }

    // The mark "new" goes soon after the card has first been in view; Notify brings it back for a moment.
    void MarkAsSeen();
    void Notify();

    int GetIdCat() const { return idCat; }
    const Sprite& GetSpriteOfCat() const;
    Vec2 GetPositionOfCatImage() const;
    int GetDiamondPrice() const { return diamondPrice; }
    double GetCoinsPrice() const { return coinPrice; }
    Ref<Button> GetCoinButton() const { return buyForCoinButton; }
    Ref<Button> GetDiamondButton() const { return buyForDiamondButton; }

private:
    void BuyForCoins() { TryBuyEvent.Raise(*this, TypeMoney::Coin); }
    void BuyForDiamonds() { TryBuyEvent.Raise(*this, TypeMoney::Diamond); }
    void BuyForAds() { TryBuyEvent.Raise(*this, TypeMoney::Free); }
    void OnGoToChest() { GoToChestEvent.Raise(); }
    void SetButtonsVisible();
    void ShrinkMark(float delay);

    static inline int countShowedAdsForCat = 0;

    Ref<Image> creatureImage;
    Ref<Text> creatureNameText;
    Ref<Text> creatureIncomeText;
    Ref<Text> creatureBuyingText;
    Ref<Button> buyForCoinButton;
    Ref<Text> coinPriceText;
    Ref<Button> buyForDiamondButton;
    Ref<Text> diamondPriceText;
    Ref<Node> videoOffer;
    Ref<Node> goToChestButton;
    Ref<Text> chanceChastText;
    Ref<Node> notification;
    Ref<Node> bestMark;
    Ref<Node> diamondsBackground;

    int idCat = 0;
    Traits traits;
    int diamondPrice = 0;
    double coinPrice = 0;
    bool showed = false;
};
