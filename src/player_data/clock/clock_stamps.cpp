#include "player_data/clock/clock_stamps.h"

#include "engine/core/log.h"
#include "experiments/core/experiment_data.h"
#include "experiments/experiments_system.h"
#include "player_data/clock/player_timers_data_wrapper.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/save_manager.h"

namespace {

template <class Model>
void ForEachOf(std::string_view experiment, const std::function<void(Model&)>& visit) {
    if (Model* const model = ExperimentsSystem::GetExperimentData<Model>(experiment))
        visit(*model);
}

} // namespace

void ClockStamps::BeginAnew(double& moment, double now) {
    if (moment > 0 && moment > now)
        moment = now;
}

void ClockStamps::BeginAnew(TimerObject& timer, double now) {
    if (!timer.IsDone() && !timer.IsPause() && timer.TimeStart > now)
        timer.Move(now - timer.TimeStart);
}

void ClockStamps::BeginAnewAll(double now) {
    if (!PlayerData::IsInited())
        return;
    const double lastSave = PlayerData::GetSyncTimeOfLastSave();
    if (lastSave > now)
        Log::Warning("The clock is {} s behind the last save: every moment ahead of it begins anew there",
                     lastSave - now);
    ForEachMoment(Moments::All, [now](double& moment) { BeginAnew(moment, now); });
    for (const std::shared_ptr<TimerObject>& timer : PlayerData::DataTimers().GetAllTimer())
        BeginAnew(*timer, now);
    // The boot's reading stays that of the timers and waits that were not ahead, as they are the ones that an answer
    // moves: it moves back with the last save, or the seconds that it began anew by would be lost to them.
    SaveData& save = PlayerData::GetSaveManager().SaveData;
    save.LastSaveAtBootSeconds -= lastSave - save.LastSaveSynchronized;
}

void ClockStamps::MoveAll(double seconds) {
    if (!PlayerData::IsInited())
        return;
    ForEachMoment(Moments::SavesAndWaits, [seconds](double& moment) {
        if (moment > 0)
            moment += seconds;
    });
    for (const std::shared_ptr<TimerObject>& timer : PlayerData::DataTimers().GetAllTimer()) {
        if (!timer->IsDone() && !timer->Making.OffTheClock)
            timer->Move(seconds);
    }
}

void ClockStamps::MoveWaitsBegunSince(double since, double seconds) {
    if (!PlayerData::IsInited())
        return;
    ForEachMoment(Moments::Waits, [since, seconds](double& moment) {
        if (moment > 0 && moment > since)
            moment += seconds;
    });
}

// Lengths, counts, records that are no longer read and the calendar of a season, which lies ahead by its nature, are no
// moments of the player's.
void ClockStamps::ForEachMoment(Moments which, const std::function<void(double& moment)>& visit) {
    SaveData& save = PlayerData::GetSaveManager().SaveData;
    // What comes by itself in time, which the time away brings as well: capsules, the store ship, snowflakes, the
    // generator's capsules and the offers' days.
    const auto maker = [&](double& moment) {
        if (which != Moments::Waits)
            visit(moment);
    };
    if (which == Moments::All) {
        visit(save.FirstSaveSynchronized);
        visit(save.StatisticData.SaveTimeCheckPoint);
        visit(save.StatisticData.FirstDayTimestamp);
    }
    if (which != Moments::Waits) {
        visit(save.LastSaveSynchronized);
        visit(save.TimersData.NewSaveTime);
    }
    for (double& used : save.VideoAdsData.AdLastUse)
        visit(used);
    visit(save.VideoAdsData.AllAdLastUse);
    for (const std::shared_ptr<PlanetItem>& planet : save.PlanetsData.PlanetsList) {
        maker(planet->PlanetProgressData.LastIssuedBubbleFirstWorldTime);
        for (PlanetCapsuleRegionData& region : planet->PlanetCapsuleData.RegionData)
            visit(region.LastActivationTime);
    }

    ForEachOf<NewCurrencySinksModel>(Experiment::NewCurrencySinks, [&](NewCurrencySinksModel& sinks) {
        visit(sinks.LastSpinTimestamp);
        maker(sinks.LastSpaceStoreShipAppeared);
        visit(sinks.LastUseCapsuleProgressBoostTimestamp);
        visit(sinks.LastUseFree);
        visit(sinks.LastSkipCapsuleProgressBoostTimestamp);
    });
    ForEachOf<TransferRouletteModel>(Experiment::TransferRoulette, [&](TransferRouletteModel& wheel) {
        visit(wheel.LastSpinTimestampFree);
        visit(wheel.LastSpinTimestampReward);
    });
    ForEachOf<MonetizationRebalanceModel>(Experiment::MonetizationRebalance,
                                          [&](MonetizationRebalanceModel& rebalance) { maker(rebalance.LastDay); });
    ForEachOf<NewYearFeaturesModel>(Experiment::NewYearFeatures, [&](NewYearFeaturesModel& newYear) {
        maker(newYear.SpecialCurrencyLastGetTime);
        maker(newYear.LastIssuedCapsuleGeneratorTime);
    });
}
