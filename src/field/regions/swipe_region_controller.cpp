/*
 * Follows the first touch from its beginning to its end and turns a long enough vertical travel
 * into a request for a neighbouring region. Events of the interface, the game and the creatures
 * keep three flags, which IsAllowed combines with the state of popups, map, events and narrator.
 * Flags that must change with a delay go through SetLater, each with a scope of its own.
 */
#include "field/regions/swipe_region_controller.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "events/game_event_system.h"
#include "field/creatures/cat.h"
#include "field/items/current_field.h"
#include "field/loop/game_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(SwipeRegionController);

namespace {

constexpr float pauseAfterChange = 0.5f;
// Letting go of a dragged creature must not count as a swipe.
constexpr float pauseAfterCreature = 0.1f;

} // namespace

void SwipeRegionController::Fields(Binder& b) {
    b("swipeDistance", swipeDistance);
}

void SwipeRegionController::OnStart() {
    GuiController::Instance()->StartChangeRegionEvent.Add(this, [this] {
        // Without this, the timer of a change just finished could set isSettled in the middle of
        // the next one.
        settling.End();
        isSettled = false;
    });
    GameController::Instance()->ChangeRegionFinishedEvent.Add(
        this, [this] { SetLater(isSettled, true, pauseAfterChange, settling); });
    Cat::CatClickStaticEvent.Add(this, [this] {
        isTapping = true;
        SetLater(isTapping, false, pauseAfterCreature, tapping);
    });
    Cat::MergeStartStaticEvent.Add(this, [this] {
        // Stops the end of an earlier merge from clearing the flag during this one.
        merging.End();
        isMerging = true;
    });
    Cat::MergeEndStaticEvent.Add(this, [this] { SetLater(isMerging, false, pauseAfterCreature, merging); });
}

// The flag is held by reference until the timer fires, so it must live as long as the scope does;
// here both are members.
void SwipeRegionController::SetLater(bool& flag, bool value, float seconds, Scope& scope) {
    scope.End();
    Tween::Call(&scope, seconds, [&flag, value] { flag = value; });
}

bool SwipeRegionController::IsAllowed() const {
    const GuiController& gui = *GuiController::Instance();
    const Ref<NarrativeTutorialController> narrator = NarrativeTutorialController::Instance();
    return isSettled && !isTapping && !isMerging && PopupSystem::Instance().GetAmountActivePopups() == 0 &&
           gui.IsSpaceMapClosed() && !GameEventSystem::AnyEventsControllerIsActive() && !gui.GetIsBlock() &&
           !(narrator && narrator->IsActive());
}

void SwipeRegionController::OnUpdate() {
    if (Input::Touches().empty())
        return startY.reset();
    const Touch touch = Input::Touches().front();
    if (touch.phase == Touch::Phase::Began) {
        // A touch begun while swipes are barred leaves no start, so it can't become a swipe later.
        startY = IsAllowed() ? std::optional(touch.position.y) : std::nullopt;
    } else if (touch.phase == Touch::Phase::Ended && startY) {
        const float travel = touch.position.y - *std::exchange(startY, std::nullopt);
        // Checked again because a popup or a merge may have begun during the touch. With a
        // distance of 50, going from y 300 to 240 travels -60 and leads to the next region.
        if (std::abs(travel) > swipeDistance && IsAllowed())
            Swipe(travel > 0);
    }
}

void SwipeRegionController::Swipe(bool upward) {
    // The target isn't clamped: an upward swipe in region 0 asks IsRegionOpened about -1.
    const int target = CurrentField::Region() + (upward ? -1 : 1);
    if (!CurrentField::Planet().PlanetProgressData().IsRegionOpened(target))
        return;
    ++PlayerData::DataStatistic().PlayerStatisticData().CountSwipeToChangeRegion;
    GuiController::Instance()->MainGameWindow().TryChangeRegion(target);
}
