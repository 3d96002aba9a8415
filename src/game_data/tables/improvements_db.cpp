/*
 * Holds the upgrade table and answers what a level of an upgrade costs and does. LoadVariant picks
 * the asset at load time, and FindRow underlies the level lookups, which report a missing kind or
 * level as null or -1. Levels that the player owns live in the current planet's progress, not
 * here; the lookup for the current level joins the two and may correct the stored one. LoadBalance
 * must exist before the first use if the experiments are to count.
 */
#include "game_data/tables/improvements_db.h"

#include "engine/assets/table.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "game_data/tables/load_balance.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"

#include <ranges>

namespace {

std::shared_ptr<ImprovementsDB> LoadVariant() {
    const LoadBalance* balance = LoadBalance::Instance();
    // Without a created balance the standard table is loaded even while the experiment is active.
    // Featuring is asked only after this test, so on its own it does not change the table.
    if (!balance || !RemoteUpgradeBalanceHelper::IsExperimentActive())
        return Table::Load<ImprovementsDB>("ImprovementsDB");
    const bool featuring = FeaturingHelper::IsExperimentActive();
    auto table =
        Table::Load<ImprovementsDB>(featuring ? "ImprovementsDBExperimentFeaturing" : "ImprovementsDBExperiment");
    // Replaces whatever version the asset itself carried, so it must come after the load.
    table->version = balance->GetVersion();
    return table;
}

const ImprovementDBItem* FindRow(TypeImprovement type) {
    const std::vector<ImprovementDBItem>& rows = ImprovementsDB::GetAllImprovements();
    // The first row of a kind wins. The pointer goes into the kept table.
    const auto row = std::ranges::find(rows, type, &ImprovementDBItem::Type);
    return row != rows.end() ? &*row : nullptr;
}

ImprovementDataItemWrapper& RecordOnCurrentPlanet(TypeImprovement type) {
    return *PlayerData::DataPlanets()
                .GetCurrentPlanet()
                ->PlanetProgressData()
                .PlanetImprovementsData()
                .GetImprovementData(type);
}

} // namespace

const ImprovementLevelInfo* ImprovementLevelInfo::GetCurrentLevelInfoImprovement(TypeImprovement type) {
    return GetCurrentLevelInfoImprovement(type, RecordOnCurrentPlanet(type).Level());
}

const ImprovementLevelInfo* ImprovementLevelInfo::GetCurrentLevelInfoImprovement(TypeImprovement type, int level) {
    const ImprovementLevelInfo* info = ImprovementsDB::GetImprovementLevelInfo(type, level);
    const int levels = ImprovementsDB::GetLevelsOfImprovement(type);
    // Leaving here for a missing kind or an empty row also protects the clamp below, which needs
    // an upper bound of at least 0.
    if (info || levels <= 0)
        return info;
    // With ten levels, a stored level of 12 becomes 9.
    const int nearest = std::clamp(level, 0, levels - 1);
    // This lookup writes: the corrected level goes into the current planet's record, even when the
    // caller passed the level in.
    RecordOnCurrentPlanet(type).HardSetLevel(nearest);
    return ImprovementsDB::GetImprovementLevelInfo(type, nearest);
}

void ImprovementLevelInfo::Fields(Archive& a) {
    a("Value", Value)("Price", Price)("TypeMoney", TypeMoney);
}

void ImprovementDBItem::Fields(Archive& a) {
    a("Type", Type)("NumberCreatureToOpen", NumberCreatureToOpen)("InfoLevels", InfoLevels);
}

const ImprovementsDB& ImprovementsDB::Current() {
    static Table::Kept<ImprovementsDB> current;
    return current.Get(LoadVariant);
}

const std::vector<ImprovementDBItem>& ImprovementsDB::GetAllImprovements() {
    return Current().AllImprovements;
}

const ImprovementLevelInfo* ImprovementsDB::GetImprovementLevelInfo(TypeImprovement type, int level) {
    const ImprovementDBItem* row = FindRow(type);
    // A row with ten levels accepts 0 to 9. The row test comes first because the size is read
    // through it.
    return row && level >= 0 && level < std::ssize(row->InfoLevels) ? &row->InfoLevels[level] : nullptr;
}

int ImprovementsDB::GetMaxLevel(TypeImprovement type) {
    // Null has no row, and reports an unbounded level instead of the -1 of a missing kind.
    if (type == TypeImprovement::Null)
        return std::numeric_limits<int>::max();
    // A missing kind counts -1 levels, which would give -2 here; the lower bound makes it -1, the
    // same as for an empty row.
    return std::max(GetLevelsOfImprovement(type) - 1, -1);
}

int ImprovementsDB::GetLevelsOfImprovement(TypeImprovement type) {
    const ImprovementDBItem* row = FindRow(type);
    return row ? static_cast<int>(row->InfoLevels.size()) : -1;
}

bool ImprovementsDB::IsMaxLevel(TypeImprovement type, int level) {
    return GetImprovementLevelInfo(type, level) != nullptr;
}

int ImprovementsDB::FindLevelByValue(TypeImprovement type, double value) {
    // Takes the first level that reaches the value, in table order: with effects 1, 2 and 4, a
    // value of 3 gives level 2. For a missing kind the count is -1 and the loop does not run, so
    // the pointer below is not null.
    for (int level = 0; level < GetLevelsOfImprovement(type); ++level) {
        if (GetImprovementLevelInfo(type, level)->Value >= value)
            return level;
    }
    // The same result as a match at level 0, so callers cannot tell the two apart.
    return 0;
}

// Unlike the levels, the threshold is read from the last row of the kind.
int ImprovementsDB::GetNumberCreatureToOpen(TypeImprovement type) {
    const auto rows = GetAllImprovements() | std::views::reverse;
    const auto row = std::ranges::find(rows, type, &ImprovementDBItem::Type);
    return row != rows.end() ? row->NumberCreatureToOpen : 0;
}

bool ImprovementsDB::IsEnoughMoneyForBuySomething() {
    using enum TypeImprovement;
    return std::ranges::any_of(std::array{CreatingCapsuleTime, AutoCollectCoins, StartCatLevel}, [](auto type) {
        // The offer is the level after the stored one. At the last level there is no next, so the
        // null result skips that upgrade and the money is not asked about.
        const ImprovementLevelInfo* next = GetImprovementLevelInfo(type, RecordOnCurrentPlanet(type).Level() + 1);
        return next && PlayerData::DataResources().IsEnoughtMoneyForRemove(next->Price, next->TypeMoney);
    });
}

const std::string& ImprovementsDB::GetVersion() {
    return Current().version;
}

void ImprovementsDB::Fields(Archive& a) {
    a("AllImprovements", AllImprovements)("version", version);
}
