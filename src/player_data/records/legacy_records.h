#pragma once

#include "game_data/race.h"
#include "player_data/records/my_vector3.h"

#include <vector>

class Archive;

// Records of earlier layouts of the save. Play never uses them: some feed the migrations, and the rest are carried
// along so that a document keeps its shape.

// A creature on the one field there was before planets.
struct CatItem {
    int UniqueId = -1;
    int Id = 0;
    int IdRegion = 0;
    MyVector3 Position = {};
    bool IsShowedLight = true;

    void Fields(Archive& a);
};

struct HatsOfCatItem {
    int IdUniverse = 0;
    int IdCat = 0;
    std::vector<int> BoughtHats = {0};

    void Fields(Archive& a);
};

struct CountBoughtCats {
    int ForCoins = 0;
    int ForDiamonds = 0;
    bool IsShowedInStore = false;

    void Fields(Archive& a);
};

struct RaceCatInfo {
    int IdCat = 0;
    TypeRace Race = TypeRace::Simple;

    void Fields(Archive& a);
};

// A seasonal merge event that is long over.
struct EventMergeGameData {
    bool Finished = false;
    int ElementsBought = 0;
    std::vector<int> Elements;
    std::vector<bool> OpenedElements = std::vector<bool>(8);
    std::vector<double> RechargeTimestamp = std::vector<double>(4);
    int FullButtonCapacity = 4;
    double RechargeTime = 2700;
    double TapDecreaseTime = 1;
    int VideoAdRewardTaps = 400;
    int AllowedTaps = 1600;
    int CurrentTaps = 0;
    double TapsLastRecharge = 0;
    double DateEndEvent = 1547510400; // 2019-01-15
    bool IsConvertedToNewData = false;

    void Fields(Archive& a);
};

struct PlayerEventsData {
    EventMergeGameData NewYearEventData;

    void Fields(Archive& a);
};

struct LegacyExperimentData {
    bool IsUsingNewUpgradeSystem = false;

    void Fields(Archive& a);
};

struct PlayerGraphicSettings {
    int originalScreenWidth = 0;
    int originalScreenHeight = 0;

    void Fields(Archive& a);
};
