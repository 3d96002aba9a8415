/*
 * Runs the whole game inside a test, on a folder and a clock of the test's own. Launch writes the
 * settings and builds the game, filling the store on the way; Start then plays frames until the
 * main screen is active. Waiting goes through PlayUntil, which counts in the game's time.
 */
#include "support/game_fixture.h"

#include <fstream>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/screens.h"
#include "field/loop/main_game_controller.h"
#include "player_data/clock/synchronized_time.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/plain_documents.h"
#include "player_data/saving/save_controller.h"
#include "player_data/saving/save_manager.h"

GameFixture::~GameFixture() {
    if (!game)
        return;
    Engine::Shutdown();
    PlayerData::Destroy();
}

void GameFixture::Start(const std::string& save, const std::function<void(SaveData&)>& edit) {
    Launch(save, edit);
    // An exception ends the test itself, where a fatal assertion would only leave this helper and
    // let the test run on.
    if (!PlayUntil(MainGameController::IsGameActive))
        throw std::runtime_error("The game stopped on the screen " + Screens::CurrentName());
    PlayFrames(2);
}

void GameFixture::Launch(const std::string& save, const std::function<void(SaveData&)>& edit) {
    const std::filesystem::path settingsFile = folder.Path() / "settings.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(settingsFile) << settings;
    const ServiceOptions options{.dataFolder = folder.Path() / "data",
                                 .settingsFile = settingsFile,
                                 .clock = [this] { return date + Time::Real(); },
                                 .bootClock = [] { return Time::Real(); },
                                 .locale = "en_US",
                                 .headless = true,
                                 .besideTheGameByNextFrame = besideTheGameByNextFrame};
    game.emplace(options, [&] {
        if (!save.empty())
            PlainDocuments::Import("tests/saves/" + save);
        if (edit) {
            // An edit needs a main document already stored, so it goes with a named save: value()
            // throws when there is none.
            SaveData document = SaveController::LoadPrefData<SaveData>(Constants::PrefsSaveKey).value();
            edit(document);
            SaveController::SavePrefData(Constants::PrefsSaveKey, document);
        }
        if (prepareStore)
            prepareStore();
    });
}

bool GameFixture::PlayUntil(const std::function<bool()>& condition, double longestSeconds) {
    // The condition is tested before the first frame and again before giving up, so one that holds
    // already costs no frame, and one met by the last frame still counts.
    for (const double end = Time::Real() + longestSeconds; !condition(); PlayFrames()) {
        if (Time::Real() >= end)
            return false;
    }
    return true;
}

void GameFixture::GoAway(double seconds) {
    Engine::EnterBackground();
    Engine::LeaveBackground(seconds);
    if (Services::Mode(Service::Web) == ServiceMode::Ok)
        PlayUntil(SynchronizedTime::IsTimeSynced);
}

SaveData& GameFixture::Document() {
    return PlayerData::GetSaveManager().SaveData;
}
