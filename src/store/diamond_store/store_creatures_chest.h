#pragma once

#include "engine/scene/node.h"

class StoreDiamondPopup;
class Text;

// The store's chest of creatures: free when its timer has run out, and for diamonds until then.
class StoreCreaturesChest : public Component {
public:
    static constexpr int CreatureChestPrice = 15;

    void Fields(Binder& b) override;

    void BuyCreaturesChest();

private:
    void OnStart() override;
    void OnUpdate() override;
    bool Pay(StoreDiamondPopup& store);

    Ref<Node> creaturesChestFreeButton;
    Ref<Node> creaturesChestBuyButton;
    Ref<Node> chestTransfrorm;
    Ref<Text> priceText;
    Ref<Text> timeChestText;
};
