#include "engine/scene/binder.h"
#include "field/startup/scene_loader.h"
#include "game_data/bundles/resources_manager.h"
#include "korrimat/device/report_controller.h"
#include "player_data/cloud/social_services_initializer.h"
#include "ui/sound/main_music_controller.h"

// The game's own first screen: starts the services that need no save.
class InitSceneScript final : public SceneLoader {
    void OnCreate() override { ReportController::SubscribeToEngineLog(); }

    void Prepare() override {
        SocialServicesInitializer::Init();
        MainMusicController::Init();
        ResourcesManager::Init();
    }
};

REGISTER_COMPONENT(InitSceneScript);
