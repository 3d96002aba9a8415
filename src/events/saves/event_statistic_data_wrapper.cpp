/*
 * Counts what happens in an event twice over: in the season's record, which is emptied by
 * ClearSeasonData, and in the one for all seasons, which that call leaves alone. The present
 * season's first creatures and restarts are not read from either record but asked of the event's
 * wrapper.
 */
#include "events/saves/event_statistic_data_wrapper.h"

#include "events/saves/event_data_wrapper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

int EventStatisticDataWrapper::GetEventFirstCreatureCount(bool allSeasons) const {
    return allSeasons ? global.AllSeasonsAmountOfFirstCreatures : eventData.GetAmountOfFirstCreatures();
}

int EventStatisticDataWrapper::GetEventRestartCount(bool allSeasons) const {
    return allSeasons ? global.AllSeasonsAmountOfRestartsEvent : eventData.GetAmountOfRestartsEvent();
}

int EventStatisticDataWrapper::GetEventProgress(bool) const {
    return eventData.IsFirstTimeOfOpeninigEventPlanet() ? eventData.GetAmountCreaturesInCollection() : -1;
}

void EventStatisticDataWrapper::AddEventOpenCount() {
    Count(&StatisticData::EventOpenCount);
    // The flag lives in this object and is not saved: the first opening raises both counters, and
    // later ones only EventOpenCount.
    if (std::exchange(firstOpenPlanetInSession, false))
        Count(&StatisticData::EventFirstInSessionCount);
}

void EventStatisticDataWrapper::AddSpentDiamonds(double amount) {
    season.SpentDiamonds += amount;
    global.SpentDiamonds += amount;
}

void EventStatisticDataWrapper::SetEventTimeAfterComplete(double time) {
    // Zero or less counts as not yet set. After a 500, a later 300 changes nothing.
    if (season.EventTimeAfterComplete <= 0)
        season.EventTimeAfterComplete = time;
}

void EventStatisticDataWrapper::ClearSeasonData() {
    season.Clear();
    // This counter is kept with the player's statistics, out of reach of season.Clear().
    PlayerData::DataStatistic().PlayerStatisticData().EventQuestsCompleted = 0;
}

void EventStatisticDataWrapper::Count(int StatisticData::*counter) {
    ++(season.*counter);
    ++(global.*counter);
}
