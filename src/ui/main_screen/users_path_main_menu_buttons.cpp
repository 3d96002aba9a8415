/*
 * Decides from the player's progress which main menu buttons are there and which badge each one
 * wears. Refresh runs the checks in turn, and they read the player's data afresh each time. Apart
 * from the wheel's, the checks switch things on and never off, so a button once revealed is not
 * taken away here. The experiment flag is read once, in the constructor; it selects the earlier
 * thresholds and makes each gain of money run Refresh.
 */
#include "ui/main_screen/users_path_main_menu_buttons.h"

#include "engine/text/format.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "experiments/roulette/transfer_roulette_helper.h"
#include "game_data/economy/balance.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/tables/planets_db.h"
#include "game_data/upgrade_shop/upgrade_shop_popup.h"
#include "platform/device/device_service.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/popups/popup_system.h"

namespace {

using enum PriorityNotification;

// How many opened creatures reveal each button. "Early" is under the remote balance.
constexpr int creaturesForStore = 3;
constexpr int creaturesForBoosters = 3;
constexpr int creaturesForEarlyUpgrades = 4;
constexpr int creaturesForCollection = 6;
// In the experiment the button comes at 6 creatures but stays locked until creaturesForSpace,
// which is 13.
constexpr int creaturesForEarlySpaceButton = 6;
constexpr int creaturesForUpgrades = 7;
constexpr int creaturesForDoubleCoins = 8;
constexpr int creaturesForWheel = 14;
// Outside the experiment this region must be both opened and on show before the space map's button
// appears.
constexpr int spaceButtonRegion = 2;

// Players of the monetization rebalance on this version never get the wheel.
constexpr std::string_view versionWithoutWheel = "1.8.11";
constexpr float wheelEntranceDelay = 1.5f;
constexpr float wheelEntranceTime = 0.5f;

// The result is dereferenced unchecked, so a current planet must exist before any check runs.
PlanetItemWrapper& CurrentPlanet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

// For the buttons that, once there, stay there and never call for attention.
void RevealQuietly(MainMenuButton& button, bool earned) {
    // An unearned button is left as it is, not hidden.
    if (!earned)
        return;
    button.SetActive(true);
    button.SetNotificationState(Off);
}

// What the upgrade shop holds that is worth a look.
struct UpgradeNews {
    int unseen = 0;
    int affordable = 0;
};

// Goes through the upgrades allowed on the current planet and counts those not yet looked at and
// those the player can pay for. One upgrade may count in both. With coinsOnly, an upgrade whose
// next level costs diamonds counts in neither.
UpgradeNews CountUpgradeNews(bool coinsOnly) {
    PlanetItemWrapper& planet = CurrentPlanet();
    UpgradeNews news;
    for (const TypeImprovement type : PlanetsDB::Current().GetPlanetByID(planet.GetIdPlanet()).AllowedUpgrades) {
        const auto upgrade = planet.PlanetProgressData().PlanetImprovementsData().GetImprovementData(type);
        if (!upgrade->IsAccessibleAndEnoughtMerges())
            continue;
        // The level to be bought next: an upgrade at level 0 that is not yet bought looks up level
        // 0, and once bought it looks up level 1.
        const int level = upgrade->Level() + (upgrade->IsBoughtForUsing() ? 1 : 0);
        const ImprovementLevelInfo* next = ImprovementsDB::GetImprovementLevelInfo(type, level);
        // No entry for that level means that there is nothing to buy, so the upgrade is passed
        // over before its price is worked out.
        if (!next || (coinsOnly && next->TypeMoney == TypeMoney::Diamond))
            continue;
        const double price = Balance::GetUpgradePrice(planet.GetIdPlanet(), *next, type, level);
        // The boolean adds 1 or 0.
        news.affordable += PlayerData::DataResources().IsEnoughtMoneyForRemove(price, next->TypeMoney);
        news.unseen += !upgrade->IsShowed();
    }
    return news;
}

// The order of the tests matters: below 13 home creatures the badge is off even if the map was
// never opened, and a map never opened glows whatever the mission timer says.
PriorityNotification SpaceMapBadge() {
    if (UsersPathMainMenuButtons::HomeCreatures() < UsersPathMainMenuButtons::creaturesForSpace)
        return Off;
    if (PlayerData::DataStatistic().PlayerStatisticData().SpaceMapOpenedTimes == 0)
        return Glow;
    const auto mission = TimeController::Instance().GetTimer(TypeTimer::MissionTimer);
    // Off only while a mission is running. With no timer at all, or a finished one, the badge is
    // high.
    return mission && !mission->IsDone() ? Off : High;
}

// The defaults describe a wheel that is not available, which ChekRoulette hides.
struct WheelState {
    bool inExperiment = false;
    bool isOpen = false;
    bool hasBeenSpun = false;
    bool hasSpin = false;
};

WheelState ReadWheel() {
    // An empty state has inExperiment false, so the button is hidden even if the wheel was already
    // open.
    if (MonetizationRebalanceHelper::IsExperimentActive() && DeviceService::Version() == versionWithoutWheel)
        return {};
    using Wheel = TransferRouletteHelper;
    return {Wheel::IsExperimentActive(), Wheel::IsOpen(), Wheel::IsFirstSpin(),
            Wheel::HasFreeSpin() || Wheel::HasRewardSpin()};
}

} // namespace

