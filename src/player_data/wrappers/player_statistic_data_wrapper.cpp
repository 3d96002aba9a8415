/*
 * Keeps sessions, play time, taps, rewarded videos and missions in a statistics record held by
 * reference, so the record must outlive the wrapper. Play time rests on one checkpoint:
 * CompliteLastSession sets it and moves the finished time aside, then RefreshSessionDuration adds
 * what has passed since and moves it on. Both do nothing until the TimeController is ready. Video
 * entries are found by kind and made on demand.
 */
#include "player_data/wrappers/player_statistic_data_wrapper.h"

#include "engine/core/math.h"
#include "engine/core/names.h"
#include "korrimat/game_analytics/analytics.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"

namespace {

constexpr int firstTapMilestoneOfOldSaves = 20;
constexpr double secondsPerDay = 86400;

double Now() {
    return TimeController::Instance().GetCurrentTime();
}

} // namespace

PlayerStatisticDataWrapper::PlayerStatisticDataWrapper(::PlayerStatisticData& record) : record(record) {
    // Taps are compared with the milestone for equality, so a milestone of 0 would not be met by a
    // count that climbs from 0.
    if (record.NextCountTappedCatsForSendToAmplitude == 0)
        record.NextCountTappedCatsForSendToAmplitude = firstTapMilestoneOfOldSaves;
    InitShowedRewardItemsInfo();
}

void PlayerStatisticDataWrapper::InitShowedRewardItemsInfo() {
    for (const TypeAdWarning type : EnumValues<TypeAdWarning>())
        RewardItem(type);
}

// Made when it is missing.
AdsRewardTypeItem& PlayerStatisticDataWrapper::RewardItem(TypeAdWarning type) {
    // The reference returned points into this vector, and making another kind's item may move them
    // all, so use it at once.
    std::vector<AdsRewardTypeItem>& items = record.ShowedRewardItemsInfo;
    const auto found = std::ranges::find(items, type, &AdsRewardTypeItem::AdsType);
    return found == items.end() ? items.emplace_back(AdsRewardTypeItem{.AdsType = type}) : *found;
}

void PlayerStatisticDataWrapper::NewSession() {
    Analytics::SessionStart();
    ++record.Session;
    record.spendCoinsAtLastSession = 0;
    record.spendCrystalsAtLastSession = 0;
    // Session is already raised here: the first session is 1 and passes in silence, the second is
    // a return.
    if (record.Session > 1)
        PlayerData::DataAchievement().SayAboutReturnToTheGame();
}

int PlayerStatisticDataWrapper::CurrentDay() {
    // A new player's clock stands near 0 until the server answers, and a first day noted then would lie in 1970.
    if (record.FirstDayTimestamp <= 0 && SynchronizedTime::IsTimeSynced())
        record.FirstDayTimestamp = Now();
    // Spans of 24 hours, not calendar days: 180000 seconds after the first timestamp is 2.08 days,
    // so day 2.
    return record.FirstDayTimestamp > 0 ? ToInt((Now() - record.FirstDayTimestamp) / secondsPerDay) : 0;
}

void PlayerStatisticDataWrapper::RefreshSessionDuration() {
    if (!TimeController::IsInit())
        return;
    // A clock set back counts as no play time, and the checkpoint follows it back.
    record.NowSessionDuration += std::max(0.0, Now() - record.SaveTimeCheckPoint);
    record.SaveTimeCheckPoint = Now();
}

void PlayerStatisticDataWrapper::CompliteLastSession() {
    if (!TimeController::IsInit())
        return;
    // Hands the play time over and zeroes it for the new session in one step.
    if (record.SaveTimeCheckPoint > 0)
        record.LastSessionDuration = std::exchange(record.NowSessionDuration, 0);
    record.LastSessionsAdsCount = 0;
    record.SaveTimeCheckPoint = Now();
}

void PlayerStatisticDataWrapper::AddGlobalTap(int catID) {
    SetCountGlobalTappedCats(CountGlobalTappedCats() + 1);
    TapOnCatEvent.Raise(catID);
}

void PlayerStatisticDataWrapper::SetCountGlobalTappedCats(int count) {
    record.CountGlobalTappedCats = count;
    ++record.ClicksDaily;
    // Doubles on an exact hit: tap 20 sets 40, and tap 40 sets 80.
    if (record.NextCountTappedCatsForSendToAmplitude == count)
        record.NextCountTappedCatsForSendToAmplitude = ToInt(2.0 * count);
}

bool PlayerStatisticDataWrapper::IsTypeAdWarningShowed(TypeAdWarning type) const {
    return std::ranges::any_of(record.ShowedRewardItemsInfo, [&](const AdsRewardTypeItem& item) {
        return item.AdsType == type && item.NumberOfWatching > 0;
    });
}

void PlayerStatisticDataWrapper::SetAdWarningAsShowed(TypeAdWarning type) {
    AdsRewardTypeItem& item = RewardItem(type);
    ++item.NumberOfWatching;
    ++item.LastSessionsWatched;
}

void PlayerStatisticDataWrapper::AddCompletedMission() {
    ++record.NumberOfMissionsCompleted;
    ++record.MissionsCompletedDaily;
}

void PlayerStatisticDataWrapper::AddCountBuyOfferDay(int offerDay) {
    const std::array counters = {&record.CountBuyOfferDay0, &record.CountBuyOfferDay1, &record.CountBuyOfferDay2,
                                 &record.CountBuyOfferDay3, &record.CountBuyOfferDay4};
    if (offerDay >= 0 && offerDay < std::ssize(counters))
        ++*counters[offerDay];
}

// Day 10 gives 5, whose label is Periods[4], "8-14". Days below 1 come back unchanged and have no
// label.
int PeriodsOfAnalytics::GetNeededPeriods(int day) {
    if (day < 4)
        return day;
    if (day <= 7)
        return 4;
    if (day <= 14)
        return 5;
    return day <= 30 ? 6 : 7;
}
