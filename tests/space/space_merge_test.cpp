/*
 * Checks parts of the merge minigame one at a time, without playing the minigame itself: each is
 * spawned from its layout or built by hand in a started game. The tests feed them calls, touches
 * and played time, and read back positions, counts and callbacks.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "field/geometry/cats_life_zone.h"
#include "space/minigames/merge/merge_explosion.h"
#include "space/minigames/merge/minigame_controls.h"
#include "space/minigames/merge/minigame_pool.h"
#include "space/minigames/merge/planet_element.h"
#include "space/minigames/merge/space_grid.h"
#include "support/game_fixture.h"
#include "support/touch.h"

using namespace SpaceMergeMinigame;

namespace {

class SpaceMergeTest : public GameFixture {
protected:
    void SetUp() override { Start("middle"); }

    static Ref<PlanetElement> MakePlanet() {
        return Layout("space_merge/planet").Spawn()->GetInChildren<PlanetElement>();
    }
};

TEST_F(SpaceMergeTest, TheGridAnswersNearItsSpotsUntilAllSixteenAreClaimed) {
    const Vec2 first = Vec2(CatsLifeZone::GetMinPointOfCatsLifeZone()) * 0.8f;
    const Vec2 step = (Vec2(CatsLifeZone::GetMaxPointOfCatsLifeZone()) * 0.9f - first) / Vec2(3.5f, 4);
    SpaceGrid grid;
    grid.Initialize();
    // Draws 100 points and measures each against the nearest of the 4 by 4 spots; they may stray
    // by 0.4, with a trifle for rounding. One draw farther off is enough for false, which is how a
    // full grid gives itself away.
    const auto keepsToSpots = [&] {
        for (int draw = 0; draw < 100; ++draw) {
            const Vec2 point = grid.GetRandomFreePosition();
            const Vec2 cell = glm::clamp(glm::round((point - first) / step), 0.0f, 3.0f);
            if (glm::distance(point, first + cell * step) > 0.401f)
                return false;
        }
        return true;
    };

    for (int count = 0; count < 15; ++count) {
        const Ref<PlanetElement> planet = MakePlanet();
        grid.GetTargetPosition(*planet);
        // Asking again for the same planet must not claim a second spot: 15 planets asking twice
        // would otherwise use up all 16.
        grid.GetTargetPosition(*planet);
    }
    EXPECT_TRUE(keepsToSpots());
    const Ref<PlanetElement> last = MakePlanet();
    grid.GetTargetPosition(*last);
    EXPECT_FALSE(keepsToSpots());
    grid.RemoveCat(*last);
    EXPECT_TRUE(keepsToSpots());
}

TEST_F(SpaceMergeTest, APlanetGlidesInAndSeeksAPairOnlyWhileItMayBeDragged) {
    const Ref<PlanetElement> planet = MakePlanet();
    int sought = 0;
    int clicked = 0;
    planet->SetFindPairCallback({planet.Get(), [&] { ++sought; }});
    planet->SetClickCallback({planet.Get(), [&] { ++clicked; }});
    planet->SetPosition({0.5f, -1, -9});
    planet->SetActive(true);
    // The second call must change nothing: the picture still sets out 5 units below its place, at
    // -6 for a place of -1.
    planet->SetActive(true);
    const Ref<Node> picture = planet->node->Parent()->Find("Picture");
    EXPECT_EQ(picture->Position().y, -6);
    Play(1.5);
    EXPECT_NEAR(picture->Position().y, -1, 0.01);

    TapNode("Element");
    planet->ToggleTapDragLogic(false);
    TapNode("Element");
    // With dragging off, the second tap still counts as a click but seeks no pair.
    EXPECT_EQ(sought, 1);
    EXPECT_EQ(clicked, 2);
}

TEST_F(SpaceMergeTest, ThePoolGrowsToThirtyOneLabelsAndReusesThem) {
    const Ref<MinigamePool> pool = Layout("space_merge/pool").Spawn<MinigamePool>();
    EXPECT_EQ(pool->node->ChildCount(), 15);
    for (int count = 0; count < 31; ++count)
        pool->GetMinusTimeObject()->Spawn(Vec3(0));
    // All 31 labels are in use, so the pool gives null; once their time is over it hands them out
    // again without growing.
    EXPECT_FALSE(pool->GetMinusTimeObject());
    Play(0.7);
    EXPECT_TRUE(pool->GetMinusTimeObject());
    EXPECT_EQ(pool->node->ChildCount(), 31);
}

TEST_F(SpaceMergeTest, AnExplosionHasItsColourEveryTime) {
    const Ref<MergeExplosion> explosion = Layout("space_merge/explosion").Spawn<MergeExplosion>();
    const Ref<SpriteRenderer> wave = explosion->node->GetInChildren<SpriteRenderer>();
    const float green = wave->color.g;
    // The second round shows whether the first left its mark on the colour.
    for (int round = 0; round < 2; ++round) {
        explosion->Explode();
        Play(0.4);
        EXPECT_FALSE(explosion->IsAvailable());
        EXPECT_FLOAT_EQ(wave->color.g, green);
        Play(0.5);
        EXPECT_TRUE(explosion->IsAvailable());
    }
}

TEST_F(SpaceMergeTest, TheCatcherReportsWhereInTheWorldTheScreenWasTapped) {
    const Ref<Node> screen = Node::Create("Catcher");
    screen->Add<Canvas>()->sorting.order = 10;
    screen->Add<Image>()->blocksInput = true;
    Vec3 caught(0);
    screen->Add<ClickCatcher>()->SetCallback({screen.Get(), [&](Vec3 point) { caught = point; }});

    // Goes from world to pixel, so the catcher has to find the way back.
    const Vec2 pixel = Camera::WorldToScreen({1, -2});
    Input::Press(0, pixel);
    Input::Release(0, pixel);
    PlayFrames(4);
    EXPECT_LT(glm::distance(caught, Vec3(1, -2, 0)), 0.01f);
}

} // namespace
