/*
 * Keeps the table of coin packs behind Current, reading one of two assets depending on the remote
 * balance experiment.
 */
#include "game_data/tables/buying_coins_data_base.h"

#include "engine/assets/table.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"

void BuyingCoinsDBItem::Fields(Archive& a) {
    a("ShopNameKey", ShopNameKey)("Minuts", Minuts)("Price", Price);
}

const BuyingCoinsDataBase& BuyingCoinsDataBase::Current() {
    static Table::Kept<BuyingCoinsDataBase> current;
    // The experiment is asked inside the loader, not before it, so its state counts at the moment
    // the table is loaded.
    return current.Get([] {
        return Table::Load<BuyingCoinsDataBase>(RemoteUpgradeBalanceHelper::IsExperimentActive()
                                                    ? "Buying Coins/Buying Coins Database Exp"
                                                    : "Buying Coins/Buying Coins Database");
    });
}

void BuyingCoinsDataBase::Fields(Archive& a) {
    a("All", All);
}
