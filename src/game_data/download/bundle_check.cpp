/*
 * Reads the event table and the scenery table of a bundle, as far as it has them, and throws at
 * the first thing that does not fit the game. Hold looks up the event that the bundle belongs to,
 * checks the event table with that knowledge, and then checks the scenery. The tables read here
 * are dropped again, so nothing is changed by a check. The game's own event and planet tables must
 * be loaded before, as they are what the bundle is measured against.
 */
#include "game_data/download/bundle_check.h"

#include "engine/assets/table.h"
#include "engine/core/names.h"
#include "events/core/event_assets_db.h"
#include "events/core/game_event_db.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "game_data/tables/planet_assets_data.h"
#include "game_data/tables/planets_db.h"
#include "platform/bundles/bundle.h"

#include <fmt/core.h>

namespace {

const std::string eventTable = "EventAssets";
const std::string sceneryTable = "Planet Assets Data";

void Require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

// The event whose bundle it is, by the name its link ends in.
const GameEventDBItem* EventOf(const Bundle& bundle) {
    for (const GameEventDBItem& row : GameEventDB::Current().GameEvents) {
        // Only the last part of the link counts, so "folder/cup" matches a bundle named "cup".
        if (std::filesystem::path(row.GetAssetBundleLink()).filename() == bundle.Name())
            return &row;
    }
    return nullptr;
}

void HoldEventTable(const Bundle& bundle, const GameEventDBItem* event) {
    // The table may be missing only when no event claims the bundle. If it is there without an
    // event, it is still checked, except for the number of backgrounds.
    if (!bundle.Contains(eventTable) && event)
        throw std::runtime_error(
            fmt::format("the bundle of the event {} has no \"{}\"", EnumName(event->GetTypeGameEvent()), eventTable));
    if (!bundle.Contains(eventTable))
        return;
    const auto table = Table::FromText<EventAssetsDB>(eventTable, bundle.Read(eventTable));
    // Every creature of the event is drawn from a row; an id past the end takes the last.
    Require(table->Creatures.GetNumberOfCreatures() > 0, fmt::format("\"{}\" has no creatures", eventTable));
    // The New Year field wears one background for each of its skins.
    const bool isNewYear = event && event->GetTypeGameEvent() == TypeGameEvent::NewYear2020;
    // Spare backgrounds are accepted, and only too few of them throw.
    Require(!isNewYear || std::ssize(table->Backgrounds) >= NewYearFeaturesHelper::skinCount,
            fmt::format("\"{}\" has {} backgrounds for the New Year's {} skins", eventTable, table->Backgrounds.size(),
                        NewYearFeaturesHelper::skinCount));
}

// An enum can hold a number that none of its names stands for, so the value is sought among the
// named ones.
bool IsKnown(TypeRace race) {
    return std::ranges::count(EnumValues<TypeRace>(), race) > 0;
}

void HoldScenery(const Bundle& bundle) {
    if (!bundle.Contains(sceneryTable))
        return;
    const auto table = Table::FromText<PlanetAssetsData>(sceneryTable, bundle.Read(sceneryTable));
    // Ids count from 0, so with 12 planets 11 passes and 12 throws.
    Require(table->idPlanet >= 0 && table->idPlanet < PlanetsDB::Current().GetNumberOfPlanets(),
            fmt::format("\"{}\" is for the planet {}, which the game does not have", sceneryTable, table->idPlanet));
    for (const PlanetSprites& region : table->Regions) {
        for (const RaceItem& item : region.RaceItems)
            Require(IsKnown(item.Race), fmt::format("\"{}\" names the race {}, which the game does not have",
                                                    sceneryTable, static_cast<int>(item.Race)));
    }
}

} // namespace

void BundleCheck::Hold(const Bundle& bundle) {
    HoldEventTable(bundle, EventOf(bundle));
    HoldScenery(bundle);
}
