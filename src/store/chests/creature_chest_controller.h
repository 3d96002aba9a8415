#pragma once

#include "engine/scene/component.h"

#include <optional>

class CreaturesChest;

// Hands out chests full of the current planet's creatures. From the moment that one is made until its creatures are
// placed, the planet's save says that a chest is owed; one that a closed game left unopened drops at the next visit.
// So take the price first, make the chest, and then save.
class CreatureChestController : public Component {
public:
    static constexpr int usualCount = 10;

    void Fields(Binder& b) override;

    // Null without a main screen.
    static Ref<CreatureChestController> Instance() { return instance; }

    // A chest that drops onto the field and opens by itself. Without `isView`, or while the planet is not on show, its
    // creatures are simply there.
    void CreateChest(int creatureCount, bool isView);

    // A chest for CreatureChestPopup::Open, with the diamond store's creatures or the video chest's.
    void CreateCreaturesExperiment(int creatureCount);
    void CreateVACreaturesExperiment(int creatureCount);
    std::vector<int> GetCreaturesExperiment() const;

    // A region of the current planet that is full and that a chest of the field's kind, or of the diamond store's,
    // would put creatures into; a chest is not sold while there is one, so that chests keep to a region's room.
    static std::optional<int> FullRegionFor(bool isStoreKind);
    // The highest creature of the current planet that a chest of either kind may hold: never the top of the chain.
    static int BestCreature();

    // Places the creatures of the chest that waits, if one does.
    void OpenChest();

private:
    struct Contents {
        int idPlanet;
        std::vector<int> creatures;
        bool isLightChest;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Fill(std::vector<int> creatures, bool isLightChest);
    bool RecoverForgottenChest();

    static inline Ref<CreatureChestController> instance;

    Ref<CreaturesChest> chest;
    std::optional<Contents> waiting;
};
