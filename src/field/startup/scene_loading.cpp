/*
 * Runs the start-up steps in order, leaving early when one of them says to stop, and then starts a
 * routine that loads the main screen. The bar is driven by a timer that counts down in small steps
 * while work is pending and jumps to its mark when a stage is done.
 */
#include "field/startup/scene_loading.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/scene/screens.h"
#include "engine/ui/image.h"
#include "field/income/absence.h"
#include "field/startup/must_update_popup.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/tables/load_balance.h"
#include "korrimat/i_korrimat.h"
#include "korrimat/korrimat_locator.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/ads_behaviour.h"
#include "store/purchasing/store_logic.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(SceneLoading);

namespace {

constexpr char newUserKey[] = "isAFUser";
constexpr int sessionsOfReturningPlayer = 2;
constexpr float secondsPerCreep = 0.02f;

// Whoever came as a new player stays one for the attribution service, which hears of it on every start.
void ReportWhetherPlayerIsNew() {
    PreferenceStore& preferences = Services::Preferences();
    // A player in session 1 is new and gets the key stored, so session 5 still reports new.
    // Someone at session 5 without the key is reported as returning.
    const bool isNew =
        PlayerData::DataStatistic().GetNowSession() < sessionsOfReturningPlayer || preferences.GetInt(newUserKey) != 0;
    KorrimatLocator::getPlugin().SetUserNew(isNew);
    if (isNew)
        preferences.SetInt(newUserKey, 1);
}

} // namespace

void SceneLoading::Fields(Binder& b) {
    b("loadingFill", loadingFill)("scene", scene)("fakeTimeLoad", fakeTimeLoad);
}

void SceneLoading::OnStart() {
    SetTimer(fakeTimeLoad);
    LoadBalance::Create();
    Absence::Watch();
    if (!PlayerData::LoadSaves())
        return;
    Log::Warning("ContinueLoading");
    PopupSystem::Init();
    // Comes after PopupSystem::Init, which the popup needs, and before the store and the main
    // screen are touched.
    if (MustUpdatePopup::IsUpdateRequired()) {
        PopupSystem::Instance().OpenPopup<MustUpdatePopup>();
        return;
    }
    if (!PlayerData::Init())
        return;
    StoreController::Instance().Init();
    ReportWhetherPlayerIsNew();
    if (const Ref<Node> sdk = KorrimatLocator::getPlugin().SceneObject())
        sdk->Add<AdsBehaviour>()->Init();
    StartRoutine(Load());
}

// The first half of the bar is the planet's pictures, and the second the main screen.
Routine SceneLoading::Load() {
    const float half = fakeTimeLoad / 2;
    // The bar may reach the middle early and wait there; if the pictures are done sooner, it jumps
    // to it.
    while (ResourcesManager::IsSomethingLoading())
        co_await CreepTo(half);
    SetTimer(half);

    // Activation is held so that the bar is filled before the new screen takes over.
    const Request<bool> load = Screens::Load(scene, Screens::Activation::Held);
    while (load.Progress() < Screens::readyProgress)
        co_await CreepTo(0);
    SetTimer(0);
    Screens::AllowActivation();
}

Routine SceneLoading::CreepTo(float floor) {
    SetTimer(std::max(timer - secondsPerCreep, floor));
    co_await FixedStep();
    co_await FixedStep();
}

void SceneLoading::SetTimer(float seconds) {
    timer = seconds;
    // Full time gives 0, half gives 0.5 and none gives 1. fakeTimeLoad must not be 0.
    loadingFill->SetFillAmount(1 - timer / fakeTimeLoad);
}
