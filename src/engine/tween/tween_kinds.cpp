/*
 * Builds the tweens that change nodes, graphics, groups, images and plain numbers. Each kind comes
 * down to Make, which gives a new TweenState its target, its end value and two functions that read
 * and write the thing being changed. Values travel through the state packed into four doubles,
 * whatever their own type, and are unpacked just before they are written. Kinds that do not run
 * straight from start to end, such as paths, punches and the shortest turn, add a shape that works
 * out the value from the progress.
 */
#include "engine/core/random.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/image.h"

namespace {

using Packed = TweenState::Value;
using Shape = std::function<Packed(const TweenState&, double)>;

Packed Pack(double value) {
    return {value, 0, 0, 0};
}

Packed Pack(Vec2 value) {
    return {value.x, value.y, 0, 0};
}

Packed Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

// A plain number is taken from `value.x` itself, not from the narrowed copy, so a tween of doubles
// loses nothing: 16777217 stays as it is, where a float would turn it into 16777216.
template <class T>
T Unpack(const Packed& value) {
    const glm::vec4 narrow(value);
    if constexpr (std::is_same_v<T, Color>)
        return {narrow.x, narrow.y, narrow.z, narrow.w};
    else if constexpr (std::is_same_v<T, Vec2>)
        return Vec2(narrow);
    else
        return static_cast<T>(value.x);
}

// A tween of whatever `get` and `set` reach. They run only while the target is alive.
template <class T, class Get, class Set>
Tween Make(const Owner* target, T to, float seconds, Get get, Set set, Shape shape = nullptr) {
    const auto tween = TweenState::Make(target, seconds);
    tween->to = Pack(to);
    tween->read = [get] { return Pack(get()); };
    tween->write = [set](const Packed& value) { set(Unpack<T>(value)); };
    tween->shape = std::move(shape);
    return TweenState::Handle(tween);
}

// One of a node's pairs of numbers.
struct Property {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Property localPosition{&Node::Position, &Node::SetPosition};
constexpr Property worldPosition{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property anchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property localScale{&Node::Scale, &Node::SetScale};
constexpr Property sizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};

// The functions hold the node by reference. They may, because the same node is the tween's target
// and they stop running when it goes.
Tween BothAxes(Node& node, Property property, Vec2 to, float seconds, Shape shape = nullptr) {
    const auto get = [&node, property] { return (node.*property.get)(); };
    const auto set = [&node, property](Vec2 value) { (node.*property.set)(value); };
    return Make(&node, to, seconds, get, set, std::move(shape));
}

Tween OneAxis(Node& node, Property property, int axis, float to, float seconds) {
    const auto get = [&node, property, axis] { return (node.*property.get)()[axis]; };
    const auto set = [&node, property, axis](float value) {
        // Read afresh at each write, so the other axis keeps whatever was set meanwhile. MoveX and
        // MoveY can thus run together on one node; with a remembered pair, each would undo the
        // other.
        Vec2 both = (node.*property.get)();
        both[axis] = value;
        (node.*property.set)(both);
    };
    return Make(&node, to, seconds, get, set);
}

Tween Turn(Node& node, float degrees, float seconds, Shape shape = nullptr) {
    const auto get = [&node] { return node.Rotation(); };
    const auto set = [&node](float value) { node.SetRotation(value); };
    return Make(&node, degrees, seconds, get, set, std::move(shape));
}

// Changes a field in place. `member` must live inside `target`, since the reference is kept for
// the tween's whole life and only the target's life guards it.
template <class T>
Tween Member(const Owner* target, T& member, T to, float seconds) {
    const auto get = [&member] { return member; };
    const auto set = [&member](T value) { member = value; };
    return Make(target, to, seconds, get, set);
}

// At least two, however short the tween: 0.1 seconds at 10 a second makes 1, which is raised to 2.
// A shake of one swing would have only its two resting ends and never move, and a punch would go
// out to one side only.
int CountSwings(float seconds, int swingsPerSecond) {
    return std::max(2, ToInt(seconds * static_cast<float>(swingsPerSecond)));
}

// Here `to` is the strength, not an end value. Each swing is half a sine wave, and the factor (1 -
// progress) shrinks it to nothing, so the tween ends where it began. With 3 swings, progress 1/6
// gives 5/6 of the strength, 1/2 gives half of it the other way, and 5/6 gives 1/6.
Shape Punch(float seconds, int swingsPerSecond) {
    return [swings = CountSwings(seconds, swingsPerSecond)](const TweenState& tween, double progress) {
        return tween.from + tween.to * (std::sin(progress * swings * std::numbers::pi) * (1 - progress));
    };
}

// Runs from `b` at t = 0 to `c` at t = 1. The outer points only set the direction in which the
// curve leaves and arrives.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

// Needs at least one point; a single one comes back alone. The first and last points stand in for
// the neighbours they lack. Three points make two spans, and so a line of 1 + 2 * 16 = 33 points.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
    constexpr int piecesPerSpan = 16;
    const auto at = [&](ptrdiff_t index) { return points[std::clamp<ptrdiff_t>(index, 0, std::ssize(points) - 1)]; };
    std::vector<Vec2> line{points.front()};
    for (ptrdiff_t span = 0; span + 1 < std::ssize(points); ++span) {
        // Starts at 1 because the point at t = 0 is already in the line, as the first point or as
        // the end of the span before.
        for (int piece = 1; piece <= piecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / piecesPerSpan;
            line.push_back(CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
        }
    }
    return line;
}

// Measures progress by distance, not by number of points, which keeps the speed even. On (0,0),
// (3,0), (3,4) the length is 7, so progress 0.5 leaves 3.5 to walk: 3 go on the first piece, and
// 0.5 of the second piece's 4 ends at (3, 0.5).
Vec2 Along(const std::vector<Vec2>& line, double progress) {
    float length = 0;
    for (size_t index = 1; index < line.size(); ++index)
        length += glm::distance(line[index - 1], line[index]);
    auto left = static_cast<float>(progress * length);
    // From progress 1 on, the walk is skipped and the last point returned exactly, free of
    // rounding; an ease that overshoots waits there too.
    for (size_t index = 1; index < line.size() && progress < 1; ++index) {
        const float piece = glm::distance(line[index - 1], line[index]);
        // Pieces of no length, from points given twice, are passed over, as they would divide by
        // zero.
        if (piece > 0 && left <= piece)
            return Lerp(line[index - 1], line[index], left / piece);
        left -= piece;
    }
    return line.back();
}

// The path's first point is not known until the tween begins.
Shape Through(std::vector<Vec2> points, Tween::PathShape shape) {
    return [line = std::move(points), shape, laid = false](const TweenState& tween, double progress) mutable {
        // Laid at the first call and kept, so later calls follow the same line even if `from` has
        // changed since.
        if (!std::exchange(laid, true)) {
            line.insert(line.begin(), Unpack<Vec2>(tween.from));
            line = shape == Tween::PathShape::Smooth ? Smoothed(line) : line;
        }
        return Pack(Along(line, progress));
    };
}

} // namespace

Tween Tween::Move(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(*node, localPosition, to, seconds);
}

Tween Tween::MoveX(Ref<Node> node, float to, float seconds) {
    return OneAxis(*node, localPosition, 0, to, seconds);
}

Tween Tween::MoveY(Ref<Node> node, float to, float seconds) {
    return OneAxis(*node, localPosition, 1, to, seconds);
}

Tween Tween::MoveWorld(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(*node, worldPosition, to, seconds);
}

Tween Tween::MoveWorldX(Ref<Node> node, float to, float seconds) {
    return OneAxis(*node, worldPosition, 0, to, seconds);
}

Tween Tween::MoveWorldY(Ref<Node> node, float to, float seconds) {
    return OneAxis(*node, worldPosition, 1, to, seconds);
}

Tween Tween::MoveAnchored(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(*node, anchoredPosition, to, seconds);
}

Tween Tween::MoveAnchoredX(Ref<Node> node, float to, float seconds) {
    return OneAxis(*node, anchoredPosition, 0, to, seconds);
}

Tween Tween::MoveAnchoredY(Ref<Node> node, float to, float seconds) {
    return OneAxis(*node, anchoredPosition, 1, to, seconds);
}

Tween Tween::Path(Ref<Node> node, std::vector<Vec2> points, float seconds, PathShape shape) {
    // The path's shape never looks at `to`, so the zero is only a filler.
    return BothAxes(*node, localPosition, Vec2(0), seconds, Through(std::move(points), shape));
}

Tween Tween::PathWorld(Ref<Node> node, std::vector<Vec2> points, float seconds, PathShape shape) {
    return BothAxes(*node, worldPosition, Vec2(0), seconds, Through(std::move(points), shape));
}

Tween Tween::Scale(Ref<Node> node, float to, float seconds) {
    return Scale(node, Vec2(to), seconds);
}

Tween Tween::Scale(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(*node, localScale, to, seconds);
}

Tween Tween::ScaleX(Ref<Node> node, float to, float seconds) {
    return OneAxis(*node, localScale, 0, to, seconds);
}

Tween Tween::ScaleY(Ref<Node> node, float to, float seconds) {
    return OneAxis(*node, localScale, 1, to, seconds);
}

Tween Tween::Size(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(*node, sizeDelta, to, seconds);
}

Tween Tween::Rotate(Ref<Node> node, float degrees, float seconds) {
    return Turn(*node, degrees, seconds, [](const TweenState& tween, double progress) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, so the node turns forward and ends at 370, the same direction as 10 but not the same
        // number.
        return Pack(tween.from.x + std::remainder(tween.to.x - tween.from.x, 360) * progress);
    });
}

