#pragma once

#include "engine/scene/node.h"

class Image;
class Text;

// Drops the boxes of a bought creature pack onto the home planet, one at a time as room comes free, and shows how many
// are still to come. The count is in the save, so a delivery goes on after a restart.
class CreaturePackController : public Component {
public:
    static constexpr int boxesInPack = 128;

    void Fields(Binder& b) override;

    // Null before Init, and once the main screen is gone.
    static Ref<CreaturePackController> Instance() { return instance; }
    void Init();

    // The pack's level is also the id of the creature in its boxes.
    static void ActivatePack(int type);
    static bool IsPackActive() { return GetCreaturesLeft() > 0; }
    static int GetCreatureID();
    static int GetCreaturesLeft();

    // Packs are sold one at a time and in order, to a player with one planet and more creatures opened than this.
    using Thresholds = std::array<int, 4>;
    static constexpr Thresholds usualThresholds = {7, 10, 12, 14};
    static bool IsNextPackOnSale(const Thresholds& thresholds);
    // It is on sale, and the store has yet to show it.
    static bool IsCreaturePackAppearedInStore();

private:
    void OnFixedUpdate() override;
    void CreateCreature();
    void UpdatePackProgress();

    static inline Ref<CreaturePackController> instance;

    Ref<Node> packProgress;
    Ref<Image> packFill;
    Ref<Text> packCountText;
};
