/*
 * Maps each kind to its watcher and owns the list of those that run. StartWatching makes a watcher
 * or refreshes the one that runs, StopWatching ends one, and Validate lets them catch up. A
 * refresh or a catch-up can reach a last level and so come back into StopWatching for the same
 * watcher, which is why the functions here work on shares of their own and not on references into
 * the list.
 */
#include "tutorial/achievements/achievement_watchers_factory.h"

#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "tutorial/achievements/counting_watchers.h"
#include "tutorial/achievements/race_watchers.h"

namespace {

using Watcher = std::shared_ptr<AchievementWatcherBase>;

std::vector<Watcher> achievementWatchers;

Watcher MakeWatcher(TypeAchievement type) {
    using enum TypeAchievement;
    using enum AchievementWatcherCounter::Progress;
    using Data = PlayerAchievementDataWrapper;
    Data& data = PlayerData::DataAchievement();
    // The event's value is what decides a level, while the counter supplies the progress and the
    // value that a refresh tries again.
    const auto count = [type](Event<int>& deed, AchievementWatcherCounter::Counter counter,
                              AchievementWatcherCounter::Progress progress = Shown) {
        return std::make_shared<AchievementWatcherCounter>(type, deed, counter, progress);
    };

    switch (type) {
    case Click: return count(data.NumberOfClicksIsChangedEvent, &Data::GetNumberOfClicks);
    case Merge: return count(data.NumberOfMergesIsChangedEvent, &Data::GetNumberOfMerges);
    case PurchaseUpgrades:
        return count(data.NumberOfPurchasedUpgradesIsChangedEvent, &Data::GetNumberOfAchievementPurchaseUpgrades);
    case PurchaseCreature: return count(data.PurchaseCreatureEvent, &Data::GetNumberOfPurchasingCreatures);
    case CollectFromPiggyBank: return count(data.CollectFromPiggyBankEvent, &Data::GetNumberOfCollectingFromPiggyBank);
    case SwitchBetweenEras: return count(data.EraSwitchEvent, &Data::GetNumberOfSwitchingBetweenEras);
    case ReturnToTheGame: return count(data.ReturnToTheGameEvent, &Data::GetNumberOfReturnsToTheGame);
    case SpaceMissions: return count(data.SpaceMissionIsComplitedEvent, &Data::GetNumberOfComplitedSpaceMission);
    // Hidden only makes the progress read as noProgress. The counter is still read, so a refresh
    // can reach further levels.
    case PlanetPurchase: return count(data.PurchasePlanetEvent, &Data::GetNumberOfPurchasedPlanets, Hidden);
    case DoNothing: return count(data.PlayerDidNothing, &Data::GetMaxIdleTime, Hidden);
    // With no counter the current value stays 0, so a refresh offers 0 and the value that the
    // event carries does the work.
    case Credits: return count(data.OpenCreditsEvent, nullptr, Hidden);
    case FullPiggyBank: return count(data.CollectFromFullPiggyBankEvent, nullptr, Hidden);

    case Settings: return std::make_shared<AchievementWatcherSettingsOpen>();
    case FinishEra: return std::make_shared<AchievementWatcherFinishEra>();
    case UnlockCreatures: return std::make_shared<AchievementWatcherUnlockCreatures>();
    case UpgradeMaxLevel: return std::make_shared<AchievementWatcherUpgradeLevel>();
    case UnlockAchievements: return std::make_shared<AchievementWatcherUnlockAchievements>();

    case ChooseHybridsCyborgs: return std::make_shared<AchievementWatcherChooseHybridOrCyborgs>();
    // These two kinds differ only in the group that the type selects, whose targets name the races
    // of the fork.
    case ChooseRobotBiomass:
    case ChooseTemplarsAndChaos: return std::make_shared<AchievementWatcherChooseBase>(type);
    case ChooseAllTypes: return std::make_shared<AchievementWatcherChooseAllLastWays>();
    case SuperCreature: return std::make_shared<AchievementWatcherSuperCreature>();
    }
    // A kind without a case gets no watcher, and StartWatching then leaves the list as it is.
    return nullptr;
}

} // namespace

void AchievementWatchersFactory::StartWatching(TypeAchievement type) {
    // This copy keeps the watcher alive through Refresh, even if that reaches the last level and
    // takes it off the list.
    if (const Watcher running = GetWatcher(type)) {
        running->Refresh(false);
    } else if (const Watcher made = MakeWatcher(type)) {
        // The first refresh reads the current value and reaches nothing, so it does not matter
        // that the list lacks the watcher until the next line.
        made->Refresh(true);
        achievementWatchers.push_back(made);
    }
}

void AchievementWatchersFactory::StopWatching(TypeAchievement type) {
    if (const Watcher watcher = GetWatcher(type)) {
        // Erasing alone would not silence the watcher, since a running rule or the copy in
        // Validate may still hold a share. Destroy ends its listening first.
        watcher->Destroy();
        std::erase(achievementWatchers, watcher);
    }
}

Watcher AchievementWatchersFactory::GetWatcher(TypeAchievement type) {
    const auto found = std::ranges::find(achievementWatchers, type, &AchievementWatcherBase::GetTypeAchievement);
    return found == achievementWatchers.end() ? nullptr : *found;
}

void AchievementWatchersFactory::Validate() {
    // Over a copy: a watcher that catches up with its last level leaves the list.
    for (const Watcher& watcher : std::vector(achievementWatchers))
        watcher->Validate();
}

void AchievementWatchersFactory::ClearWatchers() {
    achievementWatchers.clear();
}
