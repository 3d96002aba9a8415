/*
 * Exercises the creatures on the field: merging, dragging, evolution choices, coins, walking, the
 * field's geometry and the mutagen. A test calls Open first, which starts a save, empties a region
 * and builds the field's nodes; Put then adds a creature to both the save and the field, and Tap
 * and Drag act on it through pointer input. Checks made before Play see what happens at once, and
 * those after it see what animations and timers bring. Display, camera and current planet are
 * shared state that the geometry tests change as they go.
 */
#include "engine/assets/content.h"
#include "engine/core/names.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "field/creatures/cat_ai.h"
#include "field/creatures/cat_controller.h"
#include "field/creatures/cat_money_generator_logic.h"
#include "field/creatures/cats_rendering_logic.h"
#include "field/creatures/merge_cloud.h"
#include "field/creatures/spark.h"
#include "field/currency_change_controller.h"
#include "field/geometry/cat_grid.h"
#include "field/geometry/cats_life_zone.h"
#include "field/money_panel/money_objects_pool.h"
#include "field/mutagen/mutagen.h"
#include "field/mutagen/mutagen_controller.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/boosters/mega_tap_controller.h"
#include "support/player_fixture.h"
#include "support/touch.h"

#include <fstream>
#include <set>

namespace {

// The creatures' part of the main screen on its own, over an empty region.
class Creatures : public PlayerFixture {
protected:
    // Start comes first because Planet and Saved read the loaded player data. The region is
    // emptied before the field is built, so that the creatures a test puts there are the only
    // ones.
    void Open(const std::string& save, int idRegion = 0) {
        Start(save);
        Planet().SetIdCurrentRegion(idRegion);
        Saved().RemoveAllCreaturesInRegion(idRegion);
        Layout("main/money_objects").Spawn<MoneyObjectsPool>()->Init();
        const Ref<Node> field = Layout("field/creatures").Spawn();
        field->GetInChildren<CatsLifeZone>()->Init();
        field->GetInChildren<MergeCloudObjectsPool>()->Init();
        field->GetInChildren<SparkObjectPool>()->Init();
        cats = field->GetInChildren<CatController>();
        PlayFrames();
    }

    Ref<Cat> Put(int id, Vec2 position) {
        // Six ids share a region, so the region follows from the id: 5 / 6 = 0, 11 / 6 = 1, 23 / 6
        // = 3. A test has to open the region that its ids belong to.
        const auto item = std::make_shared<CreatureItem>(id, id / 6, Vec3(position, 0), true, false);
        Saved().AddNewCreature(item);
        return cats->ShowCreature(item, false, false);
    }

    // Takes world positions and turns them into screen positions for the pointer. Frames are
    // played between press, move and release, so that the game meets them as separate steps.
    static void Drag(Vec2 from, Vec2 to) {
        Input::Press(0, Camera::WorldToScreen(from));
        PlayFrames();
        Input::Move(0, Camera::WorldToScreen(to));
        PlayFrames(2);
        Input::Release(0, Camera::WorldToScreen(to));
        PlayFrames();
    }
    // A drag of no length, from the creature's centre to the same point.
    static void Tap(const Cat* cat) { Drag(cat->GetCenterPosition(), cat->GetCenterPosition()); }

    // Sends the mutagen, gives it time to arrive, drags it to a spot away from the test's
    // creatures and then onto the chosen one. Its position is read again for the second drag,
    // since the first has moved it.
    void Mutate(const Cat* cat) {
        MutagenController::SendMutagen();
        Play(0.9);
        Drag(Scene::Find<Mutagen>()->node->Position(), Vec2(-2, 2));
        Drag(Scene::Find<Mutagen>()->node->Position(), cat->GetCenterPosition());
    }

    // Resolved on each call, so after a change of current planet these helpers speak of the new
    // one.
    static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets().GetCurrentPlanet(); }
    static PlanetResourceDataWrapper& Saved() { return Planet().PlanetResourceData(); }
    static std::string SavedIds(int idRegion) { return Saved().GetListOfIdCreaturesInRegion(idRegion); }
    static double Coins() { return PlayerData::DataResources().Coins(); }

