/*
 * Describes the whole save to the archive and brings older documents up to the present version.
 * Fields must have filled the record before UpdateSave runs, because the version that was read
 * decides which records are reset.
 */
#include "player_data/records/save_data.h"

#include "engine/core/archive.h"

#include <fmt/format.h>

NewerSaveError::NewerSaveError(int version)
    : std::runtime_error(fmt::format("The save was written by a newer version of the game (its version is {}, and this "
                                     "one knows up to {}), and is left as it is",
                                     version, Constants::VersionSaveData)) {}

void SaveData::Fields(Archive& a) {
    a("version", version);
    a("FirstSaveSynchronized", FirstSaveSynchronized);
    a("LastSaveSynchronized", LastSaveSynchronized);
    a("SaveCount", SaveCount);
    a("ResourcesData", ResourcesData);
    a("ProgressData", ProgressData);
    a("StatisticData", StatisticData);
    a("TimersData", TimersData);
    a("PlanetsData", PlanetsData);
    a("AchievementData", AchievementData);
    a("VideoAdsData", VideoAdsData);
    a("EventsData", EventsData);
    a("ExperimentData", ExperimentData);
    a("GraphicSettings", GraphicSettings);
    a("NoAds", NoAds);
    a("MusicVolume", MusicVolume);
    a("SoundVolume", SoundVolume);
    // The boot clock's identity and its reading are only meaningful as a pair, so they are stored
    // together.
    a("LastSaveOnBoot", LastSaveOnBoot)("LastSaveAtBootSeconds", LastSaveAtBootSeconds);
}

void SaveData::UpdateSave() {
    // Checked before anything is changed, so a refused save keeps its contents and its version.
    if (version > Constants::VersionSaveData)
        throw NewerSaveError(version);
    // Each of these records took its present form in the version after the one named.
    if (version <= 1)
        TimersData = {};
    // The tests are cumulative: version 1 resets timers, planets and achievements, version 3 only
    // achievements, and version 4 or later none.
    if (version <= 2)
        PlanetsData = {};
    if (version <= 3)
        AchievementData = {};
    // Set last, since the tests above need the old number.
    version = Constants::VersionSaveData;
}
