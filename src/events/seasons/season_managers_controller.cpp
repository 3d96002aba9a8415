/*
 * Starts one schedule download for each available event, counts the answers, and tells its
 * listeners once all have come. Questions about the running or next event then go through the
 * actual season of each manager.
 */
#include "events/seasons/season_managers_controller.h"

#include "events/core/game_event_db.h"
#include "events/game_event_system.h"

void SeasonManagersController::Init(Callback<> onInitedAllManagersCallback) {
    OnInitCallback.Add(std::move(onInitedAllManagersCallback));
    for (const TypeGameEvent type : GameEventSystem::GetAvailableGameEvents()) {
        // The first argument is the key and the second goes to the manager's constructor. Managers
        // are built inside the map and do not move, which the handlers bound to their addresses
        // rely on.
        const auto [entry, isNew] = seasonManagers.try_emplace(type, type);
        if (!isNew)
            continue;
        SeasonManager& manager = entry->second;
        // Subscribed before the download starts, so that no answer can be missed.
        manager.OnSeasonManagerInitedEvent.Once(this, &SeasonManagersController::OnSeasonManagerInitedHandler);
        manager.Init(GameEventDB::GetGameEvent(type)->GetGoogleDocLink());
    }
}

void SeasonManagersController::OnSeasonManagerInitedHandler() {
    // With three managers the first two answers return here and the third raises the callback.
    // Failed downloads count as well.
    if (++initedManagers < std::ssize(seasonManagers))
        return;
    isInitialized = true;
    OnInitCallback.Raise();
}

const SeasonManager* SeasonManagersController::GetSeasonManager(TypeGameEvent type) const {
    const auto found = seasonManagers.find(type);
    return found == seasonManagers.end() ? nullptr : &found->second;
}

const SeasonInfo* SeasonManagersController::GetActualSeason(TypeGameEvent type) const {
    const SeasonManager* const manager = GetSeasonManager(type);
    return manager ? manager->GetActualSeason() : nullptr;
}

std::optional<TypeGameEvent> SeasonManagersController::FindRunningEvent() const {
    for (const auto& [type, manager] : seasonManagers) {
        // A manager whose table was not read has no actual season, hence the check for null.
        if (const SeasonInfo* const season = manager.GetActualSeason(); season && season->IsInProgress())
            return type;
    }
    return std::nullopt;
}

std::pair<TypeGameEvent, double> SeasonManagersController::GetNextEventSeason() const {
    std::optional<std::pair<TypeGameEvent, double>> next;
    for (const auto& [type, manager] : seasonManagers) {
        const SeasonInfo* const season = manager.GetActualSeason();
        // Seasons already begun are passed over. As the map goes by event number, "<=" lets the
        // later of two equal starts replace the earlier.
        if (season && season->WillBeStart() && (!next || season->StartDate <= next->second))
            next = {type, season->StartDate};
    }
    // A time of 0 means that no season is to come; the event beside it then says nothing.
    return next.value_or(std::pair(TypeGameEvent::BugsWorld, 0.0));
}
