#pragma once

#include "engine/core/owner.h"
#include "events/saves/event_data.h"

// The seasons that a player has joined, and how they went.
class BaseGameEventDataWrapper : public Owner {
public:
    using Seasons = std::vector<std::shared_ptr<SeasonData>>;

    // In the order they were joined. A running season has the score of the last save.
    virtual const Seasons& GetSeasonDatas() const = 0;
    double GetScoresOfAllSeasons() const;

    // The first that awaits its reward, the one with that id, and the last with any score; or null.
    std::shared_ptr<SeasonData> GetUnrewardedSeason() const;
    std::shared_ptr<SeasonData> GetSeasonData(int seasonId) const;
    std::shared_ptr<SeasonData> GetLastSeason() const;

    // The best rank, or -1 without one; and the ranks within a range, which are a lone -1 before the first season.
    int GetMaxRank() const;
    std::vector<int> GetRanksRange(int minRank, int maxRank) const;
};

// All events together, as one endless season whose score is the global one. It is never saved.
class GeneralGameEventSystemDataWrapper final : public BaseGameEventDataWrapper {
public:
    const Seasons& GetSeasonDatas() const override { return oneGlobalSeasonData; }
    void SetGlobalScore(double globalScore) { oneGlobalSeasonData.front()->Score = globalScore; }

private:
    Seasons oneGlobalSeasonData = {std::make_shared<SeasonData>()};
};
