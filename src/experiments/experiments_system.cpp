/*
 * Settles the player's list of experiments when the game's version changes and answers questions
 * from that list afterwards. Init compares the running version with the history, adds an entry if
 * they differ and then keeps a copy of the history, which the queries use. The models live in a
 * separate document that LoadSaves has to read before a model can be found or saved. Once the
 * player's data is ready, the active models are initialized.
 */
#include "experiments/experiments_system.h"

#include "engine/core/log.h"
#include "experiments/core/experiment_data.h"
#include "experiments/core/experiment_hooks.h"
#include "experiments/core/experiments_db.h"
#include "platform/device/device_service.h"
#include "platform/services.h"
#include "player_data/player_data.h"
#include "player_data/records/history_save_data.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/save_check.h"
#include "player_data/saving/save_controller.h"

namespace {

using Names = std::vector<std::string>;

constexpr std::string_view version19 = "1.7.19";

// A copy will do, because nothing changes the history after the version check.
std::optional<HistorySaveData> knownHistory;
std::optional<ExperimentData> experimentData;

// Loads the stored history at the first question asked before Init. If there is none, or the
// services are not up, an empty one takes its place and no experiment counts as active.
HistorySaveData& History() {
    if (!knownHistory) {
        if (Services::AreUp())
            knownHistory = SaveController::LoadPrefData<HistorySaveData>(Constants::PrefsPlayersHistorySaveKey);
        if (!knownHistory)
            knownHistory.emplace();
    }
    return *knownHistory;
}

const Names& ActiveExperiments() {
    static const Names none;
    const VersionInfo* const actual = History().GetActualVersionInfo();
    return actual ? actual->ActiveExperiments : none;
}

// Winds up the experiments that are over, and gives those that go on.
Names CarryOver(const Names& previous, SaveData& saveData) {
    Names kept;
    for (const std::string& name : previous) {
        switch (ExperimentsDB::GetStateOfExperiment(name)) {
        case TypeStateOfExperiment::InProgress: kept.push_back(name); break;
        case TypeStateOfExperiment::Successful: ConfirmersManager::Confirm(name, saveData); break;
        case TypeStateOfExperiment::Canceled: RevertersManager::Revert(name, saveData); break;
        default: throw std::out_of_range(fmt::format("The experiment {} is in an unknown state", name));
        }
    }
    return kept;
}

void JoinOpenExperiments(Names& active, SaveData& saveData) {
    for (const ExperimentDBItem& row : ExperimentsDB::GetActiveExperiments()) {
        // Those carried over are skipped, so they are neither joined nor migrated a second time.
        if (row.Name == Experiment::Dummy || std::ranges::count(active, row.Name) > 0)
            continue;
        if (ConditionsCheckersManager::CheckConditions(row.Name, saveData)) {
            MigratorsManager::Migrate(row.Name, saveData);
            active.push_back(row.Name);
        }
    }
}

void CheckVersion(HistorySaveData& history, SaveData& saveData) {
    const std::string version = DeviceService::Version();
    const VersionInfo* const previous = history.GetActualVersionInfo();
    // The list stays fixed within a version, even if the table has changed. Any other version
    // string counts as new, an older one included.
    if (previous && previous->Version == version)
        return;

    // The finished experiments are confirmed or reverted first, so that the conditions for joining
    // are checked against the save as they left it.
    Names active = previous ? CarryOver(previous->ActiveExperiments, saveData) : Names();
    JoinOpenExperiments(active, saveData);
    // `previous` came from the history and is not used beyond here, as adding an entry can move
    // the others in memory.
    history.VersionsHistory.push_back({version, std::move(active)});
    history.ActualVersion = version;
}

} // namespace

void ExperimentsSystem::Init(HistorySaveData& playerHistorySaveData, SaveData& saveData) {
    CheckVersion(playerHistorySaveData, saveData);
    // Replaces any copy that was loaded earlier and lacks the entry just added.
    knownHistory = playerHistorySaveData;
}

bool ExperimentsSystem::IsExperimentActive(std::string_view experimentName) {
    const Names& active = ActiveExperiments();
    return std::ranges::find(active, experimentName) != active.end();
}

bool ExperimentsSystem::IsUserFromV19() {
    return std::ranges::count(History().VersionsHistory, version19, &VersionInfo::Version) > 0;
}

IExperimentDataModel* ExperimentsSystem::FindModel(std::string_view experimentName) {
    return experimentData ? experimentData->Find(experimentName) : nullptr;
}

std::vector<IExperimentDataModel*> ExperimentsSystem::GetActiveExperimentsData() {
    std::vector<IExperimentDataModel*> models;
    // An unknown name leaves a null in the list, which InitializeModels passes over.
    for (const std::string& name : ActiveExperiments())
        models.push_back(FindModel(name));
    return models;
}

void ExperimentsSystem::LoadSaves() {
    // Let go first: should reading fail, there is then nothing to write over the stored document.
    experimentData.reset();
    experimentData =
        SaveController::LoadPrefData<ExperimentData>(Constants::PrefsExperimentDataSaveKey).value_or(ExperimentData());
    SaveCheck::Mend(*experimentData);
}

void ExperimentsSystem::Destroy() {
    knownHistory.reset();
    experimentData.reset();
}

void ExperimentsSystem::Save() {
    if (experimentData)
        SaveController::SavePrefData(Constants::PrefsExperimentDataSaveKey, *experimentData);
}

StoredEntry ExperimentsSystem::GetSave() {
    if (!experimentData)
        return {};
    return SaveController::GetSaves(Constants::PrefsExperimentDataSaveKey, *experimentData);
}

void ExperimentsSystem::AddExperimentalParamentrsToAmplitude(AnalyticsProperties& dic) {
    AnalyticsProperties own;
    for (const std::string& name : ActiveExperiments())
        AnaliticsManager::AddExperimentalParamentrsToAmplitude(name, own);
    // The merge moves over only the names that are not yet taken. If `dic` has A and `own` has A
    // and B, then B moves, A stays behind and its name goes into the exception; `dic` keeps its
    // own value for A.
    dic.merge(own);
    if (!own.empty())
        throw std::invalid_argument(fmt::format("The user property {} is set twice", own.begin()->first));
}

void RemoteSettingsInitializer::Initialize() {
    Log::Info("LOADING: RemoteSettingsInitializer");
    PlayerData::PlayerDataInitedEvent.Hook(Application(), &InitializeModels);
}

void RemoteSettingsInitializer::InitializeModels() {
    for (IExperimentDataModel* const model : ExperimentsSystem::GetActiveExperimentsData()) {
        if (model)
            model->Initialize();
    }
}