    Ref<CatController> cats;
};

// The asker stands at (0, -3). The creature of id 2 is closest but no equal. The equal one is
// refused at a distance of 4.05 and accepted at 3.95, which puts the reach between the two.
TEST_F(Creatures, APartnerIsTheNearestEqualWithinReach) {
    Open("middle");
    const Ref<Cat> asker = Put(1, {0, -3});
    Put(2, {0.1f, -3});
    const Ref<Cat> far = Put(1, {0, 1.05f});
    EXPECT_EQ(cats->FindPairForCat(*asker), nullptr);
    far->node->SetPosition(Vec2(0, 0.95f));
    EXPECT_EQ(cats->FindPairForCat(*asker), far);

    // The distances are 1.005 and 1, so the later one is nearer by a hair, yet the earlier is
    // expected: so small a difference does not displace the one found first.
    const Ref<Cat> earlier = Put(1, {1.005f, -3});
    const Ref<Cat> later = Put(1, {-1, -3});
    EXPECT_EQ(cats->FindPairForCat(*asker), earlier);
    // A creature that is already merging is no longer offered as a partner.
    earlier->SetCatAsMergining();
    EXPECT_EQ(cats->FindPairForCat(*asker), later);
}

TEST_F(Creatures, AMergeChangesTheSaveAtOnceAndTheFieldWhenTheTwoMeet) {
    Open("middle");
    int merges = 0;
    CatController::CatsMergedEvent.Add(cats, [&](int count) { merges = count; });
    const Ref<Cat> tapped = Put(1, {-1.5f, 0});
    Put(1, {1.5f, 0});
    const double coins = Coins();
    Tap(tapped);
    // The save holds the single result while two bodies are still on their way to each other, so
    // the save and the field differ until they meet.
    EXPECT_EQ(SavedIds(0), "2");
    EXPECT_EQ(cats->GetAllActiveCats().size(), 2u);
    EXPECT_GT(Coins(), coins);

    Play(0.5);
    // The tapped creature is the one that lives on. It takes the new id and stands midway between
    // -1.5 and 1.5.
    EXPECT_EQ(cats->GetAllActiveCats(), std::vector{tapped});
    EXPECT_EQ(tapped->GetId(), 2);
    EXPECT_EQ(tapped->GetPosition(), Vec2(0));
    EXPECT_EQ(merges, 1);
}

TEST_F(Creatures, AMergeThatIsCutShortHarmsNoLaterCreature) {
    Open("middle");
    Put(1, {1.5f, 0});
    Tap(Put(1, {-1.5f, 0}));
    // Clears the field while the two are still approaching. The save already holds the result, and
    // its record is shown next.
    cats->DeactivateAllCats();
    const auto record = Saved().GetCreaturesInRegion(0).at(0);
    const Ref<Cat> result = cats->ShowCreature(record, false, false);
    // Showing a record that is already on the field returns the same creature and adds no second
    // one.
    EXPECT_EQ(cats->ShowCreature(record, false, false), result);
    // Longer than a merge takes to finish, so anything left over from the interrupted one would
    // have shown itself by now.
    Play(1);
    EXPECT_EQ(cats->GetAllActiveCats(), std::vector{result});
    EXPECT_EQ(SavedIds(0), "2");
}

