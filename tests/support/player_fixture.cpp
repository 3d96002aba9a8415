/*
 * Brings up the player's data and the systems beside it without building the whole game. Start
 * stores documents, loads and plays frames until things settle; Restart drops the data in memory
 * and loads again through the same path.
 */
#include "support/player_fixture.h"

#include "engine/engine.h"
#include "experiments/experiments_system.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/tables/load_balance.h"
#include "player_data/clock/time_controller.h"
#include "player_data/saving/plain_documents.h"
#include "player_data/saving/save_manager.h"
#include "ui/popups/popup_system.h"

namespace {

// At sixty frames to the second this is ten seconds; after that Start returns, settled or not.
constexpr int framesToSettle = 600;

bool IsSettled() {
    // With the web service in any mode but Ok, the server's time is not waited for.
    const bool awaitsTime = Services::Mode(Service::Web) == ServiceMode::Ok && !SynchronizedTime::IsTimeSynced();
    return !awaitsTime && !ResourcesManager::IsSomethingLoading();
}

} // namespace

PlayerFixture::PlayerFixture() {
    RemoteSettingsInitializer::Initialize();
}

PlayerFixture::~PlayerFixture() {
    Engine::Shutdown();
    PlayerData::Destroy();
}

void PlayerFixture::Start(const std::string& save) {
    if (!save.empty())
        PlainDocuments::Import("tests/saves/" + save);
    if (!Load())
        throw std::runtime_error("The player's data did not load");
    for (int frame = 0; frame < framesToSettle && !IsSettled(); ++frame)
        PlayFrames();
}

bool PlayerFixture::Load() {
    TimeController::Init();
    ResourcesManager::Init();
    PopupSystem::Init();
    LoadBalance::Create();
    return PlayerData::LoadSaves() && PlayerData::Init();
}

void PlayerFixture::Restart() {
    Stop();
    Start();
}

void PlayerFixture::Stop() {
    PlayerData::Destroy();
    // This flag is static and outlives the data, so a test that turned saving off would otherwise
    // pass that on to the next run.
    PlayerData::CanSaving = true;
    services.Restart();
}

SaveData& PlayerFixture::Document() {
    return PlayerData::GetSaveManager().SaveData;
}
