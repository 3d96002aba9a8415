/*
 * Signs in to the games service and runs uploads and restores as routines. Save keeps the copy in
 * saveData and starts Upload, or first ChooseSlotAndUpload when no slot is known. LoadFromSlot
 * turns saving off and starts Restore, which opens and reads the slot, has Adopt store its
 * documents, and quits. Each failure on that path goes through FailLoading, which turns saving on
 * again and tells the listeners.
 */
#include "player_data/cloud/social_services_initializer.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/run_statics.h"
#include "engine/engine.h"
#include "engine/text/format.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/korrimat_locator.h"
#include "korrimat/localization/localizator.h"
#include "platform/games/games_service.h"
#include "platform/services.h"
#include "player_data/cloud/android_cloud_save_model.h"
#include "player_data/player_data.h"
#include "player_data/saving/save_controller.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

namespace {

constexpr char slotKey[] = "GPG_Data_Slot";

// The slot that uploads go to, also stored under slotKey. Empty until Save reads it back, a slot
// is chosen or a restore sets it.
std::string slotId;
// Shared by all uploads: each commits what is here once its slot has opened, so one that was
// overtaken sends the newer copy.
std::string saveData;
// Uploads to a known slot may overlap. While the first one is still choosing the slot, others are dropped.
Scope uploads;
// Running only while the list of slots is fetched and a name is picked; Save tests it.
RoutineHandle slotChoice;
RoutineHandle restore;

const char* Word(bool value) {
    return value ? "True" : "False";
}

void AuthenticateHandler(bool success) {
    Log::Warning("AuthenticateHandler = {}", Word(success));
    KorrimatLocator::getPlugin().SetCustomerUserID(Services::Games().LocalUser().id, AnalyticsNetwork::AppsFlyer);
}

// Slots are numbered by how many there are, but the player may have deleted some: never take one that exists.
std::string FreeSlotName(const std::vector<SavedGame>& games) {
    if (games.empty())
        return Constants::AndroidCloudSave;
    // With GPG_Data, GPG_Data_1 and GPG_Data_3 there are three slots, so the search starts at 3,
    // finds that taken, and gives GPG_Data_4. It ends because the list is finite.
    for (size_t number = games.size();; ++number) {
        std::string name = fmt::format("{}_{}", Constants::AndroidCloudSave, number);
        if (std::ranges::count(games, name, &SavedGame::fileName) == 0)
            return name;
    }
}

// How the player knows the save in the picker: the planet that they are on and its level, in their language.
std::string Description() {
    const Ref<PlanetItemWrapper> planet = PlayerData::DataPlanets().GetCurrentPlanet();
    if (!planet)
        return {};
    const std::string name =
        Localizator::Translate(PlanetsDB::Current().GetPlanetByID(planet->GetIdPlanet()).NameKey());
    return Format(Localizator::Translate("tooltip_progress_text_level"), name, planet->PlanetLevelData().GetLevel());
}

Routine Upload() {
    const auto opening = Services::Games().OpenSavedGame(slotId, SaveConflict::UseOriginal);
    const GamesAnswer<SavedGame> opened = co_await opening;
    if (!opened.Succeeded()) {
        Log::Warning("SAVES: Can't open slot for saving!");
        co_return;
    }
    SavedGame described = opened.value;
    described.description = Description();
    // The description is set on a copy of the opened slot and goes up together with the data.
    const auto commit = Services::Games().CommitSavedGame(described, saveData);
    const GamesStatus status = co_await commit;
    if (status == GamesStatus::Success)
        Log::Warning("SAVES: Game written!");
    else
        Log::Warning("SAVES: Error saving game to Cloud: {}", EnumName(status));
}

Routine ChooseSlotAndUpload() {
    const auto fetch = Services::Games().FetchSavedGames();
    const GamesAnswer<std::vector<SavedGame>> games = co_await fetch;
    if (!games.Succeeded()) {
        Log::Info("SAVES: (FETCH) FAIL");
        co_return;
    }
    slotId = FreeSlotName(games.value);
    Log::Info("SAVES: (FETCH) Amount saves {}. Slot is {}", games.value.size(), slotId);
    // Stored before the upload starts, so the slot stays chosen even if that upload fails, and
    // later runs need not fetch the list.
    SaveController::SetString(slotKey, slotId);
    // A routine of its own, so that this one ends here and Save stops dropping copies while the
    // upload is under way.
    Routines::Start(&uploads, Upload());
}

// A copy that reads well may still make no sense, and would then stop every later start: each of its documents is
// checked as the game's own are when loading.
bool MakesSense(const AndroidCloudSaveModel& model, const std::string& fileName) {
    // FromBytes does not report unreadable bytes but gives the copy of a player who has never
    // saved. This test catches that, as well as a copy that really is empty.
    if (model.PlayerSave.SaveCount == 0)
        return false;
    try {
        PlayerData::CheckSave(model);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("SAVES: The copy in {} makes no sense: {}", fileName, error.what());
        return false;
    }
}

// Makes a cloud copy the stored game, and its slot the one to upload to: all of that, or nothing, as the disk says.
Request<bool> Adopt(AndroidCloudSaveModel model, const std::string& fileName) {
    // The caller waits on this request, which is finished at once when the copy is refused, and
    // otherwise with the result of the write.
    const Request<bool> adopted;
    if (!MakesSense(model, fileName)) {
        adopted.Finish(false);
        return adopted;
    }
    // The copy came without its upgrades, so their cost is owed again, whatever the flag said when
    // it was uploaded.
    model.PlayerSave.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = false;
    const auto written = [adopted](bool isOnDisk) { adopted.Finish(isOnDisk); };
    const bool isGiven = SaveController::Transaction(
        [&] {
            SaveController::SavePrefData(Constants::PrefsSaveKey, model.PlayerSave);
            SaveController::SavePrefData(Constants::PrefsPlayersHistorySaveKey, model.HistorySaveData);
            SaveController::SavePrefData(Constants::PrefsGameEventSystemDataSaveKey, model.EventData);
            SaveController::SavePrefData(Constants::PrefsExperimentDataSaveKey, model.ExperimentData);
            // Part of the same transaction, so that the stored slot and the stored game cannot
            // come from different places.
            SaveController::SetString(slotKey, fileName);
        },
        written);
    // The transaction was not accepted, so the waiting routine gets its answer here.
    if (!isGiven)
        adopted.Finish(false);
    return adopted;
}

void FailLoading() {
    // Loading is cancelled first, so listeners find saving on and no restore running, and may
    // start another.
    SocialServicesInitializer::CancelLoading();
    SocialServicesInitializer::LoadFailedEvent.Raise();
}

Routine Restore(std::string fileName) {
    const auto opening = Services::Games().OpenSavedGame(fileName, SaveConflict::UseLastKnownGood);
    const GamesAnswer<SavedGame> opened = co_await opening;
    Log::Info("SAVES: {} LOADING SLOT: {}", opened.Succeeded() ? "Success" : "FAIL", fileName);
    if (!opened.Succeeded())
        co_return FailLoading();

    const auto reading = Services::Games().ReadSavedGame(opened.value);
    const GamesAnswer<std::string> bytes = co_await reading;
    Log::Info("OnFinishedReadingHandler {}", EnumName(bytes.status));
    if (!bytes.Succeeded())
        co_return FailLoading();
    const Request<bool> adopted = Adopt(AndroidCloudSaveModel::FromBytes(bytes.value), fileName);
    // Quitting has to wait for the disk's answer: before it, the old game may still be the stored
    // one.
    if (!co_await adopted)
        co_return FailLoading();

    // Saving stays off, and no upload goes on: the game in memory is no longer the player's.
    uploads.End();
    slotId = fileName;
    Engine::Quit();
}

} // namespace

