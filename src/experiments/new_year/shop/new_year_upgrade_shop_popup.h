#pragma once

#include "experiments/new_year/new_year_features_model.h"
#include "ui/popups/base_popup.h"
#include "ui/sound/sound_name.h"

class Button;
class Text;

// A permanent upgrade of the New Year shop, which is bought once.
class NewYearUpgradeItem : public Component {
public:
    void Fields(Binder& b) override;

    void Init();
    void RefreshBuyButton();
    void BuyUpgrade();

private:
    NewYearUpgradeType upgradeType = NewYearUpgradeType::LevelUpBuyingCreature;
    Ref<Node> buyButton;
    Ref<Node> boughtText;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Text> priceText;
    SoundName purchaseSound;

    float price = 0;
};

// A booster of the New Year shop. Magic snow cannot be bought again while it falls; time can always be rewound.
class NewYearBoosterItem : public Component {
public:
    void Fields(Binder& b) override;

    void Init();
    void RefreshBuyButton();
    void BuyBooster();

private:
    NewYearBoosterType boosterType = NewYearBoosterType::MagicSnow;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Text> priceText;
    Ref<Node> activeText;
    Ref<Node> buyButton;
    SoundName purchaseSound;

    bool boosterIsActive = false;
    float price = 0;
};

// The New Year shop on the event's planet: its upgrades and its boosters, for the special currency.
class NewYearUpgradeShopPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

private:
    void Initializing() override;
    void RefreshBalance();

    std::vector<Ref<NewYearUpgradeItem>> upgradeItems;
    std::vector<Ref<NewYearBoosterItem>> boostersItems;
    Ref<Text> balanceText;
};
