#pragma once

#include "engine/scene/layout.h"
#include "field/creatures/cat.h"

// Owns the creatures of the planet's field: hands them out of a pool, pairs them up, and turns two into the next.
//
// The main screen puts <Node use="field/creatures"/> among the field's objects. Its nodes are Cats (this), LifeZone
// (CatsLifeZone), Clouds (MergeCloudObjectsPool), Sparks (SparkObjectPool) and Mutagens (MutagenController).
class CatController : public Component {
public:
    void Fields(Binder& b) override;
    // Fills the pool, which also grows whenever it must.
    void Init();

    // A record that is on the field already is not shown a second time: its creature is the answer.
    Ref<Cat> ShowCreature(std::shared_ptr<CreatureItem> creatureItem, bool withPlaySound, bool spawnDiamond);
    void StartLightingActiveCats();
    // In the order in which they came.
    std::vector<Ref<Cat>> GetAllActiveCats() const { return activeCats; }

    // Back to the pool: all with a fade, all at once, or one whatever it is doing.
    void HideAllCat(float timeHiding);
    void DeactivateAllCats();
    void KillCat(Cat& cat);
    void HardKillCat(Cat& cat) { KillCat(cat); }

    // The nearest equal creature within reach, or null.
    Ref<Cat> FindPairForCat(const Cat& whoAsks) const;
    // Any two equal creatures that are free to merge, or two nulls.
    std::pair<Ref<Cat>, Ref<Cat>> GetPairForMerge() const;
    // What two creatures of this id become: the next one or, with an upgrade and luck, the one after.
    static int CheckNewCatId(int lastId);

    // Carries the number of merges since the main screen opened.
    static inline Event<int> CatsMergedEvent;
    Event<> CreatedNewCatEvent;
    Event<> CreatureIsRemovedEvent;
    void CreatureWasCreated() { CreatedNewCatEvent.Raise(); }

private:
    void CreateCat();
    Ref<Cat> GetCat();
    void MergeStartHandler(Cat& catFirst, Cat& catSecond, Vec2 position);
    void FinishMerge(const std::shared_ptr<CreatureItem>& newItem);
    void CountMerge();

    Layout catPrefab;
    int numberOfCats = 10;

    std::vector<Ref<Cat>> poolCats;
    std::vector<Ref<Cat>> activeCats;
    int countMergedCats = 0;
};
