/*
 * Moves the player's documents between memory and the preference store. Load takes the main
 * document first, then the history, the events and the experiments. Save stamps SaveData and hands
 * the writing to SafeSaveBeside, which like SafeSave runs StoreDocuments inside one transaction.
 * The Android manager adds a cloud copy after the base save, while the iOS one reads the cloud
 * around the base load and keeps the copy with the higher SaveCount.
 */
#include "player_data/saving/save_manager.h"

#include "events/game_event_system.h"
#include "experiments/experiments_system.h"
#include "korrimat/player_prefs_icloud.h"
#include "player_data/clock/time_controller.h"
#include "player_data/cloud/android_cloud_save_model.h"
#include "player_data/cloud/social_services_initializer.h"
#include "player_data/export/save_loader.h"
#include "player_data/player_data.h"
#include "player_data/saving/save_check.h"
#include "player_data/saving/save_controller.h"

namespace {

constexpr int startingDiamonds = 5;
constexpr double startingCoins = 1000;

} // namespace

void SaveManagerBase::Load() {
    // An unreadable document throws here before the assignment, so SaveData in memory keeps what
    // it had.
    SaveData = LoadPlayerSaveData().value_or(NewPlayer());
    SaveData.UpdateSave();
    LoadCompanions();
    GameEventSystem::InitSeasonManagers();
}

void SaveManagerBase::LoadCompanions() {
    HistorySaveData = LoadHistorySaveData();
    GameEventSystem::LoadSaves();
    ExperimentsSystem::LoadSaves();
}

void SaveManagerBase::Save(bool) {
    // Until the clock is running nothing is stamped, counted or stored, and no SavedEvent report
    // follows.
    if (!TimeController::IsInit())
        return;
    // The clock is never behind the last save: a setting that put it there began the save's time anew (ClockStamps).
    PlayerData::SetSyncTimeOfLastSave(TimeController::Instance().GetCurrentTime());
    // A new player's clock counts from 0 until the server answers, which would make the game decades old.
    if (SaveData.FirstSaveSynchronized <= 0 && SynchronizedTime::IsTimeSynced())
        SaveData.FirstSaveSynchronized = SaveData.LastSaveSynchronized;
    // GetActualSave compares this count between devices, so it rises once for each Save that gets
    // this far. SafeSave called directly stores the documents without raising it.
    ++SaveData.SaveCount;
    // Whoever waits from now on waits for this save, not for one made before that lands meanwhile.
    SafeSaveBeside([listening = PlayerData::SavedEvent.Snapshot()](bool isOnDisk) {
        PlayerData::ReportSave(isOnDisk, listening);
    });
}

bool SaveManagerBase::SafeSave() {
    return SaveController::Transaction([this] { StoreDocuments(); });
}

void SaveManagerBase::SafeSaveBeside(std::function<void(bool isOnDisk)> landed) {
    SaveController::TransactionBeside([this] { StoreDocuments(); }, std::move(landed));
}

void SaveManagerBase::StoreDocuments() const {
    SaveController::SavePrefData(Constants::PrefsSaveKey, SaveData);
    SaveController::SavePrefData(Constants::PrefsPlayersHistorySaveKey, HistorySaveData);
    GameEventSystem::Save();
    ExperimentsSystem::Save();
}

void SaveManagerBase::SaveWithSaveLoaderPlugin() const {
    // These must stay the same four documents that StoreDocuments writes, or an export would
    // differ from a save.
    const StoredEntry entries[] = {SaveController::GetSaves(Constants::PrefsSaveKey, SaveData),
                                   SaveController::GetSaves(Constants::PrefsPlayersHistorySaveKey, HistorySaveData),
                                   GameEventSystem::GetSave(), ExperimentsSystem::GetSave()};
    for (const auto& [name, value] : entries)
        SaveLoader::Instance()->AddSaveData(name, value);
}

void SaveManagerBase::SetDefaultSettings(::SaveData& saveData) {
    saveData.MusicVolume = Constants::MusicVolumeMax;
    saveData.SoundVolume = Constants::SoundVolumeMax;
    saveData.ResourcesData.Diamonds = startingDiamonds;
    saveData.ResourcesData.Money = startingCoins;
    saveData.StatisticData.IsInformatedAboutHybrids = true;
}

SaveData SaveManagerBase::NewPlayer() {
    ::SaveData saveData;
    SetDefaultSettings(saveData);
    return saveData;
}

std::optional<SaveData> SaveManagerBase::LoadPlayerSaveData() {
    return SaveController::LoadPrefData<::SaveData>(Constants::PrefsSaveKey);
}

HistorySaveData SaveManagerBase::LoadHistorySaveData() {
    ::HistorySaveData history = SaveController::LoadPrefData<::HistorySaveData>(Constants::PrefsPlayersHistorySaveKey)
                                    .value_or(::HistorySaveData());
    // Runs on the default history of a new player too, so callers get a mended record either way.
    SaveCheck::Mend(history);
    return history;
}

const SaveData& SaveManagerBase::GetActualSave(const ::SaveData& current, const ::SaveData& fromCloud) {
    // A tie keeps the current save: 7 against 7 stays local, 8 in the cloud against 7 takes the
    // cloud's. The result refers to one of the arguments, so both must outlive it.
    return fromCloud.SaveCount > current.SaveCount ? fromCloud : current;
}

void SaveManagerAndroid::Save(bool forceSaveToCloud) {
    SaveManagerBase::Save(false);
    if (forceSaveToCloud && PlayerData::CanSaving && SocialServicesInitializer::IsAuthenticated())
        SocialServicesInitializer::Save(AndroidCloudSaveModel::Of(SaveData, HistorySaveData).ToBytes(), false);
}

void SaveManagerIOS::Load() {
    // With no local save the cloud is read first, so that the base load can find its document
    // instead of starting a new player.
    if (!SaveController::HasSaveGame(Constants::PrefsSaveKey))
        PlayerPrefsICloud::ReadFromCloud();
    SaveManagerBase::Load();
    if (!PlayerPrefsICloud::IsCloudEnabled())
        return;

    PlayerPrefsICloud::ReadFromCloud();
    const std::optional<::SaveData> fromCloud = LoadPlayerSaveData();
    // Comparing addresses asks which of the two was picked, without comparing their contents.
    if (fromCloud && &GetActualSave(SaveData, *fromCloud) != &SaveData) {
        SaveData = *fromCloud;
        SaveData.UpdateSave();
        // The history, events and experiments in memory still belong to the replaced save, so they
        // are read again to match the new one.
        LoadCompanions();
    }
    // Whichever save won, all four documents are written back from memory, so the store agrees
    // with what is played.
    SafeSave();
}

void SaveManagerIOS::ClearICloud() {
    // Both members are reset before the transaction, because its body stores from them.
    SaveData = NewPlayer();
    HistorySaveData = {};
    SaveController::Transaction([this] {
        GameEventSystem::ClearData();
        SaveController::SavePrefData(Constants::PrefsSaveKey, SaveData);
        SaveController::SavePrefData(Constants::PrefsPlayersHistorySaveKey, HistorySaveData);
    });
}
