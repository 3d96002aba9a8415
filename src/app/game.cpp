#include "app/game.h"

#include "engine/engine.h"
#include "engine/scene/screens.h"
#include "player_data/clock/time_controller.h"
#include "ui/popups/back_press_handler.h"

namespace {

void DefineScreens() {
    Screens::Define({{"Korrimat", "screens/sdk"},
                     {"Init", "screens/init"},
                     {"Loading", "screens/loading"},
                     {"Main", "screens/main"},
                     {"Report Scene", "screens/report"}});
}

void StartBeforeFirstScreen() {
    TimeController::Init();
    // TODO(korrimat): CurrencyConverter::Init
    // TODO(experiments): RemoteSettingsInitializer::Initialize
    BackPressHandler::Init();
}

} // namespace

Game::Game(const ServiceOptions& options, const std::function<void()>& prepareData) : services(options) {
    if (prepareData)
        prepareData();
    DefineScreens();
    StartBeforeFirstScreen();
    Screens::Load(0);
}

Game::~Game() {
    Engine::Shutdown();
}
