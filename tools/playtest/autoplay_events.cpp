// Playing an event's planet, for a player who has been brought there.

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "events/field/creature.h"
#include "events/field/egg.h"
#include "events/field/event_pool.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "playtest/autoplay.h"
#include "playtest/view.h"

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

const Habit merge(Urge::Merge, 0, MergeAPair);
const Habit hatch(Urge::Open, 0, HatchAnEgg);
const Habit buyEggs(Urge::Buy, 1, BuyAnEgg);

} // namespace