// Planet 0 is the home planet. The count is read on every call, so a caller that needs one
// consistent number should keep it in a local.
int UsersPathMainMenuButtons::HomeCreatures() {
    return PlayerData::DataPlanets().GetPlanet(0)->PlanetProgressData().GetNumberOpenedCreatures();
}

UsersPathMainMenuButtons::UsersPathMainMenuButtons(BaseMainMenuButtons& buttons)
    : mainMenuButtons(&buttons), isExp(RemoteUpgradeBalanceHelper::IsExperimentActive()) {
    // The end of a mission changes the badge at once, without waiting for the next Refresh.
    TimeController::Instance().TimerStatusChangedEvent.Add(this, [this](std::shared_ptr<TimerObject> timer) {
        if (timer->TypeTimer == TypeTimer::MissionTimer && timer->IsDone())
            mainMenuButtons->GetSpaceMapButton()->SetNotificationState(High);
    });
    // Tested once, at construction, and tied to the planet that is current then.
    if (HomeCreatures() <= 1)
        CurrentPlanet().PlanetProgressData().OpenedNewCreatureEvent.Add(this,
                                                                        &UsersPathMainMenuButtons::CheckDnaButton);
    // In the experiment new money can make an upgrade affordable, which changes the shop's badge.
    if (isExp)
        PlayerData::DataResources().AddMoneyEvent.Add(this, &UsersPathMainMenuButtons::Refresh);
}

void UsersPathMainMenuButtons::Refresh() {
    CheckDnaButton();
    RevealQuietly(*mainMenuButtons->GetCreatureStoreButton(), HomeCreatures() >= creaturesForStore);
    CheckUpgradesStore();
    RevealQuietly(*mainMenuButtons->GetCollectionsButton(), HomeCreatures() >= creaturesForCollection);
    CheckSpaceMap();
    ChekRoulette();
    CheckBoostersButton();
    CheckDoubleCoins();
    // Raised last, so that listeners find the buttons and badges already up to date.
    OnRefresh.Raise();
}

// Has no condition, so the first call reveals the button for good.
void UsersPathMainMenuButtons::CheckDnaButton() {
    mainMenuButtons->GetQuickBuyButton()->SetActive(true);
}

// Outside the experiment the condition is never met and the button keeps the state it had.
void UsersPathMainMenuButtons::CheckBoostersButton() {
    RevealQuietly(*mainMenuButtons->GetBoostersMainMenuButton(), isExp && HomeCreatures() >= creaturesForBoosters);
}

void UsersPathMainMenuButtons::CheckUpgradesStore() {
    const bool hasTravelled = PlayerData::DataStatistic().CountChangeRegions() > 0;
    // The travel condition belongs to the second branch alone. With 7 creatures and no change of
    // region the shop is earned in the experiment, where 4 are enough, but not outside it.
    const bool earned =
        isExp ? HomeCreatures() >= creaturesForEarlyUpgrades : HomeCreatures() >= creaturesForUpgrades && hasTravelled;
    if (!earned)
        return;
    MainMenuButton& button = *mainMenuButtons->GetUpgradesStoreButton();
    button.SetActive(true);
    button.SetNotificationState(UpgradesStoreBadge());
}

