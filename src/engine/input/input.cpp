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

std::deque<Deed> deeds;
std::vector<Touch> touches;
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

// A finger that lands and lifts between two frames is still seen on two, so that no reader of touches misses it.
Deed Continuing(int id, Vec2 position, Touch::Phase phase) {
    return [=] {
        Touch* touch = FindTouch(id);
        if (!touch || IsOver(*touch))
            return true;
        if (touch->phase == Touch::Phase::Began)
            return false;
        touch->delta += position - std::exchange(touch->position, position);
        touch->phase = phase;
        if (IsOver(*touch))
            pointers.extract(id).mapped().Release(position);
        else
            pointers[id].Move(position);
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
            return !IsOver(*touch);
        touches.push_back({id, Touch::Phase::Began, position});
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
    }
    while (!deeds.empty() && deeds.front()())
        deeds.pop_front();
}

void Input::ReleaseAll() {
    deeds.clear();
    for (auto& [id, pointer] : std::exchange(pointers, {}))
        pointer.Cancel();
}
