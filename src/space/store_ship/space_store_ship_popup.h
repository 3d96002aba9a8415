#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

// The trader's deal: a surprise for a few diamonds, and the very first for nothing.
class SpaceStoreShipPopup : public BasePopup {
public:
    static constexpr int price = 5;
    enum class Cargo { BigChest, ManyCoins, Coins, Creature, SmallChest };

    void Fields(Binder& b) override;

    void Buy();
    void TakeFree();

    // What a roll from 0 to 1 wins.
    static Cargo CargoOf(float roll);

private:
    void Initializing() override;
    void AnimateShip();

    void Reward(Cargo cargo);
    void RewardCoins(int minutes);
    void RewardCreaturesFromChest(int creatureCount, std::string_view prefix);
    void RewardCreature();

    Ref<Node> buyButton;
    Ref<Node> freeButton;
    Ref<Node> shipJet;
    Sprite creatureChestSprite;
};
