#include "player_data/player_data.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/run_statics.h"
#include "engine/scene/screens.h"
#include "events/game_event_system.h"
#include "experiments/experiments_system.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/tables/planets_db.h"
#include "platform/device/boot_clock.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"
#include "player_data/clock/player_timers_data_wrapper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/cloud/android_cloud_save_model.h"
#include "player_data/cloud/social_services_initializer.h"
#include "player_data/saving/migrations.h"
#include "player_data/saving/save_check.h"
#include "player_data/saving/save_controller.h"
#include "player_data/saving/save_manager.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/player_video_ads_data_wrapper.h"
#include "tutorial/achievements/achievement_controller.h"
#include "tutorial/tutorial_controller.h"

namespace {

constexpr int homePlanet = 0;

std::unique_ptr<SaveManagerBase> saveManager;
std::unique_ptr<PlayerStatisticDataWrapper> statistic;
std::unique_ptr<PlayerProgressDataWrapper> progress;
std::unique_ptr<PlayerResourcesDataWrapper> resources;
std::unique_ptr<PlayerTimersDataWrapper> timers;
std::unique_ptr<PlayerVideoAdsDataWrapper> videoAds;
std::unique_ptr<PlayerPlanetsDataWrapper> planets;
std::unique_ptr<PlayerAchievementDataWrapper> achievement;
bool wasInitTried = false;
bool isInited = false;
bool isSaveFailing = false;

template <class T>
T& Existing(const std::unique_ptr<T>& part) {
    if (!part)
        throw std::logic_error(TypeName(typeid(T)) + " was asked for before the player's data was ready");
    return *part;
}

// Later wrappers read earlier ones as they are built.
void InitWrappers(SaveData& save) {
    statistic = std::make_unique<PlayerStatisticDataWrapper>(save.StatisticData);
    progress = std::make_unique<PlayerProgressDataWrapper>(save.ProgressData);
    resources = std::make_unique<PlayerResourcesDataWrapper>(save.ResourcesData);
    timers = std::make_unique<PlayerTimersDataWrapper>(save.TimersData);
    videoAds = std::make_unique<PlayerVideoAdsDataWrapper>(save.VideoAdsData, statistic->GetNowSession() == 0);
    planets = std::make_unique<PlayerPlanetsDataWrapper>(save.PlanetsData);
    achievement = std::make_unique<PlayerAchievementDataWrapper>(save.AchievementData);
}

// Play goes on where it stopped, except on an event's reward planet. A save without a home planet, or whose planet the
// tables do not know, makes no sense to play.
int StartingPlanet(const PlayerPlanetsData& planets) {
    const auto isOwned = [&planets](int id) {
        return std::ranges::count(planets.PlanetsList, id, &PlanetItem::IdPlanet) > 0;
    };
    // Also when play would resume elsewhere: the field and the space map stand on it.
    if (!isOwned(homePlanet))
        throw std::runtime_error("The save has no home planet");
    const int id = planets.IdActivePlanet;
    if (!isOwned(id) || PlanetsDB::Current().GetPlanetByID(id).IsEventRewardPlanet)
        return homePlanet;
    return id;
}

// Brings a save that was read up to date and mends it, and gives the planet to resume on. Throws where it makes no
// sense.
int Prepare(SaveData& save) {
    MigratorToPlanetsFeature::Migrate(save.PlanetsData, save.ProgressData, save.ResourcesData);
    MigratorToAndroidCloudSaveFeature::Migrate(save.ResourcesData, save.PlanetsData);
    SaveCheck::Mend(save);
    return StartingPlanet(save.PlanetsData);
}

void OpenStartingPlanet(int id) {
    planets->SetCurrentPlanet(id);
    ResourcesManager::LoadNewPlanetResources(id);
}

// Runs one step of starting up. Its failure ends the start, with the stored documents left as they are: from then on
// the store writes nothing, whoever asks.
template <class F>
bool TryToStart(F step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        isInited = false;
        Services::Preferences().SetWrites(PreferenceStore::Writes::Never);
        // A newer version's save is sound, and the player is told only to update the game.
        Screens::Load(dynamic_cast<const NewerSaveError*>(&error) ? "Newer Save Scene" : "Report Scene");
        return false;
    }
}

// Brings the records up to date with what the wrappers hold. False when this is no moment to save.
bool PrepareToSave() {
    if (!isInited || TutorialController::IsTutorialActive())
        return false;
    statistic->RefreshSessionDuration();
    TimeController::Save();
    resources->RefreshSaveMoney();
    return true;
}

} // namespace

bool PlayerData::LoadSaves() {
    return saveManager || TryToStart([] {
               auto manager = std::make_unique<SaveManagerAndroid>();
               manager->Load();
               saveManager = std::move(manager);
           });
}

bool PlayerData::Init() {
    if (!saveManager || std::exchange(wasInitTried, true))
        return isInited;
    TimeController::Init();
    return TryToStart([] {
        SaveData& save = saveManager->SaveData;
        ExperimentsSystem::Init(saveManager->HistorySaveData, save);
        const int planet = Prepare(save);
        InitWrappers(save);
        OpenStartingPlanet(planet);
        isInited = true;
        Services::Preferences().SetWrites(PreferenceStore::Writes::Open);
        AchievementController::Init(SocialServicesInitializer::IsAuthenticated());
        PlayerDataInitedEvent.Raise();
    });
}

