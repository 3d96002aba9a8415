#pragma once

#include "engine/scene/node.h"
#include "store/ads/type_ad_warning.h"
#include "store/catalogue/store_items.h"
#include "ui/sound/sound_name.h"

class Image;
class Text;

// A card that shows one product and buys it; for a free product, by playing a video. Its owner calls Init.
// The layout store/buy_button is a pair of buttons to go with it, and the least card is:
//
//     <StoreElem nameKeyOfGoods="noads" price="@Buy/Label" buttonBuyAvailable="@Buy" buttonBuyUnavailable="@NoBuy"/>
class StoreElem : public Component {
public:
    void Fields(Binder& b) override;

    // May be called again, after a change of product.
    virtual void Init();
    void SetStoreGoodsKey(std::string_view name) { nameKeyOfGoods.Name = name; }
    const std::string& GetKey() const { return Item().Key(); }
    void Refresh();

    void TryBuy();
    // From a tap on any card until that attempt has ended. Taps are ignored meanwhile.
    static bool IsPurchaseProcess() { return isPurchaseProcess; }
    // An attempt that the shop has not answered ends with its run.
    static void ForgetRun() { EndAttempt(); }

protected:
    const StoreItems::StoreItem& Item() const;
    virtual void RefreshText();
    // Whether the product comes multiplied, as the daily offer.
    virtual bool IsOffer() const { return false; }

    Ref<Text> title;
    Ref<Image> ico;
    Ref<Text> rewardText;

private:
    void OnStart() override;
    bool IsFree() const { return Item().Product == TypeProduct::Free; }
    TypeAdWarning Placement() const;
    void RefreshPrice();
    void SetAvailable(bool value);
    Routine FollowVideo();
    void Buy();
    void WatchVideo();
    static void EndAttempt() { isPurchaseProcess = false; }

    static inline bool isPurchaseProcess = false;

    Ref<Text> description;
    Ref<Text> price;
    Ref<Node> buttonBuyAvailable;
    Ref<Node> buttonBuyUnavailable;
    StoreGoodsKey nameKeyOfGoods;
    SoundName failBuySound{"refuse"};

    Scope waitingForStore;
};

// Goes beside the StoreElem of a free product, and names the placement of its video.
class FreeStoreElementAdditionalData : public Component {
public:
    void Fields(Binder& b) override;

    TypeAdWarning GetTypeAdWarning() const { return typeAdWarning; }

private:
    TypeAdWarning typeAdWarning = TypeAdWarning::DiamondsStore;
};
