/*
 * Hands each field of the sinks' model to the archive under a name.
 */
#include "experiments/sinks/new_currency_sinks_model.h"

#include "engine/core/archive.h"

// The names are strings of their own, so renaming a member does not change them. A field added to
// the struct has to be added here too, or the archive never sees it.
void NewCurrencySinksModel::Fields(Archive& a) {
    a("SpinsNumber", SpinsNumber);
    a("LastSpinTimestamp", LastSpinTimestamp);
    a("LastSpinDoubleCoinsTime", LastSpinDoubleCoinsTime);
    a("CountOpenedRoulettePopup", CountOpenedRoulettePopup);
    a("CountOfUseRoulette", CountOfUseRoulette);
    a("FirstSpin", FirstSpin);
    a("LastSpaceStoreShipAppeared", LastSpaceStoreShipAppeared);
    a("FirstUseSpaceStoreShip", FirstUseSpaceStoreShip);
    a("CountOpenedSpaceStoreShipPopup", CountOpenedSpaceStoreShipPopup);
    a("CountOfUseSpaceStoreShipBoost", CountOfUseSpaceStoreShipBoost);
    a("LastUseCapsuleProgressBoostTimestamp", LastUseCapsuleProgressBoostTimestamp);
    a("LastUseFree", LastUseFree);
    a("LastSkipCapsuleProgressBoostTimestamp", LastSkipCapsuleProgressBoostTimestamp);
    a("CountOpenedCapsuleBoostPopup", CountOpenedCapsuleBoostPopup);
    a("CountOfUseCapsuleBoost", CountOfUseCapsuleBoost);
    a("IsMissionBoost", IsMissionBoost);
    a("CountOpenedMissionBoostPopup", CountOpenedMissionBoostPopup);
    a("CountOfUseMissionBoost", CountOfUseMissionBoost);
    // Goes with the start time: without it a rebalanced boost earned by a video would be measured
    // by the free one's length after loading.
    a("RewardForAds", RewardForAds);
}
