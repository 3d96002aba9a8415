#pragma once

#include "engine/core/event.h"
#include "player_data/masked_number.h"
#include "player_data/records/player_resources_data.h"
#include "player_data/wrappers/coins_per_second.h"
#include "player_data/wrappers/money_box_data_wrapper.h"

// The wallet: every purchase, reward and income goes through it. While the game runs the balances are kept masked
// here, and reach the record only before a save.
class PlayerResourcesDataWrapper : public Owner {
public:
    static constexpr double diamondSafeCapacity = 200;

    explicit PlayerResourcesDataWrapper(PlayerResourcesData& record);

    // Coins always mean the currency on show. Only a `visual` change raises an event, and only a visual change of
    // diamonds counts in the statistics.
    double Coins() const;
    uint64_t Diamonds() const { return ToInt<uint64_t>(diamonds); }
    void AddMoney(double count, TypeMoney typeGoods, bool visual = true);
    // False, with nothing changed, when the balance does not cover it. A hard removal takes what there is.
    bool RemoveMoney(double count, TypeMoney typeGoods, bool visual = true, bool hardRemove = false);
    void HardRemoveMoney(double count, TypeMoney typeGoods, bool visual);
    bool IsEnoughtMoneyForRemove(double count, TypeMoney typeGoods) const;

    Event<double, TypeMoney> AddMoneyEvent;
    Event<double, TypeMoney> RemoveMoneyEvent;

    // Passive income goes silently to the currency of an owned planet, on show or not, and so do refunds.
    ::CoinsPerSecond& CoinsPerSecond() { return coinsPerSecond; }
    void AddCoinsToPlanet(double count, int indexPlanet);
    void AddCoins(double count, TypeCoins currency);

    // The money box of the current planet's currency, or of any planet's; null when the save has none for it.
    Ref<MoneyBoxDataWrapper> MoneyBox() const;
    Ref<MoneyBoxDataWrapper> GetMoneyBox(int idPlanet) const;

    // The safe fills as the player levels up, and pays out a multiple of what went in.
    void AddDiamondsInSafe(double count);
    bool IsDiamondSafeFull() const { return diamondsInSafe == diamondSafeCapacity; }
    uint64_t DiamondsInSafe() const;
    void GetDiamondFromSave();

    // What upgrades have cost so far, for the refund after a cloud restore. Coins count in the currency on show, which
    // is the one they were paid in; the total holds all currencies together.
    void SpendForUpgrades(double value, TypeMoney typeMoney);
    double SpendedCoinsForUpgrades() const { return coinsSpentOnUpgrades; }
    double SpendedCoinsForUpgrades(TypeCoins currency) const;
    uint64_t SpendedDiamondsForUpgrades() const { return ToInt<uint64_t>(diamondsSpentOnUpgrades); }
    void ResetSpendedMoneyForUpdates();
    bool AreResourcesRestored() const { return record.SpendedResourcesForUpgrades.IsGivenBack; }

    // Purchases for real money.
    bool NoAds() const { return record.NoAds; }
    void SetNoAds(bool value) { record.NoAds = value; }
    bool HasReciept(const std::string& receipt) const;
    void AddReceipt(std::string receipt) { record.Receipts.push_back(std::move(receipt)); }

    // The rocket mission, and the friends who may join one.
    MissionData& GetCurrentMissionData() { return record.CurrentMissionData; }
    void SetCurrentMissionData(MissionData data) { record.CurrentMissionData = std::move(data); }
    void AddFriendToMission(std::string uid) { record.CurrentMissionData.AttachedFriends.push_back(std::move(uid)); }
    bool DoesMissionFriendsContain(const std::string& uid) const;
    int GetNumberOfFriends() const { return static_cast<int>(record.Friends.size()); }
    void AddFriend(std::string friendId);

    int GetNewUniqueIdOfCat() { return record.CatUniqIdCounter++; }

    // Writes the balances into the record.
    void RefreshSaveMoney();

private:
    void InitializeMoneyBoxes();
    void InitializeCoins();

    PlayerResourcesData& record;
    ::CoinsPerSecond coinsPerSecond;
    std::vector<std::unique_ptr<MoneyBoxDataWrapper>> moneyBoxes;

    std::vector<SDouble> coins; // indexed by TypeCoins
    SDouble diamonds;
    SDouble diamondsInSafe;
    SDouble coinsSpentOnUpgrades;
    // Indexed by TypeCoins. Plain: the total above is masked, and a mask would draw on the game's chance.
    std::vector<double> coinsSpentOnUpgradesIn;
    SDouble diamondsSpentOnUpgrades;
};
