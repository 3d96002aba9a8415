/*
 * Plays the space map in a running game on a saved player: opens it, flies, buys planets and
 * cargo, taps, scrolls and zooms, then compares the screen with the save. Most tests alternate
 * OpenMap and FlyTo, because a flight ends with the map closed and the next one needs it open
 * again. The field helpers follow whichever planet is current, so what they return changes with
 * each flight. Frames pass only when a test plays them, so balances read without playing in
 * between can be compared exactly.
 */
#include "space/map/space_map.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "events/game_event_system.h"
#include "events/popups/event_notices.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_info.h"
#include "field/boxes/store_box.h"
#include "field/creatures/cat.h"
#include "field/creatures/cat_controller.h"
#include "field/loop/game_controller.h"
#include "field/widgets/conversion_button.h"
#include "game_data/bundles/asset_bundle_loading_controller.h"
#include "game_data/economy/balance.h"
#include "game_data/tables/planets_db.h"
#include "player_data/clock/timer_object.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "space/missions/mission_popup.h"
#include "space/planets/planet_button.h"
#include "space/planets/planets_controller.h"
#include "space/store_ship/space_store_ship_popup.h"
#include "store/rewards/take_rewards_popup.h"
#include "support/game_fixture.h"
#include "support/touch.h"
#include "ui/dialogs/no_internet_popup.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"

#include <set>

namespace {

// In the late save the player is on planet 3, and owns 0 to 3 and the bugs' planet.
constexpr int home = 3;
constexpr int bugs = 5;
constexpr int merfolk = 6;

class SpaceMapTest : public GameFixture {
protected:
    void SetUp() override {
        Start("late");
        Play(2);
    }

    static PlayerPlanetsDataWrapper& Planets() { return PlayerData::DataPlanets(); }
    static PlayerResourcesDataWrapper& Wallet() { return PlayerData::DataResources(); }
    static PlanetResourceDataWrapper& Field() { return Planets().GetCurrentPlanet()->PlanetResourceData(); }

