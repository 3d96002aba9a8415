/*
 * Stores the version history and looks up the entry for the current version.
 */
#include "player_data/records/history_save_data.h"

#include "engine/core/archive.h"

void VersionInfo::Fields(Archive& a) {
    a("Version", Version);
    a("ActiveExperiments", ActiveExperiments);
}

void HistorySaveData::Fields(Archive& a) {
    a("ActualVersion", ActualVersion);
    a("VersionsHistory", VersionsHistory);
}

// The pointer leads into VersionsHistory itself, so adding or removing entries can leave it
// dangling.
VersionInfo* HistorySaveData::GetActualVersionInfo() {
    const auto found = std::ranges::find(VersionsHistory, ActualVersion, &VersionInfo::Version);
    return found == VersionsHistory.end() ? nullptr : &*found;
}
