/*
 * Stretches each listed panel over the whole of its parent, then has the scene laid out again.
 */
#include "store/diamond_store/panel_relate_to_banner_controller.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"

REGISTER_COMPONENT(PanelRelateToBannerController);

void PanelRelateToBannerController::Fields(Binder& b) {
    b("panels", panels);
}

void PanelRelateToBannerController::Refresh() {
    // Only the log line needs the player's data; the panels are fitted whether or not it is
    // loaded.
    if (PlayerData::IsInited())
        Log::Info("Banner size: 0 NoAds: {}", PlayerData::DataResources().NoAds());
    for (const Ref<Node>& panel : panels)
        panel->SetAnchors({Vec2(0), Vec2(1)});
    Scene::Arrange();
}
