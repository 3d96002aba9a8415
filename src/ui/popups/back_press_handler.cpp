/*
 * Passes the back key on as BackPressEvent, asking at each press whether a tutorial is active and
 * dropping the press if so.
 */
#include "ui/popups/back_press_handler.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "tutorial/tutorial_controller.h"

namespace {

void OnBackKey() {
    if (!TutorialController::IsTutorialActive())
        BackPressHandler::BackPressEvent.Raise();
}

} // namespace

void BackPressHandler::Init() {
    Log::Info("LOADING: BackPressHandler");
    Input::BackEvent.Hook(Application(), &OnBackKey);
}
