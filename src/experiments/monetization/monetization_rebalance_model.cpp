/*
 * Ties each field of the rebalance's model to its name in the archive; a name changed here would
 * no longer match values already saved.
 */
#include "experiments/monetization/monetization_rebalance_model.h"

#include "engine/core/archive.h"

void MonetizationRebalanceModel::Fields(Archive& a) {
    a("IsFirstCapsuleBoost", IsFirstCapsuleBoost);
    a("TimeBoosterForAd", TimeBoosterForAd);
    a("TimeBoosterRewardFree", TimeBoosterRewardFree);
    a("MaxTime2x", MaxTime2x);
    a("UpTime2x", UpTime2x);
    a("CountActive2x", CountActive2x);
    a("TypeView", TypeView);
    a("IsOfferReward", IsOfferReward);
    a("CountDay", CountDay);
    a("LastDay", LastDay);
}
