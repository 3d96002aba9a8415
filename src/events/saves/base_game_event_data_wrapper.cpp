/*
 * Answers questions about the list of seasons that a derived class supplies through
 * GetSeasonDatas. The lookups share one search and return the stored record itself, so a change
 * made through the result changes the player's data. Ranks count from 0, so the lowest is the
 * best, and the negative ones are marks.
 */
#include "events/saves/base_game_event_data_wrapper.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr int noRank = -1;

template <class Range, class Test>
std::shared_ptr<SeasonData> FirstWhere(Range&& seasons, Test test) {
    const auto found = std::ranges::find_if(seasons, [&](const auto& season) { return test(*season); });
    return found == seasons.end() ? nullptr : *found;
}

} // namespace

double BaseGameEventDataWrapper::GetScoresOfAllSeasons() const {
    double sum = 0;
    for (const auto& season : GetSeasonDatas())
        sum += season->Score;
    return sum;
}

std::shared_ptr<SeasonData> BaseGameEventDataWrapper::GetUnrewardedSeason() const {
    return FirstWhere(GetSeasonDatas(), [](const SeasonData& season) { return season.Rank == SeasonData::unrewarded; });
}

std::shared_ptr<SeasonData> BaseGameEventDataWrapper::GetSeasonData(int seasonId) const {
    return FirstWhere(GetSeasonDatas(), [&](const SeasonData& season) { return season.IdSeason == seasonId; });
}

std::shared_ptr<SeasonData> BaseGameEventDataWrapper::GetLastSeason() const {
    return FirstWhere(std::views::reverse(GetSeasonDatas()), [](const SeasonData& season) { return season.Score > 0; });
}

int BaseGameEventDataWrapper::GetMaxRank() const {
    // Starting at 0 leaves out the marks -1 and -2. Ranks 4, -2 and 1 are cut to 4 and 1, so the
    // best is 1.
    const std::vector<int> ranks = GetRanksRange(0, std::numeric_limits<int>::max());
    return ranks.empty() ? noRank : std::ranges::min(ranks);
}

std::vector<int> BaseGameEventDataWrapper::GetRanksRange(int minRank, int maxRank) const {
    // Once a season exists, a range that matches nothing gives an empty list instead, so callers
    // have to expect both forms.
    if (GetSeasonDatas().empty())
        return {noRank};
    std::vector<int> ranks;
    for (const auto& season : GetSeasonDatas()) {
        if (season->Rank >= minRank && season->Rank <= maxRank)
            ranks.push_back(season->Rank);
    }
    return ranks;
}
