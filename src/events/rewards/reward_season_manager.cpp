/*
 * Pays out a finished event season and shows the player what it brought. Reward and Settle both
 * ask the leaderboard for a place and then run the same payment; they differ in what happens when
 * no place can be had. Payment closes the season by writing its Rank, picks a prize by score or by
 * the New Year collection, hands it over and saves. Everything turns on Rank: while it is
 * SeasonData::unrewarded the season can be found and paid, afterwards it cannot.
 */
#include "events/rewards/reward_season_manager.h"

#include "events/game_event_system.h"
#include "events/leaderboards/leaderboards_manager.h"
#include "events/popups/event_facts.h"
#include "events/rewards/end_season_popup.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "field/geometry/cats_life_zone.h"
#include "player_data/clock/synchronized_time.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/popups/popup_system.h"

#include <array>

namespace {

struct Prize {
    int diamonds = 0;
    bool planet = false;
};

// By the fifths of the full-reward score that were reached.
constexpr std::array<Prize, 6> scorePrizes{{{0}, {10}, {20}, {40}, {80}, {80, true}}};

// The New Year event pays by the size of the collection instead: the first row that it stays below.
constexpr std::array<std::pair<int, Prize>, 4> collectionPrizes{{{4, {10}}, {6, {20}}, {10, {35}}, {12, {70}}}};
constexpr Prize completedCollectionPrize{70, true};

constexpr int creaturesPerRegion = 6;
// The New Year planet comes with the whole collection on it, any other with its first creature.
constexpr int newYearSettlers = 12;

Prize PrizeFor(const EventDataWrapper& data, double score) {
    if (data.GetTypeGameEvent() != TypeGameEvent::NewYear2020) {
        constexpr int steps = scorePrizes.size() - 1;
        // One step is a fifth of the full score. If that is 5000, a step is 1000, so 3000 points
        // give row 3 and 40 diamonds; the clamp holds higher scores on row 5, the one with the
        // planet.
        const int step = EventFacts(data.GetTypeGameEvent()).FullRewardScore() / steps;
        return scorePrizes[std::clamp(ToInt(score / step), 0, steps)];
    }
    // One completion earns the top prize, whatever the size of the collection. Without it the rows
    // decide: 4 creatures are not below 4 but are below 6, which pays 20 diamonds.
    if (data.GetTimesOfCompletion() > 0)
        return completedCollectionPrize;
    for (const auto& [limit, prize] : collectionPrizes) {
        if (data.GetAmountCreaturesInCollection() < limit)
            return prize;
    }
    return {};
}

void GiveDiamonds(int amount) {
    PlayerData::DataResources().AddMoney(amount, TypeMoney::Diamond);
    PlayerData::DataResources().AddDiamondsInSafe(amount);
}

// The planet must exist already. Ids 0 to 5 go to region 0 and 6 to 11 to region 1, the same split
// by which GivePlanet opens them.
void PlaceSettlers(int idPlanet, int count) {
    PlanetResourceDataWrapper& field = PlayerData::DataPlanets().GetPlanet(idPlanet)->PlanetResourceData();
    for (int id = 0; id < count; ++id) {
        const Vec3 position = CatsLifeZone::GetRandomPosition3D(EntityOrder::Cat);
        field.AddNewCreature(std::make_shared<CreatureItem>(id, id / creaturesPerRegion, position, false, false));
    }
}

// False when the player has it already.
bool GivePlanet(TypeGameEvent type) {
    const PlanetData& planet = EventFacts(type).RewardPlanet();
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    if (planets.IsPlanetCreated(planet.Id))
        return false;
    planets.CreatePlanet(planet.Id);

    const int settlers = type == TypeGameEvent::NewYear2020 ? newYearSettlers : 1;
    for (int id = 0; id < settlers; ++id) {
        PlayerData::DataProgress().CreatureCollection().TryAddCreatureToCollection(id, planet.Race, false);
        // A new planet has its first creature open.
        if (id > 0)
            planets.GetPlanet(planet.Id)->PlanetProgressData().AddNewCreatureInRegion(id / creaturesPerRegion, id);
    }

    // The id and the count are captured by value, because the zone may be measured long after this
    // function has returned.
    const auto place = [idPlanet = planet.Id, settlers] { PlaceSettlers(idPlanet, settlers); };
    if (CatsLifeZone::Instance())
        place();
    else
        CatsLifeZone::LifeZoneCalculatedEvent.Once(Application(), place);
    return true;
}

std::optional<int> PlaceOn(const LeaderboardData& board) {
    const LeaderboardData::Row row = board.GetCurrentPlayerScores();
    // A row of another player counts as a failed answer, while no row at all means that the player
    // has no place.
    if (board.HasFailed() || (row && !row->IsCurrentPlayer))
        return std::nullopt;
    return row && row->Rank > 0 ? row->Rank : EndSeasonResults::noPlace;
}

} // namespace

