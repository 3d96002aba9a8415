/*
 * Checks what a shown ad leaves in the player's saved record, and which set of quotas that record
 * keeps as the remote settings change.
 */
#include "player_data/clock/time_controller.h"
#include "player_data/records/save_data.h"
#include "store/ads/player_video_ads_data_wrapper.h"
#include "support/player_fixture.h"

#include <fmt/core.h>

namespace {

using VideoAdsTest = PlayerFixture;

TEST_F(VideoAdsTest, CountsEachPlacementAndLeavesTheFieldsOwnOutOfTheSharedQuota) {
    Start();
    const PlayerVideoAdsData& record = Document().VideoAdsData;
    PlayerData::DataVideoAds().CountShowedAd(TypeAdWarning::FreeChest);
    EXPECT_EQ(record.AllAdLastUse, 0);

    // Roulette, unlike the free chest, stamps the shared time of last use; the statistic counts
    // both views, hence 2.
    PlayerData::DataVideoAds().CountShowedAd(TypeAdWarning::Roulette);
    ASSERT_EQ(record.AdCounter.size(), 16u);
    EXPECT_EQ(record.AdCounter.back(), 1);
    EXPECT_EQ(record.AllAdLastUse, TimeController::Instance().GetCurrentTime());
    EXPECT_EQ(Document().StatisticData.ValueOfWatchedReward, 2);
}

TEST_F(VideoAdsTest, APlayerStaysWithTheFirstSetOfQuotas) {
    PlayerVideoAdsData record;
    const auto versionAfterStart = [&](int quota, int version, bool isNewPlayer) {
        services.Restart(
            fmt::format(R"({{"remote_settings": {{"IdQuota": "{}", "SettingsVersion": "{}"}}}})", quota, version));
        EXPECT_EQ(PlayerVideoAdsDataWrapper(record, isNewPlayer).GetIdQuota(), 3);
        return record.SettingsVersion;
    };
    EXPECT_EQ(versionAfterStart(3, 1, true), 1);
    // The same record goes through all three starts. Version 2 comes with quota 4, so quota 3 and
    // version 1 stay; version 5 comes with quota 3 again and is taken.
    EXPECT_EQ(versionAfterStart(4, 2, false), 1);
    EXPECT_EQ(versionAfterStart(3, 5, false), 5);
}

} // namespace
