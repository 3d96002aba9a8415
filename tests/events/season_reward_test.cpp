/*
 * Plays finished seasons to their payout: a season is joined with a score or a collection, a
 * RewardSeasonManager settles it, and the diamonds, the reward planet and the stored rank are
 * compared. The fixture first starts a saved game and closes its popups. The wallet and the
 * planets are shared player state that carries over between the cases of a test, so the payout is
 * measured as a difference.
 */
#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "events/rewards/end_season_popup.h"
#include "events/rewards/reward_season_manager.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_info.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/game_fixture.h"
#include "ui/popups/popup_system.h"

namespace {

using enum TypeGameEvent;

class SeasonReward : public GameFixture {
protected:
    SeasonReward() {
        Start("middle");
        Play(2);
        PopupSystem::Instance().CloseAll();
        Play(1);
    }

    // Joins a season that is long over.
    Ref<EventDataWrapper> Join(TypeGameEvent type, double score) {
        const Ref<EventDataWrapper> data = GameEventSystem::GetGameEventData(type);
        // The number of stored seasons serves as the id, so joining again after a payout begins
        // another season instead of meeting the old one.
        data->StartNewSeason({.Id = static_cast<int>(data->GetSeasonDatas().size())});
        data->AddScore(score);
        return data;
    }

    // The diamonds that it brings.
    static int Reward(Ref<EventDataWrapper> data) {
        const uint64_t before = PlayerData::DataResources().Diamonds();
        RewardSeasonManager manager(data);
        // The second call on the same manager must add nothing; a caller who runs Reward again
        // tests the same for a new manager.
        manager.Reward(nullptr);
        manager.Reward(nullptr);
        Play(0.5);
        return static_cast<int>(PlayerData::DataResources().Diamonds() - before);
    }

    static Ref<PlanetItemWrapper> RewardPlanet(TypeGameEvent type) {
        return PlayerData::DataPlanets().GetPlanet(GameEventDB::GetGameEvent(type)->GetIdRewardPlanet());
    }
};

TEST_F(SeasonReward, TheScoreSetsTheDiamondsAndWinsThePlanetOnce) {
    // Each limit is tried from both sides: 1999 pays nothing and 2000 pays 10, while 9999.5
    // already pays the full 80 but misses the planet, which takes 10000. The scores must rise,
    // because a planet once won stays and would spoil a later case that expects none.
    const std::tuple<double, int, bool> cases[] = {{1999, 0, false},  {2000, 10, false},   {5999, 20, false},
                                                   {6000, 40, false}, {9999.5, 80, false}, {10000, 80, true},
                                                   {1e30, 80, true}};
    for (const auto& [score, diamonds, hasPlanet] : cases) {
        const Ref<EventDataWrapper> data = Join(BugsWorld, score);
        EXPECT_EQ(Reward(data), diamonds) << score;
        EXPECT_EQ(Reward(data), 0) << score;
        EXPECT_EQ(data->GetSeasonDatas().back()->Rank, 0);
        EXPECT_EQ(!!RewardPlanet(BugsWorld), hasPlanet) << score;
    }
    EXPECT_EQ(PlayerData::DataPlanets().GetNumberOfPlanets(), 2);
    EXPECT_EQ(RewardPlanet(BugsWorld)->PlanetResourceData().GetCreaturesInRegion(0).size(), 1);
}

TEST_F(SeasonReward, TheNewYearPaysByTheCollection) {
    Ref<EventDataWrapper> data = Join(NewYear2020, 0);
    for (int id = 1; id < 5; ++id)
        data->TryAddCreatureToCollection(id);
    EXPECT_EQ(Reward(data), 20);

    data = Join(NewYear2020, 0);
    // With a score of 0 only the collection can pay. Ids start at 1 and stop before MaxCreature().
    for (int id = 1; id < data->MaxCreature(); ++id)
        data->TryAddCreatureToCollection(id);
    EXPECT_EQ(Reward(data), 70);
    EXPECT_EQ(RewardPlanet(NewYear2020)->PlanetProgressData().GetNumberOpenedCreatures(), 12);
    for (const int region : {0, 1})
        EXPECT_EQ(RewardPlanet(NewYear2020)->PlanetResourceData().GetCreaturesInRegion(region).size(), 6);
}

TEST_F(SeasonReward, AFailingBoardPutsTheRewardOffUnlessTheSeasonIsInTheWay) {
    Services::SetMode(Service::Games, ServiceMode::Fail);
    const Ref<EventDataWrapper> data = Join(Ocean, 10000);
    EXPECT_EQ(Reward(data), 0);
    ASSERT_TRUE(data->GetUnrewardedSeason());

    bool isSettled = false;
    RewardSeasonManager manager(data);
    manager.Settle({&manager, [&] { isSettled = true; }});
    Play(3);
    EXPECT_EQ(data->GetSeasonDatas().back()->Rank, SeasonData::unplaced);
    EXPECT_TRUE(RewardPlanet(Ocean));
    EXPECT_FALSE(isSettled);

    // The planet is given even without a rank, but the callback waits until the popup has been
    // answered.
    PopupSystem::Instance().GetActivePopup<EndSeasonPopup>()->PressNo();
    EXPECT_TRUE(PlayUntil([&] { return isSettled; }));
}

} // namespace
