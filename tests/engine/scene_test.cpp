/*
 * Plays scenes, frames and routines through the engine and checks them mostly by the order in
 * which things were told. Hooks, callbacks and coroutines append words to one shared string
 * through Tell, and a test compares it with the whole expected order, so a missing, extra or early
 * word fails it. The tests build nodes, then move time on with PlayFrames, PlaySeconds or
 * Engine::Step before they look. The copy and rectangle tests compare values instead.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

std::string story;

void Tell(const std::string& what) {
    story += what + " ";
}

// Empties the string as it returns it, so the next expectation sees only what was told since.
// Tests that compare story itself see all that was told since they started.
std::string TakeStory() {
    return std::exchange(story, "");
}

// Each test starts with nothing told, whatever the nodes of the one before told as they went.
class ForgetTheStory : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { story.clear(); }
};
// The comma expression registers the listener while globals are initialised, before the tests run.
// GoogleTest takes ownership of an appended listener, hence the bare new.
const bool isForgetting = (testing::UnitTest::GetInstance()->listeners().Append(new ForgetTheStory), true);

// Tells of each hook.
struct Witness : Component {
    void Fields(Binder& b) override { b("size", size).Optional("friend", friendNode); }
    void Note(const char* hook) const { Tell(node->Name() + "." + hook); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int size = 0;
    Ref<Node> friendNode;
};

struct Worker : Component {
    // The function is taken by value because the coroutine lives on after the call that made it,
    // and a reference to a temporary would dangle. Even when between ends the routine, the code
    // runs on to the next co_await, so "two" is still told and only "three" shows whether the
    // routine survived.
    Routine Count(std::function<void()> between) {
        Tell("one");
        co_await NextFrame();
        between();
        Tell("two");
        co_await NextFrame();
        Tell("three");
    }

    Event<> PokedEvent;
};

TEST(Scene, HooksWaitForActivationAndAllCreationsPrecedeAllStarts) {
    const auto a = Node::Create("a");
    // Switched off before the component is added, so even the create hook is held back.
    a->SetActive(false);
    a->Add<Witness>();
    const auto b = Node::Create("b", a)->Add<Witness>();
    PlayFrames();
    EXPECT_EQ(TakeStory(), "");

    a->SetActive(true);
    PlayFrames();
    EXPECT_EQ(TakeStory(), "a.create a.enable b.create b.enable a.start b.start ");

    // Disabled by hand first, so b tells of it before a does and does not repeat it when the whole
    // tree goes.
    b->SetEnabled(false);
    a->Destroy();
    EXPECT_TRUE(b) << "Destruction waits for the end of the frame";
    PlayFrames();
    EXPECT_EQ(TakeStory(), "b.disable a.disable a.destroy b.destroy ");
    EXPECT_FALSE(b);
}

TEST(Scene, AFrameRunsInItsOrder) {
    struct Clockwork : Component {
        void OnFixedUpdate() override { Tell("fixed"); }
        void OnUpdate() override { Tell("update"); }
        void OnLateUpdate() override { Tell("late"); }
        void OnDestroy() override { Tell("destroy"); }
        Routine Run() {
            co_await FixedStep();
            Tell("fixed-wait");
            co_await EndOfFrame();
            Tell("end");
            node->Destroy();
        }
        Routine Next() {
            co_await NextFrame();
            Tell("routine");
        }
    };
    const auto clockwork = Node::Create("c")->Add<Clockwork>();
    Tween::Call(clockwork, 0, [] { Tell("tween"); });
    clockwork->StartRoutine(clockwork->Run());
    clockwork->StartRoutine(clockwork->Next());
    // Lasts exactly one fixed step, so the fixed stage runs once. Run, Next and the tween were
    // begun in another order than they are told, because the stage each waits for decides. The
    // node destroyed at the end of the frame is gone within this same call.
    Engine::Step(0.02, [] { Tell("draw"); });
    EXPECT_EQ(story, "fixed fixed-wait update routine tween late draw end destroy ");

    PlaySeconds(10);
    // One fixed step from the call above and 10 / 0.02 = 500 from these ten seconds.
    EXPECT_EQ(Time::FixedSteps(), 501);
}

TEST(Scene, ANodeMayBeDestroyedFromInsideItsOwnEventTweenOrRoutine) {
    const auto make = [] { return Node::Create("w")->Add<Worker>(); };
    const auto byEvent = make(), byTween = make(), byRoutine = make();
    byEvent->PokedEvent.Add(byEvent, [=] { byEvent->node->Destroy(); });
    byEvent->PokedEvent.Raise();
    // The first call destroys the node, so neither the scaling nor the completion may follow. The
    // completion callback is owned by the Application and not by the node, so losing its owner is
    // not what keeps it silent.
    Tween::Sequence(byTween->node)
        .AppendCall(byTween, [=] { byTween->node->Destroy(); })
        .Append(Tween::Scale(byTween->node, 2, 1))
        .OnComplete(Application(), [] { FAIL(); });
    byRoutine->StartRoutine(byRoutine->Count([=] { byRoutine->node->Destroy(); }));
    PlaySeconds(2);
    EXPECT_FALSE(byEvent || byTween || byRoutine);
    EXPECT_EQ(story, "one two ");
}

TEST(Scene, TheBackgroundAndQuittingReachOnlyActiveComponentsInTheirOrder) {
    struct Sleeper : Witness {
        void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
        void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
        void OnQuit() override { Note("quit"); }
    };
    Node::Create("awake")->Add<Sleeper>();
    const auto asleep = Node::Create("asleep");
    asleep->SetActive(false);
    asleep->Add<Sleeper>();
    PlayFrames();
    TakeStory();

    Engine::EnterBackground();
    // Entering twice must tell of blur and pause only once.
    Engine::EnterBackground();
    Engine::LeaveBackground(5);
    EXPECT_EQ(TakeStory(), "awake.blur awake.pause awake.resume awake.focus ");
    // Quitting from the foreground passes through blur and pause first. The sleeping node does not
    // even tell of destroy, since its create hook never ran.
    Engine::Shutdown();
    EXPECT_EQ(TakeStory(), "awake.blur awake.pause awake.quit awake.disable awake.destroy ");
}

TEST(Scene, ACopyTakesFieldsAndItsReferencesFollowIt) {
    const auto outside = Node::Create("outside");
    const auto root = Node::Create("root");
    const auto child = Node::Create("child", root);
    // One reference points inside the copied tree and the other out of it: the first must lead to
    // the copied child, the second stay on the same node.
    root->Add<Witness>()->friendNode = child;
    child->Add<Witness>()->friendNode = outside;
    child->Get<Witness>()->size = 7;

    const auto copies = root->Copy(nullptr)->GetAllInChildren<Witness>();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->friendNode.Get(), copies[1]->node);
    EXPECT_EQ(copies[1]->friendNode, outside);
    EXPECT_EQ(copies[1]->size, 7);
}

TEST(Scene, RectanglesFollowTheirParentsAndReparentingCanKeepThePlace) {
    const auto parent = Node::Create("parent");
    const auto child = Node::Create("child", parent);
    child->SetAnchors({{0, 1}, {1, 1}});
    child->SetPivot({0.5f, 1});
    child->SetHeight(10);
    child->SetMargins({5, 0, 15, 0});
    // Sized last, so the child has to follow. The parent spans -50 to 50 by -100 to 100; the child
    // stretches along its top edge, from -50 + 5 = -45 to 50 - 15 = 35, and hangs 10 down from 100
    // to 90.
    parent->SetSize({100, 200});
    EXPECT_EQ(child->WorldRect(), (Rect{{-45, 90}, {35, 100}}));

    parent->SetScale(2);
    const Vec2 place = child->WorldPosition();
    // To stay in place without its parent, the child takes over the parent's scale of 2 as its
    // own.
    child->SetParent(nullptr, Node::Keep::World);
    EXPECT_EQ(child->WorldPosition(), place);
    EXPECT_EQ(child->Scale(), Vec2(2));
    // A node cannot go beneath its own descendant, which would close the tree into a ring.
    EXPECT_THROW(parent->SetParent(Node::Create("inner", parent)), std::logic_error);
}

TEST(Routine, EndsWhenStoppedFromInsideOrDeactivatedButNotWhenDisabled) {
    const auto worker = Node::Create("w")->Add<Worker>();
    const auto run = [&](std::function<void()> between) {
        worker->SetActive(true);
        worker->StartRoutine(worker->Count(between));
        PlayFrames(3);
        return TakeStory();
    };
    EXPECT_EQ(run([&] { worker->StopRoutines(); }), "one two ");
    // Switching back on at once does not revive the routine.
    EXPECT_EQ(run([&] { worker->SetActive(false), worker->SetActive(true); }), "one two ");
    EXPECT_EQ(run([&] { worker->SetEnabled(false); }), "one two three ");
}

// The name is taken by value so that it lives in the coroutine across the waits.
Routine Timed(std::string name) {
    Tell(name + ".first");
    co_await Seconds(1);
    Tell(name + ".game");
    co_await RealSeconds(1);
    Tell(name + ".real");
}

TEST(Routine, RunsItsFirstStepAtOnceAndWaitsOnTheGameOrTheRealClock) {
    Time::SetScale(0.5);
    const RoutineHandle stopped = Routines::Start(Application(), Timed("a"));
    Routines::Start(Application(), Timed("b"));
    EXPECT_EQ(TakeStory(), "a.first b.first ");
    stopped.Stop();
    PlaySeconds(1.5);
    EXPECT_EQ(TakeStory(), "") << "One game second takes two real ones";
    // Real time is now 2.5 seconds and game time 1.25, so the first wait ended at about 2 and the
    // real second after it lasts until about 3.
    PlaySeconds(1);
    EXPECT_EQ(TakeStory(), "b.game ");
    PlaySeconds(1);
    EXPECT_EQ(TakeStory(), "b.real ");
}

Routine Failing() {
    co_await RealSeconds(1);
    throw std::runtime_error("expected by this test");
}

Routine Chain(Request<int> request) {
    Tell(std::to_string(co_await request));
    // Failing runs here as a routine of its own, so its exception is one fault and this routine
    // goes on.
    co_await Routines::Start(Application(), Failing());
    Tell("after");
    // Awaited directly, the exception comes out of this co_await and ends Chain, which is the
    // second fault.
    co_await Failing();
    Tell("never");
}

TEST(Routine, WaitsForRequestsAndOtherRoutinesAndAnExceptionIsAFault) {
    // The game clock stands still, and the waits on the real clock must end all the same.
    Time::SetScale(0);
    const Request<int> request;
    // The coroutine holds a copy of the request, and finishing the original below still wakes it.
    const RoutineHandle chain = Routines::Start(Application(), Chain(request));
    PlayFrames(5);
    request.Finish(4);
    PlaySeconds(3);
    EXPECT_EQ(story, "4 after ");
    EXPECT_FALSE(chain.IsRunning());
    EXPECT_EQ(Log::TakeFaultCount(), 2);
}

} // namespace