Tween Tween::Spin(Ref<Node> node, float degrees, float seconds) {
    // With no shape the angle is an ordinary number: from 0 to 720 makes two full turns.
    return Turn(*node, degrees, seconds);
}

Tween Tween::PunchScale(Ref<Node> node, Vec2 strength, float seconds, int swingsPerSecond) {
    // Linear, because the punch has its own way of dying away; the default ease would crowd the
    // swings into the early part.
    return BothAxes(*node, localScale, strength, seconds, Punch(seconds, swingsPerSecond)).Eased(Ease::Linear);
}

Tween Tween::PunchPosition(Ref<Node> node, Vec2 strength, float seconds, int swingsPerSecond) {
    return BothAxes(*node, localPosition, strength, seconds, Punch(seconds, swingsPerSecond)).Eased(Ease::Linear);
}

Tween Tween::PunchRotation(Ref<Node> node, float degrees, float seconds, int swingsPerSecond) {
    return Turn(*node, degrees, seconds, Punch(seconds, swingsPerSecond)).Eased(Ease::Linear);
}

Tween Tween::ShakePosition(Ref<Node> node, Vec2 strength, float seconds, int swingsPerSecond) {
    static RandomGenerator random; // Its own, so that an effect does not change what the rules draw.
    const int swings = CountSwings(seconds, swingsPerSecond);
    std::vector<Vec2> offsets(swings + 1);
    // The first and last offsets stay zero, so the shake starts and ends at the start value.
    // Between them the reach falls step by step: with 5 swings it is 1, 0.8, 0.6 and 0.4 of the
    // strength. The offsets are drawn once, here, so a looping shake repeats the same pattern.
    for (int swing = 1; swing < swings; ++swing)
        offsets[swing] = random.Direction() * strength * (1 - static_cast<float>(swing - 1) / swings);
    const auto shape = [offsets](const TweenState& tween, double t) { return tween.from + Pack(Along(offsets, t)); };
    return BothAxes(*node, localPosition, Vec2(0), seconds, shape).Eased(Ease::Linear);
}

Tween Tween::Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Member(graphic, graphic->color.a, alpha, seconds);
}

Tween Tween::Fade(Ref<Group> group, float alpha, float seconds) {
    return Member(group, group->alpha, alpha, seconds);
}

Tween Tween::Tint(Ref<Graphic> graphic, Color to, float seconds) {
    // Writes all four channels, so it and a Fade on the same graphic would both be setting the
    // alpha.
    return Member(graphic, graphic->color, to, seconds);
}

Tween Tween::Fill(Ref<Image> image, float amount, float seconds) {
    const auto get = [image] { return image->FillAmount(); };
    const auto set = [image](float value) { image->SetFillAmount(value); };
    // Only the end value is clamped here; an ease that overshoots can still pass the setter
    // something beyond it.
    return Make(&*image, Clamp01(amount), seconds, get, set);
}

Tween Tween::Value(const Owner* owner, double from, double to, float seconds, std::function<void(double)> set) {
    return Make(
        owner, to, seconds, [from] { return from; }, std::move(set));
}
