/*
 * Keeps a planet's progress as a list of regions, each with a list of opened creatures, in which a
 * creature's place follows from its id. New creatures pass through CreatureIsAppeared, which
 * appends them one by one and raises the events once the record holds them. Purchases sit in a
 * second list, indexed by creature id and lengthened on demand, so the two lists may differ in
 * length. Counts are taken from these lists and not stored apart. The constructor first brings
 * older records up to date.
 */
#include "player_data/wrappers/planet_progress_data_wrapper.h"

#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

namespace {

constexpr int regionOfSecondFork = 3;

} // namespace

PlanetProgressDataWrapper::PlanetProgressDataWrapper(PlanetProgressData& record)
    : record(record), improvements(record.Improvements) {
    MigrateRaces();
    // A record without level data gets it here, starting from the merges already counted, so 20
    // earlier merges stay 20.
    if (!record.PlanetLevelData) {
        record.PlanetLevelData = std::make_shared<PlanetLevelData>();
        record.PlanetLevelData->NumberOfMerges = record.MergeCount;
    }
}

// Players who passed the second fork before it offered a choice are given one of its ways.
void PlanetProgressDataWrapper::MigrateRaces() {
    if (GetNumberOpenedCreaturesInRegion(regionOfSecondFork) == 0)
        return;
    // Another race is a choice already made and is kept, while the flag below is set for everyone
    // with a creature in this region.
    if (record.ActualRace == TypeRace::Simple || record.ActualRace == TypeRace::Hybrids)
        record.ActualRace = TypeRace::Biomass;
    record.HasChoosenSecondWayOfEvolution = true;
}

void PlanetProgressDataWrapper::CreatureIsAppeared(int idCreature) {
    // The number opened is also the next id to open: with 0 to 3 open, a call for 6 opens 4, 5 and
    // 6. A call for an id below that number does nothing.
    for (int id = GetNumberOpenedCreatures(); id <= idCreature; ++id) {
        AddNewCreatureInRegion(CreaturesDB::GetCreatureInfo(id).IdRegion, id);
        OpenedNewCreatureEvent.Raise(id);
    }
}

void PlanetProgressDataWrapper::AddNewCreatureInRegion(int idRegion, int idNewCreature) {
    if (IsRegionOpened(idRegion)) {
        record.OpenedRegions[idRegion].OpenedCreatures.emplace_back();
    } else {
        record.OpenedRegions.emplace_back().OpenedCreatures.emplace_back();
        // The region already holds its first creature when listeners hear of it, but the shop
        // entry for that creature is added only afterwards.
        NumberOfOpenedRegionChangedEvent.Raise();
    }
    record.CreatureShopInfoDatas.emplace_back();

    // Ids beyond the chain still count as opened above but stay out of the collection. A creature
    // that exists in one race only is filed under Simple, whatever race the planet has.
    if (idNewCreature < CreaturesDB::GetCountCreaturesInUniverse()) {
        const bool differsByRace = CreaturesDB::GetCreatureInfo(idNewCreature).Races.size() > 1;
        PlayerData::DataProgress().CreatureCollection().TryAddCreatureToCollection(
            idNewCreature, differsByRace ? record.ActualRace : TypeRace::Simple, true);
    }
}

bool PlanetProgressDataWrapper::IsCreatureOpened(int idCreature, int idCreatureRegion) const {
    // With six to a region and three open in region 2, the limit is 2 * 6 + 3 = 15, so 14 is open
    // and 15 is not. There is no lower limit: an id from an earlier region passes as well.
    return IsRegionOpened(idCreatureRegion) && idCreature < idCreatureRegion * Constants::CreaturesInEachRegion +
                                                                GetNumberOpenedCreaturesInRegion(idCreatureRegion);
}

int PlanetProgressDataWrapper::GetNumberOpenedCreatures() const {
    size_t count = 0;
    for (const RegionInfo& region : record.OpenedRegions)
        count += region.OpenedCreatures.size();
    return static_cast<int>(count);
}

int PlanetProgressDataWrapper::GetNumberOpenedCreaturesInRegion(int idRegion) const {
    return IsRegionOpened(idRegion) ? static_cast<int>(record.OpenedRegions[idRegion].OpenedCreatures.size()) : 0;
}

bool PlanetProgressDataWrapper::IsRegionShowed(int idRegion) const {
    return IsRegionOpened(idRegion) && record.OpenedRegions[idRegion].IsShowedForPlayer;
}

void PlanetProgressDataWrapper::SetRegionStatusAsShowed(int idRegion) {
    if (IsRegionOpened(idRegion))
        record.OpenedRegions[idRegion].IsShowedForPlayer = true;
}

// Splits an id into region and slot, so 15 is slot 3 of region 2. The pointer leads into the
// record's own list and holds only until that list grows or is replaced.
OpenedCreatureInfo* PlanetProgressDataWrapper::FindOpened(int idCreature) const {
    const int idRegion = idCreature / Constants::CreaturesInEachRegion;
    // Division rounds towards zero, so -1 would land in region 0 and pass the test for being open.
    // Negative ids must therefore be turned away first.
    if (idCreature < 0 || !IsCreatureOpened(idCreature, idRegion))
        return nullptr;
    return &record.OpenedRegions[idRegion].OpenedCreatures[idCreature % Constants::CreaturesInEachRegion];
}

