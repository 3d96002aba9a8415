#pragma once

#include "player_data/constants.h"
#include "player_data/records/legacy_records.h"
#include "player_data/records/player_achievement_data.h"
#include "player_data/records/player_planets_data.h"
#include "player_data/records/player_progress_data.h"
#include "player_data/records/player_resources_data.h"
#include "player_data/records/player_statistic_data.h"
#include "player_data/records/player_timers_data.h"
#include "store/ads/player_video_ads_data.h"

#include <cstdint>
#include <stdexcept>
#include <string>

class Archive;

// A save that a newer version of the game wrote. This one cannot know what it holds, and must not write over it.
class NewerSaveError : public std::runtime_error {
public:
    explicit NewerSaveError(int version);
};

// All of the player's state outside the game events and the experiments. The names of the fields, here and in every
// record below, are the keys of stored documents: however they are spelled, they must stay as they are.
struct SaveData {
    int version = Constants::VersionSaveData;
    double FirstSaveSynchronized = -1;
    double LastSaveSynchronized = -1; // the clock goes on from here until the server answers
    // The machine's boot clock at that moment (BootClock), which tells how long ago it really was.
    std::string LastSaveOnBoot;
    double LastSaveAtBootSeconds = 0;
    uint32_t SaveCount = 0; // 0 marks a player who has never saved

    PlayerResourcesData ResourcesData;
    PlayerProgressData ProgressData;
    PlayerStatisticData StatisticData;
    PlayerTimersData TimersData;
    PlayerPlanetsData PlanetsData;
    PlayerAchievementData AchievementData;
    PlayerVideoAdsData VideoAdsData;

    // No longer read.
    PlayerEventsData EventsData;
    LegacyExperimentData ExperimentData;
    PlayerGraphicSettings GraphicSettings;
    bool NoAds = false;
    float MusicVolume = 0;
    float SoundVolume = 0;

    // Brings an older document up to the present version. Throws NewerSaveError for one from a newer version.
    void UpdateSave();

    void Fields(Archive& a);
};
