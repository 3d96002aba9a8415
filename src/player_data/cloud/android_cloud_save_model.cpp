#include "player_data/cloud/android_cloud_save_model.h"

#include "engine/core/archive.h"
#include "events/game_event_system.h"
#include "experiments/experiments_system.h"
#include "player_data/saving/s_player_prefs.h"

namespace {

template <class T>
void ReadBack(const StoredEntry& entry, T& record) {
    Archive::Read(SPlayerPrefs::Decrypt(entry.second).value(), record);
}

} // namespace

AndroidCloudSaveModel AndroidCloudSaveModel::Of(const SaveData& playerSave, const ::HistorySaveData& history) {
    // All four come from memory, so that they are of one moment even when the disk has refused the local save.
    AndroidCloudSaveModel model{playerSave, history, {}, {}};
    ReadBack(ExperimentsSystem::GetSave(), model.ExperimentData);
    ReadBack(GameEventSystem::GetSave(), model.EventData);
    model.DropImprovements();
    return model;
}

void AndroidCloudSaveModel::DropImprovements() {
    // A copied document still shares its planets with the one in play.
    for (std::shared_ptr<PlanetItem>& planet : PlayerSave.PlanetsData.PlanetsList) {
        planet = std::make_shared<PlanetItem>(*planet);
        planet->PlanetProgressData.Improvements.clear();
    }
}

std::string AndroidCloudSaveModel::ToBytes() const {
    return SPlayerPrefs::Encrypt(Archive::Write(*this));
}

AndroidCloudSaveModel AndroidCloudSaveModel::FromBytes(std::string_view bytes) {
    try {
        AndroidCloudSaveModel model;
        Archive::Read(SPlayerPrefs::Decrypt(bytes).value_or(""), model);
        return model;
    } catch (const std::runtime_error&) {
        return {};
    }
}

void AndroidCloudSaveModel::Fields(Archive& a) {
    a("PlayerSave", PlayerSave)("HistorySaveData", HistorySaveData);
    a("ExperimentData", ExperimentData)("EventData", EventData);
}
