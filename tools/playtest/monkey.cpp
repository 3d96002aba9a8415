/*
 * Makes one random input per call, drawn from a table of weighted acts that favours taps on what
 * can be tapped. Points come from the nodes visible at that moment, and all chance comes from the
 * caller's generator.
 */
#include "playtest/monkey.h"

#include "engine/render/camera.h"
#include "playtest/player.h"
#include "playtest/view.h"

namespace {

Vec2 AnyPoint(RandomGenerator& random) {
    return Display::Size() * Vec2{random.Float(), random.Float()};
}

Vec2 TappablePoint(RandomGenerator& random) {
    std::vector<View::Seen> left = View().All();
    while (!left.empty()) {
        // The node drawn moves to the back, where it can be dropped cheaply if it is not tappable.
        // None is tried twice, so the loop ends.
        std::swap(left[random.Int(0, static_cast<int>(left.size()))], left.back());
        if (View::IsTappable(left.back()))
            return *View::TapPoint(left.back());
        left.pop_back();
    }
    return AnyPoint(random);
}

struct Whim {
    int weight;
    void (*act)(RandomGenerator&);
};

constexpr Whim whims[] = {
    {620, [](RandomGenerator& random) { Player::Tap(TappablePoint(random)); }},
    {60, [](RandomGenerator& random) { Player::Tap(AnyPoint(random)); }},
    {120,
     [](RandomGenerator& random) {
         const Vec2 from = TappablePoint(random);
         // Draws 0 or 1, so about half the drags end on something tappable.
         const Vec2 to = random.Int(0, 2) ? TappablePoint(random) : AnyPoint(random);
         Player::Drag(from, to, random.Float(0.05f, 0.3f));
     }},
    {60, [](RandomGenerator&) { Player::PressBack(); }},
    {15, [](RandomGenerator& random) { Player::TurnWheel(Display::Size() / 2.0f, random.Float(-5, 5)); }},
    {5, [](RandomGenerator& random) { Player::Pinch(random.Float(0.5f, 2)); }},
    {5, [](RandomGenerator&) { Player::Type("../ё<b>"); }},
    {100, [](RandomGenerator& random) { Player::Wait(random.Float(0.1f, 1)); }},
    {12, [](RandomGenerator& random) { Player::Wait(random.Float(2, 15)); }},
    // From a second to more than a day, short absences being as likely as long ones.
    {3, [](RandomGenerator& random) { Player::GoAway(std::pow(10, random.Float(0, 5))); }},
};

} // namespace

void MonkeyAround(RandomGenerator& random) {
    int total = 0;
    for (const Whim& whim : whims)
        total += whim.weight;
    int draw = random.Int(0, total);
    // Takes weights off the draw until it falls below zero: 650 less 620 leaves 30, and 30 less 60
    // picks the second act.
    std::ranges::find_if(whims, [&](const Whim& whim) { return (draw -= whim.weight) < 0; })->act(random);
}
