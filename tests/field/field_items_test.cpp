/*
 * Exercises the items on a planet's field in a running game: capsules, store boxes, bubbles, the
 * auto burst and the swipes between regions. A test starts from a save stripped by StartEmpty,
 * acts through the controllers or simulated touches, lets game time pass with Play, and reads the
 * outcome both from the save data and from the scene. The two can differ on purpose, since items
 * of a region that is not on show exist in the save alone. The waits are part of what is tested:
 * many of them stop just before or just after an animation ends.
 */
#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "field/boxes/store_box.h"
#include "field/capsules/auto_burst_bubble_controller.h"
#include "field/capsules/capsule_controller.h"
#include "field/capsules/capsule_spawn_controller.h"
#include "field/creatures/cat_controller.h"
#include "field/items/current_field.h"
#include "field/loop/game_controller.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "support/game_fixture.h"
#include "support/touch.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"

#include <fstream>

namespace {

class FieldItems : public GameFixture {
protected:
    // The planet of "middle" with two regions and nothing on its field.
    void StartEmpty(const std::function<void(PlanetItem&)>& edit = nullptr) {
        // The test's own edit runs last, so it can put capsules back on the field that was just
        // emptied.
        Start("middle", [&](SaveData& save) {
            // Or the starter offer would open over the field after a change of region.
            save.ResourcesData.NoAds = true;
            PlanetItem& planet = *save.PlanetsData.PlanetsList.front();
            planet.PlanetResourceData = {};
            save.ProgressData.NewIndexCapsule = 100;
            // The last save is as old as the clock, so the start has no absence to make up for.
            save.LastSaveSynchronized = date;
            if (edit)
                edit(planet);
        });
        // Lets the field settle; the times in the tests count from after this.
        Play(0.5);
    }

    // Looks the planet up at each call, so after a change of planet it gives the new planet's
    // upgrade. Keep no reference across such a change.
    static ImprovementDataItemWrapper& Upgrade(TypeImprovement type) {
        return *CurrentField::Planet().PlanetProgressData().PlanetImprovementsData().GetImprovementData(type);
    }
    static GameController& Loop() { return *GameController::Instance(); }
    static PlanetResourceDataWrapper& Saved() { return CurrentField::Planet().PlanetResourceData(); }
    static int Creatures(int region) { return Saved().GetNumberOfCreaturesByRegion(region); }
    static size_t CreaturesOnShow() { return Loop().GetCatController()->GetAllActiveCats().size(); }
    static std::vector<Ref<Capsule>> Capsules() { return Scene::Find<CapsuleController>()->GetActiveCapsules(); }
    static int Bursts() { return Document().StatisticData.ValueOfAutoBurstBubbles; }

