/*
 * Runs tweens on one node and checks both the values they reach and the order of their callbacks.
 * Each callback adds a letter to story, and time moves only when a test calls PlayFrames or
 * PlaySeconds. GoogleTest builds the fixture anew for each test, so node and story start fresh.
 * The last test needs no node and evaluates the ease curves directly.
 */
#include "engine/core/names.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

struct TweenTest : testing::Test {
    // The callback holds a pointer to the fixture, so it must not be called after the test has
    // ended.
    auto Telling(char letter) {
        return [this, letter] { story += letter; };
    }
    float X() const { return node->Position().x; }

    Ref<Node> node = Node::Create("node");
    std::string story;
};

TEST_F(TweenTest, NothingHappensInsideTheCallAndOrderIsThatOfCreation) {
    Tween::MoveX(node, 5, 0).OnComplete(node, Telling('a'));
    Tween::Call(node, 0, [&] {
        story += 'b';
        // Created while the frame's tweens are running, so it waits for the next frame.
        Tween::Call(node, 0, Telling('c'));
    });
    EXPECT_EQ(X(), 0);
    // An inactive node is still tweened.
    node->SetActive(false);
    PlayFrames();
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(story, "ab");
    PlayFrames();
    EXPECT_EQ(story, "abc");
}

TEST_F(TweenTest, TheStartValueIsTakenAfterTheDelayAndTheEaseIsOutQuad) {
    const Tween tween = Tween::MoveX(node, 20, 1).Delay(1);
    PlaySeconds(0.5);
    node->SetPosition({10, 3});
    PlaySeconds(1);
    // The delay ended at 1 second with x at 10. Half a second later the ease gives 1 - 0.5 * 0.5 =
    // 0.75, and 10 + 0.75 * 10 = 17.5.
    EXPECT_NEAR(X(), 17.5, 1e-3);
    PlaySeconds(0.5);
    EXPECT_EQ(node->Position(), Vec2(20, 3));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartRunBackOrGoOn) {
    // After 1.25 loops of 0 to 10, a restart stands at 2.5, a yoyo has come back to 10 - 2.5 =
    // 7.5, and an incremental loop has gone on to 10 + 2.5 = 12.5.
    for (const auto& [kind, expected] : {std::pair{Loop::Restart, 2.5}, {Loop::Yoyo, 7.5}, {Loop::Incremental, 12.5}}) {
        node->SetPosition({0, 0});
        Tween::MoveX(node, 10, 1).Eased(Ease::Linear).Loops(Tween::forever, kind).OnLoop(node, Telling('l'));
        PlaySeconds(1.25);
        EXPECT_NEAR(X(), expected, 1e-3) << EnumName(kind);
        EXPECT_TRUE(Tween::IsTweening(node));
        // An endless tween would otherwise run on into the next case.
        Tween::KillAll(node);
    }
    EXPECT_EQ(story, "lll");
}

