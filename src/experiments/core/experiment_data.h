#pragma once

#include "events/quests/quests_model.h"
#include "experiments/monetization/monetization_rebalance_model.h"
#include "experiments/new_year/new_year_features_model.h"
#include "experiments/remote_balance/remote_upgrade_balance_model.h"
#include "experiments/roulette/transfer_roulette_model.h"
#include "experiments/sinks/new_currency_sinks_model.h"

#include <string_view>

struct DummyDataModelModel : IExperimentDataModel {
    void Fields(Archive&) {}
};

struct FeaturingModel : IExperimentDataModel {
    void Fields(Archive&) {}
};

// The experiments' save document. It holds every model, whether or not the player takes part.
struct ExperimentData {
    DummyDataModelModel DummyData;
    ::NewCurrencySinksModel NewCurrencySinksModel;
    ::QuestsModel QuestsModel;
    ::NewYearFeaturesModel NewYearFeaturesModel;
    ::TransferRouletteModel TransferRouletteModel;
    ::RemoteUpgradeBalanceModel RemoteUpgradeBalanceModel;
    ::MonetizationRebalanceModel MonetizationRebalanceModel;
    ::FeaturingModel FeaturingModel;

    // Null for a name that is no experiment's.
    IExperimentDataModel* Find(std::string_view experimentName);

    void Fields(Archive& a);
};
