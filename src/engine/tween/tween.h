#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

#include <memory>
#include <vector>

class Graphic;
class Group;
class Image;
class Node;
class Wait;
struct TweenState;

// What a loop does at its end: starts over, runs back, or goes on from where it got to.
enum class Loop { Restart, Yoyo, Incremental };

// A change over time, built by chaining:
//
//     Tween::Scale(node, 1.2f, 0.3f).Eased(Ease::OutBack).OnComplete(this, &Popup::Settle);
//
// It plays by itself from the next tween update, also while its node is inactive, and ends with its target. Nothing is
// ever applied or called inside the call that makes it. Start values are read when it begins, after any delay; the ease
// is OutQuad unless set. This class is only a handle: keep it or drop it, and use it freely after the tween has ended.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    // Moving a node: from its parent's pivot, in the world, or from its anchors.
    static Tween Move(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveX(Ref<Node> node, float to, float seconds);
    static Tween MoveY(Ref<Node> node, float to, float seconds);
    static Tween MoveWorld(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveWorldX(Ref<Node> node, float to, float seconds);
    static Tween MoveWorldY(Ref<Node> node, float to, float seconds);
    static Tween MoveAnchored(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveAnchoredX(Ref<Node> node, float to, float seconds);
    static Tween MoveAnchoredY(Ref<Node> node, float to, float seconds);

    // From where the node is through the points, at an even speed, in straight lines or along a Catmull-Rom spline.
    enum class PathShape { Straight, Smooth };
    static Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds, PathShape shape = PathShape::Smooth);
    static Tween PathWorld(Ref<Node> node, std::vector<Vec2> points, float seconds,
                           PathShape shape = PathShape::Smooth);

    static Tween Scale(Ref<Node> node, float to, float seconds);
    static Tween Scale(Ref<Node> node, Vec2 to, float seconds);
    static Tween ScaleX(Ref<Node> node, float to, float seconds);
    static Tween ScaleY(Ref<Node> node, float to, float seconds);
    static Tween Size(Ref<Node> node, Vec2 sizeDelta, float seconds);

    // To an angle by the shortest way; or to exactly that many degrees, however many turns it takes.
    static Tween Rotate(Ref<Node> node, float degrees, float seconds);
    static Tween Spin(Ref<Node> node, float degrees, float seconds);

    // Swings about the start value that die away: a punch goes along `strength`, a shake every which way.
    static Tween PunchScale(Ref<Node> node, Vec2 strength, float seconds, int swingsPerSecond = 10);
    static Tween PunchPosition(Ref<Node> node, Vec2 strength, float seconds, int swingsPerSecond = 10);
    static Tween PunchRotation(Ref<Node> node, float degrees, float seconds, int swingsPerSecond = 10);
    static Tween ShakePosition(Ref<Node> node, Vec2 strength, float seconds, int swingsPerSecond = 10);

    static Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
    static Tween Fade(Ref<Group> group, float alpha, float seconds);
    static Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
    static Tween Fill(Ref<Image> image, float amount, float seconds);

    // Any number, handed to a function; the owner is the tween's target.
    static Tween Value(const Owner* owner, double from, double to, float seconds, std::function<void(double)> set);

    // Calls a method or a lambda later. The owner is the tween's target.
    template <class O, class F>
    static Tween Call(const O& owner, float seconds, F function) {
        return Sequence(owner).AppendInterval(seconds).OnComplete(owner, std::move(function));
    }

    // A timeline of other tweens, which it takes over: they are no longer found by their own targets. Its ease, Linear
    // unless set, bends the whole. Append adds at the end, Join beside what was last appended, Insert at a time.
    static Tween Sequence(const Owner* owner);
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    template <class O, class F>
    Tween AppendCall(const O& owner, F function) const {
        return Append(Call(owner, 0, std::move(function)));
    }
    template <class O, class F>
    Tween InsertCall(float atSeconds, const O& owner, F function) const {
        return Insert(atSeconds, Call(owner, 0, std::move(function)));
    }

    // Settings. Give them before the tween goes into a sequence.
    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    // The end value counts from the start value.
    Tween Relative() const;
    Tween Unscaled() const;
    // Stays when it completes, to be rewound or restarted, until it is killed or its target goes.
    Tween Kept() const;
    // Also ends when this owner does: a Scope, say, that stands for one use of a pooled object.
    Tween EndsWith(const Owner* owner) const;

    // Callbacks; each replaces the one before. OnKill comes after a kill or a completion, but not when the target goes.
    enum class Moment { Start, Update, LoopEnd, Complete, Kill };
    // clang-format off
    template <class O, class F> Tween OnStart(const O& owner, F f) const { return On(Moment::Start, {owner, f}); }
    template <class O, class F> Tween OnUpdate(const O& owner, F f) const { return On(Moment::Update, {owner, f}); }
    template <class O, class F> Tween OnLoop(const O& owner, F f) const { return On(Moment::LoopEnd, {owner, f}); }
    template <class O, class F> Tween OnComplete(const O& owner, F f) const { return On(Moment::Complete, {owner, f}); }
    // clang-format on
    template <class O, class F>
    Tween OnKill(const O& owner, F f) const {
        return On(Moment::Kill, {owner, f});
    }
    Tween OnComplete(Callback<> callback) const { return On(Moment::Complete, std::move(callback)); }

    // Control. Rewind goes back to the start and pauses; Complete jumps to the end, calling back on the way.
    Tween Pause() const;
    Tween Play() const;
    void Rewind() const;
    void Restart() const;
    void Complete() const;
    void Kill() const;
    void SetEndValue(Vec2 value) const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // For routines: `co_await tween` goes on once it has stopped playing.
    Wait operator co_await() const;

    // By target. A node and each of its components are different targets.
    static void KillAll(const Owner* target);
    static void CompleteAll(const Owner* target);
    static bool IsTweening(const Owner* target);

private:
    friend struct TweenState;

    explicit Tween(const std::shared_ptr<TweenState>& state) : state(state) {}

    Tween On(Moment moment, Callback<> callback) const;
    template <class F>
    Tween With(F change) const;

    std::weak_ptr<TweenState> state;
};

// For the frame loop.
namespace Tweens {
void Update();
void Clear();
} // namespace Tweens
