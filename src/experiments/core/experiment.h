#pragma once

// The experiments' names, as the table and the players' histories spell them.
namespace Experiment {

inline constexpr char Dummy[] = "Dummy";
inline constexpr char NewCurrencySinks[] = "NewCurrencySinks";
inline constexpr char HalloweenQuests[] = "HalloweenQuests";
inline constexpr char NewYearFeatures[] = "NewYearFeatures";
inline constexpr char TransferRoulette[] = "TransferRoulette";
inline constexpr char RemoteUpgradeBalance[] = "RemoteUpgradeBalance";
inline constexpr char MonetizationRebalance[] = "MonetizationRebalance";
inline constexpr char Featuring[] = "Featuring";

} // namespace Experiment

// What one experiment saves. The fields' names are the keys of stored documents, and time stamps are server seconds,
// with 0 for never.
struct IExperimentDataModel {
    virtual ~IExperimentDataModel() = default;

    // Runs at each start once the player's data is ready, if the experiment is active.
    virtual void Initialize() {}
};