    // Only starts the change and returns while it is under way, for tests that look at the field
    // in between. GoTo also waits until it is over.
    static void BeginChange(int region) { GuiController::Instance()->MainGameWindow().TryChangeRegion(region); }
    static void GoTo(int region) {
        BeginChange(region);
        Play(1.2);
    }
    // The frames between the steps let the game see press, move and release one after the other.
    // With a zero distance this is a plain tap.
    static void Drag(Vec2 from, Vec2 by) {
        Input::Press(0, from);
        PlayFrames(2);
        Input::Move(0, from + by);
        PlayFrames(2);
        Input::Release(0, from + by);
        PlayFrames(2);
    }
    static void Touch(const FieldItem& item, Vec2 dragBy = Vec2(0)) {
        Drag(Camera::WorldToScreen(item.Middle()), dragBy);
    }
};

// The drop ends between the first touch at 0.85 s and the second at about 1.1 s. The first must do
// nothing, and of the two later ones exactly one may open the capsule, or "opened" would appear
// twice in the story.
TEST_F(FieldItems, ACapsuleOpensOnceAndOnlyWhenItHasLanded) {
    StartEmpty();
    Loop().CreateNewCapsule();
    const Ref<Capsule> capsule = Capsules().at(0);
    std::string story;
    capsule->CapsuleFallenEvent.Add(capsule, [&] { story += "fallen "; });
    capsule->CapsuleOpenedEvent.Add(capsule, [&] { story += "opened"; });

    Play(0.85);
    Touch(*capsule);
    EXPECT_EQ(story, "");
    Play(0.25);
    Touch(*capsule, {40, 0});
    Touch(*capsule);

    EXPECT_EQ(story, "fallen opened");
    EXPECT_EQ(Saved().GetCountCapsules(), 0);
    EXPECT_EQ(Saved().GetCountCreaturesById(1), 1) << "the start-level upgrade";
    EXPECT_EQ(CreaturesOnShow(), 1u);
}

// The three items are made before the new region has had a frame. They are in the save by then
// too, so an item shown both by its creation and by the layout would raise the count above 3.
TEST_F(FieldItems, WhatComesJustBeforeARegionIsLaidOutIsShownOnce) {
    StartEmpty();
    Loop().ForceSetRegion(0);
    Loop().CreateNewCapsule();
    Loop().CreateStoreBox(0, true);
    Loop().CreateCreaturePackBox(0);
    Play(0.3);

    const auto items = Scene::ScreenRoot().GetAllInChildren<FieldItem>();
    EXPECT_EQ(std::ranges::count_if(items, [](const Ref<FieldItem>& item) { return item->node->IsActive(); }), 3);
}

// The first drop is stopped at 0.6 s and the same object dropped again. A leftover end of the
// first drop, due at about 1.1 s, would unblock it some 0.5 s into the second, which the check at
// 0.9 s would notice.
TEST_F(FieldItems, ADropThatIsCutShortLeavesTheObjectsNextUseAlone) {
    StartEmpty();
    Loop().CreateNewCapsule();
    const Ref<Capsule> first = Capsules().at(0);
    Play(0.6);
    Scene::Find<CapsuleController>()->DeactivateAllCapsules();
    // Capsule objects are reused, so new ones are made until the pool hands out the first again.
    while (!first->node->IsActive())
        Loop().CreateNewCapsule();

    Play(0.9);
    EXPECT_TRUE(first->IsBlocked());
    Play(0.3);
    EXPECT_FALSE(first->IsBlocked());
}

TEST_F(FieldItems, MissedCapsulesComeAsFarAsThereIsRoom) {
    StartEmpty();
    const Ref<CapsuleSpawnController> spawner = Scene::Find<CapsuleSpawnController>();
    // Only whole intervals count: 7.5 of them give 7 capsules.
    spawner->CreateMissedCapsules(7.5 * CapsuleSpawnController::CapsuleTime());
    EXPECT_EQ(Capsules().size(), 7u);
    // Far more intervals than an int can hold, so the room on the field has to set the limit, not
    // the time.
    spawner->CreateMissedCapsules(1e30);
    EXPECT_EQ(Capsules().size(), 16u);

    Loop().CreateStoreBox(0, false);
    spawner->CreateMissedCapsules(1e30);
    EXPECT_EQ(Capsules().size(), 16u);
}

// Creature 7 lives in region 1, so its box stays hidden while region 0 is on show, is blocked as
// soon as the region begins to change, and can be opened after the return.
TEST_F(FieldItems, ABoxWaitsInItsCreaturesRegion) {
    StartEmpty();
    Loop().CreateStoreBox(7, false);
    EXPECT_FALSE(FindActiveNode("StoreBox"));
    GoTo(1);
    const Ref<StoreBox> box = FindActiveNode("StoreBox")->Get<StoreBox>();
    BeginChange(0);
    EXPECT_TRUE(box->IsBlocked());
    Play(1.2);
    EXPECT_FALSE(FindActiveNode("StoreBox"));

    GoTo(1);
    Touch(*FindActiveNode("StoreBox")->Get<StoreBox>());
    EXPECT_EQ(Saved().GetCountStoreBox(), 0);
    EXPECT_EQ(Saved().GetCountCreaturesById(7), 1);
    EXPECT_EQ(CreaturesOnShow(), 1u);
}

TEST_F(FieldItems, BubblesBecomeCapsulesAndRecharge) {
    StartEmpty([](PlanetItem& planet) { planet.PlanetCapsuleData.RegionData[1].Capsules = {{.Index = 5}}; });
    Upgrade(TypeImprovement::CapsuleRegion2).SetAsBought();
    PlanetCapsulesDataWrapper& bubbles = CurrentField::Planet().PlanetCapsuleData();
    GoTo(1);
    const int charge = bubbles.GetBubblesMax(1);
    // With no bubbles the checks below would prove nothing.
    ASSERT_GT(charge, 0);
    EXPECT_TRUE(CurrentField::HasPlace(bubbles.GetCapsule(1, 5, false).Position));
    EXPECT_EQ(bubbles.GetBubblesLeft(1), charge) << "giving a saved capsule a place is free";
    Touch(*Capsules().at(0));
    EXPECT_EQ(Saved().GetCountCreaturesById(6), 1);

    // One tap more than there are bubbles: the last makes no capsule and brings up the tooltip
    // instead.
    for (int tap = 0; tap <= charge; ++tap)
        TapNode("Bubbles");
    EXPECT_EQ(std::ssize(Capsules()), charge);
    EXPECT_TRUE(FindActiveNode("RechargeTooltip"));

    // Leaves about 5 s of a recharge of four hours, so after 3 s there is still nothing and after
    // 7 s all bubbles are back at once.
    bubbles.SkipRechargeTime(1, 4 * 3600 - 5);
    Play(3);
    EXPECT_EQ(bubbles.GetBubblesLeft(1), 0);
    Play(4);
    EXPECT_EQ(bubbles.GetBubblesLeft(1), charge);
}

TEST_F(FieldItems, EveryAutoBurstGivesOneCreatureWhereverThePlayerIs) {
    StartEmpty([](PlanetItem& planet) { planet.PlanetResourceData.Capsules = {{1}, {2}, {3}}; });
    const Ref<AutoBurstBubbleController> burster = Scene::Find<AutoBurstBubbleController>();
    ASSERT_TRUE(burster->StartBurstBubbble());
    Play(1.1);
    EXPECT_EQ(CreaturesOnShow(), 1u);

    // This burst is half done when the region changes, and its creature must be counted all the
    // same.
    ASSERT_TRUE(burster->StartBurstBubbble());
    Play(0.5);
    GoTo(1);
    EXPECT_EQ(Creatures(0), 2);

    // No time is played from here on: with region 0 out of sight the burst is settled within the
    // call. That spends the last of the three capsules, so the next start is refused.
    ASSERT_TRUE(burster->StartBurstBubbble());
    EXPECT_FALSE(burster->StartBurstBubbble());
    EXPECT_EQ(CreaturesOnShow(), 0u);
    EXPECT_EQ(Creatures(0), 3);
    EXPECT_EQ(Bursts(), 3);
}

// Unlike a change of region, which completes a running burst, a forced layout cancels it. The
// capsule stays, unblocked, and no creature comes even after the 1.1 s that a burst needs.
TEST_F(FieldItems, ClearingTheFieldCallsABurstOff) {
    StartEmpty([](PlanetItem& planet) { planet.PlanetResourceData.Capsules = {{1}}; });
    ASSERT_TRUE(Scene::Find<AutoBurstBubbleController>()->StartBurstBubbble());
    Play(0.5);
    Loop().ForceSetRegion(0);
    Play(1);
    EXPECT_EQ(Creatures(0), 0);
    EXPECT_FALSE(Capsules().at(0)->IsBlocked());
    EXPECT_FALSE(FindActiveNode("Pin"));
}

TEST_F(FieldItems, AutoBurstObeysItsSwitchAndBelongsToItsPlanet) {
    StartEmpty();
    Upgrade(TypeImprovement::AutoBurstBubble).SetAsBought();
    PlayFrames(2);
    const float interval = *Upgrade(TypeImprovement::AutoBurstBubble).TableValue();
    TapNode("AutoBurstSwitch");
    Play(interval + 2);
    EXPECT_EQ(Bursts(), 0);
    TapNode("AutoBurstSwitch");
    Play(interval + 2);
    EXPECT_EQ(Bursts(), 1);

    // The upgrade was bought on the first planet only, so the switch must vanish with the change,
    // without a frame in between.
    PlayerData::DataPlanets().CreatePlanet(1);
    PlayerData::DataPlanets().SetCurrentPlanet(1);
    EXPECT_FALSE(FindActiveNode("AutoBurstSwitch"));
}

TEST_F(FieldItems, WithoutARowInTheUpgradeTableTheAutoBurstWaits) {
    const TemporaryFolder overlay;
    std::filesystem::create_directories(overlay.Path() / "tables");
    std::ofstream(overlay.Path() / "tables/ImprovementsDB.json") << R"({"AllImprovements": {"4": {"Type": "Null"}}})";
    // Mounted before the start, so that the game finds this table in place of its own.
    Content::Mount(overlay.Path());
    StartEmpty([](PlanetItem& planet) { planet.PlanetResourceData.Capsules = {{1}, {2}, {3}}; });
    Upgrade(TypeImprovement::AutoBurstBubble).SetAsBought();
    // Out of sight of region 0 a burst takes effect at once, so one started by mistake would show
    // in the count.
    GoTo(1);
    Play(2);
    EXPECT_EQ(Bursts(), 0);
    EXPECT_EQ(Saved().GetCountCapsules(), 3);
}

TEST_F(FieldItems, OnlyASwipeThatBeganWhileAllowedChangesTheRegion) {
    StartEmpty();
    const Vec2 ground{360, 400};
    GoTo(1);
    // Neither this swipe from region 1 nor the mostly sideways one after it may change the region.
    Drag(ground, {0, -200});
    Drag(ground, {200, 50});
    EXPECT_FALSE(Loop().IsChangingRegion());
    Drag(ground, {0, 200});
    Play(0.7);
    ASSERT_EQ(CurrentField::Region(), 0);

    // This press comes 0.7 s after the swipe, sooner than the 1.2 s that GoTo allows for a change.
    // Its release is 200 away from where the last swipe began, at 360, 400, so a start position
    // kept from that swipe would turn it into another one.
    Input::Press(0, {360, 200});
    Play(1);
    Input::Release(0, {360, 200});
    Play(1);
    EXPECT_EQ(CurrentField::Region(), 0);
    // GoTo does not swipe, so only the one drag counts.
    EXPECT_EQ(Document().StatisticData.CountSwipeToChangeRegion, 1);
}

} // namespace