// Places are saved in world units, and a narrow display shows less of the world's width than a wide one.
TEST_F(Creatures, ACreatureSavedAtAWideDisplaysEdgeComesBackWholeOnANarrowerOne) {
    Open("middle");
    for (const Vec2& window : {Vec2(540, 1260), Vec2(720, 1280), Vec2(960, 1280)}) {
        SCOPED_TRACE(window.x);
        // The zone is initialised again after each change of window, so that creatures are placed
        // by the new bounds and not the former ones.
        Display::FitInto(window);
        Scene::Find<CatsLifeZone>()->Init();
        for (const int id : {0, 3, 5}) {
            // The outer two places lie near the edges of a wide display and may have to be moved
            // inwards; 0.5 is the control that must stay.
            for (const float x : {-3.2f, 0.5f, 3.2f}) {
                const Ref<Cat> cat = Put(id, {x, -2});
                // The drawn picture is measured and not the position, because a creature whose
                // centre is in view may still be cut off at the side.
                const Rect picture = cat->node->Get<CatsRenderingLogic>()->PictureBounds();
                EXPECT_GE(picture.min.x, Camera::View().min.x) << id << " at " << x;
                EXPECT_LE(picture.max.x, Camera::View().max.x) << id << " at " << x;
                // One that is whole where it was saved stays there.
                if (x == 0.5f) {
                    EXPECT_FLOAT_EQ(cat->GetPosition().x, x);
                }
            }
        }
    }
    Display::FitInto(Display::referenceSize);
}

TEST_F(Creatures, ADragStaysInTheFieldAndItsDropIsOneTapAlsoAfterRebinding) {
    Open("middle");
    const Ref<Cat> cat = Put(1, {0, 0});
    // Binds the creature to the record it already has. If that added a second tap handler, the
    // counts below would rise by two for each touch.
    cat->BecomeNewCreature(cat->GetSavesCreatureItem(), false, false);
    const int taps = PlayerData::DataStatistic().CountGlobalTappedCats();
    // The target lies beyond the corner of the zone. Sideways the position itself is held at the
    // limit, while upwards it is the top of the collider that stops at the safe height.
    Drag(cat->GetCenterPosition(), {2.8f, 4.9f});
    EXPECT_EQ(PlayerData::DataStatistic().CountGlobalTappedCats(), taps + 1);
    EXPECT_FLOAT_EQ(cat->GetPosition().x, CatsLifeZone::GetMaxPointOfCatsLifeZone().x);
    EXPECT_NEAR(cat->Colider().Bounds().max.y, CatsLifeZone::GetMaxYPositionOfSafeLifeZone(), 0.1);
    // The saved place must be the held one and not the point where the finger let go.
    EXPECT_EQ(cat->GetSavesCreatureItem()->Position.y, cat->GetPosition().y);
    Tap(cat);
    EXPECT_EQ(PlayerData::DataStatistic().CountGlobalTappedCats(), taps + 2);
}

TEST_F(Creatures, AFullNextRegionRefusesTheMerge) {
    Open("middle");
    // Fills region 1 to 16 creatures. Two of id 5 would make a 6, which belongs there (6 / 6 = 1),
    // so the merge has nowhere to put its result.
    while (Saved().GetNumberOfCreaturesByRegion(1) < 16)
        Saved().AddNewCreature(std::make_shared<CreatureItem>(6, 1, MyVector3(), true, false));
    Put(5, {1, 0});
    Tap(Put(5, {-1, 0}));
    EXPECT_EQ(SavedIds(0), "5 | 5");
}

TEST_F(Creatures, AForkWaitsForTheChoice) {
    Open("first_fork", 1);
    Put(11, {1, 0});
    const Ref<Cat> cat = Put(11, {-1, 0});
    Tap(cat);
    // By now the choice is open, but there is no Ok to press until a way has been picked.
    Play(0.7);
    EXPECT_FALSE(FindActiveNode("Ok"));
    TapNode("Close");
    Play(0.6);
    // Unlike a plain merge, this one leaves the save alone until the choice is confirmed, so
    // closing the popup keeps both creatures and the same tap can ask again.
    EXPECT_EQ(SavedIds(1), "11 | 11");
    EXPECT_FALSE(Planet().PlanetProgressData().IsChoosedWayOfEvolution());

    Tap(cat);
    Play(1);
    TapNode("Way2");
    TapNode("Ok");
    Play(2);
    EXPECT_EQ(Planet().PlanetProgressData().ActualRace(), TypeRace::Supers);
    EXPECT_FALSE(Planet().PlanetProgressData().HasChoosenSecondWayOfEvolution());
    // Id 12 belongs to region 2 (12 / 6) while region 1 is on show, so the result is in the save
    // but not on the field.
    EXPECT_EQ(SavedIds(2), "12");
    EXPECT_TRUE(cats->GetAllActiveCats().empty()) << "it has left for its own region";
}

