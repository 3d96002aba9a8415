#include "playtest/player.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"

#include <fmt/format.h>

#include <mutex>

namespace {

constexpr int framesPerSecond = 60;
// How often a waiting player looks.
constexpr double glanceSeconds = 0.05;

// The faults since the last look, kept for the message that ends the run. Any thread may log one.
class FaultLines {
public:
    FaultLines() : listener([this](LogLevel level, const std::string& line) { Add(level, line); }) {}

    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(lines, {});
    }

private:
    void Add(LogLevel level, const std::string& line) {
        if (level != LogLevel::Fault)
            return;
        const std::scoped_lock lock(mutex);
        lines.push_back(ReplaceAll(line, "\n", " "));
    }

    std::mutex mutex;
    std::vector<std::string> lines;
    const Log::Handler listener;
};

// Never destroyed, for a fault that statics log as the process ends.
FaultLines& Faults() {
    static FaultLines* const faults = new FaultLines;
    return *faults;
}
// Listening from the start, before the game is made.
FaultLines& faultsFromTheStart = Faults();

void PlayFrame() {
    if (Engine::WantsToQuit())
        throw GameHasQuit();
    Engine::Step(1.0 / framesPerSecond);
    Player::ThrowIfFaulted();
}

// The frames in which a deed takes effect. The deed itself may be to quit.
void Settle() {
    for (int frame = 0; frame < 2 && !Engine::WantsToQuit(); ++frame)
        PlayFrame();
}

double clockSetOn = 0;

// Each finger goes from its `min` to its `max`.
void Slide(std::initializer_list<Rect> fingers, double seconds) {
    const auto forEach = [&](void (*act)(int, Vec2), float progress) {
        for (int id = 0; const Rect& finger : fingers)
            act(id++, finger.At(Vec2(progress)));
    };
    forEach(Input::Press, 0);
    PlayFrame();
    const int frames = std::max(1, RoundToInt(seconds * framesPerSecond));
    for (int frame = 1; frame <= frames; ++frame) {
        forEach(Input::Move, static_cast<float>(frame) / static_cast<float>(frames));
        PlayFrame();
    }
    forEach(Input::Release, 1);
    Settle();
}

} // namespace

void Player::Wait(double seconds) {
    for (int64_t frames = ToInt<int64_t>(std::round(seconds * framesPerSecond)); frames > 0; --frames)
        PlayFrame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double longestSeconds) {
    for (double waited = 0; !condition(); waited += glanceSeconds) {
        if (waited >= longestSeconds)
            return false;
        Wait(glanceSeconds);
    }
    return true;
}

void Player::GoAway(double seconds) {
    Engine::EnterBackground();
    Engine::LeaveBackground(seconds);
    PlayFrame();
}

void Player::SetClockOn(double seconds) {
    clockSetOn += seconds;
}

double Player::ClockSetOn() {
    return clockSetOn;
}

void Player::Tap(Vec2 point) {
    Input::Press(0, point);
    Settle();
    Input::Release(0, point);
    Settle();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Slide({{from, to}}, seconds);
}

void Player::Pinch(float factor) {
    const Vec2 middle = Display::Size() / 2.0f;
    const Vec2 reach(0, middle.y * 0.5f / std::max(factor, 1.0f));
    Slide({{middle - reach, middle - reach * factor}, {middle + reach, middle + reach * factor}}, 0.3);
}

void Player::TurnWheel(Vec2 point, float notches) {
    Input::TurnWheel(point, notches);
    Settle();
}

void Player::PressBack() {
    Input::PressKey(Input::Key::Back);
    Settle();
}

void Player::Type(const std::string& text) {
    Input::Type(text);
    Settle();
}

void Player::ThrowIfFaulted() {
    const std::vector<std::string> lines = Faults().Take();
    if (Log::TakeFaultCount() > 0)
        throw std::runtime_error(fmt::format("the game logged a fault: {}", fmt::join(lines, "; ")));
}

namespace {

// A list that was turned or dragged coasts and settles on a card; the player looks again once it rests, as the next
// turn would otherwise carry it past the card that it was settling on.
void WaitForRest(const Node& item) {
    constexpr double longestSeconds = 3;
    constexpr float stillDistance = 0.01f;
    Vec2 last = item.ScreenRect().Center();
    Player::Wait(glanceSeconds);
    Player::WaitUntil(
        [&] {
            const Vec2 now = item.ScreenRect().Center();
            return glm::distance(std::exchange(last, now), now) < stillDistance;
        },
        longestSeconds);
}

// All of the item, or as much as the view holds, but for the rounding of a card that ends on the view's edge.
bool ShowsAsMuchAsFits(const Rect& view, const Rect& item) {
    constexpr float rounding = 0.01f;
    return glm::all(glm::greaterThan(view.Intersection(item).Size() + rounding, glm::min(view.Size(), item.Size())));
}

} // namespace

bool Player::ScrollTo(Ref<Node> node) {
    constexpr int mostTurns = 200;
    const Ref<ScrollView> list = node ? node->GetInParents<ScrollView>() : nullptr;
    if (!list)
        return false;
    for (int turn = 0; turn < mostTurns; ++turn) {
        const Rect view = list->node->ScreenRect();
        const Rect item = node->ScreenRect();
        if (ShowsAsMuchAsFits(view, item)) {
            Wait(0.3);
            return true;
        }
        // Slowly, so that the list is not flung.
        const Vec2 step = glm::clamp(view.Center() - item.Center(), view.Size() / -3.0f, view.Size() / 3.0f);
        if (list->followsWheel && list->axes != ScrollView::Axes::Both)
            TurnWheel(view.Center(), glm::sign(list->axes == ScrollView::Axes::Vertical ? -step.y : step.x) / 2);
        else
            Drag(view.Center(), view.Center() + step, 1.5);
        WaitForRest(*node);
        if (glm::distance(item.Center(), node->ScreenRect().Center()) < 1)
            return !view.Intersection(item).IsEmpty();
    }
    return false;
}
