#include "engine/render/graphic.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "space/map/space_map.h"
#include "space/minigames/asteroids/asteroid.h"
#include "space/minigames/asteroids/asteroid_minigame_manager.h"
#include "space/missions/mission_popup.h"
#include "store/rewards/take_rewards_popup.h"
#include "support/game_fixture.h"
#include "support/touch.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "ui/popups/popup_system.h"

#include <set>

namespace {

// The pages that a subtree's pictures lie on, its inactive parts' too.
void CollectPages(const Node& root, std::set<const Texture*>& pages) {
    const Sprite* picture = root.parts.graphic ? root.parts.graphic->Picture() : nullptr;
    if (const SpriteFrame* frame = picture ? picture->Frame() : nullptr)
        pages.insert(frame->texture.get());
    for (const auto& child : root.OwnedChildren())
        CollectPages(*child, pages);
}

class MissionsTest : public GameFixture {
protected:
    void OpenStation() {
        PopupSystem::Instance().CloseAll();
        Play(1);
        station = PopupSystem::Instance().OpenPopup<MissionPopup>();
        game = station->node->GetInChildren<AsteroidMinigameManager>();
        Play(1);
    }

    void LaunchFirstOnOffer() {
        if (FindActiveNode("ChooseMission"))
            TapNode("ChooseMission");
        TapNode("Start");
        ASSERT_TRUE(Missions::Timer());
    }

    static void Land() {
        Missions::Shorten(Missions::Timer()->GetFullTime() + 1);
        Play(0.1);
    }

    void TapSky(int times) {
        for (; times > 0; --times) {
            game->OnClick();
            PlayFrames(1);
        }
    }

    static double FlightSeconds() { return Missions::Timer()->GetFullTime(); }

    Ref<MissionPopup> station;
    Ref<AsteroidMinigameManager> game;
};

TEST_F(MissionsTest, OneMissionFliesAtATimeAndIsPaidOnceWhenItHasLanded) {
    Start("middle");
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    ASSERT_EQ(Missions::Offers().size(), 1u);
    ASSERT_TRUE(Missions::Start(Missions::Offers().front()));
    EXPECT_EQ(Missions::Offers().size(), 3u);
    EXPECT_FALSE(Missions::Start(Missions::Offers().back()));
    EXPECT_FALSE(Missions::TakeRewards());

    const double promised = wallet.CoinsPerSecond() * 1200;
    Land();
    const double coins = wallet.Coins();
    const uint64_t diamonds = wallet.Diamonds();
    EXPECT_TRUE(Missions::TakeRewards());
    EXPECT_FALSE(Missions::TakeRewards());
    EXPECT_NEAR(wallet.Coins() - coins, promised, 1);
    EXPECT_EQ(wallet.Diamonds(), diamonds + 3);
}

TEST_F(MissionsTest, TheCreatureGoesToTheLastMainPlanetEvenIfTheStationIsLeftAtOnce) {
    Start("late");
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    const Ref<PlanetItemWrapper> last = planets.GetPlanet(planets.GetIdLastMainPlanet());
    // The save plays the remote upgrade balance, which gives the second best.
    const int id = last->PlanetProgressData().GetNumberOpenedCreatures() - 2;
    const int owned = last->PlanetResourceData().GetCountCreaturesById(id);
    planets.SetCurrentPlanet(0);
    Missions::Start(Missions::Offers().back());
    Land();
    OpenStation();

    station->TakeRewards();
    station->TakeRewards();
    station->PressNo();
    EXPECT_EQ(last->PlanetResourceData().GetCountCreaturesById(id), owned + 1);
    EXPECT_TRUE(PlayUntil([] { return PopupSystem::Instance().IsPopupOpened<TakeRewardsPopup>(); }));
}

// The station shows two frames after it asks for its pages, which decode meanwhile on other threads. Beside what the
// map behind it surely draws, its sky and the button that opened the station, it needs only pages small enough to
// decode in that time on a busy machine, where a page of a million pixels takes some 30 ms.
TEST_F(MissionsTest, TheStationsOwnPagesDecodeInTheFramesBeforeItShows) {
    constexpr float mostPixels = 1.25e6f;
    Start("late");
    OpenStation();
    const Ref<Node> map = Scene::Find<SpaceMap>()->node;
    std::set<const Texture*> drawn;
    for (const char* part : {"Sky", "FarStars", "DeepSpace", "NearStars", "Station"})
        CollectPages(*map->Find(part), drawn);
    std::set<const Texture*> pages;
    CollectPages(*station->node, pages);

    ASSERT_FALSE(drawn.empty());
    int own = 0;
    for (const Texture* page : pages) {
        if (drawn.contains(page))
            continue;
        ++own;
        EXPECT_LE(page->Size().x * page->Size().y, mostPixels) << page->Size().x << "x" << page->Size().y;
    }
    EXPECT_GE(own, 3);
}

TEST_F(MissionsTest, TheNarratorExplainsTheStationAtTheFirstVisit) {
    Start("middle", [](SaveData& save) {
        save.ProgressData.IsStepShown.at(static_cast<size_t>(NarrativeStep::MissionLaunch)) = false;
    });
    OpenStation();
    EXPECT_TRUE(NarrativeTutorialController::Instance()->IsActive());
}

TEST_F(MissionsTest, ABurstOfTapsShortensTheFlightInOneStepOrWhenThePlayerLeaves) {
    Start("middle");
    OpenStation();
    LaunchFirstOnOffer();

    game->OnClick(); // In the same instant as the next, so the two count once.
    TapSky(10);
    Play(1.5);
    EXPECT_EQ(FlightSeconds(), 300);
    Play(0.4);
    EXPECT_EQ(FlightSeconds(), 290);

    TapSky(3);
    station->PressNo();
    EXPECT_EQ(FlightSeconds(), 287);
    Play(3);
    EXPECT_EQ(FlightSeconds(), 287);
}

TEST_F(MissionsTest, TheRocketsSpeedFollowsTheRemoteSettingsWithinItsLimits) {
    settings = R"({"remote_settings": {"RocketAcceleration": 2}})";
    Start("middle");
    OpenStation();
    LaunchFirstOnOffer();

    game->OnClick();
    EXPECT_FLOAT_EQ(game->SpaceSpeed(), 0.2f);
    TapSky(30);
    Play(0.05);
    EXPECT_NEAR(game->SpaceSpeed(), 3.85f, 0.15f);
    Play(6);
    EXPECT_FLOAT_EQ(game->SpaceSpeed(), 0.1f);
}

TEST_F(MissionsTest, ASecondMissionFromTheSamePopupHasAsteroidsThatBurstOnce) {
    Start("middle");
    OpenStation();
    LaunchFirstOnOffer();
    Play(5);
    Land();
    EXPECT_FALSE(game->IsRunning());
    TapNode("Collect");
    Play(1);
    PopupSystem::Instance().GetActivePopup<TakeRewardsPopup>()->PressNo();
    Play(1);
    LaunchFirstOnOffer();
    Play(1);

    ASSERT_TRUE(FindActiveNode("Asteroid"));
    const Ref<Asteroid> asteroid = FindActiveNode("Asteroid")->Get<Asteroid>();
    asteroid->OnClick();
    Play(0.2);
    asteroid->OnClick();
    Play(2);
    EXPECT_FALSE(asteroid->IsLocked());
    EXPECT_EQ(FlightSeconds(), 6 * 3600 - 1);
}

} // namespace
