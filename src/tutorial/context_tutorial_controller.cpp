/*
 * Watches the field each frame and points the tutorial hand at something to tap once the player
 * has been quiet long enough. Bubbles are tried first, after a count of calm frames, and then a
 * creature, once a timer kept by TimeController is done. Both hints share the active flag, so one
 * shows at a time, and currentContextTutorial tells which. Whatever disturbs the calm goes through
 * StopHint, which sends the hand away and starts the count again.
 */
#include "tutorial/context_tutorial_controller.h"

#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "field/capsules/gold_bubble_indicator.h"
#include "field/creatures/cat.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "tutorial/field_view.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_hand.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"

REGISTER_COMPONENT(ContextTutorialController);

namespace {

constexpr int framesBeforeBubbleHint = 250;
constexpr double secondsBeforeCreatureHint = 120;
constexpr float leaveTime = 0.6f;
// The indicator stands at the screen's edge, so the hand comes at it from the side.
constexpr float bubbleHandAngle = 90;

// The timer is born of the first critical tap: a player who has never had one is not invited to tap.
std::shared_ptr<TimerObject> CreatureHintTimer() {
    return TimeController::Instance().GetTimer(TypeTimer::Event25Click);
}

// Swaps the timer for a fresh one of 120 seconds. Where none exists none is made, so the resets
// here cannot bring the creature hint to a player who has not earned it.
void RestartCreatureHintTimer() {
    if (const auto timer = CreatureHintTimer()) {
        TimeController::Instance().DestroyTimer(timer);
        TimeController::Instance().CreateTimer(TypeTimer::Event25Click, secondsBeforeCreatureHint);
    }
}

bool AreBubblesReady(PlanetItemWrapper& planet) {
    constexpr std::array upgrades = {TypeImprovement::CapsuleRegion2, TypeImprovement::CapsuleRegion3,
                                     TypeImprovement::CapsuleRegion4};
    // The first and the last region have no bubbles.
    const int region = planet.GetIdCurrentRegion();
    // Regions 1 to 3 map to entries 0 to 2: region 2 looks up CapsuleRegion3, while regions 0 and
    // 4 are turned away before the array is indexed.
    if (region < 1 || region > std::ssize(upgrades))
        return false;
    PlanetImprovementsDataWrapper& improvements = planet.PlanetProgressData().PlanetImprovementsData();
    return improvements.GetImprovementData(upgrades[region - 1])->IsBoughtForUsing() &&
           TimeController::Instance().GetCurrentTime() > planet.PlanetCapsuleData().GetRechargeTimestamp(region);
}

} // namespace

void ContextTutorialController::Fields(Binder& b) {
    b("tutorialHand", tutorialHand);
}

void ContextTutorialController::FirstStartBubbleIndicatorTap() {
    // Claimed even when the bubbles are not in view: then no hint comes until the field has been busy once.
    active = true;
    if (IsCalm())
        TryBubbleHint();
}

void ContextTutorialController::OnStart() {
    if (const Ref<GuiController> gui = GuiController::Instance())
        gui->OnCloseSpaceScreenEvent.Add(this, &ContextTutorialController::Reset);
    RestartCreatureHintTimer();
}

void ContextTutorialController::OnUpdate() {
    // Runs on every busy frame, so both a hint on show and a bare claim end here, and the count
    // starts from zero when calm returns.
    if (!IsCalm()) {
        StopHint();
        return;
    }
    ++calmFrames;
    // Comes before the count is tested, so a touch puts off a hint in the same frame.
    if (!Input::Touches().empty())
        Reset();
    // Counts frames, not time: at 60 frames a second, 250 of them last a little over four seconds.
    if (calmFrames > framesBeforeBubbleHint) {
        if (active)
            return;
        active = TryBubbleHint();
        if (active)
            return;
    }
    if (!active)
        active = TryCreatureHint();
}

bool ContextTutorialController::IsCalm() {
    const Ref<NarrativeTutorialController> narrator = NarrativeTutorialController::Instance();
    return narrator && !narrator->IsActive() && !TutorialController::IsTutorialActive() && FieldView::IsClear();
}

void ContextTutorialController::Reset() {
    calmFrames = 0;
    RestartCreatureHintTimer();
    // The bubbles' hint stays until they are tapped.
    if (currentContextTutorial == TypeContextTutorial::CreatureTap)
        StopHint();
}

bool ContextTutorialController::TryBubbleHint() {
    if (!AreBubblesReady(*PlayerData::DataPlanets().GetCurrentPlanet()))
        return false;
    currentContextTutorial = TypeContextTutorial::BubbleIndicatorTap;
    tutorialHand->TapOn(TutorialHand::SpotOfWidget(GuiController::Instance()->MainGameWindow().GetEggProgress()->node));
    tutorialHand->node->SetRotation(bubbleHandAngle);
    // The subscription lives in the hint scope, which StopHint ends, so it does not pile up from
    // one hint to the next.
    GoldBubbleIndicator::OnClickedActive.Add(&hint, [this] { StopHint(); });
    ++PlayerData::DataStatistic().PlayerStatisticData().StartBubbleTapContextTutor;
    return true;
}

bool ContextTutorialController::TryCreatureHint() {
    const auto timer = CreatureHintTimer();
    if (!timer || !timer->IsDone())
        return false;
    const Ref<Cat> creature = FieldView::BestCreature();
    // The gate asks about planet 0, whichever planet the player is on now.
    if (!creature || !PlayerData::DataPlanets().GetPlanetByIndex(0)->PlanetProgressData().IsRegionOpened(1))
        return false;
    currentContextTutorial = TypeContextTutorial::CreatureTap;
    tutorialHand->TapOn(TutorialHand::SpotOf(creature->node));
    ++PlayerData::DataStatistic().PlayerStatisticData().StartTapCreatureContextTutor;
    // Starts the next wait from the moment this hint appears, or the finished timer would bring it
    // back as soon as it was stopped.
    RestartCreatureHintTimer();
    return true;
}

void ContextTutorialController::StopHint() {
    calmFrames = 0;
    if (!std::exchange(active, false))
        return;
    // A claim made without a hint has active set but the type still None. The hand was not called
    // for it, so it is left alone.
    if (std::exchange(currentContextTutorial, TypeContextTutorial::None) == TypeContextTutorial::None)
        return;
    hint.End();
    // A lesson that has begun has taken the hand over.
    if (!TutorialController::IsTutorialActive())
        tutorialHand->Leave(leaveTime);
}