    static void OpenMap() {
        GuiController::Instance()->OpenSpaceScreen(true);
        Play(2);
    }
    // Taps by planet id instead of by touch, then waits for the map to close and for the field to
    // settle. A failed ASSERT here leaves only this helper: the test is marked as failed but goes
    // on with its next line.
    static void FlyTo(int idPlanet) {
        Scene::Find<PlanetsController>()->OnPlanetClick(idPlanet);
        ASSERT_TRUE(PlayUntil([] { return Scene::Find<SpaceMap>()->IsClosed(); }));
        Play(0.5);
    }
    // Counts over all opened regions of the current planet, not just the one on show, and from the
    // save rather than the scene, so a creature delivered to a hidden region is counted too.
    static int SavedCreatures() {
        int count = 0;
        for (int region = 0; region < Planets().GetCurrentPlanet()->PlanetProgressData().GetNumberOpenedRegions();
             ++region)
            count += static_cast<int>(Field().GetCreaturesInRegion(region).size());
        return count;
    }
    // Holds the scene against the save for the region on show. Box nodes may sit in the tree while
    // hidden, so only active ones count as boxes on the field.
    static void ExpectFieldAsSaved() {
        const int region = Planets().GetCurrentPlanet()->GetIdCurrentRegion();
        EXPECT_EQ(GameController::Instance()->GetCatController()->GetAllActiveCats().size(),
                  Field().GetCreaturesInRegion(region).size());
        const std::vector boxes = Scene::ScreenRoot().GetAllInChildren<StoreBox>();
        EXPECT_EQ(std::ranges::count_if(boxes, [](const Ref<StoreBox>& box) { return box->node->IsActiveInTree(); }),
                  Field().GetCountStoreBoxesByRegion(region));
    }
};

TEST_F(SpaceMapTest, ARoundTripLeavesFieldWalletAndIncomeAsTheyWere) {
    const int creatures = SavedCreatures();
    const double coins = Wallet().Coins();
    const double income = Wallet().CoinsPerSecond();

    OpenMap();
    FlyTo(bugs);
    ExpectFieldAsSaved();
    EXPECT_LT(Wallet().Coins(), coins / 1e6) << "the bugs have a currency of their own";
    EXPECT_LT(Wallet().CoinsPerSecond(), income);

    OpenMap();
    // This tap starts the flight home, so the wait inside the FlyTo below is for that flight,
    // while its own tap on planet 0 must change nothing.
    Scene::Find<SpaceMap>()->SelectPlanet(home);
    FlyTo(0); // Too late: the first tap holds.
    EXPECT_EQ(Planets().GetIdCurrentPlanet(), home);
    ExpectFieldAsSaved();
    EXPECT_EQ(SavedCreatures(), creatures);
    EXPECT_GE(Wallet().Coins(), coins);
    EXPECT_DOUBLE_EQ(Wallet().CoinsPerSecond(), income);
}

TEST_F(SpaceMapTest, OnlyTheNextMainPlanetIsSoldAndOnlyOnceAndOnlyForItsPrice) {
    OpenMap();
    const int owned = Planets().GetNumberOfPlanets();
    const double coins = Wallet().Coins();
    // The player owns 0 to 3 and 5, so 4 is the next main planet. Of the six calls only the first
    // with 4 may succeed: 3 is owned, the second 4 comes after the purchase, and 12 is refused
    // before and after it. One more planet and one price gone show that the other five did
    // nothing.
    for (const int id : {merfolk, 12, home, 4, 4, 12})
        Scene::Find<PlanetsController>()->BuyPlanet(id);
    EXPECT_TRUE(Planets().IsPlanetCreated(4));
    EXPECT_EQ(Planets().GetNumberOfPlanets(), owned + 1);
    EXPECT_DOUBLE_EQ(Wallet().Coins(), coins - Balance::GetPlanetPrice(4));
}

TEST_F(SpaceMapTest, AnEarnedPlanetIsGrantedOnceAndWelcomesOnlyOnArrival) {
    SeasonInfo longAgo;
    const Ref<EventDataWrapper> event = GameEventSystem::GetGameEventData(TypeGameEvent::Ocean);
    // Writes a season with a result straight into the event's data, so the planet is earned
    // without playing for it. This has to be in place before the map opens.
    event->StartNewSeason(longAgo);
    event->GetSeasonDatas().back()->Rank = 0;
    event->GetSeasonDatas().back()->Score = 1e6;
    const int owned = Planets().GetNumberOfPlanets();
    OpenMap();
    // OpenMap may already have granted the planet, so this further refresh checks that neither the
    // planet nor its button comes twice: the count of buttons must equal the count of planets in
    // the table.
    Scene::Find<SpaceMap>()->RefreshPlanets();
    EXPECT_EQ(Planets().GetNumberOfPlanets(), owned + 1);
    EXPECT_EQ(Scene::ScreenRoot().GetAllInChildren<PlanetButton>().size(), PlanetsDB::Current().All().size());
    EXPECT_TRUE(FindActiveNode("Planet6"));

    FlyTo(0);
    EXPECT_FALSE(PopupSystem::Instance().IsPopupOpened<EventFirstSeenNewPlanetPopup>());
    OpenMap();
    FlyTo(merfolk);
    EXPECT_EQ(SavedCreatures(), 1);
    PopupSystem::Instance().GetActivePopup<EventFirstSeenNewPlanetPopup>()->PressYes();
    Play(1);
    EXPECT_TRUE(Planets().GetCurrentPlanet()->PlanetProgressData().FirstSeenPlanet());
    EXPECT_GT(Wallet().CoinsPerSecond(), 0);
}

TEST(SpaceStoreShip, TheRollFallsIntoTheCargosShares) {
    using Cargo = SpaceStoreShipPopup::Cargo;
    // The pairs sit on both sides of the edges near 0.1, 0.3, 0.55 and 0.85: 0.29 still gives many
    // coins, 0.31 plain coins. The small chest holds two stretches, the very bottom and the top,
    // so 0 and 1 both lead to it.
    const std::pair<float, Cargo> rolls[] = {
        {0, Cargo::SmallChest},    {0.05f, Cargo::BigChest},   {0.1f, Cargo::BigChest}, {0.11f, Cargo::ManyCoins},
        {0.29f, Cargo::ManyCoins}, {0.31f, Cargo::Coins},      {0.54f, Cargo::Coins},   {0.56f, Cargo::Creature},
        {0.84f, Cargo::Creature},  {0.86f, Cargo::SmallChest}, {1, Cargo::SmallChest}};
    for (const auto& [roll, cargo] : rolls)
        EXPECT_EQ(SpaceStoreShipPopup::CargoOf(roll), cargo) << roll;
}

TEST_F(SpaceMapTest, TheRunningEventsPlanetPulsesUntilItIsTappedOrHasBeenOpened) {
    // Collects the button's horizontal scale over 30 frames. A still button leaves a single size
    // in the set, a pulsing one leaves several.
    const auto pulses = [] {
        const Ref<Node> button = FindActiveNode("EventPlanet");
        std::set<float> sizes;
        for (int frame = 0; frame < 30; ++frame) {
            PlayFrames();
            sizes.insert(button->Scale().x);
        }
        return sizes.size() > 1;
    };
    const Ref<EventDataWrapper> event = GameEventSystem::GetCurrentGameEventData();
    ASSERT_TRUE(event && !event->IsFirstTimeOfOpeninigEventPlanet());
    OpenMap();
    EXPECT_TRUE(pulses());
    // It lies low on the map.
    const Ref<ScrollView> map = FindActiveNode("EventPlanet")->GetInParents<ScrollView>();
    map->SetNormalizedPosition(map->PositionShowing(*FindActiveNode("EventPlanet")));
    PlayFrames();
    TapNode("EventPlanet");
    ASSERT_EQ(PopupSystem::Instance().GetAmountActivePopups(), 1) << "the event's rules";
    PopupSystem::Instance().CloseAll();
    Play(1);
    EXPECT_FALSE(pulses());

    for (const bool openedBefore : {false, true}) {
        SCOPED_TRACE(openedBefore);
        FlyTo(home);
        event->SetIsFirstTimeOfOpeninigEventPlanet(openedBefore);
        OpenMap();
        EXPECT_EQ(pulses(), !openedBefore);
    }
}

TEST_F(SpaceMapTest, ThePlanetOfAnEventWearsItsOwnRegionButtons) {
    const auto looks = [] {
        std::string shown;
        for (const char* button : {"Region0", "Region1"}) {
            const Ref<Node> found = FindActiveNode(button);
            shown += found->Find("Face")->Get<Image>()->GetSprite().Name() + " " +
                     found->Find("Off")->Get<Image>()->GetSprite().Name() + " ";
        }
        return shown;
    };
    const std::string ordinary = "kit/round_gold kit/round_violet kit/round_gold kit/round_violet ";
    EXPECT_EQ(looks(), ordinary);
    for (const int planet : {bugs, home}) {
        SCOPED_TRACE(planet);
        OpenMap();
        FlyTo(planet);
        EXPECT_EQ(looks(), planet == bugs ? "kit/region_reward_on kit/region_reward_off kit/region_reward_on "
                                            "kit/region_reward_off "
                                          : ordinary);
    }
}

TEST_F(SpaceMapTest, EveryTradeWithTheShipCostsItsPriceAndDelivers) {
    // On a new planet all cargo lands in the region on show, where it could appear twice. The big chest must come
    // before the field is full, whatever the tests before this one drew.
    Random() = RandomGenerator(1);
    OpenMap();
    Scene::Find<PlanetsController>()->BuyPlanet(4);
    FlyTo(4);
    OpenMap();
    std::set<int> hauls; // In creatures and boxes.
    // Stops as soon as four different hauls have been seen. The cap of 40 ends the loop even if
    // one of them never comes, and the comparison after it then shows which is missing.
    for (int trade = 0; trade < 40 && hauls.size() < 4; ++trade) {
        const auto popup = PopupSystem::Instance().OpenPopup<SpaceStoreShipPopup>();
        Play(1);
        const int items = SavedCreatures() + Field().GetCountStoreBox();
        const double coins = Wallet().Coins();
        const uint64_t diamonds = Wallet().Diamonds();
        popup->Buy();
        // The second call must be without effect: the price is taken once, and the haul below is
        // that of one trade.
        popup->Buy();
        const int haul = SavedCreatures() + Field().GetCountStoreBox() - items;
        EXPECT_EQ(Wallet().Diamonds(), diamonds - SpaceStoreShipPopup::price);
        // Exactly one side may hold: either creatures or boxes arrived, or coins did. A haul of 3
        // with the coins unchanged passes, as does 0 with more coins. Nothing is played since the
        // coins were read, so income cannot blur this.
        EXPECT_NE(haul > 0, Wallet().Coins() > coins);
        hauls.insert(haul);
        Play(1.5);
        PopupSystem::Instance().GetActivePopup<TakeRewardsPopup>()->Close();
    }
    EXPECT_EQ(hauls, (std::set{0, 1, 3, 5}));
    Play(1);
    FlyTo(4);
    ExpectFieldAsSaved();
}

TEST_F(SpaceMapTest, WithoutTheWebTheShipStillDeliversOnADownloadedPlanet) {
    OpenMap();
    // The visit has to come before the web fails, since it is what makes this a downloaded planet.
    FlyTo(bugs);
    OpenMap();
    Services::SetMode(Service::Web, ServiceMode::Fail);
    PopupController& popups = PopupSystem::Instance();
    bool gotCreature = false;
    for (int trade = 0; trade < 40 && !gotCreature; ++trade) {
        const auto popup = popups.OpenPopup<SpaceStoreShipPopup>();
        Play(1);
        const int items = SavedCreatures() + Field().GetCountStoreBox();
        popup->Buy();
        ASSERT_TRUE(PlayUntil([&] { return popups.IsPopupOpened<TakeRewardsPopup>(); }, 60));
        gotCreature = SavedCreatures() + Field().GetCountStoreBox() == items + 1;
        Play(1.5);
        popups.CloseAll();
        Play(1);
    }
    EXPECT_TRUE(gotCreature);
    EXPECT_FALSE(popups.IsPopupOpened<NoInternetPopup>());
    FlyTo(home);
    ExpectFieldAsSaved();
}

TEST_F(SpaceMapTest, TheMapOpensOverWhicheverPlanetThePlayerIsOn) {
    for (int id = 0; id < static_cast<int>(PlanetsDB::Current().All().size()); ++id) {
        if (!Planets().IsPlanetCreated(id))
            Planets().CreatePlanet(id);
        OpenMap();
        FlyTo(id);
        OpenMap();
        Play(1);
        // The map should open scrolled to the current planet: its position must match that of the
        // scroll view to within one world unit.
        const Vec2 middle = Scene::Find<ScrollView>()->node->WorldPosition();
        const Vec2 planet = Scene::Find<PlanetsController>()->GetPlanetPosition(id);
        EXPECT_LT(glm::distance(planet, middle), 1) << "planet " << id;
    }
}

// A planet that the band's lower edge would cut fades out whole, and a touch on what would be left of it in view goes
// to the map; once well inside the band again it shows, and takes the player there.
TEST_F(SpaceMapTest, APlanetAtTheBandsEdgeIsHiddenWholeAndCannotBeTapped) {
    OpenMap();
    const Ref<Node> planet = FindActiveNode("Planet2");
    const Ref<Node> content = Scene::Find<ScrollView>()->Content();
    const Vec2 rest = content->AnchoredPosition();
    const auto tapGlobe = [&] {
        // The content has just been moved, so the layout is brought up to date before the globe's
        // place on the screen is read. The touch goes to that bare point, whether the planet shows
        // there or not.
        Scene::Arrange();
        const Vec2 point = planet->Find("Globe")->ScreenRect().Center();
        Input::Press(0, point);
        Input::Release(0, point);
        Play(2);
    };
    ASSERT_EQ(planet->Get<Group>()->alpha, 1);

    // The middle of its globe lies inside the band, its name below it.
    constexpr float halfAGlobeDown = 120;
    content->SetAnchoredPosition(rest - Vec2(0, halfAGlobeDown));
    Play(1);
    EXPECT_EQ(planet->Get<Group>()->alpha, 0);
    tapGlobe();
    EXPECT_FALSE(Scene::Find<SpaceMap>()->IsClosed());
    EXPECT_EQ(Planets().GetIdCurrentPlanet(), 3);

    // Not back on the line, where it would bob across it, but a little higher.
    constexpr float wellInside = 40;
    content->SetAnchoredPosition(rest + Vec2(0, wellInside));
    Play(1);
    EXPECT_EQ(planet->Get<Group>()->alpha, 1);
    tapGlobe();
    ASSERT_TRUE(PlayUntil([] { return Scene::Find<SpaceMap>()->IsClosed(); }));
    EXPECT_EQ(Planets().GetIdCurrentPlanet(), 2);
}

TEST_F(SpaceMapTest, TheWheelAndThePinchZoomWithinLimits) {
    OpenMap();
    const Ref<Node> chart = FindActiveNode("Chart");
    const float start = chart->Scale().x;
    const Vec2 middle = Display::Size() / 2.0f;
    const float unit = Display::PixelsPerCanvasUnit();

    // Two fingers that part by 200 units zoom in by 0.2.
    Input::Press(0, middle + Vec2(-100, 300) * unit);
    Input::Press(1, middle + Vec2(100, 300) * unit);
    PlayFrames(2);
    // Each finger moves 10 units a step, so their gap grows from 200 to 400 over the ten steps,
    // with 0.001 of zoom for each unit.
    for (int step = 1; step <= 10; ++step) {
        Input::Move(0, middle + Vec2(-100 - 10 * step, 300) * unit);
        Input::Move(1, middle + Vec2(100 + 10 * step, 300) * unit);
        PlayFrames(1);
    }
    Input::Release(0, middle + Vec2(-200, 300) * unit);
    Input::Release(1, middle + Vec2(200, 300) * unit);
    Play(1);
    EXPECT_NEAR(chart->Scale().x, start + 0.2f, 0.01f);
    EXPECT_FALSE(PopupSystem::Instance().GetAmountActivePopups()) << "a pinch is no tap";

    // Each turn starts from the scale the last one left. One notch back divides by 1.15. Twenty
    // back would divide by about 16 and stop at the lower limit of 0.4; forty forward would
    // multiply by about 268 and stop at 1.3.
    const struct {
        float notches;
        float scale;
    } turns[] = {{-1, (start + 0.2f) / 1.15f}, {-20, 0.4f}, {40, 1.3f}};
    for (const auto& [notches, scale] : turns) {
        Input::TurnWheel(middle, notches);
        Play(1);
        EXPECT_NEAR(chart->Scale().x, scale, 0.01f) << notches << " notches";
    }
}

TEST_F(SpaceMapTest, AMissionsCreatureBorrowsItsPlanetsPicturesOnlyWhileItIsShown) {
    // Away from the newest planet, whose creature the rare mission brings.
    OpenMap();
    FlyTo(0);
    OpenMap();
    const AssetBundleLoadingController& bundles = AssetBundleLoadingController::Instance();
    const std::string& scenery = PlanetsDB::Current().GetPlanetByID(home).PlanetAssetsLink;
    // Guards the checks below: if the scenery were in use already, they would say nothing about
    // what the reward popup borrows.
    ASSERT_FALSE(bundles.IsInUse(scenery));

    ASSERT_TRUE(Missions::Start(Missions::Offers().back()));
    Missions::Shorten(Missions::Timer()->GetFullTime() + 1);
    const Ref<MissionPopup> station = PopupSystem::Instance().OpenPopup<MissionPopup>();
    Play(1);
    station->TakeRewards();
    ASSERT_TRUE(PlayUntil([] { return PopupSystem::Instance().IsPopupOpened<TakeRewardsPopup>(); }));
    EXPECT_TRUE(bundles.IsInUse(scenery));
    Play(1);
    PopupSystem::Instance().GetActivePopup<TakeRewardsPopup>()->PressNo();
    Play(1);
    EXPECT_FALSE(bundles.IsInUse(scenery));

    station->PressNo();
    Play(1);
    // The planet must still load and show its field after the reward popup has given up its hold
    // on the pictures.
    FlyTo(home);
    ExpectFieldAsSaved();
}

} // namespace
