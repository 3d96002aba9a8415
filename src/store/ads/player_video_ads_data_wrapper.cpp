#include "store/ads/player_video_ads_data_wrapper.h"

#include "platform/services.h"
#include "platform/settings.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/ads_behaviour.h"

namespace {

// As a stored quota: a new player, who takes whichever set is on offer. As a remote one: no set is.
constexpr int noQuota = -10;

// Videos that the field itself offers.
bool IsOutsideSharedQuota(TypeAdWarning type) {
    return type >= TypeAdWarning::FreeChest && type <= TypeAdWarning::RewardChest;
}

} // namespace

PlayerVideoAdsDataWrapper::PlayerVideoAdsDataWrapper(PlayerVideoAdsData& record, bool isItNewPlayer) : record(record) {
    if (isItNewPlayer)
        record.IdQuota = noQuota;
    Initialize();
}

// A player stays with the first set of quotas, and follows the remote settings only while they are of that set.
void PlayerVideoAdsDataWrapper::Initialize() {
    const RemoteSettings& remote = Services::Remote();
    const int remoteQuota = remote.GetInt("IdQuota", noQuota);
    if (remoteQuota == noQuota)
        return;
    if (record.IdQuota == noQuota)
        record.IdQuota = remoteQuota;
    if (remoteQuota >= 0 && remoteQuota != record.IdQuota)
        return;

    record.SettingsVersion = remote.GetInt("SettingsVersion", record.SettingsVersion);
    record.AllMaxAllowedAdShows = remote.GetInt("allMaxAllowedAdShows_v1.4.23", record.AllMaxAllowedAdShows);
    record.AllAdsTimerRechargeTime = remote.GetFloat("allAdsTimerRechargeTime_v1.4.23", record.AllAdsTimerRechargeTime);
}

void PlayerVideoAdsDataWrapper::CheckSizeOfAray(TypeAdWarning type) {
    const size_t size = std::max({static_cast<size_t>(type) + 1, record.AdCounter.size(), record.AdLastUse.size()});
    record.AdCounter.resize(size);
    record.AdLastUse.resize(size);
}

bool PlayerVideoAdsDataWrapper::IsAdAvailable(TypeAdWarning type) {
    CheckSizeOfAray(type);
    return true;
}

void PlayerVideoAdsDataWrapper::CountShowedAd(TypeAdWarning type) {
    const double now = TimeController::Instance().GetCurrentTime();
    CheckSizeOfAray(type);
    ++record.AdCounter.at(static_cast<size_t>(type));
    record.AdLastUse.at(static_cast<size_t>(type)) = now;
    if (!IsOutsideSharedQuota(type))
        record.AllAdLastUse = now;

    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    ++statistics.RewardADWatchedDaily;
    ++statistics.ValueOfWatchedReward;
    ++statistics.LastSessionsAdsCount;

    AdsBehaviour::RewardWatchedHandler();
    OnAdFinished.Raise();
}
