// Playing an event's planet, for a player who has been brought there or who visits the events. A roaming player builds
// it anew once all its creatures have come, for the score of another run.

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "events/field/creature.h"
#include "events/field/egg.h"
#include "events/field/event_pool.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "playtest/autoplay.h"
#include "playtest/player.h"
#include "playtest/view.h"
#include "ui/main_screen/gui_controller.h"

using namespace Autoplay;

namespace {

Ref<EventPool> Field() {
    const Ref<CommonEventController> planet = GameEventSystem::GetActiveEventController();
    return planet ? planet->node->GetInChildren<EventPool>() : nullptr;
}

bool MergeAPair() {
    if (!Field())
        return false;
    const std::vector<Ref<Creature>> creatures = Field()->GetAllCreatures();
    for (const Ref<Creature>& one : creatures) {
        for (const Ref<Creature>& other : creatures) {
            if (one != other && one->GetId() == other->GetId() && !other->IsMergingCreature() &&
                Drag(one->node, Camera::WorldToScreen(other->GetCenterPosition())))
                return true;
        }
    }
    return false;
}

bool HatchAnEgg() {
    return Field() && std::ranges::any_of(Field()->node->GetAllInChildren<Egg>(),
                                          [](const Ref<Egg>& egg) { return !egg->IsBlocked() && Tap(egg->node); });
}

bool BuyAnEgg() {
    const Ref<Node> face = Field() ? View::FindActive("BuyEgg/Face") : nullptr;
    return face && !face->Get<Button>()->IsDimmed() && Tap(face);
}

// Building anew closes the planet and opens the space map, and the player goes straight back, unless the way is
// shut for longer than this.
constexpr double longestWayBack = 30;
enum class WayBack { None, Leaving, Returning };
WayBack wayBack = WayBack::None;
double wayBackSince = 0;

bool BuildAnew() {
    return IsRoaming() && Field() && Tap("EventHud/Rebuild");
}

bool AgreeToBuildAnew(Node& popup) {
    if (!IsRoaming() || !Tap(popup.Find("Restart")))
        return false;
    wayBack = WayBack::Leaving;
    wayBackSince = Time::Real();
    return true;
}

// Keeps the player away from other planets until the event's planet has closed and can be tapped again.
bool ComeBack() {
    if (wayBack == WayBack::Leaving && !Field())
        wayBack = WayBack::Returning;
    if ((wayBack == WayBack::Returning && Field()) || Time::Real() - wayBackSince > longestWayBack)
        wayBack = WayBack::None;
    if (wayBack != WayBack::Returning)
        return wayBack == WayBack::Leaving;
    if (GuiController::Instance()->IsSpaceMapClosed())
        return Tap("SpaceMapButton/Face");
    Tap("EventPlanet");
    return true;
}

// The event's planet lies out on the map, beyond the planets' own; the map is zoomed out until it can be reached.
constexpr float zoomOut = 0.5f;

bool GoToTheEvent() {
    if (!IsVisitingEvents() || Field())
        return false;
    if (GuiController::Instance()->IsSpaceMapClosed())
        return Tap("SpaceMapButton/Face");
    if (!Tap("EventPlanet"))
        Player::Pinch(zoomOut);
    return true;
}

const Habit goToTheEvent(Urge::Errand, 0.5, GoToTheEvent);
const Answer join("EventFirstOpenEventPlanetPopup",
                  [](Node& popup) { return IsVisitingEvents() && Tap(popup.Find("Join")); });
const Habit buildAnew(Urge::Errand, 5, BuildAnew);
const Answer startAgain("EventResetPlanetPopup", AgreeToBuildAnew);
const Habit comeBack(Urge::Errand, 0, ComeBack);
const Habit merge(Urge::Merge, 0, MergeAPair);
const Habit hatch(Urge::Open, 0, HatchAnEgg);
const Habit buyEggs(Urge::Buy, 1, BuyAnEgg);

} // namespace
