/*
 * Ties the experiments' names to their models in the save document, and lists the same models for
 * the archive. A new model needs an entry in both lists: Find returns null without the first, and
 * the archive passes the model by without the second.
 */
#include "experiments/core/experiment_data.h"

#include "engine/core/archive.h"

IExperimentDataModel* ExperimentData::Find(std::string_view experimentName) {
    // Built at each call because it points into this very object, which must outlive the returned
    // pointer.
    const std::pair<std::string_view, IExperimentDataModel*> models[] = {
        {Experiment::Dummy, &DummyData},
        {Experiment::NewCurrencySinks, &NewCurrencySinksModel},
        {Experiment::HalloweenQuests, &QuestsModel},
        {Experiment::NewYearFeatures, &NewYearFeaturesModel},
        {Experiment::TransferRoulette, &TransferRouletteModel},
        {Experiment::RemoteUpgradeBalance, &RemoteUpgradeBalanceModel},
        {Experiment::MonetizationRebalance, &MonetizationRebalanceModel},
        {Experiment::Featuring, &FeaturingModel},
    };
    for (const auto& [name, model] : models) {
        if (name == experimentName)
            return model;
    }
    return nullptr;
}

// HalloweenQuests is stored under QuestsModel, so these keys can't be derived from the
// experiments' names.
void ExperimentData::Fields(Archive& a) {
    a("DummyData", DummyData);
    a("NewCurrencySinksModel", NewCurrencySinksModel);
    a("QuestsModel", QuestsModel);
    a("NewYearFeaturesModel", NewYearFeaturesModel);
    a("TransferRouletteModel", TransferRouletteModel);
    a("RemoteUpgradeBalanceModel", RemoteUpgradeBalanceModel);
    a("MonetizationRebalanceModel", MonetizationRebalanceModel);
    a("FeaturingModel", FeaturingModel);
}