TEST_F(Creatures, TheFirstWayStandsLeftTheSecondRightAndTheThirdBetweenAndApart) {
    Open("first_fork", 1);
    Put(11, {1, 0});
    Tap(Put(11, {-1, 0}));
    Play(1);
    std::vector<Ref<Node>> cards{FindActiveNode("Way0"), FindActiveNode("Way1"), FindActiveNode("Way2")};
    // Sorts by the centre on the screen, so the names that follow read from left to right whatever
    // order the nodes have in the layout.
    std::ranges::sort(cards, {}, [](const Ref<Node>& card) { return card->ScreenRect().Center().x; });
    EXPECT_EQ(cards[0]->Name() + " " + cards[1]->Name() + " " + cards[2]->Name(), "Way0 Way2 Way1");
    // Three ways stand further apart than the two of a later fork, in the row's own units whatever the cards' tweens.
    const auto edge = [](const Ref<Node>& card, float side) {
        return card->AnchoredPosition().x + side * card->Size().x / 2;
    };
    // Measures the gap from the right edge of the left card to the left edge of the middle one.
    EXPECT_NEAR(edge(cards[1], -1) - edge(cards[0], 1), 20, 0.5);
}

TEST_F(Creatures, ASecondTopCreatureOnlyRaisesTheNumber) {
    Open("last_merge", 3);
    for (int count = 1; count <= 2; ++count) {
        // Each round needs a fresh pair, since the merge uses both up. The second round must leave
        // a single 24 in the save and raise only the opened number from 1 to 2.
        Put(23, {1, 0});
        Tap(Put(23, {-1, 0}));
        Play(2);
        EXPECT_EQ(SavedIds(4), "24");
        EXPECT_EQ(Planet().PlanetProgressData().GetNumberOpenedCreaturesInRegion(4), count);
    }
}

TEST_F(Creatures, CoinsWaitForTheComicAndFewTapsAreCritical) {
    Open("middle");
    CatMoneyGeneratorLogic generator(3);
    // Returns what one coin added to the balance; the flag tells whether it came from a tap.
    const auto earn = [&](bool tap) {
        const double before = Coins();
        generator.GenerateCoin({}, tap);
        return Coins() - before;
    };
    // Coins that come without a tap are never critical, so a hundred of them must all equal the
    // first.
    const double plain = earn(false);
    for (int coin = 0; coin < 100; ++coin)
        ASSERT_NEAR(earn(false), plain, 0.01);

    std::multiset<double> taps;
    for (int tap = 0; tap < 300; ++tap)
        taps.insert(earn(true));
    // The set is sorted, so its first value is a plain tap and its last a critical one. The ratio
    // needs at least one of each among the 300 taps.
    EXPECT_NEAR(*taps.rbegin() / *taps.begin(), 25, 0.01);
    // Allows 1 to 19 critical taps in 300, wide enough for chance but too narrow for none at all.
    EXPECT_NEAR(PlayerData::DataProgress().GetCountX25(), 10, 9);

    PlayerData::DataStatistic().PlayerStatisticData().ShownIntroComics = false;
    EXPECT_EQ(earn(true), 0);
}

