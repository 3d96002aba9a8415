#include "app/game.h"

#include "engine/engine.h"
#include "engine/scene/screens.h"
#include "experiments/experiments_system.h"
#include "korrimat/analytics/currency_converter.h"
#include "platform/share/share_notice.h"
#include "platform/share/share_service.h"
#include "player_data/clock/time_controller.h"
#include "ui/popups/back_press_handler.h"
#include "ui/sound/tap_source_singleton.h"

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
    CurrencyConverter::Init();
    RemoteSettingsInitializer::Initialize();
    BackPressHandler::Init();
    TapSourceSingleton::Init();
}

} // namespace

Game::Game(const ServiceOptions& options, const std::function<void()>& prepareData) : services(options) {
    if (prepareData)
        prepareData();
    Services::Share().Delivered.Add(Application(), &ShareNotice::Show);
    DefineScreens();
    StartBeforeFirstScreen();
    Screens::Load(0);
}

Game::~Game() {
    Engine::Shutdown();
}
