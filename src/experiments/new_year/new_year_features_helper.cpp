/*
 * Works on the saved model of the New Year features and on the event's own save. Earning and
 * spending change the balance and the statistics together and then raise the change event. The
 * calendar hangs on CurrentDayIndex, which is at once the day being played and the number of days
 * finished: ResetQuests moves it on, the lootbox is looked up by it, and skins are worked out from
 * it instead of being stored. The dates of the days are brought in line with the season before
 * they are read.
 */
#include "experiments/new_year/new_year_features_helper.h"

#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "experiments/core/experiment_model.h"
#include "experiments/new_year/popups/new_year_notices.h"
#include "experiments/new_year/shop/rewind_time_upgrade_popup.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/popups/popup_system.h"

#include <cmath>

namespace {

using Model = NewYearFeaturesModel;
constexpr ExperimentModel<Model> model("NewYearFeatures");

constexpr float daySeconds = 86400;

constexpr int noUnlockDay = -1;
// Day indexes from 0. They have to match the places of the skins in the model's lootbox table,
// because a skin is switched on by these numbers and not by the lootbox: the location skin is
// entry 3 there, the planet skin entry 11, creature 5 entry 2.
constexpr int locationUnlockDay = 3;
constexpr int planetUnlockDay = 11;
constexpr std::array<std::pair<int, int>, 4> creatureUnlockDays = {{{1, 0}, {5, 2}, {8, 5}, {9, 9}}}; // id, day

PlayerStatisticData& Statistics() {
    return PlayerData::DataStatistic().PlayerStatisticData();
}

bool IsDayOfCalendar(int dayIndex) {
    return dayIndex >= 0 && dayIndex < Model::dayCount;
}

void StartMagicSnow() {
    ITimeController& clock = TimeController::Instance();
    // A running timer is replaced, not extended, so whatever time it had left is lost.
    if (const auto running = clock.GetTimer(TypeTimer::MagicSnowBooster))
        clock.DestroyTimer(running);
    clock.CreateTimer(TypeTimer::MagicSnowBooster, model->MagicSnowDuration);
    ++Statistics().NewYearEventMagicSnowBought;
    // So that the income on show doubles at once.
    NewYearFeaturesHelper::EventData()->AmberPerSecond().Calculate();
}

// The income is handed in, since a present left from an earlier winter is paid by the income of
// that winter's field. At 10 amber a second, 7200 s give 72000.
void RewindTime(double amberPerSecond) {
    const Ref<EventDataWrapper> data = NewYearFeaturesHelper::EventData();
    const double amount = amberPerSecond * NewYearFeaturesHelper::rewoundSeconds;
    data->AddAmber(amount);
    PopupSystem::Instance().OpenPopup<RewindTimeUpgradePopup>()->SetData(amount);
    ++Statistics().NewYearEventRewindTimeBought;
}

} // namespace

Ref<EventDataWrapper> NewYearFeaturesHelper::EventData() {
    return GameEventSystem::GetGameEventData(TypeGameEvent::NewYear2020);
}

bool NewYearFeaturesHelper::IsPlayerJoinedToEvent() {
    const Ref<EventDataWrapper> data = EventData();
    return data && data->GetUnrewardedSeason();
}

double NewYearFeaturesHelper::SpecialCurrencyCount() {
    return model.Get(&Model::SpecialCurrencyCount);
}

void NewYearFeaturesHelper::AddSpecialCurrency(double count) {
    model->SpecialCurrencyCount += count;
    Statistics().NewYearEventSpecialCurrencyGet += count;
    OnSpecialCurrencyCountChanged.Raise();
}

void NewYearFeaturesHelper::RemoveSpecialCurrency(double count) {
    model->SpecialCurrencyCount -= count;
    Statistics().NewYearEventSpecialCurrencySpent += count;
    OnSpecialCurrencyCountChanged.Raise();
}

// A price equal to the balance is accepted. On false nothing has been taken, so the caller may
// hand over the goods on true alone.
bool NewYearFeaturesHelper::TryToPay(double price) {
    if (!IsEnoughtSpecialCurrencyForRemove(price)) {
        PopupSystem::Instance().OpenPopup<NewYearNoSpecialCurrencyPopup>();
        return false;
    }
    RemoveSpecialCurrency(price);
    return true;
}

