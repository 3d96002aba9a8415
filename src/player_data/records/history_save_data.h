#pragma once

#include <string>
#include <vector>

class Archive;

struct VersionInfo {
    std::string Version = {};
    std::vector<std::string> ActiveExperiments = {};

    void Fields(Archive& a);
};

// The versions of the game that the player has run, and the experiments that were active under each.
struct HistorySaveData {
    std::string ActualVersion;
    std::vector<VersionInfo> VersionsHistory;

    // The first entry for the version that runs now, or null.
    VersionInfo* GetActualVersionInfo();
    std::vector<VersionInfo>& GetVersionsHistory() { return VersionsHistory; }

    void Fields(Archive& a);
};
