#pragma once

#include "events/saves/event_data.h"

class EventDataWrapper;

// An event's counters. `allSeasons` asks for the count over all seasons in place of the present one's.
class EventStatisticDataWrapper {
public:
    EventStatisticDataWrapper(const EventDataWrapper& eventData, StatisticData& season, StatisticData& global)
        : eventData(eventData), season(season), global(global) {}

    int GetEventOpenCount(bool allSeasons) const { return Of(allSeasons).EventOpenCount; }
    int GetEventFirstInSessionCount(bool allSeasons) const { return Of(allSeasons).EventFirstInSessionCount; }
    int GetEventSessionCount(bool allSeasons) const { return Of(allSeasons).EventSessionCount; }
    int GetEventClickCount(bool allSeasons) const { return Of(allSeasons).EventClickCount; }
    int GetEventAdInterstitialWatched(bool allSeasons) const { return Of(allSeasons).EventAdInterstitialWatched; }
    int GetEventAdRewardWatched(bool allSeasons) const { return Of(allSeasons).EventAdRewardWatched; }
    int GetEventShareCount(bool allSeasons) const { return Of(allSeasons).EventShareCount; }
    double GetEventTimeAfterComplete(bool allSeasons) const { return Of(allSeasons).EventTimeAfterComplete; }
    double GetSpentDiamonds(bool allSeasons) const { return Of(allSeasons).SpentDiamonds; }
    int GetEventFirstCreatureCount(bool allSeasons) const;
    int GetEventRestartCount(bool allSeasons) const;
    int GetSeasonsCount() const { return season.SeasonsCount; }
    // The size of the collection, which outlasts the seasons; -1 until the planet has been opened.
    int GetEventProgress(bool allSeasons) const;

    // These count for the season and for all seasons alike.
    void AddEventOpenCount();
    void AddEventSessionCount() { Count(&StatisticData::EventSessionCount); }
    void AddEventClickCount() { Count(&StatisticData::EventClickCount); }
    void AddEventAdInterstitialWatched() { Count(&StatisticData::EventAdInterstitialWatched); }
    void AddEventAdRewardWatched() { Count(&StatisticData::EventAdRewardWatched); }
    void AddEventShareCount() { Count(&StatisticData::EventShareCount); }
    void AddSeasonsCount() { Count(&StatisticData::SeasonsCount); }
    void AddSpentDiamonds(double amount);

    // These only for all seasons.
    void AddAllSeasonsRestarts() { ++global.AllSeasonsAmountOfRestartsEvent; }
    void AddAllFirstCreatures() { ++global.AllSeasonsAmountOfFirstCreatures; }

    // And these only for the season. The time of its first completion is the one that stays.
    bool GetEventFirstOfferBuyStatus() const { return season.EventBoughtFirstOffer; }
    bool GetEventSecondOfferBuyStatus() const { return season.EventBoughtSecondOffer; }
    void SetEventFirstOfferIsBought() { season.EventBoughtFirstOffer = true; }
    void SetEventSecondOfferIsBought() { season.EventBoughtSecondOffer = true; }
    void SetEventTimeAfterComplete(double time);
    void ClearSeasonData();

private:
    const StatisticData& Of(bool allSeasons) const { return allSeasons ? global : season; }
    void Count(int StatisticData::*counter);

    const EventDataWrapper& eventData;
    StatisticData& season;
    StatisticData& global;
    bool firstOpenPlanetInSession = true;
};