void NewYearFeaturesHelper::CalculateSpecialCurrencyCompensation() {
    if (model->CompensationHasAdded)
        return;
    // The elapsed time is measured from the first day's date, which must belong to the present
    // season.
    FollowTheSeason();
    const double elapsed = TimeController::Instance().GetCurrentTime() - model->DaysDatetime.front();
    // A day counts as soon as it has begun: 2.5 days after the start gives 3, and so the entry at
    // index 2. The clamp gives the first entry to a player who is here before the start, and the
    // last one to a player who comes after the end.
    const int daysBegun = ToInt(std::ceil(static_cast<float>(elapsed) / daySeconds));
    // A gift, so the statistic of what was earned does not count it.
    model->SpecialCurrencyCount += model->DaysCompensation[std::clamp(daysBegun, 1, Model::dayCount) - 1];
    // Set together with the gift, so a second call leaves at the top; StartNewWinter clears it
    // again.
    model->CompensationHasAdded = true;
    OnSpecialCurrencyCountChanged.Raise();
}

bool NewYearFeaturesHelper::HasCurrencyOnPlanet(int planetId) {
    // The model is tested first, so the question can be asked while there is none, and the answer
    // is then no.
    const SpecialCurrencyPlanetData* const planet = model ? model->FindPlanetData(planetId) : nullptr;
    return planet && std::ranges::any_of(planet->RegionsCountCurrencyObjects, [](int count) { return count > 0; });
}

bool NewYearFeaturesHelper::SpecialCurrencyWasPressed() {
    return model.Get(&Model::SpecialCurrencyWasPressed);
}

void NewYearFeaturesHelper::SetSpecialCurrencyWasPressed(bool value) {
    model.Set(&Model::SpecialCurrencyWasPressed, value);
}

bool NewYearFeaturesHelper::HasSeenSpecialCurrencyInfoPopup() {
    return model.Get(&Model::SeenSpecialCurrencyInfoPopup);
}

void NewYearFeaturesHelper::SetSeenSpecialCurrencyInfoPopup() {
    model.Set(&Model::SeenSpecialCurrencyInfoPopup, true);
}

bool NewYearFeaturesHelper::HasSeenUpgrades() {
    return model.Get(&Model::HasSeenUpgrades);
}

void NewYearFeaturesHelper::SetSeenUpgrades() {
    model.Set(&Model::HasSeenUpgrades, true);
}

// A type without a record gets an unbought one, so there is always something to refer to. Adding
// may move the records, so a reference from an earlier call should not be kept across a call for
// another type.
NewYearUpgradeData& NewYearFeaturesHelper::GetUpgradeData(NewYearUpgradeType type) {
    auto& upgrades = model->UpgradesData;
    const auto found = std::ranges::find(upgrades, type, &NewYearUpgradeData::UpgradeType);
    return found != upgrades.end() ? *found : upgrades.emplace_back(NewYearUpgradeData{.UpgradeType = type});
}

double NewYearFeaturesHelper::GetCapsuleGeneratorRechargeTime() {
    return model->CapsuleGeneratorChargeTime;
}

double NewYearFeaturesHelper::GetLastIssuedCapsuleGeneratorTime() {
    return model->LastIssuedCapsuleGeneratorTime;
}

void NewYearFeaturesHelper::SetLastIssuedCapsuleGeneratorTime(double time) {
    model->LastIssuedCapsuleGeneratorTime = time;
}

bool NewYearFeaturesHelper::IsBoosterActive(NewYearBoosterType type) {
    if (type != NewYearBoosterType::MagicSnow)
        return false;
    const auto timer = TimeController::Instance().GetTimer(TypeTimer::MagicSnowBooster);
    return timer && !timer->IsDone();
}

// Whatever is not magic snow is treated as a rewind, at the income of this moment.
void NewYearFeaturesHelper::ActivateBooster(NewYearBoosterType type) {
    if (type == NewYearBoosterType::MagicSnow)
        StartMagicSnow();
    else
        RewindTime(EventData()->AmberPerSecond());
}

// Repeating this is harmless, because the same season gives the same dates. A season without dates
// changes nothing.
void NewYearFeaturesHelper::FollowTheSeason() {
    const SeasonManager* const schedule = GameEventSystem::GetSeasonManager(TypeGameEvent::NewYear2020);
    const SeasonInfo* const season = schedule ? schedule->GetActualSeason() : nullptr;
    if (model && season && season->IsDated())
        model->SetCalendarOfSeason(season->StartDate);
}

