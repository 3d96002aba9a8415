/*
 * Answers from the live state of the popups, the main screen and the game, and keeps nothing
 * between calls.
 */
#include "tutorial/field_view.h"

#include "events/game_event_system.h"
#include "field/creatures/cat_controller.h"
#include "field/loop/game_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"

bool FieldView::IsPopupOpen() {
    return PopupSystem::Instance().GetAmountActivePopups() > 0;
}

bool FieldView::IsClear() {
    const Ref<GuiController> gui = GuiController::Instance();
    const Ref<GameController> game = GameController::Instance();
    // The null tests come first, since the later terms use both pointers.
    return gui && game && !IsPopupOpen() && gui->IsSpaceMapClosed() &&
           !GameEventSystem::AnyEventsControllerIsActive() && !game->IsChangingRegion();
}

Ref<Cat> FieldView::BestCreature() {
    Ref<Cat> best;
    // Needs a GameController, which a true IsClear vouches for.
    for (const Ref<Cat>& cat : GameController::Instance()->GetCatController()->GetAllActiveCats()) {
        // With ids 3, 5 and 5 the second 5 wins, because equals replace the best so far.
        // Teleporting creatures are passed over.
        if (!cat->IsTeleporting() && (!best || cat->GetId() >= best->GetId()))
            best = cat;
    }
    return best;
}
