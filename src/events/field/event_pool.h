#pragma once

#include "engine/core/event.h"
#include "field/items/field_item_controller.h"

class CoinObjectScript;
class Creature;
class Egg;
class MergeCloudObjectScript;
class MergeCloudObjectsPool;

// The objects of an event's field, which are made once and used again and again. It never runs out.
class EventPool : public FieldItemController {
public:
    void Fields(Binder& b) override;
    void Init();

    // Each comes active. A creature returns with its Hide, an egg when it is pressed, and an effect when it has played.
    Ref<Creature> GetCreature();
    Ref<Egg> GetEgg();
    Ref<CoinObjectScript> GetAmberObject();
    Ref<CoinObjectScript> GetX2Combo();
    Ref<MergeCloudObjectScript> GetCloud();
    void PlayNewYearBurst(const Egg& egg);

    // Those on the field, in the order in which they were made.
    std::vector<Ref<Creature>> GetAllCreatures() const;
    void HideEggs() { HideAll(0); }

    Event<const Egg&> EggOpenedEvent;

private:
    // All the objects of one layout. An inactive one is free.
    struct Shelf {
        Layout prefab;
        std::vector<Ref<Node>> objects;
    };

    Ref<Node> Make(Shelf& shelf);
    Ref<Node> TakeFrom(Shelf& shelf);
    void ReportOpened(const FieldItem& item) override;

    Layout eggPrefab;
    Ref<MergeCloudObjectsPool> clouds;
    Shelf creatures;
    Shelf amberLabels;
    Shelf comboWords;
    Shelf newYearCapsuleBursts;
    Shelf newYearEggBursts;
};
