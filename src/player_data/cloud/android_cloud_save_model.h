#pragma once

#include "events/saves/game_event_system_data.h"
#include "experiments/core/experiment_data.h"
#include "player_data/records/history_save_data.h"
#include "player_data/records/save_data.h"

// The cloud copy: all four documents as one. Its bytes are not bound to a device.
struct AndroidCloudSaveModel {
    // The game as it stands, without its upgrades. What those cost is refunded after a restore.
    static AndroidCloudSaveModel Of(const SaveData& playerSave, const ::HistorySaveData& history);
    void DropImprovements();

    std::string ToBytes() const;
    // Bytes that cannot be read give the copy of a player who has never saved.
    static AndroidCloudSaveModel FromBytes(std::string_view bytes);

    SaveData PlayerSave;
    ::HistorySaveData HistorySaveData;
    ::ExperimentData ExperimentData;
    GameEventSystemData EventData;

    void Fields(Archive& a);
};
