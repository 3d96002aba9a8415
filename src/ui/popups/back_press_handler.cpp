#include "ui/popups/back_press_handler.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace {

void OnBackKey() {
    // TODO(tutorial): return while a TutorialController exists and IsTutorialActive.
    BackPressHandler::BackPressEvent.Raise();
}

} // namespace

void BackPressHandler::Init() {
    Log::Info("LOADING: BackPressHandler");
    Input::BackEvent.Remove(Application(), &OnBackKey);
    Input::BackEvent.Add(Application(), &OnBackKey);
}