TEST_F(Creatures, TheMegaTapPaysTenPlainTapsAndNeverACriticalOne) {
    Open("middle");
    CatMoneyGeneratorLogic generator(3);
    const auto earn = [&](bool tap) {
        const double before = Coins();
        generator.GenerateCoin({}, tap);
        return Coins() - before;
    };
    std::multiset<double> taps;
    for (int tap = 0; tap < 100; ++tap)
        taps.insert(earn(true));
    // A critical tap pays more, so the smallest of a hundred is taken as the plain one.
    const double plainTap = *taps.begin();
    const double squash = earn(false);
    // Noted before the mega tap starts, so that the last check counts only criticals that happen
    // under it.
    const int criticals = PlayerData::DataProgress().GetCountX25();

    MegaTapController::Activate();
    // A critical would pay 25 plain taps instead of 10, so a single one among the 300 would stop
    // the test.
    for (int tap = 0; tap < 300; ++tap)
        ASSERT_NEAR(earn(true), 10 * plainTap, 0.01) << tap;
    // Coins that do not come from a tap keep their usual value.
    EXPECT_NEAR(earn(false), squash, 0.01);
    EXPECT_EQ(PlayerData::DataProgress().GetCountX25(), criticals);
}

TEST_F(Creatures, CoinsGoToTheirPlanetsCurrencyWhicheverIsOnShow) {
    Open("middle");
    const int idPlanet = std::ranges::find(PlanetsDB::Current().All(), true, &PlanetData::IsEventRewardPlanet)->Id;
    PlayerData::DataPlanets().CreatePlanet(idPlanet);
    const double coins = Coins();
    // Paid to a planet that is not on show, so the visible balance must not move. After the switch
    // it is exactly 7, which also shows that the new planet began with nothing.
    CatMoneyGeneratorLogic::Pay(7, idPlanet);
    EXPECT_EQ(Coins(), coins);
    PlayerData::DataPlanets().SetCurrentPlanet(idPlanet);
    CurrencyChangeController::HandleOpenedPlanet();
    EXPECT_EQ(Coins(), 7);
}

TEST_F(Creatures, OnlySomeBehavioursWalkAndGiveCoins) {
    Open("middle");
    for (const auto& [type, walks, pays] : {std::tuple{TypeAI::Normal, true, true},
                                            {TypeAI::MegaCat, true, true},
                                            {TypeAI::Greedy, true, false},
                                            {TypeAI::PassiveBehaviour, false, false}}) {
        const Ref<Node> body = Node::Create("Body");
        CatAI ai(body, type);
        int coins = 0;
        ai.CatGivesCoinEvent.Add(body, [&] { ++coins; });
        ai.StartAI();
        Play(30);
        // For those that pay, 5 to 8 coins in 30 is one about every 4 to 6. For the others the
        // tolerance is zero, so one coin fails.
        EXPECT_NEAR(coins, pays ? 6.5 : 0, pays ? 1.5 : 0) << EnumName(type);
        EXPECT_EQ(body->Position() != Vec2(0), walks) << EnumName(type);

        ai.Pause();
        const auto held = std::pair(coins, body->Position());
        // Longer than the usual wait between two coins, so a timer that ignored the pause would
        // most likely give itself away.
        Play(7);
        EXPECT_EQ(std::pair(coins, body->Position()), held);
    }
}

TEST_F(Creatures, EachWalkerKeepsAPlaceOfItsOwnUntilItGoes) {
    Open("middle");
    std::vector<std::unique_ptr<BaseAILogic>> walkers;
    std::vector<Vec2> homes;
    for (int count = 0; count < 16; ++count) {
        // Made without a node, because the grid needs only the walker's identity to keep a place
        // for it.
        walkers.push_back(BaseAILogic::Create(nullptr, TypeAI::Normal));
        homes.push_back(CatGrid::GetTargetPosition(*walkers.back()));
        EXPECT_TRUE(CatsLifeZone::IsPointInZone({0, homes.back().y}));
    }
    // Asking again must lead back to the same place. Each answer is scattered anew around it,
    // hence a bound on the distance instead of equality.
    for (size_t index = 0; index < homes.size(); ++index)
        EXPECT_LE(glm::distance(CatGrid::GetTargetPosition(*walkers[index]), homes[index]), 0.9f);
    // Destroying a walker frees its place. The 16 walkers had filled the grid, so this is the only
    // free one and the random choice has to land on it.
    walkers[5].reset();
    EXPECT_LE(glm::distance(CatGrid::GetRandomFreePosition(), homes[5]), 0.9f);
}

