/*
 * Holds the planet table and chooses between a planet's own scenery and the default scenery. The
 * bundle loader attaches a planet's assets to its row and detaches them again, and the picture
 * lookups read that row afresh on each call, so they follow the change. Each lookup has its own
 * test for falling back: coins as a whole set, bubbles as a whole list, the recharge picture and
 * the backgrounds one by one. The default scenery must therefore be complete.
 */
#include "game_data/tables/planets_db.h"

#include "engine/assets/table.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

namespace {

std::string_view VariantName() {
    // Featuring is tested first and wins when both experiments are active; unlike the upgrade
    // table, it needs no remote balance here.
    if (FeaturingHelper::IsExperimentActive())
        return "PlanetsDBExperimentFeaturing";
    return RemoteUpgradeBalanceHelper::IsExperimentActive() ? "PlanetsDBExperiment" : "PlanetsDB";
}

const PlanetAssetsData* OwnAssets(int idPlanet) {
    // Null while nothing is attached. The raw pointer holds no share in the assets, so it must not
    // be kept past a detach.
    return PlanetsDB::Current().GetPlanetByID(idPlanet).PlanetAssets.get();
}

} // namespace

void AmbientParticles::Fields(Archive& a) {
    a("Sprite", Sprite)("Tint", Tint)("Drift", Drift);
}

bool PlanetData::Allows(TypeImprovement type) const {
    return std::ranges::find(AllowedUpgrades, type) != AllowedUpgrades.end();
}

std::string PlanetData::NameKey() const {
    // Ids count from 0 but the text keys from 1: planet 0 is "planet_name_1".
    return "planet_name_" + std::to_string(Id + 1);
}

void PlanetData::Fields(Archive& a) {
    a("Id", Id)("PlanetSprite", PlanetSprite)("Scale", Scale)("Race", Race)("PlanetCurrency", PlanetCurrency);
    a("AllowedUpgrades", AllowedUpgrades)("ParticlesPrefab", ParticlesPrefab);
    a("IsEventRewardPlanet", IsEventRewardPlanet)("HavePlanetImageOnBackground", HavePlanetImageOnBackground);
    a("BubbleRechargeDuration", BubbleRechargeDuration);
    a("BaseBoughtCoef", BaseBoughtCoef)("IdCatPriceFacor", IdCatPriceFacor);
    a("StartCRPrice", StartCRPrice)("StartCPS", StartCPS)("CPSMultiplier", CPSMultiplier)("PlanetPrice", PlanetPrice);
    a("CPSUpgradeStartPrice", CPSUpgradeStartPrice)("CPSUpgradePriceMultipl", CPSUpgradePriceMultipl);
    a("ClickUpgradeStartPrice", ClickUpgradeStartPrice)("ClickUpgradePriceMultipl", ClickUpgradePriceMultipl);
    a("UseRemoteAssets", UseRemoteAssets)("PlanetAssetsLink", PlanetAssetsLink);
    a("RequieredBundleCRC", RequieredBundleCRC);
}

// Returned without const because attaching and detaching scenery change the rows of the kept
// table.
PlanetsDB& PlanetsDB::Current() {
    static Table::Kept<PlanetsDB> current;
    return current.Get([] { return Table::Load<PlanetsDB>(VariantName()); });
}

const PlanetData& PlanetsDB::GetPlanetByID(int id) const {
    if (id < 0 || id >= GetNumberOfPlanets())
        throw std::out_of_range("There is no planet " + std::to_string(id));
    return all[id];
}

Sprite PlanetsDB::GetCoinSprite(int idPlanet, std::string_view coinAssetName) {
    const PlanetAssetsData* own = OwnAssets(idPlanet);
    // The choice is made for the whole set: if a planet has its own coins but lacks one picture,
    // the result is empty and the default picture is not used.
    const PlanetAssetsData& assets = own && own->CoinSprites ? *own : Current().defaultPlanetAssets;
    // Throws if the default scenery has no coin set.
    return assets.CoinSprites.value().GetAssetByName(coinAssetName);
}

const std::vector<Sprite>& PlanetsDB::GetBubbleSprite(int idPlanet) {
    const PlanetAssetsData* own = OwnAssets(idPlanet);
    // The result is a reference into the planet's or the default scenery; one into a planet's own
    // list lasts only as long as those assets do.
    return own && !own->BubbleSprites.empty() ? own->BubbleSprites : Current().defaultPlanetAssets.BubbleSprites;
}

Sprite PlanetsDB::GetBubbleRechargeSprite(int idPlanet) {
    const PlanetAssetsData* own = OwnAssets(idPlanet);
    return (own && own->BubbleRechargeSprite ? *own : Current().defaultPlanetAssets).BubbleRechargeSprite;
}

Sprite PlanetsDB::GetRegionBackground(int idPlanet, int idRegion) {
    return GetRegionBackground(idPlanet, idRegion,
                               PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().ActualRace());
}

Sprite PlanetsDB::GetRegionBackground(int idPlanet, int idRegion, TypeRace race) {
    // Fetched even when the planet's own picture wins. The checked access throws for a region
    // outside the default scenery, and so also stops a negative index before the unchecked access
    // below.
    const Sprite standard = Current().defaultPlanetAssets.Regions.at(idRegion).GetSprite(race);
    const PlanetAssetsData* own = OwnAssets(idPlanet);
    // A planet may bring fewer regions than the default: with two of its own, region 2 and later
    // use the standard picture.
    const Sprite special =
        own && idRegion < std::ssize(own->Regions) ? own->Regions[idRegion].GetSprite(race) : Sprite();
    return special ? special : standard;
}

Sprite PlanetsDB::GetTitanSprite(TypeRace race) {
    const std::vector<RaceItem>& titans = Current().titansSprites;
    // Matches the exact race, without the lineage walk that backgrounds use; a race without a
    // titan gets the table's null sprite.
    const auto titan = std::ranges::find(titans, race, &RaceItem::Race);
    return titan != titans.end() ? titan->Sprite : GetNullSprite();
}

Sprite PlanetsDB::GetNullSprite() {
    return Current().nullSprite;
}

std::string PlanetsDB::GetTranslationKeyOfRegionPreviewName(int idRegion, TypeRace race) {
    const std::string suffix = race == TypeRace::Simple ? "" : "_" + EnumName(race);
    return Localizator::Translate("RegionName" + std::to_string(idRegion) + suffix);
}

void PlanetsDB::AttachAssets(std::shared_ptr<const PlanetAssetsData> assets) {
    // The row is chosen by the id inside the assets, and an id outside the table throws. The row
    // then shares ownership, which keeps the assets alive after the loader lets go, and replaces
    // any earlier set.
    all.at(assets->idPlanet).PlanetAssets = assets;
}

void PlanetsDB::DetachAssets(int idPlanet) {
    // Gives up only the row's share; the assets are freed once no other owner is left. The lookups
    // return to the default scenery from the next call.
    all.at(idPlanet).PlanetAssets = nullptr;
}

void PlanetsDB::Fields(Archive& a) {
    a("defaultPlanetAssets", defaultPlanetAssets)("all", all)("titansSprites", titansSprites)("nullSprite", nullSprite);
}
