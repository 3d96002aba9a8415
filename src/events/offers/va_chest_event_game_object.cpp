/*
 * Lets an event's chest fly on request, grounds it when the space screen opens, and answers a
 * catch with the event's popup. Init comes first: the event it stores unlocks ShowChest and is
 * handed to the popup.
 */
#include "events/offers/va_chest_event_game_object.h"

#include "events/offers/va_chest_event_popup.h"
#include "player_data/clock/time_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(VAChestEventGameObject);

namespace {

constexpr double delayTime = 30;

} // namespace

void VAChestEventGameObject::Init(TypeGameEvent event) {
    // The stored event doubles as the mark that Init has run, so the handler below is added once.
    if (typeGameEvent)
        return;
    typeGameEvent = event;
    if (const Ref<GuiController> gui = GuiController::Instance())
        gui->OnOpenSpaceScreenEvent.Add(this, &VAChestEventGameObject::CancelAnimatedChest);
    Rest();
}

void VAChestEventGameObject::ShowChest() {
    const double now = TimeController::Instance().GetCurrentTime();
    // After a flight begun at 100, a request at 129 is refused and one at 130 flies. A cancelled
    // flight counts as well, since its start time stays.
    if (!typeGameEvent || now - lastTimeChestShown < delayTime)
        return;
    lastTimeChestShown = now;
    Fly();
}

void VAChestEventGameObject::CancelAnimatedChest() {
    if (IsActiveChest())
        Rest();
}

void VAChestEventGameObject::OnCaught() {
    PopupSystem::Instance().OpenPopup<VAChestEventPopup>()->SetData(*typeGameEvent);
}
