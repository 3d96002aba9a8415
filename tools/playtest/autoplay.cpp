/*
 * Plays the game unattended: during a run it goes through the habits by urgency, lets the first
 * one that can act do so, and pauses before the next pass. Habits and popup answers enter their
 * tables through constructors of namespace-level objects, so a feature joins in by defining one.
 * Popups are themselves handled by a habit, which asks the answer registered under the popup's
 * name before trying common buttons. Tables, flags and played time belong to the process and
 * outlive a run.
 */
#include "playtest/autoplay.h"

#include <map>
#include <optional>

#include "engine/core/time.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "field/loop/main_game_controller.h"
#include "playtest/player.h"
#include "playtest/view.h"
#include "ui/popups/popup_system.h"

using namespace Autoplay;

namespace {

constexpr double secondsBetweenDeeds = 0.3;
constexpr double longestInOnePopup = 180;
constexpr double dragSeconds = 0.2;

struct KnownHabit {
    double restSeconds;
    bool (*act)();
    double restsUntil = 0;
};

// Being static inside the function, the table exists by the time the first habit registers,
// whichever source file is initialised first. It is sorted by urge, and equal urges keep their
// order of registration.
std::multimap<Urge, KnownHabit>& Habits() {
    static std::multimap<Urge, KnownHabit> habits;
    return habits;
}

bool roams = false;
bool visitsEvents = false;
// What the autoplays before this one played, and when this one began.
double secondsPlayedBefore = 0;
std::optional<double> runningSince;

std::map<std::string, bool (*)(Node&)>& Answers() {
    static std::map<std::string, bool (*)(Node&)> answers;
    return answers;
}

std::optional<Vec2> PointOn(Ref<Node> node) {
    if (!node || !node->IsActiveInTree())
        return std::nullopt;
    const Ref<HitArea> area = node->GetInChildren<HitArea>();
    return View::TapPoint({node, area ? Camera::ToScreen().Bounds(area->Bounds()) : node->ScreenRect()});
}

void DoSomething() {
    const bool isPlaying = MainGameController::IsGameActive();
    for (auto& [urge, habit] : Habits()) {
        // Urges only rise from here, so the first habit barred ends the pass: outside the game
        // nothing past Overlay is tried, and under a popup nothing past Dialog.
        if ((urge > Urge::Overlay && !isPlaying) || (urge > Urge::Dialog && TopPopup()))
            return;
        if (Time::Real() >= habit.restsUntil && habit.act()) {
            // The rest is counted from the end of the act, which may itself take time: with 6
            // seconds, an act ending at 100 is due again at 106.
            habit.restsUntil = Time::Real() + habit.restSeconds;
            return;
        }
    }
}

// Takes what is offered for nothing, and otherwise leaves.
bool AnswerPopup() {
    const Ref<Node> popup = TopPopup();
    // A closing popup can still be the top one for DoSomething, which then holds back everything
    // from Errand on until it is gone.
    if (!popup || !popup->IsActive() || popup->Get<BasePopup>()->IsClosing())
        return false;
    if (const auto answer = Answers().find(popup->Name()); answer != Answers().end() && answer->second(*popup))
        return true;
    for (const char* name : {"Collect", "Take", "Continue", "Ok", "Close", "Later"}) {
        if (popup && Tap(popup->Find(name)))
            return true;
    }
    if (!popup || !popup->Get<BasePopup>()->IsAvailableForBackPressing())
        return false;
    Player::PressBack();
    return true;
}

const Habit answerPopups(Urge::Dialog, 0, AnswerPopup);
const Habit consent(Urge::Overlay, 0,
                    [] { return !MainGameController::IsGameActive() && (Tap("Accept") || Tap("Deny")); });

bool Play(double seconds, const std::function<bool()>& stop) {
    Ref<Node> popup;
    double popupSince = 0;
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        if (stop && stop())
            return true;
        // The clock restarts whenever another popup, or none, is on top, so only an unbroken stay
        // of over 180 seconds counts as being stuck.
        if (const Ref<Node> top = TopPopup(); top != popup) {
            popup = top;
            popupSince = Time::Real();
        }
        if (popup && Time::Real() - popupSince > longestInOnePopup)
            throw std::runtime_error("the player finds no way out of " + popup->Name());
        DoSomething();
        if (!stop)
            Player::Wait(secondsBetweenDeeds);
        else if (Player::WaitUntil(stop, secondsBetweenDeeds))
            return true;
    }
    return stop && stop();
}

} // namespace

Habit::Habit(Urge urge, double restSeconds, bool (*act)()) {
    Habits().insert({urge, {restSeconds, act}});
}

Answer::Answer(std::string popupName, bool (*act)(Node&)) {
    Answers()[std::move(popupName)] = act;
}

bool Autoplay::Run(double seconds, const std::function<bool()>& stop) {
    runningSince = Time::Real();
    const bool stopped = Play(seconds, stop);
    // Must come before the reset, since SecondsPlayed adds the current run only while runningSince
    // is set: 100 seconds before and 20 now give 120.
    secondsPlayedBefore = SecondsPlayed();
    runningSince.reset();
    return stopped;
}

void Autoplay::SetRoaming(bool roaming) {
    roams = roaming;
}

bool Autoplay::IsRoaming() {
    return roams;
}

void Autoplay::SetVisitingEvents(bool visiting) {
    visitsEvents = visiting;
}

bool Autoplay::IsVisitingEvents() {
    return visitsEvents;
}

double Autoplay::SecondsPlayed() {
    return secondsPlayedBefore + (runningSince ? Time::Real() - *runningSince : 0);
}

bool Autoplay::Tap(Ref<Node> node) {
    const std::optional<Vec2> point = PointOn(node);
    if (point)
        Player::Tap(*point);
    return point.has_value();
}

bool Autoplay::Tap(std::string_view name) {
    return Tap(View::FindActive(name));
}

bool Autoplay::Drag(Ref<Node> node, Vec2 toPixel) {
    const std::optional<Vec2> point = PointOn(node);
    if (point)
        Player::Drag(*point, toPixel, dragSeconds);
    return point.has_value();
}

Ref<Node> Autoplay::TopPopup() {
    if (!MainGameController::IsGameActive())
        return nullptr;
    const std::vector<Ref<Node>> nodes = PopupSystem::Instance().GetPopupsParent()->Children();
    // Searched from the back, as the last child lies on top; children without a BasePopup are
    // passed over.
    const auto top =
        std::find_if(nodes.rbegin(), nodes.rend(), [](const Ref<Node>& node) { return node->Get<BasePopup>(); });
    return top == nodes.rend() ? nullptr : *top;
}