void PlayerData::CheckSave(const AndroidCloudSaveModel& documents) {
    // Copies of their own, since the records that they share with the originals are mended too.
    const auto copyOf = [](const auto& document) {
        std::decay_t<decltype(document)> copy;
        Archive::Read(Archive::Write(document), copy);
        return copy;
    };
    SaveData save = copyOf(documents.PlayerSave);
    save.UpdateSave();
    Prepare(save);
    HistorySaveData history = copyOf(documents.HistorySaveData);
    SaveCheck::Mend(history);
    GameEventSystemData events = copyOf(documents.EventData);
    SaveCheck::Mend(events);
    ExperimentData experiments = copyOf(documents.ExperimentData);
    SaveCheck::Mend(experiments);
}

bool PlayerData::IsInited() {
    return isInited;
}

PlayerStatisticDataWrapper& PlayerData::DataStatistic() {
    return Existing(statistic);
}

PlayerProgressDataWrapper& PlayerData::DataProgress() {
    return Existing(progress);
}

PlayerResourcesDataWrapper& PlayerData::DataResources() {
    return Existing(resources);
}

PlayerTimersDataWrapper& PlayerData::DataTimers() {
    return Existing(timers);
}

PlayerVideoAdsDataWrapper& PlayerData::DataVideoAds() {
    return Existing(videoAds);
}

PlayerPlanetsDataWrapper& PlayerData::DataPlanets() {
    return Existing(planets);
}

PlayerAchievementDataWrapper& PlayerData::DataAchievement() {
    return Existing(achievement);
}

void PlayerData::Save(bool forceSaveToCloud) {
    if (CanSaving && PrepareToSave())
        saveManager->Save(forceSaveToCloud);
}

void PlayerData::ReportSave(bool reachedTheDisk, const Event<>& listening) {
    isSaveFailing = !reachedTheDisk;
    if (reachedTheDisk)
        listening.Raise();
    else
        SaveFailedEvent.Raise();
}

bool PlayerData::IsSaveFailing() {
    return isSaveFailing;
}

SaveManagerBase& PlayerData::GetSaveManager() {
    return Existing(saveManager);
}

uint32_t PlayerData::GetCountSaves() {
    return GetSaveManager().SaveData.SaveCount;
}

double PlayerData::GetSyncTimeOfLastSave() {
    return GetSaveManager().SaveData.LastSaveSynchronized;
}

void PlayerData::SetSyncTimeOfLastSave(double time) {
    ::SaveData& save = GetSaveManager().SaveData;
    // Until the server answers, the clock does not know how long the game was away, and a reading now would take it
    // for right. It has only ticked on since a reading of the server's time, though: the reading moves on as far, and
    // still tells how long ago the last save truly was. So it does after the answer, for as long as the boot lasts: an
    // answer a few seconds off, too few to move the timers for, leaves them where they were, and the reading stays
    // theirs rather than the answer's, so that such seconds add up until they are moved for.
    if (!SynchronizedTime::IsTimeSynced() || BootSecondsSinceLastSave()) {
        save.LastSaveAtBootSeconds += time - save.LastSaveSynchronized;
        save.LastSaveSynchronized = time;
        return;
    }
    save.LastSaveSynchronized = time;
    save.LastSaveOnBoot = Services::Boot().Boot();
    save.LastSaveAtBootSeconds = Services::Boot().Now();
}

std::optional<double> PlayerData::BootSecondsSinceLastSave() {
    const ::SaveData& save = GetSaveManager().SaveData;
    return Services::Boot().SecondsSince(save.LastSaveOnBoot, save.LastSaveAtBootSeconds);
}

double PlayerData::GetTimeOfFirstSave() {
    return GetSaveManager().SaveData.FirstSaveSynchronized;
}

void PlayerData::SetTimeOfFirstSave(double time) {
    GetSaveManager().SaveData.FirstSaveSynchronized = time;
}

void PlayerData::Destroy() {
    if (isInited)
        ResourcesManager::UnloadOldPlanetResources();
    DestroyWrappers();
    videoAds.reset();
    AchievementController::Destroy();
    TimeController::Destroy();
    ExperimentsSystem::Destroy();
    GameEventSystem::Destroy();
    saveManager.reset();
    wasInitTried = isSaveFailing = false;
}

void PlayerData::ForgetRun() {
    CanSaving = true;
    IsRewardShowing = false;
    IsStoreBoxAvailable = true;
}
FORGOTTEN_WITH_THE_RUN(PlayerData::ForgetRun);

void PlayerData::DestroyWrappers() {
    isInited = false;
    statistic.reset();
    progress.reset();
    resources.reset();
    timers.reset();
    planets.reset();
    achievement.reset();
}

void PlayerData::ClearSaves() {
    // Or the next save would bring everything back.
    wasInitTried = isInited = false;
    SaveController::DeleteSaveGame();
    SaveController::DeleteKey(Constants::PrefsDoubtfulSaveKey);
    SaveController::DeleteKey(Constants::PrefsPlayersHistorySaveKey);
}

void PlayerData::ClearAllSaves() {
    SaveController::DeleteAll();
}

void PlayerData::SafeWithSaveLoaderPlugin() {
    if (PrepareToSave())
        saveManager->SaveWithSaveLoaderPlugin();
}