TEST_F(Creatures, WalkersThatComeToAnEmptyFieldRestApart) {
    Open("middle");
    // Side by side, two creatures stand on one another. Each newcomer takes the free place farthest from the others,
    // whatever order the shuffle left them in.
    constexpr int trials = 40;
    float nearestSum = 0;
    for (int trial = 0; trial < trials; ++trial) {
        // Declared inside the loop, so the walkers are destroyed at the end of each trial and the
        // next one finds an empty grid.
        std::vector<std::unique_ptr<BaseAILogic>> walkers;
        std::vector<Vec2> homes;
        for (int count = 0; count < 4; ++count) {
            walkers.push_back(BaseAILogic::Create(nullptr, TypeAI::Normal));
            homes.push_back(CatGrid::GetTargetPosition(*walkers.back()));
        }
        // The smallest of the six distances among four homes tells how crowded the trial was.
        float nearest = std::numeric_limits<float>::max();
        for (size_t one = 0; one < homes.size(); ++one) {
            for (size_t other = one + 1; other < homes.size(); ++other)
                nearest = std::min(nearest, glm::distance(homes[one], homes[other]));
        }
        // Averaged over the trials because one lucky shuffle can look roomy in any case; the bound
        // of 1.6 lies between 1.1 and twice that.
        nearestSum += nearest;
    }
    // Places taken in the order of the shuffle lie 1.1 apart on the average; the roomiest ones twice as far.
    EXPECT_GT(nearestSum / trials, 1.6f);
}

// Where the field's chances and walks reach: random points, the places of the grid (each scattered by up to 0.4 when
// handed out) and the top creature's pacing.
struct Reach {
    Rect random;
    Rect grid;
    Rect walk;
};