// A shop never opened glows, before any counting. After that, one unseen upgrade is enough for a
// high badge; affordable ones count by the rule below.
PriorityNotification UsersPathMainMenuButtons::UpgradesStoreBadge() const {
    if (PlayerData::DataStatistic().CountOpenedUpgradeShop() == 0)
        return Glow;
    const UpgradeNews news = CountUpgradeNews(isExp);
    // Outside the experiment the number of affordable upgrades is compared with the one stored by
    // the shop: 3 against a stored 3 stays quiet, while 4 or 2 calls. In the experiment any
    // affordable upgrade calls.
    const bool worthBuying =
        news.affordable > 0 && (isExp || news.affordable != UpgradeShopPopup::HasSeenNotifications);
    return news.unseen > 0 || worthBuying ? High : Off;
}

void UsersPathMainMenuButtons::CheckSpaceMap() {
    PlanetItemWrapper& planet = CurrentPlanet();
    const bool hasArrived = planet.PlanetProgressData().IsRegionOpened(spaceButtonRegion) &&
                            planet.GetIdCurrentRegion() == spaceButtonRegion;
    // The arrival holds only while the player is in that region, so it is recorded in the progress
    // data. The button then goes by the record and stays when the player moves on.
    if (isExp ? HomeCreatures() >= creaturesForEarlySpaceButton : hasArrived)
        PlayerData::DataProgress().SetSeenSpaceMapButton();

    MainMenuButton& button = *mainMenuButtons->GetSpaceMapButton();
    if (PlayerData::DataProgress().HasSeenSpaceMapButton())
        button.SetActive(true);
    // Where the map waits for more creatures, a tap only tells how many.
    const int creatures = HomeCreatures();
    // In the experiment, 6 creatures give a locked button with the text "6/13", and 13 unlock it.
    // Outside it the button is never locked.
    const bool isLocked = isExp && creatures < creaturesForSpace;
    button.SetLocked(isLocked, Format("{0}/{1}", creatures, creaturesForSpace));
    button.SetNotificationState(SpaceMapBadge());
}

// Unlike the other buttons, the wheel's can be hidden again: the state is worked out anew on each
// call and applied both ways.
void UsersPathMainMenuButtons::ChekRoulette() {
    const WheelState wheel = ReadWheel();
    // The wheel is due when it is not yet open, the planet on show (not the home planet) has 14
    // creatures and no popup is up. A popup therefore holds back the introduction, and a later
    // call makes it.
    const bool isDue = !wheel.isOpen &&
                       CurrentPlanet().PlanetProgressData().GetNumberOpenedCreatures() >= creaturesForWheel &&
                       PopupSystem::Instance().GetAmountActivePopups() == 0;
    const bool shown = wheel.inExperiment && (wheel.isOpen || isDue);

    MainMenuButton& button = *RouletteMainMenuButton();
    // Must be read before SetActive below, or the button's first appearance could not be told from
    // a later refresh and the introduction would not play.
    const bool wasShown = button.node->IsActive();
    button.SetActive(shown);
    if (!shown)
        return;
    // A wheel that is already open comes back without the message and the entrance.
    if (isDue && !wasShown)
        IntroduceRoulette();
    button.SetNotificationState(!wheel.hasBeenSpun ? Glow : wheel.hasSpin ? Low : Off);
}

void UsersPathMainMenuButtons::IntroduceRoulette() {
    // A moment later, because at start-up the menu is there before the narrator.
    Tween::Call(this, 0, [] {
        // Without a narrator the message is skipped; the button's entrance below does not depend
        // on it.
        if (const Ref<NarrativeTutorialController> narrator = NarrativeTutorialController::Instance())
            narrator->ShowRouletteMessage(NarrativeStep::RouletteInGame);
    });
    const Ref<Node> button = RouletteMainMenuButton()->node;
    // Running tweens are ended first, so that none works against the new one. The button then
    // stays at scale 0 for 1.5 seconds and grows for 0.5, reaching full size after 2.
    Tween::KillAll(button);
    button->SetScale(0);
    Tween::Scale(button, 1, wheelEntranceTime).Eased(Ease::InOutSine).Delay(wheelEntranceDelay);
}

void UsersPathMainMenuButtons::CheckDoubleCoins() {
    const Ref<Node> timer = GuiController::Instance()->MainGameWindow().GetDoubleCoinsInfoTimer();
    // The window may have no timer node. One that is there is switched on at 8 home creatures and
    // never off here.
    if (timer && HomeCreatures() >= creaturesForDoubleCoins)
        timer->SetActive(true);
}