bool PlanetProgressDataWrapper::IsCreatureShowedInWiki(int idCreature) const {
    const OpenedCreatureInfo* creature = FindOpened(idCreature);
    return creature && creature->IsShowedInWiki;
}

void PlanetProgressDataWrapper::SetCreatureAsShowedInWiki(int idCreature) {
    if (OpenedCreatureInfo* creature = FindOpened(idCreature))
        creature->IsShowedInWiki = true;
}

bool PlanetProgressDataWrapper::AreThereAnyNotShowedTypeCreatureInWiki() const {
    return std::ranges::any_of(record.OpenedRegions, [](const RegionInfo& region) {
        return !std::ranges::all_of(region.OpenedCreatures, &OpenedCreatureInfo::IsShowedInWiki);
    });
}

int PlanetProgressDataWrapper::GetNumberAvailableCreaturesInStore() const {
    // The newest creature is never for sale, and under the remote balance nor is the one before it.
    const int heldBack = RemoteUpgradeBalanceHelper::IsExperimentActive() ? 1 : 0;
    // Ten opened creatures put nine on sale, or eight under the remote balance. The result is at
    // least 1, and the cap is needed because repeats of the top creature raise the count past the
    // chain.
    const int count = GetNumberOpenedCreatures() - heldBack - 1;
    return count < 1 ? 1 : std::min(count, GameHelper::GetMaxCreatureId() - heldBack);
}

std::vector<bool> PlanetProgressDataWrapper::GetArrayStatesOfShowingCreaturesInStore() {
    const int count = GetNumberAvailableCreaturesInStore();
    FixNumberOfBoughtCreaturesList(count + 1 - static_cast<int>(record.CreatureShopInfoDatas.size()));
    std::vector<bool> states;
    for (int id = 0; id < count; ++id)
        states.push_back(IsShowedInStore(id));
    return states;
}

// Takes the number of missing entries, so needing five with three present adds two. Zero or less
// changes nothing, which keeps recorded purchases from being cut off.
void PlanetProgressDataWrapper::FixNumberOfBoughtCreaturesList(int adding) {
    if (adding > 0)
        record.CreatureShopInfoDatas.resize(record.CreatureShopInfoDatas.size() + adding);
}

// Even a mere query can lengthen the record here. The reference is good until the list next grows,
// and a negative id throws.
CreatureShopInfoData& PlanetProgressDataWrapper::ShopInfo(int idCreature) {
    FixNumberOfBoughtCreaturesList(idCreature + 1 - static_cast<int>(record.CreatureShopInfoDatas.size()));
    return record.CreatureShopInfoDatas.at(idCreature);
}

void PlanetProgressDataWrapper::CreatureWasBought(int idCreature, TypeMoney typeMoney) {
    if (typeMoney == TypeMoney::Diamond)
        ++ShopInfo(idCreature).NumberOfPurchasesForDiamonds;
    else if (typeMoney == TypeMoney::Coin)
        ++ShopInfo(idCreature).NumberOfPurchasesForCoins;
    // A creature not opened yet has its purchase counted above but gets no mark. Payment in
    // another kind of money sets the mark without raising either counter.
    if (OpenedCreatureInfo* creature = FindOpened(idCreature))
        creature->IsBoughtInStore = true;
}

int PlanetProgressDataWrapper::GetCountOfBoughtCreature(int idCreature, TypeMoney typeMoney) {
    const CreatureShopInfoData& info = ShopInfo(idCreature);
    if (typeMoney == TypeMoney::Diamond)
        return info.NumberOfPurchasesForDiamonds;
    return typeMoney == TypeMoney::Coin ? info.NumberOfPurchasesForCoins : 0;
}

int PlanetProgressDataWrapper::GetCountBoughtCreature() const {
    int count = 0;
    for (const CreatureShopInfoData& info : record.CreatureShopInfoDatas)
        count += info.NumberOfPurchasesForCoins + info.NumberOfPurchasesForDiamonds;
    return count;
}

int PlanetProgressDataWrapper::CountBoughtInStore() const {
    return GetCountBoughtCreature() - PlayerData::DataStatistic().PlayerStatisticData().NumberOfQuickBuyingCreatures;
}

void PlanetProgressDataWrapper::ClearProgress() {
    record.ActualRace = TypeRace::Simple;
    record.IsChoosedWayOfEvolution = false;
    record.HasChoosenSecondWayOfEvolution = false;
    // Creature 0 is put back directly, with its region already shown, so the next id to open is 1.
    // This bypasses AddNewCreatureInRegion, which is why the collection and the event are served
    // by hand below. Upgrades and level data are left alone.
    record.OpenedRegions = {RegionInfo{.IsShowedForPlayer = true, .OpenedCreatures = {OpenedCreatureInfo()}}};
    record.CreatureShopInfoDatas.clear();
    PlayerData::DataProgress().CreatureCollection().TryAddCreatureToCollection(0, TypeRace::Simple, true);
    OpenedNewCreatureEvent.Raise(0);
}
