#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/pointer.h"

#include <deque>
#include <map>

namespace {

// Something the player did. Acting on it answers false when it has to wait for the next frame.
using Deed = std::function<bool()>;

struct Capture {
    Life owner;
    std::function<void(Input::Key)> onKey;
    std::function<void(std::string_view)> onText;
};

// Where a finger that landed this frame has moved or lifted since, which its touch shows on the next.
struct Later {
    Vec2 position;
    Touch::Phase phase;
};

std::deque<Deed> deeds;
std::vector<Touch> touches;
std::map<int, Later> later;
std::map<int, Pointer> pointers;
std::vector<Capture> captures;
float wheel = 0;

Touch* FindTouch(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

bool IsOver(const Touch& touch) {
    return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
}

// Only its touch does not show it yet.
bool HasLifted(int id) {
    const auto found = later.find(id);
    return found != later.end() && found->second.phase == Touch::Phase::Ended;
}

// A finger that lands and lifts between two frames is still seen on two, so that no reader of touches misses it; but
// the handlers hear at once of all it did, so that a click is answered in the frame it came.
Deed Continuing(int id, Vec2 position, Touch::Phase phase) {
    return [=] {
        Touch* touch = FindTouch(id);
        if (!touch || IsOver(*touch) || HasLifted(id))
            return true;
        if (touch->phase == Touch::Phase::Began) {
            later[id] = {position, phase};
        } else {
            touch->delta += position - std::exchange(touch->position, position);
            touch->phase = phase;
        }
        if (phase != Touch::Phase::Ended)
            pointers[id].Move(position);
        else if (auto pointer = pointers.extract(id))
            pointer.mapped().Release(position);
        return true;
    };
}

std::optional<Capture> TopCapture() {
    std::erase_if(captures, [](const Capture& capture) { return !capture.owner.IsAlive(); });
    return captures.empty() ? std::nullopt : std::optional(captures.back());
}

} // namespace

const std::vector<Touch>& Input::Touches() {
    return touches;
}

float Input::Wheel() {
    return wheel;
}

void Input::CaptureKeys(const Owner* owner, std::function<void(Key)> onKey,
                        std::function<void(std::string_view)> onText) {
    ReleaseKeys(owner);
    captures.push_back({Life(owner), std::move(onKey), std::move(onText)});
}

void Input::ReleaseKeys(const Owner* owner) {
    std::erase_if(captures, [owner](const Capture& capture) { return capture.owner.Is(owner); });
}

void Input::Press(int id, Vec2 position) {
    deeds.emplace_back([=] {
        if (const Touch* touch = FindTouch(id))
            return !IsOver(*touch) && !HasLifted(id);
        touches.push_back({id, Touch::Phase::Began, position});
        Guarded([&] { PressEvent.Raise(position); });
        pointers[id].Press(position);
        return true;
    });
}

void Input::Move(int id, Vec2 position) {
    deeds.push_back(Continuing(id, position, Touch::Phase::Moved));
}

void Input::Release(int id, Vec2 position) {
    deeds.push_back(Continuing(id, position, Touch::Phase::Ended));
}

void Input::TurnWheel(Vec2 position, float notches) {
    deeds.emplace_back([=] {
        wheel += notches;
        Pointer::TurnWheel(position, notches);
        return true;
    });
}

void Input::PressKey(Key key) {
    deeds.emplace_back([=] {
        const auto capture = TopCapture();
        if (capture && capture->onKey)
            Guarded([&] { capture->onKey(key); });
        else if (!capture && key == Key::Back)
            Guarded([] { BackEvent.Raise(); });
        return true;
    });
}

void Input::Type(std::string text) {
    deeds.emplace_back([text = std::move(text)] {
        if (const auto capture = TopCapture(); capture && capture->onText)
            Guarded([&] { capture->onText(text); });
        else
            Guarded([&] { TypedEvent.Raise(text); });
        return true;
    });
}

void Input::Dispatch() {
    wheel = 0;
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
        touch.phase = pointers.contains(touch.id) ? Touch::Phase::Stationary : Touch::Phase::Canceled;
        touch.delta = Vec2(0);
        if (const auto moved = later.extract(touch.id)) {
            touch.delta = moved.mapped().position - std::exchange(touch.position, moved.mapped().position);
            touch.phase = moved.mapped().phase;
        }
    }
    while (!deeds.empty() && deeds.front()())
        deeds.pop_front();
}

void Input::ReleaseAll() {
    deeds.clear();
    later.clear();
    for (auto& [id, pointer] : std::exchange(pointers, {}))
        pointer.Cancel();
}

void Input::Forget() {
    ReleaseAll();
    touches.clear();
    captures.clear();
    wheel = 0;
}
