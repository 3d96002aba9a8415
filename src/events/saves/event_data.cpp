/*
 * Defines how the records of an event are stored, cleared and brought over from the time before
 * seasons. Each Fields pairs the keys of a record with its members, and the one of EventData nests
 * the other records. A new EventData starts with the amber that the balance gives, and
 * MigrateToSeasons turns an old score into a season when there is none yet.
 */
#include "events/saves/event_data.h"

#include "engine/core/archive.h"
#include "events/economy/event_balance.h"

namespace {

constexpr double leastScoreToMigrate = 0.1;

} // namespace

void SeasonData::Fields(Archive& a) {
    a("IdSeason", IdSeason)("Rank", Rank)("Score", Score);
}

// The new value is built in full before it is assigned, so the two kept counters are still there
// to be read. The time is set to 0 by hand because its default is -1.
void StatisticData::Clear() {
    *this = {.AllSeasonsAmountOfFirstCreatures = AllSeasonsAmountOfFirstCreatures,
             .AllSeasonsAmountOfRestartsEvent = AllSeasonsAmountOfRestartsEvent,
             .EventTimeAfterComplete = 0};
}

void StatisticData::Fields(Archive& a) {
    a("AllSeasonsAmountOfFirstCreatures", AllSeasonsAmountOfFirstCreatures);
    a("AllSeasonsAmountOfRestartsEvent", AllSeasonsAmountOfRestartsEvent);
    a("EventAdInterstitialWatched", EventAdInterstitialWatched);
    a("EventAdRewardWatched", EventAdRewardWatched);
    a("EventBoughtFirstOffer", EventBoughtFirstOffer);
    a("EventBoughtSecondOffer", EventBoughtSecondOffer);
    a("EventClickCount", EventClickCount);
    a("EventFirstInSessionCount", EventFirstInSessionCount);
    a("EventOpenCount", EventOpenCount);
    a("EventSessionCount", EventSessionCount);
    a("EventShareCount", EventShareCount);
    a("EventTimeAfterComplete", EventTimeAfterComplete);
    a("SeasonsCount", SeasonsCount);
    a("SpentDiamonds", SpentDiamonds);
}

void EggItem::Fields(Archive& a) {
    a("Index", Index)("Position", Position)("IsNewYearEgg", IsNewYearEgg);
}

void GameEvents::CreatureItem::Fields(Archive& a) {
    a("Id", Id)("Position", Position);
}

void GameEvents::CreatureCollectionItem::Fields(Archive& a) {
    a("Id", Id)("IsOpened", IsOpened);
}

// Inside the class TypeGameEvent names the field, so the type needs its leading colons.
EventData::EventData(::TypeGameEvent type)
    : TypeGameEvent(type), Amber(GameEvents::Balance::GetStartEventAmberCount()) {}

// The old Score stays where it is, so the check for an empty list is what keeps a second call from
// adding it again. A Score of 250 becomes season 0 with Rank unrewarded, which can still be paid;
// 0.05 adds nothing.
void EventData::MigrateToSeasons() {
    if (Score >= leastScoreToMigrate && SeasonsData.empty())
        SeasonsData.push_back(std::make_shared<SeasonData>(SeasonData{.Score = Score}));
}

void EventData::Fields(Archive& a) {
    a("TypeGameEvent", TypeGameEvent);
    a("Amber", Amber);
    a("AmountOfBoughtEggs", AmountOfBoughtEggs);
    a("AmountOfRestarts", AmountOfRestarts);
    a("AmountOfBoughtFirstCreatures", AmountOfBoughtFirstCreatures);
    a("AmountOfCompletion", AmountOfCompletion);
    a("StatisticData", StatisticData);
    a("GlobalStatisticData", GlobalStatisticData);
    a("Eggs", Eggs);
    a("Creatures", Creatures);
    a("CreaturesCollectionList", CreaturesCollectionList);
    a("SeasonsData", SeasonsData);
    a("TimeOfWorkingAmberBox", TimeOfWorkingAmberBox);
    a("AmberInAmberBox", AmberInAmberBox);
    a("X2IsUsed", X2IsUsed);
    a("IsFirstSeenEventPopup", IsFirstSeenEventPopup);
    a("IsFirstOpenEventPlanet", IsFirstOpenEventPlanet);
    a("Score", Score);
    a("IsShowCompliteEvolutionPopup", IsShowCompliteEvolutionPopup);
    a("IsEventEndsSoonPopup", IsEventEndsSoonPopup);
}
