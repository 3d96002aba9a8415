/*
 * Works out what the upgrades cost, pays it into the wallet, saves, and then shows the gain once
 * the popup has closed. Restore copies the amounts into members first, since they are needed
 * twice: by Refund for the payment, and by ShowGainAndContinue much later. The onContinue callback
 * runs once on either path, from Restore when nothing is owed and otherwise from the popup's
 * closing.
 */
#include "player_data/cloud/give_back_lost_money_manager.h"

#include "engine/core/log.h"
#include "field/currency_change_controller.h"
#include "game_data/economy/improvements_controller.h"
#include "player_data/cloud/give_back_lost_money_popup.h"
#include "player_data/player_data.h"
#include "player_data/saving/save_manager.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "ui/popups/popup_system.h"

#include <numeric>

namespace {

constexpr double leastCoinsShown = 1;

SpendedResourcesForUpgrades& Spending() {
    return PlayerData::GetSaveManager().SaveData.ResourcesData.SpendedResourcesForUpgrades;
}

// Each currency gets back what was spent in it. Coins spent before the currencies were counted apart are paid in the
// one on show, as they always were.
std::vector<double> CoinsOwed() {
    const SpendedResourcesForUpgrades& spent = Spending();
    std::vector<double> owed = spent.SpendCoinsForUpgrades;
    // A list shorter than the currencies is filled up with zeros, so the index below is valid.
    owed.resize(numberOfCurrencies);
    const double counted = std::accumulate(owed.begin(), owed.end(), 0.0);
    // With 500 spent in all and 300 of it counted by currency, the other 200 go to the current
    // one. If the counted sum is the larger, nothing is taken away.
    owed.at(static_cast<size_t>(CurrencyChangeController::Currency())) +=
        std::max(0.0, spent.SpendMoneyForUpgrades - counted);
    return owed;
}

// The money is in the wallet already. Taking it out quietly and adding it again lets the top panel show the gain.
void ShowGain(double amount, TypeMoney type) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // Money is added only if the removal succeeded; otherwise the player would be paid twice.
    if (amount > 0 && wallet.RemoveMoney(amount, type, false, false))
        wallet.AddMoney(amount, type, true);
}

} // namespace

void GiveBackLostMoneyManager::Restore() {
    spendedCoins = CoinsOwed();
    spendedDiamonds = static_cast<double>(Spending().SpendDiamondsForUpgrades);
    const bool isAnythingOwed = AllCoins() >= leastCoinsShown || spendedDiamonds > 0;
    if (isAnythingOwed)
        Refund();

    // Set after the payment and before the save, so that both are stored together.
    Spending().IsGivenBack = true;
    PlayerData::Save(true);
    ImprovementsController::ShowAfterRestore();
    Log::Warning("RESTORED");
    if (!isAnythingOwed)
        onContinue();
}

void GiveBackLostMoneyManager::Refund() {
    const auto popup = PopupSystem::Instance().OpenPopup<GiveBackLostMoneyPopup>();
    // Coins that add up to less than 1 are passed as 0, which hides their row; Refund still pays
    // them when diamonds are owed.
    popup->Init(AllCoins() >= leastCoinsShown ? AllCoins() : 0, spendedDiamonds);
    popup->ClosedEvent.Add(this, &GiveBackLostMoneyManager::ShowGainAndContinue);

    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    wallet.AddMoney(spendedDiamonds, TypeMoney::Diamond, false);
    for (size_t currency = 0; currency < spendedCoins.size(); ++currency)
        wallet.AddCoins(spendedCoins[currency], static_cast<TypeCoins>(currency));
    wallet.ResetSpendedMoneyForUpdates();
}

void GiveBackLostMoneyManager::ShowGainAndContinue() {
    ShowGain(spendedDiamonds, TypeMoney::Diamond);
    ShowGain(spendedCoins.at(static_cast<size_t>(CurrencyChangeController::Currency())), TypeMoney::Coin);
    onContinue();
}

double GiveBackLostMoneyManager::AllCoins() const {
    return std::accumulate(spendedCoins.begin(), spendedCoins.end(), 0.0);
}
