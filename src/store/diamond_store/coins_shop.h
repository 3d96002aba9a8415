#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game_data/tables/buying_coins_data_base.h"
#include "ui/sound/sound_name.h"

class Image;
class StoreDiamondPopup;
class Text;

// A pack of coins, worth so many minutes of the player's income.
class CoinsShopElement : public Component {
public:
    void Fields(Binder& b) override;

    void SetData(const BuyingCoinsDBItem& value);
    const BuyingCoinsDBItem& GetData() const { return data; }
    Sprite GetSprite() const;
    double GetActualGoodsValue() const;

    void TryBuy() { OnClicked.Raise(*this); }
    Event<CoinsShopElement&> OnClicked;

private:
    Ref<Text> nameText;
    Ref<Text> priceDiamondText;
    Ref<Text> rewardText;
    Ref<Image> icon;
    // Which of the planet's coin pictures.
    std::string coinAssetName;

    BuyingCoinsDBItem data;
};

// The part of the store that sells coins for diamonds.
class CoinsShopContainer : public Component {
public:
    void Fields(Binder& b) override;
    void Init(StoreDiamondPopup& popup);

private:
    void Buy(CoinsShopElement& element);

    std::vector<Ref<CoinsShopElement>> shopElements;
    SoundName purchaseSound;

    Ref<StoreDiamondPopup> storeDiamondPopup;
};
