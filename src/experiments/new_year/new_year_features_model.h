#pragma once

#include "events/quests/quest.h"
#include "experiments/core/experiment.h"

#include <memory>
#include <vector>

// The numbers of all these are stored in saves.
enum class NewYearQuestType {
    TapCreatures = 0,
    GetCreature = 1,
    MergeCreatures = 2,
    CollectCreatures = 3,
    GetX2Tap = 4,
    GainAmber = 5,
    CollectAmberMoneyBox = 6,
    GetX4ClickBonus = 7,
    GetNewCreature = 8,
    GetVAChest = 9,
    BuyEgg = 10,
    CollectEventScore = 11,
};
enum class NewYearQuestRewardType { Amber = 0, Diamond = 1, Creature = 2 };
enum class NewYearLootboxRewardType {
    SpecialCurrency = 0,
    MagicSnowBoost = 1,
    RewindTimeBoost = 2,
    LocationSkin = 3,
    CreatureSkin = 4,
    PlanetSkin = 5,
};
enum class NewYearUpgradeType { LevelUpBuyingCreature = 0, CreatureCapsuleGenerator = 1 };
enum class NewYearBoosterType { RewindTime = 0, MagicSnow = 1 };

using NewYearQuestData = Quest<NewYearQuestType, NewYearQuestRewardType>;

// How many drops of the special currency lie in each region of a planet.
struct SpecialCurrencyPlanetData {
    int PlanetId = 0;
    std::vector<int> RegionsCountCurrencyObjects;

    void Fields(Archive& a);
};

struct NewYearUpgradeData {
    NewYearUpgradeType UpgradeType = NewYearUpgradeType::LevelUpBuyingCreature;
    bool IsBought = false;

    void Fields(Archive& a);
};

struct NewYearLootboxRewardData {
    NewYearLootboxRewardType LootboxRewardType = NewYearLootboxRewardType::SpecialCurrency;
    double Count = 0; // for a creature's skin, the creature's id

    void Fields(Archive& a);
};

// The settings and the state of all that runs beside the New Year event. Times are in seconds, and prices in the
// special currency.
struct NewYearFeaturesModel : IExperimentDataModel {
    static constexpr int PackMaxQuestIndex = questsPerPack - 1;
    static constexpr int dayCount = 12;

    template <class T>
    using ByDay = std::array<T, dayCount>;

    NewYearFeaturesModel();

    // Adds whatever rows are missing; a second call changes nothing.
    void Initialize() override;
    // The quest days are 27 December to 7 January of the winter in which a New Year season that starts then runs.
    void SetCalendarOfSeason(double seasonStart);
    void UpdateSpecialCurrencyPlanetsData();
    // Null for a planet that has no row.
    SpecialCurrencyPlanetData* FindPlanetData(int planetId);
    int GetCountOfCurrencyObjects() const;

    // The tables that no save holds. An amber target or reward counts seconds of income, and a creature reward is the
    // distance back from the size of the collection.
    static float BoostersPrices(NewYearBoosterType type);
    static float UpgradesPrices(NewYearUpgradeType type);
    static float TypeValues(NewYearQuestType type, int level);
    static NewYearQuestRewardType TypeRewards(NewYearQuestType type);
    static float CountRewards(NewYearQuestType type, int level);
    static float QuestsSkipPrice(NewYearQuestType type, int level);

    // The special currency, and its drops on the planets.
    int MaxCountCurrencyObjects = 10;
    double SpecialCurrencyCount = 0;
    std::vector<SpecialCurrencyPlanetData> SpecialCurrencyPlanetsData;
    float SpecialCurrencyChargeTime = 300;
    double SpecialCurrencyLastGetTime = 0;
    bool SeenSpecialCurrencyInfoPopup = false;
    int SpecialCurrencyCountPickUp = 2; // what one drop gives on average

    // Boosters and upgrades.
    int MagicSnowDuration = 1200;
    std::vector<NewYearUpgradeData> UpgradesData;
    bool HasSeenUpgrades = false;
    double LastIssuedCapsuleGeneratorTime = 0;
    double CapsuleGeneratorChargeTime = 900;

    // The quests: a pack a day.
    std::vector<std::shared_ptr<NewYearQuestData>> CurrentPack;
    int CurrentQuestIndex = 0;
    int PackLevel = -1; // the level drawn for the newest quest
    bool HasSeenQuests = false;
    bool CompletedFirstQuestsPacks = false;
    bool CanGetFreeLootbox = false;
    int CurrentDayIndex = 0; // dayCount after the last
    std::array<NewYearQuestType, questsPerPack> TutorialQuestsTypes = firstPack<NewYearQuestType>;

    // The calendar: when each day opens, what a player who joins on it is given, and what its lootbox holds.
    ByDay<double> DaysDatetime{};
    ByDay<double> DaysCompensation = {0, 50, 75, 100, 125, 150, 175, 200, 220, 250, 265, 290};
    bool CompensationHasAdded = false;
    bool SpecialCurrencyWasPressed = false;
    ByDay<NewYearLootboxRewardData> LootboxRewards;
    // The most days that the player finished in a winter before this one, whose skins stay won.
    int DaysFinishedInEarlierWinters = 0;

    void Fields(Archive& a);
};
