#include "player_data/cloud/give_back_lost_money_manager.h"

#include "engine/core/log.h"
#include "game_data/economy/improvements_controller.h"
#include "player_data/cloud/give_back_lost_money_popup.h"
#include "player_data/player_data.h"
#include "player_data/saving/save_manager.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "ui/popups/popup_system.h"

namespace {

constexpr double leastCoinsShown = 1;

SpendedResourcesForUpgrades& Spending() {
    return PlayerData::GetSaveManager().SaveData.ResourcesData.SpendedResourcesForUpgrades;
}

// The money is in the wallet already. Taking it out quietly and adding it again lets the top panel show the gain.
void ShowGain(double amount, TypeMoney type) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    if (amount > 0 && wallet.RemoveMoney(amount, type, false, false))
        wallet.AddMoney(amount, type, true);
}

} // namespace

void GiveBackLostMoneyManager::Restore() {
    spendedCoins = Spending().SpendMoneyForUpgrades;
    spendedDiamonds = static_cast<double>(Spending().SpendDiamondsForUpgrades);
    const bool isAnythingOwed = spendedCoins >= leastCoinsShown || spendedDiamonds > 0;
    if (isAnythingOwed)
        Refund();

    Spending().IsGivenBack = true;
    PlayerData::Save(true);
    ImprovementsController::ShowAfterRestore();
    Log::Warning("RESTORED");
    if (!isAnythingOwed)
        onContinue();
}

void GiveBackLostMoneyManager::Refund() {
    const auto popup = PopupSystem::Instance().OpenPopup<GiveBackLostMoneyPopup>();
    popup->Init(spendedCoins >= leastCoinsShown ? spendedCoins : 0, spendedDiamonds);
    popup->ClosedEvent.Add(this, &GiveBackLostMoneyManager::ShowGainAndContinue);

    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    wallet.AddMoney(spendedDiamonds, TypeMoney::Diamond, false);
    wallet.AddMoney(spendedCoins, TypeMoney::Coin, false);
    wallet.ResetSpendedMoneyForUpdates();
}

void GiveBackLostMoneyManager::ShowGainAndContinue() {
    ShowGain(spendedDiamonds, TypeMoney::Diamond);
    ShowGain(spendedCoins, TypeMoney::Coin);
    onContinue();
}
