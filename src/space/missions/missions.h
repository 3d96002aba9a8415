#pragma once

#include "space/missions/mission_data.h"
#include "store/rewards/reward_item.h"

#include <memory>
#include <optional>

class TimerObject;

// A mission that can be started.
struct MissionOffer {
    MissionType Type = MissionType::SimpleMission;
    double Seconds = 0;
    std::vector<MissionRewardData> Rewards;
};

// What a mission has brought home. All of it is in the save already.
struct MissionHaul {
    struct Passenger {
        int IdCreature;
        int IdPlanet;
    };

    std::vector<RewardItem> Money;
    std::optional<Passenger> Creature;
};

// The rules of the rocket, which flies one mission at a time. A mission is its saved timer: it flies while that runs,
// and waits with its rewards while that is done.
namespace Missions {

// A short first flight, and after it the regular three. Their coins follow the income of this moment.
std::vector<MissionOffer> Offers();

// Null while the rocket is at home. The data stays that of the last mission.
std::shared_ptr<TimerObject> Timer();
const MissionData& Current();

// False while the rocket is out.
bool Start(const MissionOffer& offer);
void Shorten(double seconds);

// Pays a finished mission and saves; nothing when there is none.
std::optional<MissionHaul> TakeRewards();

} // namespace Missions