// A player who is signed in already is announced through AuthenticatedEvent. Otherwise a sign-in
// is started, and its outcome goes to AuthenticateHandler, which does not raise that event.
void SocialServicesInitializer::Init() {
    Log::Info("Initialising the games service");
    if (IsAuthenticated())
        AuthenticatedEvent.Raise();
    else
        Services::Games().SignIn().Then(Application(), &AuthenticateHandler);
}

bool SocialServicesInitializer::IsAuthenticated() {
    return Services::Games().IsSignedIn();
}

void SocialServicesInitializer::Save(std::string data, bool force) {
    if (!force && !IsAuthenticated())
        return;
    Log::Warning("SAVES: There is a save process => {}", Word(slotChoice.IsRunning()));
    // Returns before saveData is replaced, so the upload that follows the slot choice sends the
    // copy that began it.
    if (slotChoice.IsRunning())
        return;

    saveData = std::move(data);
    // The preference is read only while the slot is unknown in memory. If it is empty too, no slot
    // has been chosen yet and one must be found.
    if (slotId.empty())
        slotId = SaveController::GetString(slotKey);
    if (slotId.empty())
        slotChoice = Routines::Start(&uploads, ChooseSlotAndUpload());
    else
        Routines::Start(&uploads, Upload());
}

const std::string& SocialServicesInitializer::GetSavesFromCloud() {
    return saveData;
}

void SocialServicesInitializer::LoadFromSlot(const std::string& fileName) {
    Log::Info("SAVES: Can Be Loaded!!!! slot is: {}", fileName);
    if (restore.IsRunning())
        return;
    // Turned off before the routine starts, so that a save of the game in memory cannot overwrite
    // the restored documents. Only a failure or CancelLoading turns it on again; after success the
    // game quits with saving still off.
    PlayerData::CanSaving = false;
    restore = Routines::Start(Application(), Restore(fileName));
}

void SocialServicesInitializer::CancelLoading() {
    // The handle is emptied before the routine is stopped, so restore no longer refers to it.
    std::exchange(restore, {}).Stop();
    PlayerData::CanSaving = true;
}

void SocialServicesInitializer::Reset() {
    std::exchange(slotChoice, {}).Stop();
    std::exchange(restore, {}).Stop();
    slotId.clear();
    saveData.clear();
}
FORGOTTEN_WITH_THE_RUN(SocialServicesInitializer::Reset);
