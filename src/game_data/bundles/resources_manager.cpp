/*
 * Turns requests for planets and races into uses and releases of bundles in the
 * AssetBundleLoadingController, and raises the matching events when those have ended. A shipped
 * planet uses its scenery bundle and one bundle for each race on it, while a downloaded one
 * arrives through a popup as a single bundle. A successful planet load ends in FinishPlanet, which
 * attaches the scenery and raises the event. Unloading works out the bundle names again from the
 * planet and its races, and keeps no list of what was loaded.
 */
#include "game_data/bundles/resources_manager.h"

#include "engine/assets/table.h"
#include "engine/core/log.h"
#include "game_data/bundles/asset_bundle_loading_controller.h"
#include "game_data/download/downloading_assets_popup.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "ui/popups/popup_system.h"

namespace {

const std::string sceneryAsset = "Planet Assets Data";
const std::string creaturesMark = "planet.bundle.creature.1";
const std::string creaturesType = "creatures";

AssetBundleLoadingController& Controller() {
    return AssetBundleLoadingController::Instance();
}

// The name is in lower case throughout, so Simple gives "creatures-simple". The letters pass as
// unsigned char because std::tolower is undefined for negative values.
std::string BundleOf(TypeRace race) {
    std::string name = "creatures-" + EnumName(race);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

// A downloaded planet comes in one bundle with its creatures, which is kept under their name.
std::string SceneryBundleOf(const PlanetData& planet) {
    return planet.UseRemoteAssets ? BundleOf(planet.Race) : planet.PlanetAssetsLink;
}

// An owned planet goes by the race in its progress, and any other by the race in the planet table.
std::vector<TypeRace> RacesOn(const PlanetData& planet) {
    const auto owned = PlayerData::DataPlanets().GetPlanet(planet.Id);
    std::vector<TypeRace> races;
    RaceTree::SetAllActiveRacesOnPlanet(owned ? owned->PlanetProgressData().ActualRace() : planet.Race, races);
    return races;
}

void AnnounceCreatures() {
    Log::Info("Finish loading resources - {}", creaturesType);
    ResourcesManager::NewCreaturesLoadedEvent.Raise(creaturesType);
}

// Adds a use of each race's bundle, and gives their names.
std::vector<std::string> UseRaces(const std::vector<TypeRace>& races) {
    std::vector<std::string> names;
    for (const TypeRace race : races) {
        const std::string name = BundleOf(race);
        // Asked before Use, after which the name is in use in any case.
        const bool isNew = !Controller().IsInUse(name);
        // No bundle ships for the race of a reward planet: it is here only while its planet is.
        if (race == TypeRace::None || (isNew && RaceTree::IsEventRace(race)))
            continue;
        Controller().Use(name);
        // Only the use that starts a load announces it, so a second use of the same race raises no
        // second event.
        if (isNew)
            Controller().WhenLoaded({name}, {Application(), &AnnounceCreatures});
        names.push_back(name);
    }
    return names;
}

// `finished` is held by reference until the loads end, so it must outlive them, as the manager's
// static events do. If every race is skipped, the list of names is empty and the event still
// follows.
void LoadRaces(const std::vector<TypeRace>& races, const Event<>& finished) {
    Controller().WhenLoaded(UseRaces(races), {Application(), [&finished] { finished.Raise(); }});
}

void FinishPlanet(const std::string& sceneryBundle) {
    // Whoever waits for the planet must hear of it even if its scenery is unreadable: the default one will do.
    Guarded([&] {
        if (const auto bundle = Controller().Find(sceneryBundle); bundle && bundle->Contains(sceneryAsset))
            PlanetsDB::Current().AttachAssets(
                Table::FromText<PlanetAssetsData>(bundle->Name(), bundle->Read(sceneryAsset)));
    });
    ResourcesManager::PlanetResourcesLoadedEvent.Raise();
}

void LoadShippedPlanet(const PlanetData& planet) {
    std::vector<std::string> names = UseRaces(RacesOn(planet));
    // Used before the wait begins, since a name without an entry would count as loaded.
    Controller().Use(planet.PlanetAssetsLink);
    names.push_back(planet.PlanetAssetsLink);
    // The callback refers to the row in the planet table, so that row must stay in place until the
    // loads end.
    Controller().WhenLoaded(names, {Application(), [&planet] { FinishPlanet(planet.PlanetAssetsLink); }});
}

// Turns the popup's two events into one request that a routine can await, where null stands for a
// failure.
Request<BundleLoader::Result> Download(const PlanetData& planet) {
    const Request<BundleLoader::Result> download;
    const auto popup = PopupSystem::Instance().OpenPopup<DownloadingAssetsPopup>();
    // Both handlers are added before the download starts, so neither ending can be missed.
    popup->OnSuccess.Add(popup, [download](const BundleLoader::Result& bundle) { download.Finish(bundle); });
    popup->OnFail.Add(popup, [download] { download.Finish(nullptr); });
    popup->SetBundleToTrack(planet.PlanetAssetsLink, planet.RequieredBundleCRC);
    return download;
}

Routine LoadRemotePlanet(int idPlanet) {
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(idPlanet);
    const Request<BundleLoader::Result> download = Download(planet);
    const BundleLoader::Result bundle = co_await download;
    // Null covers a download that failed and one that the player gave up. No use has been added by
    // now, so there is nothing to release.
    if (!bundle || !bundle->Contains(creaturesMark)) {
        ResourcesManager::FailedLoadingEvent.Raise();
        co_return;
    }
    // Comes before FinishPlanet, which looks the bundle up by this name.
    Controller().Use(SceneryBundleOf(planet), bundle);
    // Raised by hand, because this path does not go through UseRaces.
    AnnounceCreatures();
    FinishPlanet(SceneryBundleOf(planet));
}

} // namespace

void ResourcesManager::Init() {
    // Asking for the controller is enough to make its node.
    Controller();
}

void ResourcesManager::LoadNewPlanetResources(int idNewPlanet) {
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(idNewPlanet);
    if (planet.UseRemoteAssets)
        Controller().StartRoutine(LoadRemotePlanet(idNewPlanet));
    else
        LoadShippedPlanet(planet);
}

void ResourcesManager::UnloadOldPlanetResources() {
    UnloadPlanetResources(PlayerData::DataPlanets().GetIdCurrentPlanet());
}

void ResourcesManager::UnloadPlanetResources(int idPlanet) {
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(idPlanet);
    for (const TypeRace race : RacesOn(planet))
        UnloadCreatures(race);
    // A downloaded planet has no scenery bundle of its own to release, since its scenery is kept
    // under the name of its race's bundle.
    if (!planet.UseRemoteAssets)
        Controller().Release(planet.PlanetAssetsLink);
    // A reward may have loaded the planet a second time; the scenery stays for as long as its bundle does.
    if (!Controller().IsInUse(SceneryBundleOf(planet)))
        PlanetsDB::Current().DetachAssets(planet.Id);
    // Waits for every pending unload, not just those of this planet.
    Controller().WhenUnloaded({Application(), [] { PlanetResourcesUnloadedEvent.Raise(); }});
}

void ResourcesManager::LoadCreatures(TypeRace race) {
    LoadRaces({race}, CreaturesResourcesLoadedEvent);
}

void ResourcesManager::UnloadCreatures(TypeRace race) {
    // Releasing a name without an entry does nothing, so a race that UseRaces skipped may be
    // unloaded too.
    if (race != TypeRace::Simple)
        Controller().Release(BundleOf(race));
}

void ResourcesManager::LoadChooseCreatures(TypeRace first, TypeRace second, TypeRace third) {
    // UseRaces passes over None, so a choice of two races needs no case of its own.
    LoadRaces({first, second, third}, ChooseCreaturesResourcesLoadedEvent);
}

bool ResourcesManager::IsSomethingLoading() {
    return Controller().IsSomethingLoading();
}

float ResourcesManager::GetProcessOfLoading() {
    return Controller().GetProcessOfLoading();
}
