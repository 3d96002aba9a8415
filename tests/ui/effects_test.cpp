/*
 * Spawns one layout of small effects and checks each as time is played: loops, a progress bar, a
 * tooltip, a lifted button and a floating gain. The tests share no state, since each gets its own
 * fixture with freshly spawned nodes, which At finds by name. Results are read from the scene
 * itself, from alpha, scale, position, hit tests and whether a node still exists. The last test
 * needs no scene and checks the vector, color and quaternion helpers directly.
 */
#include "engine/assets/content.h"
#include "engine/input/pointer.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "support/services_fixture.h"
#include "support/touch.h"
#include "ui/effects/progress_bar.h"
#include "ui/effects/tooltip.h"
#include "ui/widgets/extentions.h"
#include "ui/widgets/important_ui_element.h"
#include "ui/widgets/money_changing_info.h"

namespace {

class SharedEffects : public testing::Test, public Owner {
protected:
    SharedEffects() {
        // The content has to be mounted before the layout that lies in it can be spawned.
        Content::Mount("tests/ui/content");
        root = Layout("effects").Spawn();
    }
    // The body of a destructor runs before members are destroyed, so services and root still exist
    // while the engine shuts down.
    ~SharedEffects() override { Engine::Shutdown(); }

    Ref<Node> At(std::string_view name) const { return root->Find(name); }

    // Where everything at and below a node is, and how it looks.
    static std::vector<float> Pose(const Node& node) {
        // Five numbers for each image, in a fixed order, so two poses can be compared with ==. A
        // node without an Image adds nothing.
        std::vector<float> pose;
        for (const Ref<Image>& image : node.GetAllInChildren<Image>()) {
            const Node& at = *image->node;
            pose.insert(pose.end(), {at.Position().x, at.Position().y, at.Scale().x, at.Rotation(), image->Alpha()});
        }
        return pose;
    }

    TestServices services;
    Ref<Node> root;
};

} // namespace

TEST_F(SharedEffects, LoopsRunOnlyWhileTheyAreEnabled) {
    for (const Ref<Node>& loop : At("Loops")->Children()) {
        // Once a difference is seen it stays noted, so a loop that swings back to its first pose
        // still counts as moving.
        const auto moves = [&] {
            const std::vector<float> before = Pose(*loop);
            bool moved = false;
            for (int frame = 0; frame < 180; ++frame) {
                PlayFrames();
                moved = moved || Pose(*loop) != before;
            }
            return moved;
        };
        // An animation that plays once and ends within these five seconds would fail the next
        // check.
        PlaySeconds(5);
        EXPECT_TRUE(moves()) << loop->Name();
        loop->SetActive(false);
        EXPECT_FALSE(moves()) << loop->Name();
    }
}

TEST_F(SharedEffects, AStoppedBarJumpsToItsTargetAndCallsBackOnce) {
    const Ref<ProgressBar> bar = At("Bar")->Get<ProgressBar>();
    int calls = 0;
    bar->SetFillAmount(0);
    bar->StartFilling(0.8f, 1, true, {this, [&] { ++calls; }});
    PlaySeconds(0.5);
    EXPECT_GT(At("Shine")->Get<Image>()->Alpha(), 0.9f);
    // Stopped halfway through its one second, the bar must show 0.8 at once and hide its shine.
    // Playing past the planned end then shows that the callback does not come a second time.
    bar->StopFilling();
    EXPECT_FLOAT_EQ(At("Bar")->Get<Image>()->FillAmount(), 0.8f);
    EXPECT_EQ(At("Shine")->Get<Image>()->Alpha(), 0);
    PlaySeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SharedEffects, ATooltipIgnoresTouchesUntilItHasGrown) {
    At("Tip")->Get<Tooltip>()->Show();
    // This tap comes right after Show and must be ignored; the same tap a second later closes the
    // tooltip.
    TapNode("Dimming");
    PlaySeconds(1);
    EXPECT_TRUE(At("Tip")->IsActive());
    TapNode("Dimming");
    PlaySeconds(0.4);
    EXPECT_FALSE(At("Tip")->IsActive());
}

TEST_F(SharedEffects, ALiftedButtonIsAboveTheDimmingUntilItIsLetDown) {
    const auto lift = At("Holder")->Add<ImportantUiElement>();
    int clicks = 0;
    lift->Init();
    lift->ClickEvent.Add(this, [&] { ++clicks; });
    TapNode("Lifted");
    // The second tap must not count, as the click is reported once for each lift.
    TapNode("Lifted");
    EXPECT_EQ(clicks, 1);

    lift->Remove();
    PlaySeconds(1);
    EXPECT_EQ(At("Lifted")->Scale(), Vec2(1));
    // The dimming is hit at the button's own position, so the button is really beneath it again,
    // not just back at its old size.
    EXPECT_EQ(Pointer::HitTest(At("Lifted")->ScreenPosition()), At("Dimming"));
}

TEST_F(SharedEffects, AGainFloatsAwayAndIsDestroyed) {
    const Ref<Node> gain = At("Gain");
    gain->Get<MoneyChangingInfo>()->StartAnimation();
    PlaySeconds(2);
    EXPECT_NEAR(gain->AnchoredPosition().y, 140, 0.5);
    PlaySeconds(0.15);
    // The gain is still there after 2 seconds and gone by 2.15. Holding a Ref does not keep the
    // node alive; the Ref turns false.
    EXPECT_FALSE(gain);
}

TEST(Extentions, CopiesChangeOneThingAndATurnKeepsWhatItsAxisLacks) {
    EXPECT_EQ(Extentions::ToV2_xy(Vec3(1, 2, 3)), Vec2(1, 2));
    EXPECT_EQ(Extentions::ToV3_xy0(Vec2(1, 2)), Vec3(1, 2, 0));
    // SetX makes (7, 2, 3) of it and SetZ then (7, 2, 9), so y passes through both.
    EXPECT_EQ(Extentions::SetZ(Extentions::SetX(Vec3(1, 2, 3), 7), 9), Vec3(7, 2, 9));
    EXPECT_EQ(Extentions::SetRGB(Color(0, 0, 0, 0.5f), {1, 0.5f, 0.25f}), Color(1, 0.5f, 0.25f, 0.5f));

    // glm::quat takes w first, so x is 0.3 and y is 0.4. A turn of 90 about z replaces z and w
    // with the sine and cosine of half the angle, about 0.707 each, and leaves x and y alone. The
    // result is not normalized.
    const glm::quat turned = QuaternionExtension::RotateAround(glm::quat(1, 0.3f, 0.4f, 0), 90, {0, 0, 1});
    EXPECT_FLOAT_EQ(turned.x, 0.3f);
    EXPECT_FLOAT_EQ(turned.y, 0.4f);
    EXPECT_NEAR(turned.z, std::sin(glm::radians(45.0f)), 1e-6);
    EXPECT_NEAR(turned.w, std::cos(glm::radians(45.0f)), 1e-6);
}