bool NewYearFeaturesHelper::IsDayAvailable(int dayIndex) {
    FollowTheSeason();
    // The order matters: the model and the index have to be checked before the index reaches the
    // array of dates.
    return model && IsDayOfCalendar(dayIndex) &&
           TimeController::Instance().GetCurrentTime() >= model->DaysDatetime[dayIndex];
}

int NewYearFeaturesHelper::GetCurrentDayIndex() {
    return model.Get(&Model::CurrentDayIndex);
}

// The index is raised without a limit, so after the last day it lies one past the calendar. Code
// that looks up a day by it has to allow for that, as GrantLootbox does.
void NewYearFeaturesHelper::ResetQuests() {
    model->CurrentPack.clear();
    model->CurrentQuestIndex = 0;
    ++model->CurrentDayIndex;
    OnDayFinished.Raise();
}

std::pair<NewYearLootboxRewardType, double> NewYearFeaturesHelper::GetLootboxReward(int dayIndex) {
    const NewYearLootboxRewardData& lootbox = model->LootboxRewards.at(dayIndex);
    return {lootbox.LootboxRewardType, lootbox.Count};
}

void NewYearFeaturesHelper::StartNewWinter(const SeasonInfo& season, double earlierAmberPerSecond) {
    if (!model)
        return;
    // This has to come before the index goes back to 0, since the present belongs to the current
    // day. ResetQuests then counts that day as finished: with the location skin's present waiting
    // on day 3, the index becomes 4, and the skin is kept by the maximum below.
    if (model->CanGetFreeLootbox) {
        GrantLootbox(earlierAmberPerSecond);
        ResetQuests();
        model->CanGetFreeLootbox = false;
    }
    // The best winter counts, not the latest: after 6 finished days in one and 2 in the next, 6
    // stays, so no skin is lost.
    model->DaysFinishedInEarlierWinters = std::max(model->DaysFinishedInEarlierWinters, model->CurrentDayIndex);
    model->CurrentPack.clear();
    model->CurrentQuestIndex = 0;
    model->CurrentDayIndex = 0;
    model->CompensationHasAdded = false;
    if (season.IsDated())
        model->SetCalendarOfSeason(season.StartDate);
    OnQuestProgressChanged.Raise();
}

void NewYearFeaturesHelper::GetLootboxReward() {
    const Ref<EventDataWrapper> data = EventData();
    GrantLootbox(data ? static_cast<double>(data->AmberPerSecond()) : 0);
}

// Grants the contents and nothing more. Moving on to the next day and clearing CanGetFreeLootbox
// are left to the caller, as StartNewWinter shows.
void NewYearFeaturesHelper::GrantLootbox(double amberPerSecond) {
    if (!IsDayOfCalendar(GetCurrentDayIndex()))
        return;
    // A skin needs no granting: it follows from the days that are finished.
    const auto [type, count] = GetLootboxReward(GetCurrentDayIndex());
    // Calls RewindTime itself, because ActivateBooster would use the present income and not the
    // one handed in.
    if (type == NewYearLootboxRewardType::RewindTimeBoost) {
        RewindTime(amberPerSecond);
    } else if (type == NewYearLootboxRewardType::MagicSnowBoost) {
        ActivateBooster(NewYearBoosterType::MagicSnow);
    } else if (type == NewYearLootboxRewardType::SpecialCurrency) {
        AddSpecialCurrency(count);
    }
    OnQuestProgressChanged.Raise();
}

// A skin won in an earlier winter stays on.
int NewYearFeaturesHelper::GetSkinIndex(TypeSkin type, int index) {
    // Without a model no day is finished, which leaves the skins that have to be won plain.
    const int finished = model ? std::max(model->CurrentDayIndex, model->DaysFinishedInEarlierWinters) : 0;
    // An index is compared with a count: the skin of day 3 is still off with 3 days finished (0 to
    // 2) and comes on with 4.
    return GetUnlockSkinDay(type, index) < finished ? 1 : 0;
}

int NewYearFeaturesHelper::GetUnlockSkinDay(TypeSkin type, int index) {
    // There is one planet skin, so the index plays no part here.
    if (type == TypeSkin::Planet)
        return planetUnlockDay;
    if (type == TypeSkin::Location)
        return index == 1 ? locationUnlockDay : noUnlockDay;
    const auto found = std::ranges::find(creatureUnlockDays, index, &std::pair<int, int>::first);
    return found != creatureUnlockDays.end() ? found->second : noUnlockDay;
}
