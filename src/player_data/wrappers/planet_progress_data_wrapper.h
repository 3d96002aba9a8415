#pragma once

#include "engine/core/event.h"
#include "player_data/money.h"
#include "player_data/wrappers/planet_improvements_data_wrapper.h"

// How far the player has come on one planet. Creatures open strictly in the order of their ids, six to a region.
class PlanetProgressDataWrapper : public Owner {
public:
    explicit PlanetProgressDataWrapper(PlanetProgressData& record);

    PlanetImprovementsDataWrapper& PlanetImprovementsData() { return improvements; }

    // Opens every creature up to this one, and announces each.
    void CreatureIsAppeared(int idCreature);
    // Records one more creature without announcing it. A region that is not open yet opens as the next one.
    void AddNewCreatureInRegion(int idRegion, int idNewCreature);
    bool IsCreatureOpened(int idCreature, int idCreatureRegion) const;
    // Each repeat of the top creature counts again, so these can pass the length of the chain.
    int GetNumberOpenedCreatures() const;
    int GetNumberOpenedCreaturesInRegion(int idRegion) const;

    // Its listeners are dropped when the player leaves the planet.
    Event<int> OpenedNewCreatureEvent;
    Event<> NumberOfOpenedRegionChangedEvent;
    void Unsubscribe() { OpenedNewCreatureEvent.Clear(); }

    // Regions. A creature or region that is not open has never been shown, and cannot be marked as shown.
    int GetNumberOpenedRegions() const { return static_cast<int>(record.OpenedRegions.size()); }
    bool IsRegionOpened(int idRegion) const { return idRegion >= 0 && idRegion < GetNumberOpenedRegions(); }
    bool IsRegionShowed(int idRegion) const;
    void SetRegionStatusAsShowed(int idRegion);

    // The wiki.
    bool IsCreatureShowedInWiki(int idCreature) const;
    void SetCreatureAsShowedInWiki(int idCreature);
    bool AreThereAnyNotShowedTypeCreatureInWiki() const;

    // The creature store.
    int GetNumberAvailableCreaturesInStore() const;
    std::vector<bool> GetArrayStatesOfShowingCreaturesInStore();
    bool IsShowedInStore(int idCreature) { return ShopInfo(idCreature).IsShowedInStore; }
    void SetCreatureAsShowedInStore(int idCreature) { ShopInfo(idCreature).IsShowedInStore = true; }
    void FixNumberOfBoughtCreaturesList(int adding);

    // Purchases. The last two leave out those made with the quick button: at least three, and exactly one.
    void CreatureWasBought(int idCreature, TypeMoney typeMoney);
    int GetCountOfBoughtCreature(int idCreature, TypeMoney typeMoney);
    int GetCountBoughtCreature() const;
    bool IsCountOfCreatureBougth3() const { return CountBoughtInStore() > 2; }
    bool IsCountOfCreatureBougth1() const { return CountBoughtInStore() == 1; }

    // The race, and the two forks of evolution that lead to it.
    TypeRace ActualRace() const { return record.ActualRace; }
    void SetActualRace(TypeRace race) { record.ActualRace = race; }
    bool IsChoosedWayOfEvolution() const { return record.IsChoosedWayOfEvolution; }
    void SetIsChoosedWayOfEvolution(bool value) { record.IsChoosedWayOfEvolution = value; }
    bool HasChoosenSecondWayOfEvolution() const { return record.HasChoosenSecondWayOfEvolution; }
    void SetHasChoosenSecondWayOfEvolution(bool value) { record.HasChoosenSecondWayOfEvolution = value; }

    // False only for a reward planet that the player has not visited yet.
    bool FirstSeenPlanet() const { return record.FirstSeenPlanet; }
    void SetFirstSeenPlanet(bool value) { record.FirstSeenPlanet = value; }

    // When the first region last got a capsule, on the interpolated clock.
    double LastIssuedBubbleFirstWorldTime() const { return record.LastIssuedBubbleFirstWorldTime; }
    void SetLastIssuedBubbleFirstWorldTime(double time) { record.LastIssuedBubbleFirstWorldTime = time; }

    // Takes the planet back to its first creature.
    void ClearProgress();

private:
    void MigrateRaces();
    OpenedCreatureInfo* FindOpened(int idCreature) const;
    CreatureShopInfoData& ShopInfo(int idCreature);
    int CountBoughtInStore() const;

    PlanetProgressData& record;
    PlanetImprovementsDataWrapper improvements;
};
