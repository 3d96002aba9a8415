// The experiments' part of the save check. Their models hold counts, which play keeps at 0 or above; settings, which
// no play changes; and the quests of the events, which the quest tables made.

#include "engine/core/names.h"
#include "events/core/game_event_db.h"
#include "experiments/core/experiment_data.h"
#include "experiments/double_coins/double_coins_popup_experiment.h"
#include "game_data/tables/planets_db.h"
#include "player_data/constants.h"
#include "player_data/saving/save_check.h"
#include "player_data/saving/save_mends.h"

#include <optional>

namespace {

using SaveMends::Counted;
using SaveMends::Mended;

// The wheel's first opening is 0 before it, 1 on its own, and this after the narrator's step.
constexpr int firstOpeningAfterTheNarrator = 2;
// A setting of an experiment counts seconds, or things a player gets: a day of it is past what any build has set.
constexpr double mostOfASetting = 24 * 3600;

template <class E>
bool IsNamed(E value) {
    return std::ranges::count(EnumValues<E>(), value) > 0;
}

// The counters that play only adds to.
void NotNegative(std::initializer_list<std::pair<int*, const char*>> counts) {
    for (const auto& [count, what] : counts)
        SaveMends::BoundNotNegative(*count, what);
}

// A setting that no play changes, and that is no sound one, is this build's again.
template <class Number>
void Setting(Number& value, Number plain, std::string_view what) {
    if (value > 0 && value <= mostOfASetting)
        return;
    Mended("the setting {} of {} is this build's, {}", what, value, plain);
    value = plain;
}

// The creatures of an event's chain, or of the longest chain where the quests may be played in any event.
int ChainOf(std::optional<TypeGameEvent> event) {
    int longest = 0;
    for (const GameEventDBItem& row : GameEventDB::Current().GameEvents) {
        if (!event || row.GetTypeGameEvent() == *event)
            longest = std::max(longest, row.NumberOfCreatures());
    }
    return std::max(longest, 1);
}

// A quest was made by its tables: of a kind that they list, at one of their levels, with the reward that they give.
// Amber is paid by the income of its time, so it is kept as long as it is no debt. A creature is given by its place
// in the collection, which lies within the chain: one past it would earn amber without end.
template <class Tables, class QuestT>
void MendQuest(QuestT& quest, int chain) {
    using Reward = decltype(quest.TypeReward);
    SaveMends::Bound(quest.Level, 0, questLevels - 1, "as a quest's level");
    SaveMends::BoundNotNegative(quest.N, "as a quest's target");
    SaveMends::BoundNotNegative(quest.Progress, "as a quest's progress");
    // Asked of a creature that no run passes, a quest could never be done, and its pack never finished.
    SaveMends::Bound(quest.K, 0, highestAskedCreature, "as the creature a quest asks for");
    const Reward reward = Tables::TypeRewards(quest.Type);
    if (quest.TypeReward != reward) {
        Mended("a quest of kind {} paid in {}, and pays in {}", static_cast<int>(quest.Type),
               static_cast<int>(quest.TypeReward), static_cast<int>(reward));
        quest.TypeReward = reward;
    }
    const double count = Tables::CountRewards(quest.Type, quest.Level);
    if (reward == Reward::Amber)
        SaveMends::BoundNotNegative(quest.RewardCount, "as a quest's reward");
    else if (reward == Reward::Creature)
        SaveMends::Bound(quest.RewardCount, 0.0, chain - 1.0, "as the creature a quest gives");
    else if (quest.RewardCount != count) {
        Mended("a quest of kind {} paid {}, and pays its table's {}", static_cast<int>(quest.Type), quest.RewardCount,
               count);
        quest.RewardCount = count;
    }
}

// A pack holds its few quests, the one at hand among them or one past them while its chest waits.
template <class Tables, class Model>
void MendQuests(Model& model, int chain) {
    auto& pack = model.CurrentPack;
    const size_t unknown = std::erase_if(pack, [](const auto& quest) { return !quest || !IsNamed(quest->Type); });
    if (unknown > 0)
        Mended("dropped {} of kinds that the tables do not know", Counted(unknown, "quest", "quests"));
    if (pack.size() > questsPerPack) {
        Mended("a pack of {} quests kept its first {}", pack.size(), questsPerPack);
        pack.resize(questsPerPack);
    }
    for (const auto& quest : pack)
        MendQuest<Tables>(*quest, chain);
    SaveMends::Bound(model.CurrentQuestIndex, 0, questsPerPack, "as the quest at hand");
    SaveMends::Bound(model.PackLevel, -1, questLevels - 1, "as the level of the pack");
    if (!std::ranges::all_of(model.TutorialQuestsTypes, [](auto kind) { return IsNamed(kind); })) {
        Mended("the first pack's kinds of quests are this build's");
        model.TutorialQuestsTypes = Model().TutorialQuestsTypes;
    }
}

bool IsPlanet(int id) {
    return id >= 0 && id < PlanetsDB::Current().GetNumberOfPlanets();
}

void MendPlanetLevels(RemoteUpgradeBalanceModel& model) {
    std::vector<PlanetLevelInfo>& planets = model.PlanetsLevelInfo;
    const size_t unknown = std::erase_if(planets, [](const PlanetLevelInfo& each) { return !IsPlanet(each.PlanetId); });
    const size_t repeats = SaveMends::DropRepeats(planets, &PlanetLevelInfo::PlanetId);
    if (unknown + repeats > 0)
        Mended("dropped {} of the upgrades' balance of no planet or listed twice",
               Counted(unknown + repeats, "level", "levels"));
    for (PlanetLevelInfo& planet : planets)
        SaveMends::Bound(planet.LastLevelUp, PlanetLevelInfo::firstLevel, std::numeric_limits<int>::max(),
                         "as a planet's last level up");
}

void MendRebalance(MonetizationRebalanceModel& model) {
    const MonetizationRebalanceModel plain;
    Setting(model.TimeBoosterForAd, plain.TimeBoosterForAd, "seconds of the capsule boost for a video");
    Setting(model.TimeBoosterRewardFree, plain.TimeBoosterRewardFree, "seconds of the free capsule boost");
    Setting(model.MaxTime2x, plain.MaxTime2x, "most seconds of double coins");
    Setting(model.UpTime2x, plain.UpTime2x, "seconds of double coins a video");
    // The sixth video of a run pays diamonds: a count below 0 would pay them at the next.
    NotNegative({{&model.CountActive2x, "double-coins videos"}, {&model.CountDay, "offer days"}});
    SaveMends::Bound(model.TypeView, static_cast<int>(DoubleCoinsPopupExperiment::Running),
                     static_cast<int>(DoubleCoinsPopupExperiment::EndShown), "as the face of the double-coins popup");
}

void MendSinks(NewCurrencySinksModel& model) {
    NotNegative({{&model.SpinsNumber, "paid spins"},
                 {&model.CountOpenedRoulettePopup, "openings of the wheel"},
                 {&model.CountOfUseRoulette, "spins"},
                 {&model.CountOpenedSpaceStoreShipPopup, "openings of the store ship"},
                 {&model.CountOfUseSpaceStoreShipBoost, "store ship purchases"},
                 {&model.CountOpenedCapsuleBoostPopup, "openings of the capsule boost"},
                 {&model.CountOfUseCapsuleBoost, "capsule boosts"},
                 {&model.CountOpenedMissionBoostPopup, "openings of the mission boost"},
                 {&model.CountOfUseMissionBoost, "mission boosts"}});
}

void MendRoulette(TransferRouletteModel& model) {
    NotNegative({{&model.CountOpenedRoulettePopup, "openings of the wheel"},
                 {&model.CountOfUseRoulette, "spins"},
                 {&model.CountFreeSpins, "free spins"},
                 {&model.CountPaidSpins, "paid spins"},
                 {&model.CountRewardSpins, "video spins"}});
    SaveMends::Bound(model.OpenRouletteAfterProfessorStep, 0, firstOpeningAfterTheNarrator,
                     "as the wheel's first opening");
}

// The drops of the special currency lie on owned planets, in their regions, no more than a region holds.
void MendDrops(NewYearFeaturesModel& model) {
    auto& planets = model.SpecialCurrencyPlanetsData;
    const size_t unknown =
        std::erase_if(planets, [](const SpecialCurrencyPlanetData& each) { return !IsPlanet(each.PlanetId); });
    const size_t repeats = SaveMends::DropRepeats(planets, &SpecialCurrencyPlanetData::PlanetId);
    if (unknown + repeats > 0)
        Mended("dropped {} of the special currency's drops of no planet or listed twice",
               Counted(unknown + repeats, "planet", "planets"));
    for (SpecialCurrencyPlanetData& planet : planets) {
        std::vector<int>& regions = planet.RegionsCountCurrencyObjects;
        if (regions.size() > Constants::MaxNumberOfRegion) {
            Mended("planet {} had drops in {} regions, and has {}", planet.PlanetId, regions.size(),
                   Constants::MaxNumberOfRegion);
            regions.resize(Constants::MaxNumberOfRegion);
        }
        for (int& drops : regions)
            SaveMends::Bound(drops, 0, model.MaxCountCurrencyObjects, "drops in a region");
    }
}

void MendNewYear(NewYearFeaturesModel& model) {
    const NewYearFeaturesModel plain;
    Setting(model.MaxCountCurrencyObjects, plain.MaxCountCurrencyObjects, "most drops in a region");
    Setting(model.SpecialCurrencyChargeTime, plain.SpecialCurrencyChargeTime, "seconds for a drop");
    Setting(model.SpecialCurrencyCountPickUp, plain.SpecialCurrencyCountPickUp, "currency of a drop");
    Setting(model.MagicSnowDuration, plain.MagicSnowDuration, "seconds of the magic snow");
    Setting(model.CapsuleGeneratorChargeTime, plain.CapsuleGeneratorChargeTime, "seconds for a generated capsule");
    SaveMends::BoundNotNegative(model.SpecialCurrencyCount, "of the special currency");
    MendDrops(model);

    const size_t unknown =
        std::erase_if(model.UpgradesData, [](const auto& each) { return !IsNamed(each.UpgradeType); });
    const size_t repeats = SaveMends::DropRepeats(model.UpgradesData, &NewYearUpgradeData::UpgradeType);
    if (unknown + repeats > 0)
        Mended("dropped {} of no kind or listed twice", Counted(unknown + repeats, "upgrade", "upgrades"));

    const int chain = ChainOf(TypeGameEvent::NewYear2020);
    MendQuests<NewYearFeaturesModel>(model, chain);
    SaveMends::Bound(model.CurrentDayIndex, 0, NewYearFeaturesModel::dayCount, "as the quest day");
    SaveMends::Bound(model.DaysFinishedInEarlierWinters, 0, NewYearFeaturesModel::dayCount,
                     "days finished in earlier winters");
    for (double& compensation : model.DaysCompensation)
        SaveMends::BoundNotNegative(compensation, "of a late join's gift");
    for (size_t day = 0; day < model.LootboxRewards.size(); ++day) {
        NewYearLootboxRewardData& lootbox = model.LootboxRewards[day];
        if (!IsNamed(lootbox.LootboxRewardType)) {
            Mended("the lootbox of day {} held a reward of no kind, and holds this build's", day);
            lootbox = plain.LootboxRewards[day];
        }
        // A skin dresses a creature of the chain, which the count names.
        const bool isCreature = lootbox.Count >= 0 && lootbox.Count < chain;
        if (lootbox.LootboxRewardType == NewYearLootboxRewardType::CreatureSkin && !isCreature) {
            Mended("the lootbox of day {} dressed creature {}, and holds this build's", day, lootbox.Count);
            lootbox = plain.LootboxRewards[day];
        }
        SaveMends::BoundNotNegative(lootbox.Count, "in a day's lootbox");
    }
}

} // namespace

void SaveCheck::Mend(ExperimentData& experiments) {
    MendSinks(experiments.NewCurrencySinksModel);
    // The events' quests are played in any event, the New Year's among them.
    MendQuests<QuestsModel>(experiments.QuestsModel, ChainOf(std::nullopt));
    MendNewYear(experiments.NewYearFeaturesModel);
    MendRoulette(experiments.TransferRouletteModel);
    MendPlanetLevels(experiments.RemoteUpgradeBalanceModel);
    MendRebalance(experiments.MonetizationRebalanceModel);
}
