/*
 * Loads and unloads planet and creature pictures in a started game and reads the results back
 * through the sprite lookups of the two tables. Requests mostly go through one helper, which calls
 * first, listens afterwards and checks that nothing is left loading. Uses are counted, so a test
 * has to keep track of how many loads are still open when it expects a picture to be there or
 * gone.
 */
#include "game_data/bundles/resources_manager.h"

#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "support/player_fixture.h"

namespace {

class Resources : public PlayerFixture {
protected:
    void SetUp() override { Start(); }

    // Subscribes only after the call, as the space map does.
    template <class F>
    static void ExpectOneAnswer(Event<>& event, F call) {
        // An answer given inside the call would be missed and counted as 0, so even a request with
        // nothing to do has to answer later.
        call();
        const Scope scope;
        int answers = 0;
        event.Add(&scope, [&] { ++answers; });
        Play(5);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(ResourcesManager::IsSomethingLoading());
    }

    static void TravelTo(int idPlanet) {
        if (!PlayerData::DataPlanets().IsPlanetCreated(idPlanet))
            PlayerData::DataPlanets().CreatePlanet(idPlanet);
        // The old planet is let go before the new one loads, and the current planet changes last,
        // when the new pictures are there.
        ExpectOneAnswer(ResourcesManager::PlanetResourcesUnloadedEvent, ResourcesManager::UnloadOldPlanetResources);
        Load(idPlanet, ResourcesManager::PlanetResourcesLoadedEvent);
        PlayerData::DataPlanets().SetCurrentPlanet(idPlanet);
    }

    static void Load(int idPlanet, Event<>& answer) {
        ExpectOneAnswer(answer, [=] { ResourcesManager::LoadNewPlanetResources(idPlanet); });
    }
};

} // namespace

TEST_F(Resources, TravelSwapsSceneryAndSkins) {
    EXPECT_EQ(PlanetsDB::GetRegionBackground(0, 0).Name(), "regions/main/0");
    TravelTo(12);
    EXPECT_EQ(PlanetsDB::GetRegionBackground(12, 0).Name(), "regions/planet_12/0");
    EXPECT_EQ(CreaturesDB::GetSpriteOfCreature(3, TypeRace::Simple).Name(), "creatures/simple/03_skin5");
    EXPECT_EQ(CreaturesDB::GetSpriteOfCreature(3, TypeRace::Simple, 3).Name(), "creatures/simple/03_skin3");

    TravelTo(5);
    EXPECT_FALSE(Sprite("regions/planet_12/0"));
    EXPECT_EQ(PlanetsDB::GetRegionBackground(12, 0, TypeRace::Simple).Name(), "regions/main/0");
    EXPECT_EQ(PlanetsDB::GetCoinSprite(5, "coinx2").Name(), "coins/bug/coin_x2");
    EXPECT_TRUE(CreaturesDB::GetRaceSpriteOfCreature(0, TypeRace::Bugs));

    TravelTo(0);
    EXPECT_FALSE(CreaturesDB::GetRaceSpriteOfCreature(0, TypeRace::Bugs));
    EXPECT_EQ(PlanetsDB::GetCoinSprite(5, "coinx2").Name(), "coins/default/coin_x2");
    EXPECT_TRUE(CreaturesDB::GetSpriteOfCreature(0, TypeRace::Simple));
}

TEST_F(Resources, ARequestWithNothingToDoStillAnswers) {
    TravelTo(1);
    // A second use of planet 1 on top of the one from TravelTo: 2 loads less 1 unload leaves 1, so
    // the background stays.
    Load(1, ResourcesManager::PlanetResourcesLoadedEvent);
    ExpectOneAnswer(ResourcesManager::PlanetResourcesUnloadedEvent, ResourcesManager::UnloadOldPlanetResources);
    EXPECT_EQ(PlanetsDB::GetRegionBackground(1, 0).Name(), "regions/planet_1/0") << "One use is left";
    // The first pass drops the last use; the second finds nothing to unload and must still answer
    // once.
    for (int unload = 0; unload < 2; ++unload)
        ExpectOneAnswer(ResourcesManager::PlanetResourcesUnloadedEvent, ResourcesManager::UnloadOldPlanetResources);
    for (const TypeRace race : {TypeRace::Simple, TypeRace::Dragons})
        ExpectOneAnswer(ResourcesManager::CreaturesResourcesLoadedEvent,
                        [=] { ResourcesManager::LoadCreatures(race); });
}

TEST_F(Resources, ARaceStaysUntilItsLastUserLetsGo) {
    ResourcesManager::LoadCreatures(TypeRace::Hybrids);
    ExpectOneAnswer(ResourcesManager::ChooseCreaturesResourcesLoadedEvent,
                    [] { ResourcesManager::LoadChooseCreatures(TypeRace::Simple, TypeRace::Hybrids); });
    for (int users = 2; users >= 0; --users) {
        // Checked before each unload, so the picture must be there at 2 and 1 and gone at 0.
        EXPECT_EQ(static_cast<bool>(CreaturesDB::GetSpriteOfCreature(12, TypeRace::Hybrids)), users > 0);
        ResourcesManager::UnloadCreatures(TypeRace::Hybrids);
        Play(0.1);
    }
}

TEST_F(Resources, AFailedDownloadSaysSo) {
    PlayerData::DataPlanets().CreatePlanet(6);
    // The failure has to be set before the load starts, and it is answered through an event of its
    // own.
    Services::SetMode(Service::Web, ServiceMode::Fail);
    Load(6, ResourcesManager::FailedLoadingEvent);
    EXPECT_FALSE(PlanetsDB::Current().GetPlanetByID(6).PlanetAssets);
}