void RewardSeasonManager::Reward(Callback<> callback) {
    if (!eventData->GetUnrewardedSeason() || !SynchronizedTime::IsTimeSynced())
        return;
    CheckLeaderboard([this, callback](std::optional<int> place) {
        // The season stays unrewarded here, so a later call can ask again.
        if (!place)
            return;
        const EndSeasonResults results = Pay(*place);
        callback();
        Show(results);
    });
}

void RewardSeasonManager::Settle(Callback<> callback) {
    if (!eventData->GetUnrewardedSeason())
        return callback();
    CheckLeaderboard([this, callback](std::optional<int> place) {
        // An empty answer becomes noPlace, so the payment goes through even when the board cannot
        // tell.
        Show(Pay(place.value_or(EndSeasonResults::noPlace)))->ClosedEvent.Add(this, [callback] { callback(); });
    });
}

void RewardSeasonManager::CheckLeaderboard(std::function<void(std::optional<int>)> answer) {
    asking.End();
    const LeaderboardsManager leaderboards;
    if (!leaderboards.IsPlayerAuthenticated())
        return answer(EndSeasonResults::noPlace);

    const std::shared_ptr<SeasonData> season = eventData->GetUnrewardedSeason();
    const SeasonManager* const schedule = GameEventSystem::GetSeasonManager(eventData->GetTypeGameEvent());
    const SeasonInfo* const info = schedule ? schedule->GetSeason(season->IdSeason) : nullptr;
    if (!info)
        return answer(std::nullopt);

    const auto board = std::make_shared<LeaderboardData>(info->Id + 1);
    // The answer may come after the season has been paid by another route, so Rank is looked at
    // again; otherwise the prize would be handed out twice.
    const auto answered = [season, board, answer] {
        if (season->Rank == SeasonData::unrewarded)
            answer(PlaceOn(*board));
    };
    // The score is sent before the place is asked for, so that the answer can take it into
    // account.
    leaderboards.UpdateLeaderboard(info->LeaderboardKey, eventData->GetScoreInfo());
    leaderboards.LoadPlayerScore(info->LeaderboardKey, board, {&asking, answered});
}

EndSeasonResults RewardSeasonManager::Pay(int place) {
    // The order matters: GetUnrewardedSeason stops finding this season once Rank is set, so the
    // running score is stored before that and reloaded after it.
    eventData->SaveUnrewardedScore();
    const std::shared_ptr<SeasonData> season = eventData->GetUnrewardedSeason();
    // Place 1 is stored as 0 and place 5 as 4. Real places have to start at 1, as PlaceOn sees to,
    // because 0 less 1 is the mark of an unrewarded season.
    season->Rank = place == EndSeasonResults::noPlace ? SeasonData::unplaced : place - 1;
    eventData->LoadUnrewardedScore();

    // The season's own score is used, since the running one now belongs to the next unrewarded
    // season or is 0.
    const Prize prize = PrizeFor(*eventData, season->Score);
    if (prize.diamonds > 0)
        GiveDiamonds(prize.diamonds);
    const bool isPlanetGiven = prize.planet && GivePlanet(eventData->GetTypeGameEvent());

    PlayerData::DataStatistic().PlayerStatisticData().CurrentGameEventProgress = 0;
    PlayerData::Save(true);
    return {prize.diamonds, place, season->Score, isPlanetGiven};
}

Ref<BasePopup> RewardSeasonManager::Show(const EndSeasonResults& results) const {
    const Ref<EndSeasonPopup> popup = PopupSystem::Instance().OpenPopup<EndSeasonPopup>();
    popup->SetData(results, eventData);
    return popup;
}
