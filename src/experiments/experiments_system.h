#pragma once

#include "experiments/core/experiment.h"
#include "platform/analytics/analytics_service.h"
#include "player_data/saving/s_player_prefs.h"

#include <string_view>
#include <vector>

struct HistorySaveData;
struct SaveData;

// Decides, once for each version of the game, which experiments the player takes part in, and keeps their saved
// models. No server and no chance has a say: only the experiments table and the player's own history.
class ExperimentsSystem {
public:
    // On the first start of a version: drops the experiments that are over, joins those that are open to this player,
    // and notes the result in the history. Throws on a state that the table should not hold.
    static void Init(HistorySaveData& playerHistorySaveData, SaveData& saveData);

    // Before Init these two answer from the stored history.
    static bool IsExperimentActive(std::string_view experimentName);
    static bool IsUserFromV19();

    // An experiment's model, active or not, valid until the next LoadSaves. Null before the first, and for an unknown
    // name; throws when the model is no T.
    template <class T = IExperimentDataModel>
    static T* GetExperimentData(std::string_view experimentName) {
        IExperimentDataModel* const model = FindModel(experimentName);
        return model ? &dynamic_cast<T&>(*model) : nullptr;
    }
    // One entry for each active experiment, in the order they were joined.
    static std::vector<IExperimentDataModel*> GetActiveExperimentsData();

    // The document of all models. Loading throws when one is stored that cannot be read.
    static void LoadSaves();
    static void Save();
    static StoredEntry GetSave();
    // Forgets the player's history and models, as the player's data is torn down.
    static void Destroy();

    // Adds the counters of the active experiments. Throws when one of their names is taken.
    static void AddExperimentalParamentrsToAmplitude(AnalyticsProperties& dic);

private:
    static IExperimentDataModel* FindModel(std::string_view experimentName);
};

// Sets the active experiments' models up as soon as the player's data is ready. Call it once, before the first screen.
class RemoteSettingsInitializer {
public:
    static void Initialize();

private:
    static void InitializeModels();
};
