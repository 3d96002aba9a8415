#pragma once

#include "engine/core/event.h"
#include "experiments/new_year/quests/new_year_quests.h"

class EventDataWrapper;
struct SeasonInfo;

// The one way to all that runs beside the New Year event: its special currency (the player knows it as snowflakes),
// the upgrades and boosters which that buys, and the calendar of quest days with their lootboxes and skins.
class NewYearFeaturesHelper : public NewYearQuests {
public:
    enum class TypeSkin { Planet = 0, Location = 1, Creature = 2 };

    // The New Year's save, whichever event is the current one.
    static Ref<EventDataWrapper> EventData();
    // Whether the player has a New Year season that is not yet rewarded.
    static bool IsPlayerJoinedToEvent();

    // The special currency. Removing does not look at the balance.
    static double SpecialCurrencyCount();
    static void AddSpecialCurrency(double count);
    static bool IsEnoughtSpecialCurrencyForRemove(double count) { return SpecialCurrencyCount() >= count; }
    static void RemoveSpecialCurrency(double count);
    // Takes the price, or else tells the player where to find more.
    static bool TryToPay(double price);
    // Makes up, once, for the days that a latecomer has missed.
    static void CalculateSpecialCurrencyCompensation();
    static bool HasCurrencyOnPlanet(int planetId);
    static inline Event<> OnSpecialCurrencyCountChanged;

    // What the player has already been shown.
    static bool SpecialCurrencyWasPressed();
    static void SetSpecialCurrencyWasPressed(bool value);
    static bool HasSeenSpecialCurrencyInfoPopup();
    static void SetSeenSpecialCurrencyInfoPopup();
    static bool HasSeenUpgrades();
    static void SetSeenUpgrades();

    // Upgrades, which are bought once.
    static float GetUpgradePrice(NewYearUpgradeType type) { return NewYearFeaturesModel::UpgradesPrices(type); }
    static NewYearUpgradeData& GetUpgradeData(NewYearUpgradeType type);
    static double GetCapsuleGeneratorRechargeTime();
    static double GetLastIssuedCapsuleGeneratorTime();
    static void SetLastIssuedCapsuleGeneratorTime(double time);

    // Boosters. Rewinding acts at once, so it is never active; magic snow starts its full time over.
    static constexpr double rewoundSeconds = 2 * 60 * 60;
    static float GetBoosterPrice(NewYearBoosterType type) { return NewYearFeaturesModel::BoostersPrices(type); }
    static bool IsBoosterActive(NewYearBoosterType type);
    static void ActivateBooster(NewYearBoosterType type);

    // The calendar. Days open by their date and are played in order; ResetQuests ends the current one. Their dates
    // follow the New Year season of the schedule, and stay as saved while there is none.
    static void FollowTheSeason();
    static bool IsDayAvailable(int dayIndex);
    static bool IsDayFinished(int dayIndex) { return dayIndex < GetCurrentDayIndex(); }
    static int GetCurrentDayIndex();
    static void ResetQuests();
    static inline Event<> OnDayFinished;
    // A New Year season of a later winter has been joined: the quest days and the late-join gift begin afresh. What
    // the winter before earned stays: a present left unopened is given now, rewinding the income of the field that
    // earned it, and its skins stay on.
    static void StartNewWinter(const SeasonInfo& season, double earlierAmberPerSecond);

    // What a day's lootbox holds; and, without a day, the granting of the current one.
    static std::pair<NewYearLootboxRewardType, double> GetLootboxReward(int dayIndex);
    static void GetLootboxReward();

    // Skins: 0 is plain and 1 festive. What has no skin to win has the day -1, which counts as finished.
    static constexpr int skinCount = 2;
    static int GetUnlockSkinDay(TypeSkin type, int index);
    static int GetLocationSkinIndex() { return GetSkinIndex(TypeSkin::Location, 1); }
    static int GetPlanetSkinIndex() { return GetSkinIndex(TypeSkin::Planet, 1); }
    static int GetCreatureSkinIndex(int creature) { return GetSkinIndex(TypeSkin::Creature, creature); }

private:
    static int GetSkinIndex(TypeSkin type, int index);
    static void GrantLootbox(double amberPerSecond);
};
