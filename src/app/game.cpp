#include "app/game.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/screens.h"
#include "experiments/experiments_system.h"
#include "game_data/download/bundle_check.h"
#include "korrimat/analytics/currency_converter.h"
#include "korrimat/device/report_controller.h"
#include "korrimat/localization/localizator.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/share/share_notice.h"
#include "platform/share/share_service.h"
#include "platform/storage/preference_store.h"
#include "player_data/clock/time_controller.h"
#include "ui/popups/back_press_handler.h"
#include "ui/sound/tap_source_singleton.h"

namespace {

void DefineScreens() {
    Screens::Define({{"Korrimat", "screens/sdk"},
                     {"Init", "screens/init"},
                     {"Loading", "screens/loading"},
                     {"Main", "screens/main"},
                     {"Report Scene", "screens/report"},
                     {"Newer Save Scene", "screens/newer_save"}});
}

void StartBeforeFirstScreen() {
    Localizator::WriteNumbersInTheLanguage();
    TimeController::Init();
    CurrencyConverter::Init();
    RemoteSettingsInitializer::Initialize();
    BackPressHandler::Init();
    TapSourceSingleton::Init();
    Services::Bundles().CheckDownloadsWith(&BundleCheck::Hold);
}

} // namespace

Game::Game(const ServiceOptions& options, const std::function<void()>& prepareData) : services(options) {
    if (prepareData)
        prepareData();
    // What the first screens change waits in memory until the save has been read and found sound, and is never
    // written if it is not.
    Services::Preferences().SetWrites(PreferenceStore::Writes::Held);
    Services::Share().Delivered.Add(Application(), &ShareNotice::Show);
    DefineScreens();
    StartBeforeFirstScreen();
    // The save lives in the store, so a store that cannot be read ends the start where an unreadable save does.
    if (const std::string& damage = Services::Preferences().Damage(); !damage.empty()) {
        // The player's report then names the fault.
        ReportController::SubscribeToEngineLog();
        Log::Error("The saved game cannot be read, and is left as it is: {}", damage);
        Screens::Load("Report Scene");
    } else {
        Screens::Load(0);
    }
}

Game::~Game() {
    Engine::Shutdown();
}
