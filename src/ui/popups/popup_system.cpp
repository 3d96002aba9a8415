#include "ui/popups/popup_system.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace {

Ref<PopupController> popupController;

} // namespace

void PopupSystem::Init() {
    Log::Info("LOADING: PopupSystem");
    if (!popupController)
        popupController = Layout("popups/popup_system").Spawn<PopupController>(&Scene::LastingRoot());
}

PopupController& PopupSystem::Instance() {
    if (!popupController)
        Init();
    return *popupController;
}
