/*
 * Branches on an experiment's name to decide who may join, what is done to the save at each turn,
 * and which counters go to analytics. The save hooks act for Dummy alone, and by logging only; the
 * other names pass through them with no effect. Counters are read from the experiments' saved
 * models and written into the caller's dictionary.
 */
#include "experiments/core/experiment_hooks.h"

#include "engine/core/log.h"
#include "experiments/experiments_system.h"
#include "experiments/roulette/transfer_roulette_model.h"
#include "experiments/sinks/new_currency_sinks_model.h"
#include "player_data/records/save_data.h"

namespace {

// A name that is missing here is open to new players only.
constexpr std::string_view openToEveryone[] = {Experiment::NewCurrencySinks, Experiment::HalloweenQuests,
                                               Experiment::NewYearFeatures, Experiment::TransferRoulette};

// The name "fortune_opened" becomes the key "gm_experiment_fortune_opened". Assigning through the
// key replaces a value already there.
void AddCounter(AnalyticsProperties& dic, std::string_view name, int count) {
    dic[fmt::format("gm_experiment_{}", name)] = int64_t{count};
}

void AddSinksCounters(AnalyticsProperties& dic) {
    const auto* model = ExperimentsSystem::GetExperimentData<NewCurrencySinksModel>(Experiment::NewCurrencySinks);
    // Without a model no keys are added at all, rather than zeros.
    if (!model)
        return;
    AddCounter(dic, "bubbleboost_opened", model->CountOpenedCapsuleBoostPopup);
    AddCounter(dic, "bubbleboost_used", model->CountOfUseCapsuleBoost);
    AddCounter(dic, "rocketboost_opened", model->CountOpenedMissionBoostPopup);
    AddCounter(dic, "rocketboost_used", model->CountOfUseMissionBoost);
    AddCounter(dic, "exchange_opened", model->CountOpenedSpaceStoreShipPopup);
    AddCounter(dic, "exchange_used", model->CountOfUseSpaceStoreShipBoost);
    // The wheel's own experiment reports under the same two names.
    if (!ExperimentsSystem::IsExperimentActive(Experiment::TransferRoulette)) {
        // Were both experiments to write these keys, the later call would overwrite the earlier
        // one's counts.
        AddCounter(dic, "fortune_opened", model->CountOpenedRoulettePopup);
        AddCounter(dic, "fortune_spined", model->CountOfUseRoulette);
    }
}

void AddRouletteCounters(AnalyticsProperties& dic) {
    const auto* model = ExperimentsSystem::GetExperimentData<TransferRouletteModel>(Experiment::TransferRoulette);
    if (!model)
        return;
    AddCounter(dic, "fortune_opened", model->CountOpenedRoulettePopup);
    AddCounter(dic, "fortune_spined", model->CountOfUseRoulette);
    // Not a count, unlike its neighbours: 0 before the wheel's first opening, 1 if it was opened
    // on its own, 2 if after the narrator's step.
    AddCounter(dic, "fortune_opened_after_professor", model->OpenRouletteAfterProfessorStep);
    AddCounter(dic, "fortune_spined_paid", model->CountPaidSpins);
    AddCounter(dic, "fortune_spined_free", model->CountFreeSpins);
    AddCounter(dic, "fortune_spined_reward", model->CountRewardSpins);
}

} // namespace

bool ConditionsCheckersManager::CheckConditions(std::string_view experimentName, const SaveData& saveData) {
    // Newness is judged by the save count alone, so the answer for a restricted experiment changes
    // once the player has saved.
    const bool isNewPlayer = saveData.SaveCount == 0;
    if (experimentName == Experiment::Dummy && isNewPlayer)
        Log::Warning("Dummy: I checked all conditions! Everything is fine! It's a new player!");
    // With SaveCount 3, HalloweenQuests is still allowed and RemoteUpgradeBalance is refused; with
    // SaveCount 0 both are allowed.
    return isNewPlayer || std::ranges::count(openToEveryone, experimentName) > 0;
}

void MigratorsManager::Migrate(std::string_view experimentName, SaveData&) {
    if (experimentName == Experiment::Dummy)
        Log::Warning("Dummy: I complited migration! It was hard...");
}

void ConfirmersManager::Confirm(std::string_view experimentName, SaveData&) {
    if (experimentName == Experiment::Dummy)
        Log::Warning("Dummy: I finifhed confirming! I'm glad that experiment was finished as successful! Well done!");
}

void RevertersManager::Revert(std::string_view experimentName, SaveData&) {
    if (experimentName == Experiment::Dummy)
        Log::Warning("Dummy: I finished reverting ! I'm sad that experiment is failed =(");
}

// Experiments other than these two add nothing, so one that needs counters of its own must get a
// branch here.
void AnaliticsManager::AddExperimentalParamentrsToAmplitude(std::string_view experimentName, AnalyticsProperties& dic) {
    if (experimentName == Experiment::NewCurrencySinks)
        AddSinksCounters(dic);
    else if (experimentName == Experiment::TransferRoulette)
        AddRouletteCounters(dic);
}
