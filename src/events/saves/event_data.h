#pragma once

#include "events/type_game_event.h"
#include "player_data/records/my_vector3.h"

#include <memory>
#include <vector>

// The records of one event. The names of their fields are the keys of stored documents, and must stay as they are.

// How the player did in one season.
struct SeasonData {
    static constexpr int unrewarded = -1;
    static constexpr int unplaced = -2;

    int IdSeason = 0;
    int Rank = unrewarded; // once rewarded: the place on the leaderboard counted from 0, or unplaced
    double Score = 0;

    void Fields(Archive& a);
};

// Counters for analytics and for the offers. An event has two sets: the season's, and that of all seasons.
struct StatisticData {
    int AllSeasonsAmountOfFirstCreatures = 0;
    int AllSeasonsAmountOfRestartsEvent = 0;
    int EventAdInterstitialWatched = 0;
    int EventAdRewardWatched = 0;
    bool EventBoughtFirstOffer = false;
    bool EventBoughtSecondOffer = false;
    int EventClickCount = 0;
    int EventFirstInSessionCount = 0; // runs of the game in which the planet was opened
    int EventOpenCount = 0;
    int EventSessionCount = 0;
    int EventShareCount = 0;
    double EventTimeAfterComplete = -1; // what was left of the season when the collection was first completed
    int SeasonsCount = 0;
    double SpentDiamonds = 0;

    // Zeroes all but the two counters of all seasons.
    void Clear();

    void Fields(Archive& a);
};

struct EggItem {
    int Index = 0; // tells it from the other eggs on the field
    MyVector3 Position = {};
    bool IsNewYearEgg = false;

    void Fields(Archive& a);
};

namespace GameEvents {

struct CreatureItem {
    int Id = 0;
    MyVector3 Position = {};

    void Fields(Archive& a);
};

struct CreatureCollectionItem {
    int Id = 0;
    bool IsOpened = true; // reached since the planet was last reset

    void Fields(Archive& a);
};

} // namespace GameEvents

struct EventData {
    explicit EventData(::TypeGameEvent type = ::TypeGameEvent::ZizorUvOvovezu);

    ::TypeGameEvent TypeGameEvent;
    double Amber;
    int AmountOfBoughtEggs = 0;
    int AmountOfRestarts = 0;
    int AmountOfBoughtFirstCreatures = 0; // eggs put on the field since the planet was last reset
    int AmountOfCompletion = 0;
    ::StatisticData StatisticData;
    ::StatisticData GlobalStatisticData;

    std::vector<std::shared_ptr<EggItem>> Eggs;
    std::vector<std::shared_ptr<GameEvents::CreatureItem>> Creatures;
    std::vector<GameEvents::CreatureCollectionItem> CreaturesCollectionList = {{.Id = 0}};
    std::vector<std::shared_ptr<SeasonData>> SeasonsData;

    double TimeOfWorkingAmberBox = 0;
    double AmberInAmberBox = 0;
    bool X2IsUsed = false;

    bool IsFirstSeenEventPopup = false;
    bool IsFirstOpenEventPlanet = false;
    double Score = 0; // from before there were seasons
    bool IsShowCompliteEvolutionPopup = false;
    bool IsEventEndsSoonPopup = false;

    // Turns a score from before there were seasons into a first season.
    void MigrateToSeasons();

    void Fields(Archive& a);
};
