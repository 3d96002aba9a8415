/*
 * Hands out one wrapper per kind of upgrade, made at the first request and reused afterwards. A
 * request looks among the kept wrappers, then among the planet's records, and makes a new record
 * only when both lack the kind. Wrapper and record list share one record object, so a change made
 * through a wrapper shows in the list too.
 */
#include "player_data/wrappers/planet_improvements_data_wrapper.h"

#include "experiments/monetization/featuring_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "game_data/tables/improvements_db.h"

namespace {

constexpr int mergesBeforeOffer = 3;

// While the featuring experiment runs, the price at level 0 decides alone, and a kind without that
// row is not free.
bool IsFreeFromStart(TypeImprovement type) {
    if (FeaturingHelper::IsExperimentActive()) {
        const ImprovementLevelInfo* first = ImprovementsDB::GetImprovementLevelInfo(type, 0);
        return first && first->Price == 0;
    }
    if (type == TypeImprovement::AutoCollectCoins || type == TypeImprovement::MergeScale)
        return RemoteUpgradeBalanceHelper::IsExperimentActive();
    return type == TypeImprovement::CreatingCapsuleTime;
}

} // namespace

std::optional<float> ImprovementDataItemWrapper::TableValue() const {
    const int level = std::min(Level(), ImprovementsDB::GetMaxLevel(GetTypeImprovement()));
    const ImprovementLevelInfo* info = ImprovementsDB::GetImprovementLevelInfo(GetTypeImprovement(), level);
    return info ? std::optional(info->Value) : std::nullopt;
}

void ImprovementDataItemWrapper::SetAsBought() {
    record->WasTheFirstPurchase = true;
    record->IsBoughtForUsing = true;
    record->IsActive = true;
}

// Two merges are too few and three are enough, but under the remote balance the count is ignored.
bool ImprovementDataItemWrapper::IsAccessibleAndEnoughtMerges() const {
    return record->IsAccessible &&
           (RemoteUpgradeBalanceHelper::IsExperimentActive() || record->mergesBeforeActivating >= mergesBeforeOffer);
}

Ref<ImprovementDataItemWrapper> PlanetImprovementsDataWrapper::GetImprovementData(TypeImprovement type) {
    if (const auto kept = GetImprovementDataFromCash(type))
        return kept;

    const auto found = std::ranges::find(records, static_cast<int>(type), &ImprovementData::id);
    const std::shared_ptr<ImprovementData> record = found == records.end() ? CreateImprovementData(type) : *found;
    // Applied once per wrapper, as later requests return above. The purchase flags stay as they
    // were.
    if (IsFreeFromStart(type))
        record->IsBoughtForUsing = true;
    // The list may move its pointers as it grows, but each wrapper stays where it is, so
    // references given out earlier hold.
    return wrappers.emplace_back(std::make_unique<ImprovementDataItemWrapper>(record)).get();
}

Ref<ImprovementDataItemWrapper> PlanetImprovementsDataWrapper::GetImprovementDataFromCash(TypeImprovement type) const {
    const auto found = std::ranges::find(wrappers, type, &ImprovementDataItemWrapper::GetTypeImprovement);
    return found == wrappers.end() ? nullptr : found->get();
}

std::shared_ptr<ImprovementData> PlanetImprovementsDataWrapper::CreateImprovementData(TypeImprovement type) {
    return records.emplace_back(std::make_shared<ImprovementData>(type));
}

int PlanetImprovementsDataWrapper::NumberOfImprovementsThatHaveMaxLevel() const {
    return static_cast<int>(std::ranges::count_if(records, [](const auto& record) {
        // A negative maximum has to be ruled out first, or an upgrade at level 0 would count as
        // complete.
        const int maxLevel = ImprovementsDB::GetMaxLevel(static_cast<TypeImprovement>(record->id));
        return maxLevel >= 0 && record->level >= maxLevel;
    }));
}
