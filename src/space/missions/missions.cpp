/*
 * Holds the rules of the rocket missions: what is on offer, when one may start and how it pays.
 * The mission timer carries the state. Start creates it, Shorten moves its end, and TakeRewards
 * removes it once done, so a landed mission blocks the next until its rewards are taken. The
 * rewards themselves are stored with the player's data at the start and paid from there.
 */
#include "space/missions/missions.h"

#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/geometry/cats_life_zone.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

namespace {

constexpr double minute = 60;
constexpr double hour = 60 * minute;
// The station belongs to the first planet, and pays in its currency.
constexpr int homePlanetIndex = 0;

MissionRewardData Diamonds(double count) {
    return {MissionRewardType::Diamonds, count};
}

// The sum is worked out when the offer is made and does not follow later income: at 10 coins per
// second, 20 minutes are worth 12000.
MissionRewardData IncomeOf(double seconds) {
    return {MissionRewardType::Coins, PlayerData::DataResources().CoinsPerSecond() * seconds};
}

// The best creature that the newest main planet knows goes to that planet, wherever the player is.
MissionHaul::Passenger GiveCreature() {
    const int idPlanet = PlayerData::DataPlanets().GetIdLastMainPlanet();
    const Ref<PlanetItemWrapper> planet = PlayerData::DataPlanets().GetPlanet(idPlanet);
    PlanetProgressDataWrapper& progress = planet->PlanetProgressData();
    // Ids count from 0, so five opened creatures give id 4, or 3 with the experiment on. With none
    // opened, the clamp below lifts the result to 0.
    const int best = progress.GetNumberOpenedCreatures() - (RemoteUpgradeBalanceHelper::IsExperimentActive() ? 2 : 1);
    const int id = std::clamp(best, 0, CreaturesDB::GetCountCreaturesInUniverse() - 1);
    const int idRegion = CreaturesDB::GetCreatureInfo(id).IdRegion;

    // The top of a chain never walks the field: it is only counted.
    if (CreaturesDB::IsLastCreature(id, progress.ActualRace())) {
        progress.AddNewCreatureInRegion(idRegion, id);
    } else {
        const Vec3 position = CatsLifeZone::GetPosition3D(CatsLifeZone::GetCenterOfZone(), EntityOrder::Cat);
        planet->PlanetResourceData().AddNewCreature(
            std::make_shared<CreatureItem>(id, idRegion, position, false, false));
    }
    return {id, idPlanet};
}

void Pay(const MissionRewardData& reward, MissionHaul& haul) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    switch (reward.RewardType) {
    case MissionRewardType::Coins:
        wallet.AddCoinsToPlanet(reward.Value, homePlanetIndex);
        haul.Money.push_back(RewardItem::Coins(reward.Value));
        break;
    case MissionRewardType::Diamonds:
        wallet.AddMoney(reward.Value, TypeMoney::Diamond);
        // The safe is credited with the same number on top of what the wallet gets.
        wallet.AddDiamondsInSafe(reward.Value);
        haul.Money.push_back(RewardItem::Diamonds(reward.Value));
        break;
    // The haul has room for one creature, and no offer here lists more.
    case MissionRewardType::Creature: haul.Creature = GiveCreature(); break;
    }
}

} // namespace

std::vector<MissionOffer> Missions::Offers() {
    // Before the first start there is a single offer of five minutes, without a creature.
    if (!PlayerData::DataProgress().HasStartedFistMission())
        return {{MissionType::SimpleMission, 5 * minute, {Diamonds(3), IncomeOf(20 * minute)}}};
    const MissionRewardData creature{MissionRewardType::Creature};
    return {{MissionType::SimpleMission, 6 * hour, {Diamonds(2), IncomeOf(10 * minute)}},
            {MissionType::SimpleMission, 6 * hour, {IncomeOf(30 * minute), creature}},
            {MissionType::RareMission, 12 * hour, {Diamonds(5), IncomeOf(30 * minute), creature}}};
}

std::shared_ptr<TimerObject> Missions::Timer() {
    return TimeController::Instance().GetTimer(TypeTimer::MissionTimer);
}

const MissionData& Missions::Current() {
    return PlayerData::DataResources().GetCurrentMissionData();
}

bool Missions::Start(const MissionOffer& offer) {
    // A timer may also belong to a mission that has landed but not paid. Starting over it would
    // overwrite those rewards.
    if (Timer())
        return false;
    // Replaces the whole record, so the members not given here go back to their defaults.
    PlayerData::DataResources().SetCurrentMissionData({offer.Type, offer.Rewards});
    TimeController::Instance().CreateTimer(TypeTimer::MissionTimer, offer.Seconds);
    PlayerData::DataProgress().SetHasStartedFistMission();
    return true;
}

void Missions::Shorten(double seconds) {
    if (const std::shared_ptr<TimerObject> timer = Timer())
        timer->TimeEnd -= seconds;
}

std::optional<MissionHaul> Missions::TakeRewards() {
    const std::shared_ptr<TimerObject> timer = Timer();
    if (!timer || !timer->IsDone())
        return std::nullopt;
    // Removed before anything is paid, so a second call finds no timer and cannot pay again.
    TimeController::Instance().DestroyTimer(timer);

    MissionHaul haul;
    for (const MissionRewardData& reward : Current().MissionRewards)
        Pay(reward, haul);
    PlayerData::DataStatistic().AddCompletedMission();
    PlayerData::DataProgress().SetHasFinishedMission();
    PlayerData::DataAchievement().SayAboutComplitenessOfSpaceMission();
    // Comes last, so that this save holds the payment, the flags and the removed timer together.
    PlayerData::Save(true);
    return haul;
}
