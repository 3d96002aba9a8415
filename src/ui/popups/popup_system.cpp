/*
 * Keeps the one PopupController of the program and makes it on the first call of Init or Instance.
 * Init then preloads the popup layouts, and later calls find the controller there.
 */
#include "ui/popups/popup_system.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "ui/popups/prefabs_of_popups_manager.h"

namespace {

Ref<PopupController> popupController;

} // namespace

void PopupSystem::Init() {
    Log::Info("LOADING: PopupSystem");
    if (popupController)
        return;
    popupController = Layout("popups/popup_system").Spawn<PopupController>(&Scene::LastingRoot());
    PrefabsOfPopupsManager::PreloadAll();
}

PopupController& PopupSystem::Instance() {
    if (!popupController)
        Init();
    return *popupController;
}
