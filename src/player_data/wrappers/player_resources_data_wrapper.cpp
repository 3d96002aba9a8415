/*
 * Loads the saved balances into numbers held in memory, applies gains and spending to those, and
 * writes them back in RefreshSaveMoney; a change that has not been written back is missing from
 * the save. Coins are kept for each currency under its TypeCoins value, and calls that name no
 * currency work on the one on show. Receipts, friends and the mission bypass this and change the
 * record directly. Coin sums are brought back to a finite value when loaded and whenever something
 * is added.
 */
#include "player_data/wrappers/player_resources_data_wrapper.h"

#include "field/currency_change_controller.h"
#include "game_data/economy/balance.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

namespace {

// Asked anew on each call, so after the player switches currency the same operation reaches
// another balance.
size_t SlotOnShow() {
    return static_cast<size_t>(CurrencyChangeController::Currency());
}

TypeCoins CurrencyOf(int idPlanet) {
    return PlanetsDB::Current().GetPlanetByID(idPlanet).PlanetCurrency;
}

PlayerStatisticData& Statistics() {
    return PlayerData::DataStatistic().PlayerStatisticData();
}

// A late game can outgrow a double, and nothing could ever be spent from an infinite balance.
double Finite(double coins) {
    return std::isinf(coins) ? std::numeric_limits<double>::max() : coins;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

} // namespace

PlayerResourcesDataWrapper::PlayerResourcesDataWrapper(PlayerResourcesData& record)
    : record(record), diamonds(static_cast<double>(record.Diamonds)),
      diamondsInSafe(static_cast<double>(record.DiamondsInSafe)),
      coinsSpentOnUpgrades(record.SpendedResourcesForUpgrades.SpendMoneyForUpgrades),
      diamondsSpentOnUpgrades(static_cast<double>(record.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades)) {
    // Numbering starts at 1. GetNewUniqueIdOfCat returns the counter before raising it, so a
    // counter left at 0 would hand out 0 as an id.
    if (record.CatUniqIdCounter == 0)
        record.CatUniqIdCounter = 1;
    InitializeMoneyBoxes();
    InitializeCoins();
}

void PlayerResourcesDataWrapper::InitializeMoneyBoxes() {
    // A save from before currencies had one box, whose coins are still the player's.
    const bool oldBoxIsInUse = record.MoneyBox.CoinsInMoneyBox > 0 || record.MoneyBox.TimeOfWorkingMoneyBox > 0;
    // Comes before the filling below so that the old box takes the first slot. Once the list has
    // entries this is skipped, so the box is not carried over twice.
    if (record.MoneyBoxes.empty() && oldBoxIsInUse)
        record.MoneyBoxes.push_back(std::make_shared<MoneyBoxData>(record.MoneyBox));

    // A new box gets its place in the list as its currency: with one box present, the next is made
    // for currency 1. Boxes already there are kept.
    while (record.MoneyBoxes.size() < numberOfCurrencies)
        record.MoneyBoxes.push_back(std::make_shared<MoneyBoxData>(static_cast<TypeCoins>(record.MoneyBoxes.size())));
    for (const auto& box : record.MoneyBoxes)
        moneyBoxes.push_back(std::make_unique<MoneyBoxDataWrapper>(box));
}

void PlayerResourcesDataWrapper::InitializeCoins() {
    // Only grows the list. Currencies that the save does not know yet start with 0 coins.
    if (record.SpecialMoney.size() < numberOfCurrencies)
        record.SpecialMoney.resize(numberOfCurrencies);
    std::vector<double>& spent = record.SpendedResourcesForUpgrades.SpendCoinsForUpgrades;
    // Sized before the copy, so that the list in memory gets one entry for each currency and can
    // be indexed by TypeCoins.
    spent.resize(numberOfCurrencies);
    std::ranges::transform(spent, std::back_inserter(coinsSpentOnUpgradesIn), Finite);

    // Drops a negative amount before it could be moved into a balance below.
    record.Money = std::max(record.Money, 0.0);
    // Coins still held in Money move to the first currency if that has none. The exchange leaves 0
    // behind, so they are not credited again on the next load: 500 and 0 become 0 and 500.
    if (record.SpecialMoney[0] == 0)
        record.SpecialMoney[0] = std::exchange(record.Money, 0);

    for (const double balance : record.SpecialMoney)
        coins.emplace_back(Finite(balance));
}

double PlayerResourcesDataWrapper::Coins() const {
    return coins.at(SlotOnShow());
}

void PlayerResourcesDataWrapper::AddCoins(double count, TypeCoins currency) {
    SDouble& balance = coins.at(static_cast<size_t>(currency));
    // A sum beyond the range of a double, such as 1e308 plus 1e308, turns infinite and is stored
    // as the largest finite value instead.
    balance = Finite(std::abs(balance + count));
}

// Coins count in the statistics whether the change is visual or not, diamonds only when it is.
// Income that should leave the statistics and listeners alone goes through AddCoins.
void PlayerResourcesDataWrapper::AddMoney(double count, TypeMoney typeGoods, bool visual) {
    if (typeGoods == TypeMoney::Coin) {
        AddCoins(count, CurrencyChangeController::Currency());
        Statistics().EcGoldDaily += count;
        Statistics().EcGoldOverall += count;
    } else if (typeGoods == TypeMoney::Diamond) {
        diamonds += count;
        if (visual) {
            Statistics().EcCrystalDaily += count;
            Statistics().EcCrystalOverall += count;
        }
    }
    if (visual)
        AddMoneyEvent.Raise(count, typeGoods);
}

bool PlayerResourcesDataWrapper::RemoveMoney(double count, TypeMoney typeGoods, bool visual, bool hardRemove) {
    // A hard removal skips this check and so returns true even when the balance falls short.
    if (!hardRemove && !IsEnoughtMoneyForRemove(count, typeGoods))
        return false;
    HardRemoveMoney(count, typeGoods, visual);
    return true;
}

void PlayerResourcesDataWrapper::HardRemoveMoney(double count, TypeMoney typeGoods, bool visual) {
    if (typeGoods == TypeMoney::Coin) {
        // Stops at 0: taking 80 from 50 leaves 0, while the statistics and the event are given the
        // full 80.
        coins.at(SlotOnShow()) = std::max(0.0, Coins() - count);
        Statistics().GoldSpentDaily += count;
    } else if (typeGoods == TypeMoney::Diamond) {
        diamonds = std::max(0.0, diamonds - count);
        if (visual)
            Statistics().CrystalsSpentDaily += count;
    }
    if (visual)
        RemoveMoneyEvent.Raise(count, typeGoods);
}

bool PlayerResourcesDataWrapper::IsEnoughtMoneyForRemove(double count, TypeMoney typeGoods) const {
    if (typeGoods == TypeMoney::Coin)
        return Coins() >= count;
    // An exact balance is enough. A kind of money that is neither coins nor diamonds never is, so
    // RemoveMoney refuses it unless the removal is hard.
    return typeGoods == TypeMoney::Diamond && diamonds >= count;
}

void PlayerResourcesDataWrapper::AddCoinsToPlanet(double count, int indexPlanet) {
    // Takes the place among the owned planets, not the id, and throws if there is none at that
    // place. The currency comes from the planet's row in the table.
    AddCoins(count, CurrencyOf(PlayerData::DataPlanets().GetPlanetByIndex(indexPlanet)->GetIdPlanet()));
}

Ref<MoneyBoxDataWrapper> PlayerResourcesDataWrapper::MoneyBox() const {
    return GetMoneyBox(PlayerData::DataPlanets().GetIdCurrentPlanet());
}

Ref<MoneyBoxDataWrapper> PlayerResourcesDataWrapper::GetMoneyBox(int idPlanet) const {
    // The search goes by currency, so planets with the same currency share a box. The result
    // points to a box that this object owns.
    const auto found = std::ranges::find(moneyBoxes, CurrencyOf(idPlanet), &MoneyBoxDataWrapper::TypeCoins);
    return found == moneyBoxes.end() ? nullptr : found->get();
}

void PlayerResourcesDataWrapper::AddDiamondsInSafe(double count) {
    // Cut at the capacity: 195 and 10 give 200. Landing exactly on it is what lets
    // IsDiamondSafeFull compare with ==.
    diamondsInSafe = std::min(diamondsInSafe + count, diamondSafeCapacity);
}

uint64_t PlayerResourcesDataWrapper::DiamondsInSafe() const {
    // What the safe would pay out now, with the multiplier applied. The member itself holds what
    // was put in.
    return ToInt<uint64_t>(diamondsInSafe * Balance::GetDiamondSafeMultiplier());
}

void PlayerResourcesDataWrapper::GetDiamondFromSave() {
    // The payout has to be worked out before the safe is emptied. Both balances are then written
    // at once, so the record does not hold the paid diamonds next to a safe that is still full.
    diamonds += diamondsInSafe * Balance::GetDiamondSafeMultiplier();
    diamondsInSafe = 0;
    RefreshSaveMoney();
}

void PlayerResourcesDataWrapper::SpendForUpgrades(double value, TypeMoney typeMoney) {
    // Only whole diamonds count: 7.9 adds 7. Coins are added with their fraction, to the common
    // total and to the currency on show.
    if (typeMoney == TypeMoney::Diamond)
        diamondsSpentOnUpgrades += std::trunc(value);
    else if (typeMoney == TypeMoney::Coin) {
        coinsSpentOnUpgrades = Finite(coinsSpentOnUpgrades + value);
        double& spent = coinsSpentOnUpgradesIn.at(SlotOnShow());
        spent = Finite(spent + value);
    }
}

double PlayerResourcesDataWrapper::SpendedCoinsForUpgrades(TypeCoins currency) const {
    return coinsSpentOnUpgradesIn.at(static_cast<size_t>(currency));
}

void PlayerResourcesDataWrapper::ResetSpendedMoneyForUpdates() {
    coinsSpentOnUpgrades = 0;
    // Filled with zeros rather than emptied, since later calls still index the list by currency.
    std::ranges::fill(coinsSpentOnUpgradesIn, 0);
    diamondsSpentOnUpgrades = 0;
    // The record is reset as well, so the old sums cannot return from a save made before the next
    // RefreshSaveMoney.
    record.SpendedResourcesForUpgrades.SpendMoneyForUpgrades = 0;
    std::ranges::fill(record.SpendedResourcesForUpgrades.SpendCoinsForUpgrades, 0);
    record.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades = 0;
}

bool PlayerResourcesDataWrapper::HasReciept(const std::string& receipt) const {
    return Contains(record.Receipts, receipt);
}

bool PlayerResourcesDataWrapper::DoesMissionFriendsContain(const std::string& uid) const {
    return Contains(record.CurrentMissionData.AttachedFriends, uid);
}

void PlayerResourcesDataWrapper::AddFriend(std::string friendId) {
    // A friend who is already listed is not added again, so repeating the call does not raise
    // GetNumberOfFriends.
    if (!Contains(record.Friends, friendId))
        record.Friends.push_back(std::move(friendId));
}

void PlayerResourcesDataWrapper::RefreshSaveMoney() {
    // The record takes whole diamonds, while the number in memory keeps its fraction for as long
    // as this object lives.
    record.Diamonds = Diamonds();
    // Stores what was put in, not the result of DiamondsInSafe. That one includes the multiplier,
    // which would then be applied a second time at the payout.
    record.DiamondsInSafe = ToInt<uint64_t>(diamondsInSafe);
    record.SpecialMoney.assign(coins.begin(), coins.end());
    record.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades = SpendedDiamondsForUpgrades();
    record.SpendedResourcesForUpgrades.SpendMoneyForUpgrades = SpendedCoinsForUpgrades();
    record.SpendedResourcesForUpgrades.SpendCoinsForUpgrades = coinsSpentOnUpgradesIn;
}