TEST_F(TweenTest, ASequenceKeepsItsTimelineInEveryLoop) {
    // One loop lasts 3 seconds: the move from 0 to 1, the joined scaling from 1 to 1.5 after its
    // delay, the interval up to 2, and the second move from 2 to 3. At 2.5 that move is halfway
    // from 10 to 4, at 7.
    Tween::Sequence(node)
        .AppendCall(node, Telling('s'))
        .Append(Tween::MoveX(node, 10, 1).OnComplete(node, Telling('m')))
        .Join(Tween::ScaleX(node, 3, 0.5f).Delay(1))
        .AppendInterval(0.5f)
        .Append(Tween::MoveX(node, 4, 1).Eased(Ease::Linear))
        .InsertCall(0.5f, node, Telling('i'))
        .AppendCall(node, Telling('e'))
        .Loops(2)
        .OnComplete(node, Telling('c'))
        .OnKill(node, Telling('k'));
    for (int loop = 0; loop < 2; ++loop) {
        PlaySeconds(0.5);
        // In the second loop this also shows that the scale went back from 3 to 1.
        EXPECT_EQ(node->Scale().x, 1);
        PlaySeconds(2);
        EXPECT_NEAR(X(), 7, 1e-3);
        EXPECT_EQ(node->Scale().x, 3);
        PlaySeconds(0.5);
    }
    EXPECT_EQ(story, "simesimeck");
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, AKillFromInsideStopsTheRestAndCompleteRunsIt) {
    // Named before its calls are added, because the first of them kills the sequence through this
    // variable.
    Tween first = Tween::Sequence(node);
    first.AppendCall(node, [&] { first.Kill(); }).AppendCall(node, Telling('x')).OnComplete(node, Telling('x'));
    PlayFrames();
    // No frame is played after this, so Complete itself moves the node to its end and makes the
    // call.
    Tween::Sequence(node).Append(Tween::MoveX(node, 9, 5)).AppendCall(node, Telling('a')).Complete();
    EXPECT_EQ(story, "a");
    EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, AKeptTweenRewindsChasesANewEndAndRestartsFromItsOwnCallback) {
    // Kept lets the finished tween be rewound and played again, and Unscaled lets it run while the
    // time scale is 0.
    const Tween tween = Tween::Move(node, {10, 0}, 1).Kept().Unscaled().Pause();
    Time::SetScale(0);
    PlaySeconds(1);
    EXPECT_EQ(X(), 0);
    tween.Play().SetEndValue({20, 0});
    PlaySeconds(2);
    EXPECT_EQ(X(), 20);
    tween.Rewind();
    EXPECT_EQ(X(), 0);
    tween.OnComplete(node, [&] { story += 'r', tween.Restart(); }).Play();
    // Restarted from its own callback, the one-second tween completes at 1, 2 and 3 seconds.
    PlaySeconds(3.5);
    EXPECT_EQ(story, "rrr");
}

TEST_F(TweenTest, EndsWithItsScopeAndCallsNoOwnerThatHasGone) {
    Scope use;
    Scope listener;
    Tween::MoveX(node, 5, 1).EndsWith(&use);
    // The scope here owns only the callback: when it ends the move still finishes, while the tween
    // above stops with its scope.
    Tween::MoveY(node, 5, 1).OnComplete(&listener, Telling('x'));
    use.End();
    listener.End();
    PlaySeconds(2);
    EXPECT_EQ(node->Position(), Vec2(0, 5));
    EXPECT_EQ(story, "");
}

TEST_F(TweenTest, TurnsPathsAndPunchesEndWhereTheyShould) {
    node->SetRotation(10);
    Tween::Rotate(node, 350, 1);
    Tween::Path(node, {{1, 1}, {2, 0}}, 1).Eased(Ease::Linear);
    Tween::PunchScale(node, {0.5f, 0.5f}, 1);
    PlaySeconds(0.5);
    EXPECT_NEAR(node->Position().y, 1, 1e-3);
    PlaySeconds(0.5);
    // From 10 to 350 the short way is 20 degrees back, which ends at -10.
    EXPECT_EQ(node->Rotation(), -10);
    EXPECT_EQ(node->Position(), Vec2(2, 0));
    EXPECT_EQ(node->Scale(), Vec2(1));
}

TEST(Ease, EveryCurveMeetsItsEnds) {
    // Taken just inside the ends, so that a curve that jumps there is caught.
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Evaluate(ease, 1e-5f), 0, 0.01) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1, 0.01) << EnumName(ease);
    }
    // The first half of the curve is 4t³, and 4 * 0.25³ = 0.0625.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(Curve()(0.3f), 0.3f);
    // Just past the key at its peak, the curve must not rise above that key's value.
    EXPECT_LE((Curve{{{0, 0}, {0.2f, 1}, {1, 0}}}(0.3f)), 1);
}

} // namespace
