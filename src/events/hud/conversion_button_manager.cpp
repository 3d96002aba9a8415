/*
 * Decides at each enabling whether the wobble is paused, and a click pauses it until the next
 * enabling.
 */
#include "events/hud/conversion_button_manager.h"

#include "engine/ui/button.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "field/widgets/conversion_button.h"

REGISTER_COMPONENT(ConversionButtonManager);

void ConversionButtonManager::OnCreate() {
    node->GetInParents<Button>()->ClickEvent.Add(this, [this] { SetPause(true); });
}

void ConversionButtonManager::OnEnable() {
    // Asked first, because without a running event the current data would be that of the first
    // event.
    SetPause(!GameEventSystem::HasActiveEvent() ||
             GameEventSystem::GetCurrentGameEventData()->IsFirstTimeOfOpeninigEventPlanet());
}

void ConversionButtonManager::SetPause(bool value) {
    node->Get<ConversionButton>()->SetPause(value);
}