// Grows the box from the first point, so the list must not be empty; at throws if it is.
Rect Around(const std::vector<Vec2>& points) {
    Rect bounds{points.at(0), points.at(0)};
    for (const Vec2& point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Reach MeasureReach() {
    std::vector<Vec2> random;
    std::vector<Vec2> grid;
    // Enough draws for the extremes to come close to the true limits. The grid is sampled before
    // the walker is made and with no other about, since a taken place would be missing from the
    // result.
    for (int draw = 0; draw < 4000; ++draw) {
        random.push_back(CatsLifeZone::GetRandomVector2());
        grid.push_back(CatGrid::GetRandomFreePosition());
    }
    constexpr float scatter = 0.4f;
    const Rect scattered = Around(grid);
    const Ref<Node> body = Node::Create("Body");
    CatAI ai(body, TypeAI::MegaCat);
    ai.StartAI();
    std::vector<Vec2> walk;
    // The walk is recorded frame by frame for long enough to touch both of its ends.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        PlayFrames();
        walk.push_back(body->Position());
    }
    // Taking the scatter off both sides turns the spread of the handed-out points into that of the
    // places themselves.
    return {Around(random), {scattered.min + scatter, scattered.max - scatter}, Around(walk)};
}

TEST_F(Creatures, TheFieldsChancesAndWalksReachSharesOfItMeasuredFromItsCentre) {
    Open("middle");
    // A field that lies off the origin tells shares of the way from its centre apart from shares of its corners.
    Camera::position = {0.7f, 1.2f};
    for (const bool inJungle : {false, true}) {
        SCOPED_TRACE(inJungle);
        Planet().PlanetProgressData().SetActualRace(inJungle ? TypeRace::Hybrids : TypeRace::Simple);
        // The grid is laid while the first region is on show, so in the jungle only the chances and the walk stay low.
        Planet().SetIdCurrentRegion(0);
        Scene::Find<CatsLifeZone>()->Init();
        Planet().SetIdCurrentRegion(inJungle ? 2 : 0);
        const Vec2 min(CatsLifeZone::GetMinPointOfCatsLifeZone());
        // A point far outside is brought back to the zone, which yields its upper right corner at
        // full height, even in the jungle where the safe height is lower.
        const Vec2 max(CatsLifeZone::GetPosition3D(Vec2(100), EntityOrder::Cat));
        const Vec2 center = (min + max) / 2.0f;
        const float top = inJungle ? 0.65f * max.y : max.y;
        EXPECT_FLOAT_EQ(CatsLifeZone::GetMaxYPositionOfSafeLifeZone(), top);
        // Goes the given part of the way from the centre to a corner: with the centre at 1 and the
        // corner at 5, a part of 0.8 gives 1 + 4 * 0.8 = 4.2.
        const auto share = [&](Vec2 corner, Vec2 part) { return center + (corner - center) * part; };

        const Reach reach = MeasureReach();
        const auto expectNear = [](const Rect& measured, const Rect& expected, float tolerance) {
            EXPECT_NEAR(measured.min.x, expected.min.x, tolerance);
            EXPECT_NEAR(measured.min.y, expected.min.y, tolerance);
            EXPECT_NEAR(measured.max.x, expected.max.x, tolerance);
            EXPECT_NEAR(measured.max.y, expected.max.y, tolerance);
        };
        expectNear(reach.random, {share(min, {0.8f, 0.6f}), share({max.x, top}, {0.8f, 0.6f})}, 0.05f);
        const Vec2 gridFirst = share(min, Vec2(0.8f));
        const Vec2 gridSpan = share(max, Vec2(0.9f)) - gridFirst;
        // From the first place to the last there are three steps each way, a column step being the
        // span / 3.5 and a row step the span / 4.
        expectNear(reach.grid, {gridFirst, gridFirst + gridSpan * Vec2(3 / 3.5f, 0.75f)}, 0.02f);
        const float middle = CatsLifeZone::GetCenterOfZone().x;
        // The pacing runs straight up and down, so both ends share one x. Only the y of each share
        // is used, which is why the corner may have 0 for its x.
        expectNear(reach.walk, {{middle, share(min, Vec2(0.8f)).y}, {middle, share({0, top}, Vec2(0.02f)).y}}, 0.001f);
    }
    Camera::position = Vec2(0);
}

TEST_F(Creatures, TheFieldsChancesAndWalksStayInsideTheShippedFieldOnEveryWindowAndGrowWithATallerOne) {
    Open("middle");
    Scene::Find<CatsLifeZone>()->Init();
    // Measured before any window is tried, as the mark that a taller one has to pass.
    const float usualFoot = CatsLifeZone::GetMinPointOfCatsLifeZone().y;
    for (const Vec2& window : {Vec2(540, 1260), Vec2(720, 1280), Vec2(960, 1280)}) {
        for (const bool inJungle : {false, true}) {
            SCOPED_TRACE(testing::Message() << window.x << (inJungle ? " in the jungle" : ""));
            Display::FitInto(window);
            Planet().PlanetProgressData().SetActualRace(inJungle ? TypeRace::Hybrids : TypeRace::Simple);
            Planet().SetIdCurrentRegion(0);
            Scene::Find<CatsLifeZone>()->Init();
            Planet().SetIdCurrentRegion(inJungle ? 2 : 0);
            const Rect field{Vec2(CatsLifeZone::GetMinPointOfCatsLifeZone()),
                             Vec2(CatsLifeZone::GetMaxPointOfCatsLifeZone())};
            const Reach reach = MeasureReach();
            // Below the foot of the frame that the field is made for lies the ground that only a taller window shows.
            const float frameFoot = Camera::position.y - Camera::halfHeight;
            for (const Rect& measured : {reach.random, reach.grid, reach.walk}) {
                EXPECT_GT(measured.min.x, field.min.x);
                EXPECT_GT(measured.min.y, field.min.y);
                EXPECT_LT(measured.max.x, field.max.x);
                EXPECT_LT(measured.max.y, field.max.y);
                // Applies only where the window shows ground below the usual frame; there all
                // three must reach more than 1 unit lower than the usual foot of the zone.
                if (Camera::View().min.y < frameFoot) {
                    EXPECT_LT(measured.min.y, usualFoot - 1);
                }
            }
            // The grid and the walk must even go below the frame's foot. The random points are not
            // held to this.
            if (Camera::View().min.y < frameFoot) {
                EXPECT_LT(reach.grid.min.y, frameFoot);
                EXPECT_LT(reach.walk.min.y, frameFoot);
            }
        }
    }
    Display::FitInto(Display::referenceSize);
}

TEST_F(Creatures, ASecondMutantEndsTheFirstAndWorksItsWholeTime) {
    Open("first_fork");
    const Ref<Cat> first = Put(1, {-1, -2});
    const Ref<Cat> second = Put(2, {1, -2});
    Mutate(first);
    EXPECT_TRUE(first->GetSavesCreatureItem()->IsMutant);
    Mutate(second);
    EXPECT_FALSE(first->GetSavesCreatureItem()->IsMutant);

    // It pays on while its region is not on show.
    const auto record = second->GetSavesCreatureItem();
    // With no creature left on the field, the mutant's record is the only source of money, so the
    // events counted from here are its payments.
    cats->DeactivateAllCats();
    int payments = 0;
    PlayerData::DataResources().AddMoneyEvent.Add(cats, [&] { ++payments; });
    Play(4.8);
    // Still at work after 4.8 and done after 5.8, so its time is neither cut short by leaving the
    // field nor prolonged.
    EXPECT_TRUE(record->IsMutant);
    Play(1);
    EXPECT_FALSE(record->IsMutant);
    EXPECT_EQ(payments, 50);
}

TEST_F(Creatures, TheMutagenComesOnlyOnAPlanetThatHasBoughtIt) {
    Open("first_fork");
    PlayerData::DataPlanets().CreatePlanet(1);
    // Planet 1 is newly created and goes first, so that a mutagen seen there cannot be one left
    // over from planet 0.
    for (const int idPlanet : {1, 0}) {
        PlayerData::DataPlanets().SetCurrentPlanet(idPlanet);
        MutagenController::TestSetTimerToZero();
        PlayFrames(2);
        EXPECT_EQ(Scene::Find<Mutagen>()->IsActive(), idPlanet == 0);
    }
}

TEST_F(Creatures, WithoutARowInTheUpgradeTableTheMutagenStaysIdle) {
    const TemporaryFolder overlay;
    // The replacement table is mounted before Open, so the save is started with it in place. The
    // folder object lives to the end of the test, as the mounted path depends on it.
    std::filesystem::create_directories(overlay.Path() / "tables");
    std::ofstream(overlay.Path() / "tables/ImprovementsDB.json") << R"({"AllImprovements": {"5": {"Type": "Null"}}})";
    Content::Mount(overlay.Path());
    Open("first_fork");
    // Makes sure of the premise: -1 is the answer for an improvement with no row. The save still
    // counts the mutagen as bought, so only the missing row can hold it back.
    ASSERT_EQ(ImprovementsDB::GetLevelsOfImprovement(TypeImprovement::Mutagen), -1);
    const auto& mutagen =
        *Planet().PlanetProgressData().PlanetImprovementsData().GetImprovementData(TypeImprovement::Mutagen);
    ASSERT_TRUE(mutagen.IsBoughtForUsing());
    const int level = mutagen.Level();

    // The mutagen is now due, yet it must neither appear nor have its level changed for lack of a
    // row.
    MutagenController::TestSetTimerToZero();
    Play(3);
    EXPECT_FALSE(Scene::Find<Mutagen>()->IsActive());
    EXPECT_EQ(mutagen.Level(), level);
}

} // namespace
